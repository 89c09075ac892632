/*
 * Opens reports through TzReportDoc::OpenReport in a real QMdiArea and checks what reaches the
 * view, its document, the frame and the node that asked for it. One test follows the node's open
 * state as windows are added and deleted, one sends help commands in at the frames and records
 * which topic comes out, and one reads style bytes back from the editor. The windows of a test
 * share the fixture's workbook, so the number and order of opened reports matter.
 */
#include "app/views/TzReportDoc.h"
#include "app/views/TzReportLexer.h"
#include "app/views/TzReportView.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzNodeMgr.h"
#include "tests/app/views/ViewsTestSupport.h"

namespace tz_report_test {
namespace {

class ReportNode : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;
    void SetupNode() override {}
};

class ReportWindow : public tztest::ShellTest {
protected:
    CSizableChildFrame* FrameOf(TzReportView* view)
    {
        return qobject_cast<CSizableChildFrame*>(view->parentWidget()->parentWidget());
    }

    TzObject m_object;
    ReportNode m_node{nullptr, &m_object, nullptr};
    // Declared last so that it is destroyed first: report windows left open at the end of a test
    // go while m_node and m_object still exist.
    QMdiArea m_workbook;
};

TEST_F(ReportWindow, ReportOpensWithItsTitleTextAndProducer)
{
    TzReportView* view = TzReportDoc::OpenReport(&m_node, "Axis 1 - Report", "Gain: 12\nLimit: 3\n", 1667, &m_workbook);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text().toStdString(), "Gain: 12\nLimit: 3\n");
    EXPECT_EQ(view->GetLanguage(), "REPORT");
    EXPECT_EQ(view->GetHelpTopic(), 1667);
    EXPECT_EQ(view->GetDocument()->GetTitle(), "Axis 1 - Report");
    EXPECT_FALSE(view->isModified());
    ASSERT_EQ(m_workbook.subWindowList().size(), 1);
    auto* frame = qobject_cast<CSizableChildFrame*>(m_workbook.subWindowList().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "Axis 1 - Report");
    EXPECT_EQ(frame->GetController(), &m_node);
    EXPECT_TRUE(m_node.IsWindowOpen());

    // A second report of the same node opens beside the first; closing one leaves the
    // node with the other.
    TzReportDoc::OpenReport(&m_node, "Axis 1 - Fault History", "none\n", 1663, &m_workbook);
    EXPECT_EQ(m_workbook.subWindowList().size(), 2);
    delete frame;
    EXPECT_TRUE(m_node.IsWindowOpen());
    // With the first frame deleted, front() is now the fault history window, the last one the node
    // has.
    delete m_workbook.subWindowList().front();
    EXPECT_FALSE(m_node.IsWindowOpen());
}

TEST_F(ReportWindow, HelpOfTheReportViewWinsAndTopicZeroOpensTheContents)
{
    tztest::HelpRecorder help;
    TzReportView* withTopic = TzReportDoc::OpenReport(&m_node, "A - Report", "x\n", 1142, &m_workbook);
    TzReportView* without = TzReportDoc::OpenReport(nullptr, "B - Report", "y\n", 0, &m_workbook);
    // subWindowList() defaults to creation order, so topic 1142 has to be recorded ahead of 0. The
    // command enters at the frame and must find its way to the topic of the report inside.
    for (QMdiSubWindow* frame : m_workbook.subWindowList())
        static_cast<CSizableChildFrame*>(frame)->OnCmdMsg(TzCommandId::kHelp, nullptr);
    EXPECT_EQ(help.requests, (std::vector<std::pair<unsigned, unsigned>>{{1142, TzCommandId::kHelpContext},
                                                                        {0, TzCommandId::kHelpContents}}));
    // The text controller's commands work in a report too.
    TzCmdUI ui;
    EXPECT_TRUE(withTopic->OnCmdMsg(32939, &ui));
    EXPECT_TRUE(without->OnCmdMsg(32944, &ui));
}

TEST_F(ReportWindow, ReportTextIsColouredByHeadingsAndNumbers)
{
    TzReportView* view = TzReportDoc::OpenReport(nullptr, "A - Report", "Tuning\r\n    Gain      12 rpm\r\n", 0,
                                                 &m_workbook);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->lexer(), nullptr);
    EXPECT_STREQ(view->lexer()->language(), "REPORT");
    // Scintilla styles text on demand, mostly while painting. Styling from 0 to -1, the end of the
    // text, makes the style bytes valid before they are read.
    view->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    auto styleAt = [view](long position) {
        return static_cast<int>(view->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
    };
    EXPECT_EQ(styleAt(0), TzReportLexer::kHeading);
    // The heading line takes 8 bytes with its \r\n and the indented label 14, so the number starts
    // at byte 22.
    const long number = static_cast<long>(std::string("Tuning\r\n    Gain      ").size());
    EXPECT_EQ(styleAt(number), TzReportLexer::kNumber);
    EXPECT_EQ(styleAt(number + 1), TzReportLexer::kNumber);
    // Bytes 22 and 23 are the digits and 24 is the blank, so this looks at the "r" of "rpm".
    EXPECT_EQ(styleAt(number + 3), TzReportLexer::kDefault);
}

}  // namespace
}  // namespace tz_report_test
