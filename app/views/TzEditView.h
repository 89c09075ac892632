#pragma once
// The text pane of a program editor window: the editor widget on the document's text, its
// editor controller, Save, and printing with line numbers while they are shown.

#include "app/views/TzTextView.h"

class TzEditDoc;
class TzEditorController;
class TzEditorNode;

class TzEditView : public TzTextView {
    Q_OBJECT
public:
    TzEditView(TzEditDoc* document, QWidget* parent = nullptr);

    TzEditDoc* GetDocument() const { return m_pDocument; }
    TzEditorController* GetEditorController() const;
    // The file node that opened the editor (not owned).
    void SetOwnerNodeMgr(TzEditorNode* node) { m_pOwner = node; }
    TzEditorNode* GetOwnerNodeMgr() const { return m_pOwner; }

    // Opens the 1-based line: no selection, caret at its start, scrolled into view.
    void GotoLine(int line);

    // Save, then the commands of every text view.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    std::string GetPrintTitle() const override;
    bool PrintsLineNumbers() const override;

private:
    TzEditDoc* m_pDocument;
    TzEditorNode* m_pOwner = nullptr;
};
