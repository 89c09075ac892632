// The project and file nodes: new files with unique names, the names the tree and the
// properties dialog take, the drops a project refuses, deletes, and the editor a file
// node opens.

#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/views/TzEditDoc.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzStringEntry.h"
#include "platform/MessageBox.h"
#include "tests/app/programs/ProgramsTestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace project_node_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

// Gives each test a project with the single source "main.c", shown in the tree. Tests act on the
// nodes and compare the tree, the message boxes and the stored files.
struct ProjectNode : ::testing::Test {
    ProjectWorkspace space{Strings{"main.c"}};
    // Looks a node up by the label the tree shows now, so after a rename the new name is needed;
    // null when no child has it.
    TzFileNodeMgr* FileNode(const std::string& name)
    {
        for (TzNodeMgr* child : space.project->ChildNodeMgrs())
            if (child->GetNode()->text(0).toStdString() == name)
                return dynamic_cast<TzFileNodeMgr*>(child);
        return nullptr;
    }
    // Refreshes the member from the recorder and returns it, so a call shows all messages up to
    // that moment. A reference kept from an earlier call changes with the next one.
    Strings& Boxes() { return texts = space.workspace.boxes.Texts(); }
    Strings texts;
};

TEST_F(ProjectNode, InsertedFilesGetTheFirstFreeNumberWithinEightCharacters)
{
    // With a null second argument the command is carried out; given a TzCmdUI instead, the node
    // reports whether the command is enabled.
    space.project->OnCmdMsg(TzProjectNodeMgr::kInsertSource, nullptr);
    space.project->OnCmdMsg(TzProjectNodeMgr::kInsertSource, nullptr);
    space.project->OnCmdMsg(TzProjectNodeMgr::kInsertHeader, nullptr);
    EXPECT_EQ(space.Children(), (Strings{"main.c", "Source.c", "Source1.c", "Header.h"}));
    EXPECT_EQ(space.workspace.tree.currentItem()->text(0).toStdString(), "Header.h");
    EXPECT_EQ(space.stored.Stored("Source1.c"), "");

    std::string name = "Sources.c";
    // The name is changed in place, and the limit of 8 counts the characters before the extension.
    space.project->MakeUnique(name, TzFile::kSourceClass, 8);
    EXPECT_EQ(name, "Sources.c") << "a free name stays";
    space.stored.AddFile("Abcdefgh.c", "");
    name = "Abcdefgh.c";
    space.project->MakeUnique(name, TzFile::kSourceClass, 8);
    // "Abcdefgh" already fills the eight characters, so the number takes the place of the last one
    // instead of being added.
    EXPECT_EQ(name, "Abcdefg1.c");
}

TEST_F(ProjectNode, ANameEditedInTheTreeGetsItsKindsExtension)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The extension is compared with its case: "MAIN.C" does not count as ending in ".c" and gets
    // one more.
    for (const Case& c : {Case{"main", "main.c"}, Case{"MAIN.C", "MAIN.C.c"}, Case{"io.c", "io.c"}}) {
        // Each round renames the same file, so the node is looked up by whatever name the round
        // before left.
        TzFileNodeMgr* node = FileNode(space.Children().front());
        ASSERT_NE(node, nullptr);
        std::string name = c.typed;
        EXPECT_TRUE(node->EditName(name)) << c.typed;
        EXPECT_EQ(node->GetObject()->GetName()->GetValue(), c.stored);
        EXPECT_EQ(space.Children().front(), c.stored);
    }
    // The file was renamed in the ".tdb" each time.
    EXPECT_EQ(space.stored.Stored("io.c"), "int x;\n");

    // A generic file takes no name from the tree.
    auto* generic = new TzFile;
    generic->SetClass(TzFile::kGenericClass);
    generic->Init();
    TzFileNodeMgr node(generic, nullptr, &space.workspace.tree);
    std::string name = "notes.txt";
    EXPECT_FALSE(node.EditName(name));
    delete generic;
}

TEST_F(ProjectNode, ThePropertiesDialogRefusesASiblingsNameAndAsksAgain)
{
    space.stored.AddFile("io.c", "");
    Strings typed = {"io"};
    Strings shown;
    // Answers each dialog the node opens: it notes title and text, then types the next name or
    // cancels when none is left. The cast relies on the properties dialog being a TzStringEntry.
    space.workspace.answerDialog = [&](QDialog& dialog) {
        auto& entry = static_cast<TzStringEntry&>(dialog);
        shown.push_back(entry.windowTitle().toStdString() + ": " + entry.m_strText);
        // This cancel ends the test's first part: the refused name makes the node ask again, and
        // there is no second name to give.
        if (typed.empty())
            return int(QDialog::Rejected);
        entry.m_strText = typed.front();
        typed.erase(typed.begin());
        return int(QDialog::Accepted);
    };
    FileNode("main.c")->OnCmdMsg(TzFileNodeMgr::kProperties, nullptr);
    // "io" gets its extension before the check against the siblings, and the second dialog starts
    // with the refused "io.c", not with the old name.
    EXPECT_EQ(shown, (Strings{"Source File Properties: main.c", "Source File Properties: io.c"}));
    EXPECT_EQ(Boxes(), Strings{"File io.c already exists. Please enter a different name."});
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c"})) << "nothing renamed yet";

    // Cancel keeps the name; a free one renames.
    typed = {};
    FileNode("main.c")->OnProperties();
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c"}));
    typed = {"motor"};
    FileNode("main.c")->OnProperties();
    EXPECT_EQ(space.Children(), (Strings{"motor.c", "io.c"}));
}

TEST_F(ProjectNode, AProjectDroppedOnItsOwnFileIsRefused)
{
    TzFileNodeMgr* file = FileNode("main.c");
    TzTreeItem* target = nullptr;
    bool copy = false;
    bool ctrlCopy = false;
    file->CanDrop(space.project->GetNode(), target, copy, ctrlCopy);
    // The file's node does accept the project as a drop; the refusal comes from DragCopy, with its
    // message.
    ASSERT_EQ(target, file->GetNode());
    file->DragCopy(space.project->GetNode());
    EXPECT_EQ(Boxes(), Strings{"Cannot copy object. The destination is a child of the object."});
    EXPECT_EQ(space.Children(), Strings{"main.c"});

    // A file dropped on a sibling goes into the project under a free name.
    file->CanDrop(file->GetNode(), target, copy, ctrlCopy);
    // For a file the target moves up to the project, which is why the copy is then made through
    // the project's node.
    EXPECT_EQ(target, space.project->GetNode());
    space.project->DragCopy(file->GetNode());
    // "main.c" is taken, so the copy gets the first free number.
    EXPECT_EQ(space.Children(), (Strings{"main.c", "main1.c"}));
}

TEST_F(ProjectNode, CommandsAreOfferedByWhereTheNodeIs)
{
    // Asks a node about a command without running it: the node fills in the TzCmdUI passed along.
    auto enabled = [](TzNodeMgr& node, unsigned command) {
        TzCmdUI ui;
        node.OnCmdMsg(command, &ui);
        return ui.enabled;
    };
    TzFileNodeMgr* file = FileNode("main.c");
    EXPECT_TRUE(enabled(*space.project, TzProjectNodeMgr::kBuild));
    EXPECT_TRUE(enabled(*file, TzFileNodeMgr::kBuild));
    EXPECT_TRUE(enabled(*file, TzFileNodeMgr::kEdit));
    EXPECT_FALSE(enabled(*space.project, TzCommandId::kPaste)) << "the clipboard is empty";

    // Out of the off-line branch the project does not build and its files do not open.
    auto* other = new TzProject;
    other->Init();
    TzProjectNodeMgr* loose = space.workspace.Show<TzProjectNodeMgr>(other, "Loose");
    EXPECT_FALSE(enabled(*loose, TzProjectNodeMgr::kBuild));
    // The node still refers to the project, so it leaves the tree before the project is deleted.
    LegacyWorkspace::Drop(loose);
    delete other;
}

TEST_F(ProjectNode, DeletingAFileClosesItsEditorWithoutAskingAfterTheWarning)
{
    TzFileNodeMgr* file = FileNode("main.c");
    file->OnEdit();
    ASSERT_NE(file->GetEditorFrame(), nullptr);
    // The title is built from the database, project and file names, with ".tdb" dropped from the
    // first.
    EXPECT_EQ(file->GetEditorFrame()->GetDocument()->GetTitle(), "work/Motor1/main.c");
    // Leaves the editor with unsaved text, which closing it would normally ask about.
    file->GetEditorFrame()->GetView()->setText("changed");

    // The answer is set before the delete because the warning is raised inside OnDelete; Cancel
    // leaves the file where it is.
    space.workspace.boxes.Answer(platform::MsgAnswer::kCancel);
    file->OnDelete();
    EXPECT_EQ(space.Children(), Strings{"main.c"});

    space.workspace.boxes.Answer(platform::MsgAnswer::kOk);
    file->OnDelete();
    EXPECT_TRUE(space.Children().empty());
    // One warning for each delete and nothing more: the changed text brought no question about
    // saving.
    EXPECT_EQ(Boxes(), (Strings{"Warning: This will permanently delete this file. Continue?",
                                "Warning: This will permanently delete this file. Continue?"}));
    EXPECT_TRUE(space.workspace.area->subWindowList().isEmpty());
    // The file must be gone from the ".tdb" too, not just from the tree.
    EXPECT_FALSE(space.stored.file.Db().FileExists("Motor1.prj/main.c"));
}

}  // namespace
}  // namespace project_node_test
