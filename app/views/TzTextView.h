#pragma once
// The text widget of the editor and report windows: an editor widget that is also a model
// (its opener observes it and hears reason 3 when it goes), with its text controller, the
// print commands through the print view, and the controller's context menu.

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzCommandTarget.h"

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <string>

class QMenu;
class QsciPrinter;
class TzTextController;

class TzTextView : public QsciScintilla, public TzMvcModel, public TzCommandTarget {
    Q_OBJECT
public:
    explicit TzTextView(QWidget* parent = nullptr);
    // Tells the observers (reason 3) while the widget is still whole.
    ~TzTextView() override;

    TzTextController* GetController() const { return m_pController; }
    // "C" colours C source; "REPORT" report text.
    void SetLanguage(const std::string& language);
    const std::string& GetLanguage() const { return m_language; }

    // Print and Print Preview: through the print view when there is one, else the
    // editor's own printing.
    void OnFilePrint();
    void OnFilePrintPreview();

    // Print, Print Preview, then the controller's commands.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // The context menu: the editor widget's own entries and "Help", which sends the help
    // command (57670) to the window as F1 does, then the controller's; null when the
    // controller refuses it.
    std::unique_ptr<QMenu> BuildContextMenu();

protected:
    // The subclass makes its controller (the widget owns it).
    void SetController(TzTextController* controller) { m_pController = controller; }
    // The title printed on the page.
    virtual std::string GetPrintTitle() const = 0;
    // Whether the printed page carries line numbers.
    virtual bool PrintsLineNumbers() const = 0;
    // Prints the pages without the print view: the editor widget's own page layout.
    virtual void PrintPages(QsciPrinter& printer);
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // F1 sends the help command (57670) to the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Print(bool preview);

    TzTextController* m_pController = nullptr;
    std::string m_language;
};
