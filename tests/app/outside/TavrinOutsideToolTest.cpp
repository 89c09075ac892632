// Tavrin as a test script drives it: started with the "Test" option on an X11 display, a
// simulated VexaA drive on its line, the drive's properties window open. A second process
// (the outside test tool) finds the properties view's window by the window's caption, sends
// it the request message, once with the number as the message's type and once as its first
// word, and reads the answer from the shared block "SharedMem"; it also sets a cell, and
// finds the window again by a new caption.

#include "framework/model/TzTest.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include <string>
#include <vector>

namespace tavrin_outside_tool_test {
namespace {

using namespace tztest;

struct ToolRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

class TavrinOutsideTool : public TavrinProgram {
protected:
    // Runs the tool with these words while the program goes on answering its events.
    ToolRun Tool(const QStringList& words)
    {
        QProcess tool;
        tool.start(QStringLiteral(OUTSIDE_TEST_TOOL), words);
        ToolRun run;
        if (!tool.waitForStarted(5000))
            return run;
        const bool ended = RunEventsUntil([&] { return tool.state() == QProcess::NotRunning; }, 30000);
        if (!ended) {
            tool.kill();
            tool.waitForFinished(5000);
            return run;
        }
        run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        run.output = tool.readAllStandardOutput().toStdString();
        run.errors = tool.readAllStandardError().toStdString();
        return run;
    }

    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
};

TEST_F(TavrinOutsideTool, ASecondProcessReadsAndSetsTheCellsOfAPropertiesWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_NE(StartWithOneDrive({"Tavrin", "-Test"}), nullptr);
    ASSERT_TRUE(TzTest::IsTestMode());

    // "Properties..." of the drive, as a user picks it.
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    tree->setCurrentItem(driveItem);
    ASSERT_TRUE(tree->PrepareContextMenu(driveItem) && tree->RouteCommand(32782));
    TzPropertiesView* view = TzWorkspaceView::NodeMgrOf(driveItem)->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return view->isVisible() && view->windowHandle(); }));
    const QString caption = view->GetParentFrame()->windowTitle();
    ASSERT_FALSE(caption.isEmpty());
    // The view's own window carries the caption of its frame.
    EXPECT_EQ(view->windowHandle()->title().toStdString(), caption.toStdString());

    // Two cells of real text: the first value row's value and the cell with its name.
    TzPropertiesGrid& grid = *view->GetParamGrid();
    int row = -1;
    int nameCol = -1;
    for (TzGridRow* candidate : grid.GetRows()) {
        auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate);
        if (!attributeRow || row > 0 || grid.GetValueRowCol(attributeRow->GetRow(), TzAttributeRow::kValueCol).empty())
            continue;
        row = attributeRow->GetRow();
        for (int col = 0; col < TzAttributeRow::kValueCol; ++col)
            if (grid.GetValueRowCol(row, col) == attributeRow->GetAttribute()->GetName())
                nameCol = col;
    }
    ASSERT_GT(row, 0);
    ASSERT_GE(nameCol, 0);

    const QString rowText = QString::number(row);
    struct Read {
        const char* form;
        int col;
    };
    for (const Read& r : {Read{"type", TzAttributeRow::kValueCol}, Read{"word", nameCol}}) {
        const ToolRun run = Tool({"get", r.form, caption, rowText, QString::number(r.col)});
        ASSERT_EQ(run.exitCode, 0) << r.form << ": " << run.errors;
        EXPECT_EQ(run.output, grid.GetValueRowCol(row, r.col)) << r.form;
    }

    // A cell set from the block's text, in both forms, and read back through the block.
    for (const char* form : {"word", "type"}) {
        const std::string text = std::string("Set by the tool, ") + form;
        const ToolRun set = Tool({"set", form, caption, rowText, QString::number(TzAttributeRow::kValueCol),
                                  QString::fromStdString(text)});
        ASSERT_EQ(set.exitCode, 0) << form << ": " << set.errors;
        EXPECT_TRUE(RunEventsUntil([&] { return grid.GetValueRowCol(row, TzAttributeRow::kValueCol) == text; }))
            << form;
        const ToolRun get = Tool({"get", form, caption, rowText, QString::number(TzAttributeRow::kValueCol)});
        EXPECT_EQ(get.output, text) << form << ": " << get.errors;
    }

    // A new caption of the frame (a drive renamed, say) is the one the tool finds it by.
    const QString renamed = caption + QStringLiteral(" (renamed)");
    view->GetParentFrame()->setWindowTitle(renamed);
    EXPECT_EQ(view->windowHandle()->title().toStdString(), renamed.toStdString());
    const ToolRun get = Tool({"get", "type", renamed, rowText, QString::number(nameCol)});
    EXPECT_EQ(get.exitCode, 0) << get.errors;
    EXPECT_EQ(get.output, grid.GetValueRowCol(row, nameCol));
}

}  // namespace
}  // namespace tavrin_outside_tool_test
