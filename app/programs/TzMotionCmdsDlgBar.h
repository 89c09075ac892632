#pragma once
// The "Motion Library" pane beside the program editor: the command groups of the catalogue
// "MotionCmds.dat" (install folder), a group's commands, the selected command's help, and
// "Paste", which puts the command's text into the active program editor (over its
// selection, else at the caret). The pane remembers when the user hides it ("HideMotionCmds"
// in "Motion Cmds"); the frame's own showing and hiding (it follows the active window) sets
// the global data manager's one-shot flag first and leaves that choice alone.

#include "app/programs/TzMotionCmd.h"

#include <QDockWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QMdiArea;
class QPushButton;
class QTextEdit;

class TzMotionCmdsDlgBar : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 302;

    // Pastes go to the active window of the workbook.
    TzMotionCmdsDlgBar(QWidget* parent, QMdiArea* workbook);
    ~TzMotionCmdsDlgBar() override;

    // Reads "<install>/MotionCmds.dat" (reports what is wrong), then fills the lists.
    void ReadCatalogue();
    // The same from a stream (its messages as boxes).
    void ReadCatalogue(std::istream& in);

    // Shows or hides the pane. A user's change is remembered; the frame's own changes
    // (the global data manager's flag set before) only clear that flag.
    void DelayShow(bool show);
    bool IsHiddenByUser() const { return m_bHidden; }

    const std::vector<std::unique_ptr<TzMotionCmdGroup>>& GetGroups() const { return m_groups; }
    QComboBox* GetGroupList() const { return m_pGroupList; }
    QListWidget* GetCommandList() const { return m_pCommandList; }
    QPushButton* GetPasteButton() const { return m_pPaste; }
    QTextEdit* GetHelpBox() const { return m_pHelp; }

    void OnSelectGroup(int index);
    void OnSelectCommand();
    void OnPaste();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillGroups();
    void LayOut();
    TzMotionCmd* SelectedCommand() const;

    bool m_bHidden = false;
    std::vector<std::unique_ptr<TzMotionCmdGroup>> m_groups;
    QMdiArea* m_pWorkbook;
    QWidget* m_pPanel;
    QLabel* m_pLabel;
    QPushButton* m_pPaste;
    QComboBox* m_pGroupList;
    std::string m_strHelp;
    QTextEdit* m_pHelp;
    QListWidget* m_pCommandList;
};
