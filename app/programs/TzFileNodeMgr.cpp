/*
 * Connects one file's tree node with its editor window and turns the node's commands into work on
 * the file. Commands arrive in OnCmdMsg, which pairs each with the condition that enables it.
 * OnEdit opens the editor once and keeps its frame in m_pFrame, which the title, save and close
 * methods then share. Renames go the other way round: the node only sets the name attribute, and
 * the resulting message updates the label and title in OnUpdate. A node without a usable file has
 * a null m_pFile, so methods test it before use.
 */
#include "app/programs/TzFileNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/programs/TzMotionCmdsDlgBar.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/views/TzEditDoc.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFrontFrame.h"
#include "framework/views/TzStringEntry.h"
#include "framework/views/TzWorkspaceView.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QTreeWidgetItem>

// One flag for all file nodes, so whoever sets it must clear it again, or other editors would also
// skip their question.
bool TzFileNodeMgr::s_bNoSaveQuestion = false;

namespace {

std::string NameOf(TzObject* object)
{
    return object && object->GetName() ? object->GetName()->GetValue() : std::string();
}

} // namespace

// An object that is not a TzFile leaves m_pFile null; the node still exists, but edit, properties
// and rename then do nothing.
TzFileNodeMgr::TzFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, file, tree), m_pFile(dynamic_cast<TzFile*>(file))
{
    if (m_pFile && m_pFile->GetName())
        m_pFile->GetName()->AddObserver(this);
}

TzFileNodeMgr::~TzFileNodeMgr()
{
    if (m_pFile && m_pFile->GetName())
        m_pFile->GetName()->RemoveObserver(this);
    // The editor goes with its node, without a question, unless the whole tree closes.
    if (m_pFrame && !(GetTree() && GetTree()->IsClosing())) {
        // The document is detached from this node before its frame is deleted, so that closing it
        // cannot call back into a node that is being destroyed.
        if (TzEditDoc* document = m_pFrame->GetDocument())
            document->SetFile(nullptr);
        delete m_pFrame.data();
    }
}

void TzFileNodeMgr::SetupNode()
{
    SetLabelEdit(true);
    SetMenu(kMenu, kMenuSub);
    SetHelpTopic(m_pFile && m_pFile->GetClass() == TzFile::kSourceClass ? 1037 : 1026);
}

TzProjectNodeMgr* TzFileNodeMgr::ProjectNode() const
{
    return dynamic_cast<TzProjectNodeMgr*>(ParentNodeMgr());
}

// Judges by the class of the parent's object, while ProjectNode judges by the type of the parent's
// node; OnBuild asks for both.
bool TzFileNodeMgr::IsInProject()
{
    TzNodeMgr* parent = ParentNodeMgr();
    return parent && parent->GetObject() && parent->GetObject()->GetClass() == TzProject::kClassId;
}

// The extension is added, not exchanged, and the comparison is exact: for a source file "main"
// becomes "main.c", "main.c" stays, and "main.cpp" becomes "main.cpp.c". Other classes keep the
// name as entered.
std::string TzFileNodeMgr::WithKindExtension(int classId, const std::string& name)
{
    const std::string extension = TzFile::ExtensionOf(name);
    if (classId == TzFile::kSourceClass && extension != "c")
        return name + ".c";
    if (classId == TzFile::kHeaderClass && extension != "h")
        return name + ".h";
    return name;
}

bool TzFileNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case kBuild: return run(IsInProject(), [this] { OnBuild(); });
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    case kEdit: return run(programs::InOffLineDatabase(*this), [this] { OnEdit(); });
    case kExport: return run(true, [this] { Export(nullptr); });
    case kProperties: return run(programs::InOffLineDatabase(*this), [this] { OnProperties(); });
    // Commands not listed above, kSave among them, are left to the base class.
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzFileNodeMgr::DefaultAction()
{
    // This path does not pass through OnCmdMsg, so the condition that enables kEdit is repeated
    // here.
    if (programs::InOffLineDatabase(*this))
        OnEdit();
}

void TzFileNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // Stays null, meaning no place to drop, when the node has no project above it to ask.
    target = nullptr;
    if (FindAncestor(dragged)) {
        // Dropped on its own file, a project is told why it cannot be copied there.
        target = GetNode();
        copyOnPlainDrop = true;
        copyOnCtrlDrop = true;
        return;
    }
    if (TzProjectNodeMgr* project = ProjectNode())
        project->CanDrop(dragged, target, copyOnPlainDrop, copyOnCtrlDrop);
}

// ---- the editor -------------------------------------------------------------------------------

TzObject* TzFileNodeMgr::GetFileObject()
{
    return m_pFile;
}

bool TzFileNodeMgr::CreateTempFile()
{
    return m_pFile && m_pFile->CreateTempFile();
}

bool TzFileNodeMgr::SaveTempFile()
{
    return m_pFile && m_pFile->SaveTempFile();
}

void TzFileNodeMgr::OnEdit()
{
    // The QPointer becomes null by itself when the user closes the window, so a set pointer means
    // a living editor, which is brought to the front instead of opening a second one.
    if (m_pFrame) {
        if (m_pFrame->isMinimized())
            m_pFrame->showNormal();
        TzPutInFront(*m_pFrame);
        if (TzEditView* view = m_pFrame->GetView())
            view->setFocus();
        return;
    }
    if (!m_pFile)
        return;
    TzEditView* view = TzEditDoc::OpenEditor(*this, this, programs::Workbook());
    if (!view)
        return;
    // OpenEditor returns only the view, so the frame is found by climbing its parents until the
    // first TzEditFrame. Without this, later calls would not know that the editor is open.
    for (QWidget* up = view->parentWidget(); up && !m_pFrame; up = up->parentWidget())
        m_pFrame = qobject_cast<TzEditFrame*>(up);
    UpdateEditorTitle();
    view->setFocus();
}

void TzFileNodeMgr::UpdateEditorTitle()
{
    if (m_pFrame && m_pFrame->GetDocument())
        m_pFrame->GetDocument()->SetTitle(TzEditDoc::DisplayName(m_pFile));
}

void TzFileNodeMgr::ShowLine(int line)
{
    // Opens the editor or raises the one already there; opening can fail, hence the test of
    // m_pFrame afterwards.
    OnEdit();
    if (m_pFrame)
        if (TzEditView* view = m_pFrame->GetView())
            view->GotoLine(line);
}

void TzFileNodeMgr::DoSave()
{
    if (m_pFrame && m_pFrame->GetDocument())
        m_pFrame->GetDocument()->DoFileSave();
}

bool TzFileNodeMgr::IsWindowOpen()
{
    return m_pFrame != nullptr || TzNodeMgr::IsWindowOpen();
}

bool TzFileNodeMgr::CloseWindows()
{
    // With the question suppressed, the answer is yes but the window stays for now; the destructor
    // removes it together with the node.
    if (s_bNoSaveQuestion)
        return true;
    if (m_pFrame) {
        // A false from SaveModified stops the close and keeps the editor, except when
        // ClosingForGood says that the close cannot be held up.
        if (TzEditDoc* document = m_pFrame->GetDocument();
            document && !document->SaveModified() && !ClosingForGood())
            return false;
        if (TzEditDoc* document = m_pFrame->GetDocument())
            document->SetFile(nullptr);
        delete m_pFrame.data();
    }
    return TzNodeMgr::CloseWindows();
}

void TzFileNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_pFile && subject == m_pFile->GetName()) {
        const int reason = TzUpdate::ReasonOf(message);
        if (reason == TzUpdate::ValueChanged) {
            if (GetNode())
                GetNode()->setText(0, QString::fromStdString(NameOf(m_pFile)));
            UpdateEditorTitle();
        } else if (reason == TzUpdate::Destroying) {
            // The file is forgotten along with its name, so the destructor and later commands do
            // not reach into an object that is going away.
            m_pFile->GetName()->RemoveObserver(this);
            m_pFile = nullptr;
        }
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

// ---- names ------------------------------------------------------------------------------------

bool TzFileNodeMgr::EditName(std::string& name)
{
    if (!m_pFile || (m_pFile->GetClass() != TzFile::kSourceClass && m_pFile->GetClass() != TzFile::kHeaderClass))
        return false;
    // Completed before the base class sees it, so the base works with the final name. The caller's
    // string changes as well.
    name = WithKindExtension(m_pFile->GetClass(), name);
    return TzNodeMgr::EditName(name);
}

void TzFileNodeMgr::OnProperties()
{
    if (!m_pFile)
        return;
    const char* title = nullptr;
    unsigned help = 0;
    switch (m_pFile->GetClass()) {
    case TzFile::kSourceClass: title = "Source File Properties"; help = 1059; break;
    case TzFile::kHeaderClass: title = "Header File Properties"; help = 1052; break;
    case TzFile::kGenericClass: title = "Generic File Properties"; break;
    // Other classes, such as a project's settings file, have no properties dialog here.
    default: return;
    }
    std::string entered = NameOf(m_pFile);
    for (;;) {
        TzStringEntry entry("Name:", title);
        entry.SetAttribute(m_pFile->GetName());
        entry.SetHelpTopic(help);
        // After a refusal the entry shows the completed name again, so the user corrects it
        // instead of starting over.
        entry.m_strText = entered;
        TzGlobalDataMgr::m_nHelpContext = static_cast<int>(help);
        const int answer = TzModalDialog::Exec(entry);
        TzGlobalDataMgr::m_nHelpContext = 0;
        if (answer != QDialog::Accepted)
            return;
        entered = WithKindExtension(m_pFile->GetClass(), entry.m_strText);
        // Tested before the search for duplicates, because an unchanged name would match this
        // file's own node and be reported as taken.
        if (entered == NameOf(m_pFile))
            return;
        TzNodeMgr* parent = ParentNodeMgr();
        if (!parent || !parent->FindChild(entered, m_pFile->GetClass())) {
            // Setting the value is all that is needed: the file observes the same attribute and
            // renames itself in the storage, while this node updates its label.
            m_pFile->GetName()->SetValue(entered, TzValueOrigin::Given);
            return;
        }
        programs::Say("File %s already exists. Please enter a different name.", entered);
    }
}

void TzFileNodeMgr::OnCut()
{
    if (programs::Confirm(programs::Format("Warning: Cutting file %s will remove it from storage. Continue?",
                                           NameOf(m_pFile))))
        Cut();
}

void TzFileNodeMgr::OnDelete()
{
    if (!programs::Confirm("Warning: This will permanently delete this file. Continue?"))
        return;
    // The file is about to disappear, so asking to save its changes would be pointless. The flag
    // is cleared right after Delete, before the result is tested, so a failed deletion does not
    // leave it set.
    SuppressSaveQuestion(true);
    const bool deleted = Delete();
    SuppressSaveQuestion(false);
    if (!deleted)
        return;
    // The motion command bar belongs to the editors; it goes without the user's choice.
    if (TzMorvaneApp* app = TzMorvaneApp::GetApp())
        if (TzMainFrame* frame = app->GetMainFrame(); frame && frame->MotionCmdsBar() &&
                                                      frame->MotionCmdsBar()->isVisible())
            frame->AutoShowMotionCmds(false);
    // Must stay the last statement, since no member may be used after it; the destructor also
    // closes an editor that is still open. Callers must not touch the node after OnDelete returns.
    delete this;
}

void TzFileNodeMgr::OnBuild()
{
    // Does nothing for a file outside a project, which also covers BuildProject, the editor's way
    // in that skips the enabling check of OnCmdMsg.
    if (TzProjectNodeMgr* project = ProjectNode(); project && IsInProject())
        project->OnBuild();
}
