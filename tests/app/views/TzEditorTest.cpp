/*
 * Drives the editor window of a C file kept in a database, from opening to saving, closing,
 * bracket search, menus and split panes. Open returns the view, which leads to the document for
 * title, path and saving and to the controller for menus and caret moves, while FrameOf finds the
 * window around it. Commands go through OnCmdMsg: with a TzCmdUI they only report whether they are
 * enabled, with a null pointer they run. An edit passes from the view to a temporary copy and the
 * open database, and SaveDB then brings it to the database file.
 */
#include "app/views/TzEditDoc.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditorController.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/views/ViewsTestSupport.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <sys/stat.h>

namespace tz_editor_test {
namespace {

using platform::MsgAnswer::kCancel;
using platform::MsgAnswer::kNo;
using platform::MsgAnswer::kYes;

class Editor : public tztest::ShellTest {
protected:
    TzEditView* Open(TzEditorNode* node = nullptr) { return TzEditDoc::OpenEditor(m_stored.file, node, &m_workbook); }
    // Climbs the parents until a frame is found or none are left. A cast of a null pointer gives
    // null, so a view outside any frame yields null.
    static TzEditFrame* FrameOf(QWidget* view)
    {
        while (view && !qobject_cast<TzEditFrame*>(view))
            view = view->parentWidget();
        return qobject_cast<TzEditFrame*>(view);
    }

    tztest::StoredCFile m_stored;
    // Declared after m_stored and so destroyed first: windows still open in the workbook go while
    // the stored file they show still exists.
    QMdiArea m_workbook;
};

TEST_F(Editor, StoredFileOpensAndASavedChangeIsStoredInTheDatabase)
{
    TzEditView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text().toStdString(), tztest::StoredCFile::kSource);
    // The title names the file by its place in the database, while the path name is that of the
    // temporary copy on disk.
    EXPECT_EQ(view->GetDocument()->GetTitle(), "db/prog/main.c");
    EXPECT_EQ(view->GetDocument()->GetPathName(), m_stored.CopyPath().string());
    EXPECT_EQ(view->GetController()->GetHelpTopic(), 1009);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    view->setText(QStringLiteral("int main(void) { return 0; }\n"));
    // The null pointer makes this a run of the command and not a query of its state.
    EXPECT_TRUE(view->OnCmdMsg(TzCommandId::kSave, nullptr));
    EXPECT_EQ(m_stored.Stored(), "int main(void) { return 0; }\n");
    EXPECT_FALSE(view->GetDocument()->IsModified());
    // Saving in the editor is checked against Stored() alone; the database file is looked at only
    // after SaveDB.
    m_stored.db.SaveDB();
    EXPECT_EQ(m_stored.StoredInFile(), "int main(void) { return 0; }\n");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(Editor, HeaderFilesTakeTheirOwnHelpTopic)
{
    // The class is set before the window opens, and the same file then gets topic 1010 in place of
    // 1009.
    m_stored.file.SetClass(TzEditDoc::kHeaderFileClass);
    EXPECT_EQ(Open()->GetController()->GetHelpTopic(), 1010);
}

TEST_F(Editor, ReadOnlyCopyIsNotSaved)
{
    TzEditView* view = Open();
    ASSERT_NE(view, nullptr);
    ::chmod(m_stored.CopyPath().c_str(), 0444);
    // The copy turns read-only after the window opened, so the refusal has to come from the save
    // itself.
    view->setText(QStringLiteral("changed\n"));
    EXPECT_FALSE(view->GetDocument()->DoFileSave());
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"File " + m_stored.CopyPath().string() + " is read only. Unable to save."});
    // A refused save changes neither side: the database and the temporary copy both keep the
    // source text.
    EXPECT_EQ(m_stored.Stored(), tztest::StoredCFile::kSource);
    EXPECT_EQ(tztest::ReadText(m_stored.CopyPath()), tztest::StoredCFile::kSource);
    ::chmod(m_stored.CopyPath().c_str(), 0644);
}

TEST_F(Editor, ClosingAsksOnlyAfterChangesAndAFailedSaveKeepsTheWindowWithItsText)
{
    const std::string question = "Save changes to db/prog/main.c?";
    const std::string readOnly = "File " + m_stored.CopyPath().string() + " is read only. Unable to save.";
    const std::string failed = "Error saving the file " + m_stored.CopyPath().string() + ".";
    // An answer of 0 means that no question is expected. In the last row Yes starts a save, the
    // read-only copy refuses it, both error messages follow the question, and the window stays
    // open so that the text is not lost.
    struct Case {
        const char* name;
        bool change;
        int answer;
        bool readOnlyCopy;
        bool closes;
        std::vector<std::string> messages;
        std::string stored;
    } cases[] = {
        {"unchanged", false, 0, false, true, {}, tztest::StoredCFile::kSource},
        {"cancel", true, kCancel, false, false, {question}, tztest::StoredCFile::kSource},
        {"no", true, kNo, false, true, {question}, tztest::StoredCFile::kSource},
        {"yes", true, kYes, false, true, {question}, "edited\n"},
        {"yes, read only", true, kYes, true, false, {question, readOnly, failed}, tztest::StoredCFile::kSource},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "yes" row leaves "edited\n" in the database, so each row stores the source again
        // before it opens the file.
        m_stored.Store("prog/main.c", tztest::StoredCFile::kSource);
        m_messages.Clear();
        TzEditView* view = Open();
        ASSERT_NE(view, nullptr);
        // A QPointer turns null when its object is deleted, which is how the test tells a closed
        // window from one that stayed.
        QPointer<TzEditFrame> frame = FrameOf(view);
        if (c.change)
            view->setText(QStringLiteral("edited\n"));
        if (c.readOnlyCopy)
            ::chmod(m_stored.CopyPath().c_str(), 0444);
        if (c.answer)
            m_messages.Answer(c.answer);
        frame->close();
        // A window that closes is deleted later, by a posted event. No event loop runs here, so
        // the deletion is carried out explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.isNull(), c.closes);
        EXPECT_EQ(m_messages.Texts(), c.messages);
        EXPECT_EQ(m_stored.Stored(), c.stored);
        if (!frame.isNull()) {
            EXPECT_EQ(view->text().toStdString(), "edited\n");
            EXPECT_TRUE(view->GetDocument()->IsModified());
            ::chmod(m_stored.CopyPath().c_str(), 0644);
            // The window that refused to close is removed by hand, with its change dropped, so
            // that it does not remain open beside the next row's window.
            view->setModified(false);
            delete frame.data();
        }
    }
}

TEST_F(Editor, TemporaryPathsFromObjectNamesStayInsideTheTemporaryFolder)
{
    // The names try to climb out of the folder, name the parent itself, start at the root and use
    // a backslash as separator. Each is refused before a window opens.
    for (const char* name : {"../../escape.c", "..", "/etc/passwd", "a\\b.c"}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        tztest::StoredCFile::Name(m_stored.folderObject, name);
        EXPECT_EQ(Open(), nullptr);
        // This has to be an ASSERT: the next line reads element 0, which must exist.
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        // rfind with position 0 tests only the beginning of the message, since the rest depends on
        // the name.
        EXPECT_EQ(m_messages.Texts()[0].rfind("Invalid repository path", 0), 0u) << m_messages.Texts()[0];
    }
    EXPECT_FALSE(std::filesystem::exists(m_stored.dir.Path() / "escape.c"));
    EXPECT_TRUE(m_workbook.subWindowList().empty());
}

TEST_F(Editor, FileWithoutADatabaseStorageOpensNothing)
{
    // Without a device the file has no database behind it; Open then returns null and leaves no
    // empty window in the workbook.
    m_stored.file.SetDevice(nullptr);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(m_workbook.subWindowList().empty());
}

TEST_F(Editor, CorrespondingBracketMovesTheCaretToTheMatchOfItsKind)
{
    TzEditView* view = Open();
    ASSERT_NE(view, nullptr);
    view->setText(QStringLiteral("f(a, (b)) {\n  if (x) { y(); }\n}\n) {\n"));
    struct Case {
        int line, column;     // caret
        int toLine, toColumn; // expected caret
    } cases[] = {
        {2, 1, 0, 10},  // right after "}": the opening "{" of the function
        {0, 1, 0, 8},   // before "(": its ")" past the nested pair
        {0, 9, 0, 1},   // right after ")": its "("
        {1, 9, 1, 16},  // before "{": its "}" past the nested pair
        {1, 16, 1, 9},  // before "}" at the line's end
        {3, 0, 3, 0},   // ")" without an opening partner stays
        {3, 3, 3, 3},   // "{" without a closing partner stays
        {1, 4, 1, 4},   // no bracket at or before the caret
    };
    for (const Case& c : cases) {
        view->setCursorPosition(c.line, c.column);
        view->GetEditorController()->OnGotoBrace();
        int line = -1, column = -1;
        view->getCursorPosition(&line, &column);
        EXPECT_EQ(std::make_pair(line, column), std::make_pair(c.toLine, c.toColumn)) << c.line << ":" << c.column;
    }
    // A selection of one bracket: the bracket lies before the caret when the selection
    // starts left of it.
    view->setSelection(0, 10, 0, 11);
    view->GetEditorController()->OnGotoBrace();
    int line = -1, column = -1;
    view->getCursorPosition(&line, &column);
    EXPECT_EQ(std::make_pair(line, column), std::make_pair(2, 0));
    // Two characters selected: nothing moves.
    view->setSelection(0, 0, 0, 2);
    view->GetEditorController()->OnGotoBrace();
    // The caret stays at column 2, the end of the selection, although the "(" at column 1 lies
    // right before it and would be matched if nothing were selected.
    view->getCursorPosition(&line, &column);
    EXPECT_EQ(std::make_pair(line, column), std::make_pair(0, 2));
}

TEST_F(Editor, BuildAndGoToEntriesBelongToWindowsOfAFileNode)
{
    tztest::TestEditorNode node;
    TzEditView* view = Open(&node);
    ASSERT_NE(view, nullptr);
    TzEditorController* controller = view->GetEditorController();
    // Separators become "-", so one comparison covers the entries, their order and their grouping.
    auto texts = [](QMenu& menu) {
        std::vector<std::string> result;
        for (QAction* action : menu.actions())
            result.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        return result;
    };
    QMenu menu;
    ASSERT_TRUE(controller->ExtendContextMenu(&menu));
    EXPECT_EQ(texts(menu), (std::vector<std::string>{"Show Line Numbers", "-", "Go To", "-", "Build"}));
    // Build is listed but disabled, because the node does not belong to a project yet.
    EXPECT_FALSE(menu.actions().back()->isEnabled());
    // Index 2 is "Go To", since the separator after the first entry counts as an action too.
    QMenu* goTo = menu.actions()[2]->menu();
    EXPECT_EQ(texts(*goTo), (std::vector<std::string>{"Corresponding {} ()", "Line Number"}));

    TzCmdUI ui;
    controller->OnCmdMsg(TzEditorController::kBuild, &ui);
    EXPECT_FALSE(ui.enabled);
    node.inProject = true;
    controller->OnCmdMsg(TzEditorController::kBuild, &ui);
    EXPECT_TRUE(ui.enabled);
    // The two queries above must not build anything; this run alone brings the count to 1.
    controller->OnCmdMsg(TzEditorController::kBuild, nullptr);
    EXPECT_EQ(node.builds, 1);
    TzCmdUI locate;
    FrameOf(view)->OnCmdMsg(TzCommandId::kLocate, &locate);
    EXPECT_TRUE(locate.enabled);

    // Without a node the entries that depend on it vanish along with their separators.
    controller->SetFileNodeMgr(nullptr);
    QMenu bare;
    controller->ExtendContextMenu(&bare);
    EXPECT_EQ(texts(bare), std::vector<std::string>{"Show Line Numbers"});
}

TEST_F(Editor, DeleteRemovesOnlyASelection)
{
    TzEditView* view = Open();
    ASSERT_NE(view, nullptr);
    TzCmdUI ui;
    view->OnCmdMsg(TzCommandId::kErase, &ui);
    EXPECT_FALSE(ui.enabled);
    // Selects the four characters "int ", so the first line is left as "main(void)". Without a
    // selection the command is disabled and does not take the character after the caret.
    view->setSelection(0, 0, 0, 4);
    view->OnCmdMsg(TzCommandId::kErase, nullptr);
    EXPECT_EQ(view->text(0).toStdString(), "main(void)\n");
}

TEST_F(Editor, SplitPanesShareTheTextUpToTwoRowsAndColumns)
{
    TzEditView* view = Open();
    ASSERT_NE(view, nullptr);
    TzEditFrame* frame = FrameOf(view);
    // The first vertical split makes two panes and the horizontal one doubles them to four. A
    // second split in the same direction is refused.
    EXPECT_TRUE(frame->Split(Qt::Vertical));
    EXPECT_FALSE(frame->Split(Qt::Vertical));
    EXPECT_TRUE(frame->Split(Qt::Horizontal));
    EXPECT_FALSE(frame->Split(Qt::Horizontal));
    const auto views = frame->GetViews();
    ASSERT_EQ(views.size(), 4u);
    // The line is added in the last pane and read in the first: the panes show one text, and the
    // document counts as changed whichever pane was edited.
    views[3]->append(QStringLiteral("// more\n"));
    EXPECT_EQ(view->text(), views[3]->text());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// Plays both roles at once: the editor knows it as its node, and GetEditorNodeMgr leads back to
// the same object as the manager of a tree item. Locate needs this link to get from the editor
// window to the item.
class FileNode : public TzNodeMgr, public TzEditorNode {
public:
    using TzNodeMgr::TzNodeMgr;
    void SetupNode() override {}
    bool IsInProject() override { return false; }
    void BuildProject() override {}
    TzNodeMgr* GetEditorNodeMgr() override { return this; }
};

class WorkspacePane : public tztest::HelpRecorder {
public:
    void ActivateWorkspacePane() override { ++activations; }
    int activations = 0;
};

TEST_F(Editor, LocateSelectsTheFilesItemAndBringsTheWorkspaceForward)
{
    TzWorkspaceView tree;
    auto* folder = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("prog")});
    auto* item = new QTreeWidgetItem(folder, QStringList{QStringLiteral("main.c")});
    FileNode node(item, &m_stored.file, &tree);
    // The pane is passed to nothing in this test; it has to exist before the command runs, which
    // then finds it and raises its count.
    WorkspacePane pane;
    TzEditView* view = Open(&node);
    ASSERT_NE(view, nullptr);
    // The command starts at the frame, goes through the node to its tree item, makes that item
    // current and brings the pane forward once.
    FrameOf(view)->OnCmdMsg(TzCommandId::kLocate, nullptr);
    EXPECT_EQ(tree.currentItem(), item);
    EXPECT_EQ(pane.activations, 1);
}

}  // namespace
}  // namespace tz_editor_test
