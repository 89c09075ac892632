// The global variables in the tree: "Insert Variable" within its limits (by hand and with
// the self-tests' answers), the report line of an element and the description typed in
// its row.

#include "app/programs/ProgramMenus.h"
#include "app/programs/TzNewVariableDlg.h"
#include "app/programs/TzVarValueEditRow.h"
#include "app/programs/TzVariableNodeMgr.h"
#include "app/programs/TzVariablesNodeMgr.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace variable_nodes_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

// Every test starts with one stored variable, "Speed", of two elements. That is why "Speed" is a
// name already taken, and why a variable added by a test becomes child 1 of the node rather than
// child 0.
struct VariableNodes : ::testing::Test {
    VariableNodes()
    {
        RegisterProgramMenus();
        list = file.Add(new TzVariablesList);
        list->Init();
        auto* speed = new TzVariable;
        speed->Init();
        speed->GetName()->SetValue("Speed", TzValueOrigin::Given);
        speed->SetSize(2);
        list->AddChild(speed, true);
        node = workspace.Show<TzVariablesNodeMgr>(list, "Global Variables");
    }
    // The body runs before any member is destroyed, so the tree lets go of its nodes while the
    // file and its list still exist. Members then go in reverse order, file before workspace; list
    // and node are plain pointers and are not deleted here.
    ~VariableNodes() override { workspace.tree.OnDestroy(); }
    TzVariable* Variable(const std::string& name) { return list->FindVariable(name); }

    LegacyWorkspace workspace;
    OffLineFile file;
    TzVariablesList* list = nullptr;
    TzVariablesNodeMgr* node = nullptr;
};

TEST_F(VariableNodes, InsertVariableAsksAgainKeepingTheEntriesUntilTheyFit)
{
    // One row for each time the dialog opens. Only the last row is accepted, which ends the
    // asking; the type is the id of the radio button, where 1 gives "Float".
    struct Entry {
        const char* size;
        const char* name;
        int type;
        const char* refusal; // null: accepted
    } const entries[] = {
        {"201", "Big", 0, "Size must be 200 or less"},
        {"0", "Big", 0, "Size must be at least One"},
        {"-3", "Big", 0, "Size must be at least One"},
        {"5", "Speed", 0, "Name already in use"},
        {"200", "speed", 1, nullptr},
    };
    std::size_t run = 0;
    Strings shownSizes;
    // Stands in for the person each time the dialog opens. The size is noted before it is
    // overwritten, so it shows what the dialog was opened with.
    DialogDriver driver([&](QDialog& dialog) {
        auto& insert = static_cast<TzNewVariableDlg&>(dialog);
        shownSizes.push_back(insert.SizeEdit()->text().toStdString());
        const Entry& entry = entries[run++];
        insert.SizeEdit()->setText(entry.size);
        insert.NameEdit()->setText(entry.name);
        insert.TypeGroup()->button(entry.type)->setChecked(true);
        insert.accept();
        return insert.result();
    });
    node->OnInsertVariable();
    ASSERT_EQ(run, std::size(entries));
    // A message is expected for each refused row, in row order, and none for the accepted one.
    Strings refusals;
    for (const Entry& entry : entries)
        if (entry.refusal)
            refusals.push_back(entry.refusal);
    EXPECT_EQ(workspace.boxes.Texts(), refusals);
    // The first round shows the initial 0 and each later one the size of the row before it, so
    // "200" does not appear.
    EXPECT_EQ(shownSizes, (Strings{"0", "201", "0", "-3", "5"})) << "each round shows what was entered";
    // "speed" differs from the existing "Speed" in case alone and is accepted, so names are
    // compared with case.
    TzVariable* made = Variable("speed");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetElementCount(), 200);
    EXPECT_EQ(made->GetTypeAttribute()->GetAsString(), "Float");
    EXPECT_EQ(LegacyWorkspace::Children(*node), (Strings{"Speed", "speed"}));
}

TEST_F(VariableNodes, TheSelfTestsAnswerTheDialogOrSayWhichAnswerIsOfTheWrongKind)
{
    // The flag and the harness are static and outlive the fixture, so the end of the test has to
    // undo both.
    TzTestEx::s_bRunningTests = true;
    TzTestEx* harness = TzTestEx::Instance();
    // Rejects whatever dialog opens, so a round that falls back to the dialog adds no variable.
    DialogDriver driver([](QDialog& dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // Answers are taken in the order size, name, type; a number, a text and a number.
    harness->AddResponseToQue(std::uint32_t{3});
    harness->AddResponseToQue(std::string("Gain"));
    harness->AddResponseToQue(std::uint32_t{1});
    node->OnInsertVariable();
    EXPECT_EQ(driver.Runs(), 0);
    ASSERT_NE(Variable("Gain"), nullptr);
    EXPECT_EQ(Variable("Gain")->GetElementCount(), 3);
    EXPECT_EQ(Variable("Gain")->GetTypeAttribute()->GetAsString(), "Float");

    // Each case queues good answers up to the one under test, which has the wrong kind: a text
    // where a number is due, or the reverse.
    struct Case {
        std::vector<TzTestEx::Response> queued;
        const char* member;
    } const cases[] = {
        {{{TzTestEx::eRespText, 0, "x"}}, "m_Size"},
        {{{TzTestEx::eRespNumber, 3, ""}}, "m_Name"},
        {{{TzTestEx::eRespNumber, 3, ""}, {TzTestEx::eRespText, 0, "Odd"}, {TzTestEx::eRespText, 0, "x"}}, "m_Type"},
    };
    for (const Case& c : cases) {
        // Drops answers left by the case before, which would otherwise be taken first.
        harness->EmptyRespQue();
        for (const TzTestEx::Response& response : c.queued)
            response.type == TzTestEx::eRespText ? harness->AddResponseToQue(response.text)
                                                 : harness->AddResponseToQue(response.number);
        workspace.boxes.Clear();
        // The driver counts over the whole test, so the check is for one run more than before.
        const int runs = driver.Runs();
        node->OnInsertVariable();
        const Strings texts = workspace.boxes.Texts();
        const std::string expected = std::string("Test Error: TzNewVariableDlg has wrong type for ") + c.member;
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << ::testing::PrintToString(texts);
        EXPECT_EQ(driver.Runs(), runs + 1) << "then the dialog is shown";
    }
    harness->EmptyRespQue();
    TzTestEx::s_bRunningTests = false;
    TzTestEx::DestroyInstance();
    // "Speed" and "Gain": the three rounds with a wrong answer added nothing.
    EXPECT_EQ(list->GetChildren().size(), 2u);
}

TEST_F(VariableNodes, AnElementsReportLineHasItsValueInThirteenColumnsThenItsDescription)
{
    auto* variable = new TzVariable;
    variable->Init();
    variable->GetName()->SetValue("Table", TzValueOrigin::Given);
    variable->SetType(TzVarValue::kLong);
    variable->SetSize(4);
    list->AddChild(variable, true);
    ASSERT_TRUE(variable->GetElement(3)->SetValue(42, TzValueOrigin::Given));
    variable->GetElement(3)->SetDescription("Home offset");
    // Child 0 is the fixture's "Speed", so "Table" is child 1.
    QTreeWidgetItem* item = node->GetNode()->child(1);
    auto* variableNode = dynamic_cast<TzVariableNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(variableNode, nullptr);
    // The index starts after 6 blanks and the value at column 30: 6 + 1 + 23 = 30. "42" and 11
    // blanks fill the 13 columns before the description.
    EXPECT_EQ(variableNode->BuildReportLine(variable->GetElement(3), 6, 30, ""),
              std::string(6, ' ') + "3" + std::string(23, ' ') + "42" + std::string(11, ' ') + "Home offset\r\n");

    std::string report;
    node->Report(report);
    // The list's own node reports its title alone, without the lines of its variables.
    EXPECT_EQ(report, "Global Variables\r\n");
}

TEST_F(VariableNodes, ATypedDescriptionKeepsItsFirstLine)
{
    // A carriage return ends the text only when a line feed comes somewhere after it:
    // "Tab\rstays\nnot" is cut at the return, while "Only\rCR" is kept whole.
    struct Case {
        const char* typed;
        const char* kept;
    } const cases[] = {{"Home offset", "Home offset"}, {"First\nSecond", "First"}, {"First\r\nSecond", "First"},
                       {"Tab\rstays\nnot", "Tab"}, {"Only\rCR", "Only\rCR"}};
    for (const Case& c : cases)
        EXPECT_EQ(TzVarValueEditRow::FirstLine(c.typed), c.kept) << c.typed;
}

}  // namespace
}  // namespace variable_nodes_test
