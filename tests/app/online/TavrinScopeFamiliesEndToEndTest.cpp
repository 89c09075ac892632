// Tavrin as a user starts it, with a simulated drive of each family that has an oscilloscope
// on the line: closing the oscilloscope window of an armed capture stops it ("ESC") and, on
// the families whose close saves, has the drive save its parameters, on the others sends
// nothing more; "Re-Collection" asks the drive whether it still holds its capture ("MOT")
// and reads the blocks again when it answers "TOK", else says so and reads nothing; the
// serial line's windows have no "Re-Collection". On VexaT and VexaA the y-axis labels of a
// capture's first plot, of a plot again of the held samples and of the plot after
// "Re-Collection" are those of the samples divided once by their signal's factor. On every
// family the screen shows, after the first capture and after a re-layout, the labels that the
// samples give and nothing of an earlier paint; and after the first capture the chart comes to
// rest, its time labels whole.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzOscilloscopeScale.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/ScopeFamilies.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/SimScopeRecorder.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidgetItem>
#include <QValueAxis>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tavrin_scope_families_end_to_end_test {
namespace {

using namespace tztest;

class TavrinScopeFamilies : public ScopeFamilyProgram {};

// Closing the window while a capture awaits its trigger aborts it in the drive; the families
// whose close saves then have the drive save its parameters ("Save Powerup" read and written
// back, and its completion polled), the others send nothing more.
TEST_P(TavrinScopeFamilies, ClosingTheWindowOnLineSendsExactlyTheFamilysFrames)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    m_recorder.staysBusy = true;
    node->DoCommand(VexaScopeNodeMgr::kArmTrigger);
    ASSERT_EQ(node->GetScope()->GetTriggerStatus().GetAsString(), "Awaiting Trigger")
        << ::testing::PrintToString(m_messages.Texts());
    m_sim.ClearLog();
    node->GetFrame()->close();
    std::vector<std::string> expected = {"ESC"};
    if (GetParam().savesOnClose)
        expected.insert(expected.end(), {"SET007", "STR007" + m_drive.Value("SET007"), "STR"});
    EXPECT_EQ(CommandsOf(m_sim), expected);
    // Nor does the end of the window write anything: the tree and the window only go on
    // reading until it is gone.
    m_sim.ClearLog();
    // The frame goes by its deferred delete, which a program's own event loop runs; this test
    // turns the events by hand, so it runs the deletes too.
    ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return node->GetScopeView() == nullptr; }, 60000))
        << ::testing::PrintToString(CommandsOf(m_sim)) << ::testing::PrintToString(m_messages.Texts());
    for (const std::string& command : CommandsOf(m_sim))
        EXPECT_TRUE(command.rfind("SET", 0) == 0 || command == "STE" || command == "STS") << command;
    EXPECT_EQ(node->GetScope()->GetTriggerStatus().GetAsString(), "Idle");
}

// "Re-Collection" after a capture: the drive still holds it ("TOK"), so its blocks are read
// again, the four traces plotted anew and the scope idled ("ESC"). Once the drive has lost its
// capture the answer is another, the message says so, no block is read and the chart stays as
// it was. The serial line's windows have no such button, and the command does nothing there.
TEST_P(TavrinScopeFamilies, ReCollectionReadsTheCaptureAgainOnlyWhileTheDriveHoldsIt)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    const Family& family = GetParam();
    EXPECT_EQ(node->GetScopeView()->GetScopeServicesView()->GetReCollectingDataCtrl()->isVisibleTo(node->GetFrame()),
              family.reCollection);
    if (!family.reCollection) {
        m_sim.ClearLog();
        m_messages.Clear();
        node->DoCommand(VexaScopeNodeMgr::kReCollection);
        EXPECT_TRUE(CommandsOf(m_sim).empty()) << ::testing::PrintToString(CommandsOf(m_sim));
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        return;
    }
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(CommandsOf(m_sim));
    const std::vector<int> plotted = Traces(*node);
    ASSERT_EQ(plotted.size(), static_cast<std::size_t>(family.channels));

    m_sim.ClearLog();
    m_messages.Clear();
    node->GetScopeView()->GetGraphControl()->GetGraph()->KillData();
    node->DoCommand(VexaScopeNodeMgr::kReCollection);
    std::vector<std::string> expected = {"MOT"};
    const int blocks = node->GetScope()->GetNumDataPoints() / m_recorder.wordsPerChannel;
    for (int block = 0; block < blocks; ++block) {
        char read[16];
        std::snprintf(read, sizeof read, "MOT%02X", static_cast<unsigned>(block));
        expected.push_back(read);
    }
    expected.push_back("ESC");
    EXPECT_EQ(CommandsOf(m_sim), expected);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Traces(*node), plotted);
    EXPECT_EQ(node->GetScope()->GetTriggerStatus().GetAsString(), "Idle");

    m_recorder.Drop();
    m_sim.ClearLog();
    node->DoCommand(VexaScopeNodeMgr::kReCollection);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"All Channel Data are cleared, Please retrigger!"});
    EXPECT_EQ(CommandsOf(m_sim), std::vector<std::string>{"MOT"});
    EXPECT_EQ(Traces(*node), plotted) << "the chart stays as it was";
}

INSTANTIATE_TEST_SUITE_P(EveryScopeFamily, TavrinScopeFamilies, ::testing::ValuesIn(kFamilies), NameOf);

// The value labels the chart's last paint wrote, each channel its own grid line (A the lowest).
std::vector<std::string> PaintedLabels(VexaScopeNodeMgr& node)
{
    std::vector<std::string> texts;
    TzGraph* graph = node.GetScopeView()->GetGraphControl()->GetGraph();
    for (int i = 0; i < graph->GetComponentCount(); ++i)
        for (const std::string& text : graph->GetComponent(i)->GetPaintedLabels())
            texts.push_back(text);
    return texts;
}

// The value labels the captured samples give: each shown channel's automatic range over its
// samples, channel k writing the k-th grid line.
std::vector<std::string> LabelsOfTheSamples(VexaScopeNodeMgr& node)
{
    std::vector<std::string> texts;
    VexaAScope& scope = *node.GetScope();
    for (int channel = 0; channel < scope.GetChannelsNum(); ++channel) {
        if (!scope.IsChannelEnabled(channel) || !scope.IsChannelDataValid(channel))
            continue;
        std::vector<double> samples(static_cast<std::size_t>(scope.GetNumSamples()), 0.0);
        scope.GetChannelData(channel, samples);
        const TzScopeRange range = TzScopeRange::Automatic(samples);
        TzOscilloscopeScale scale;
        scale.SetChannel(channel);
        for (const TzOscilloscopeScale::Label& label : scale.CreateLabels(range.minimum, range.maximum, 400, 10))
            if (!label.text.empty())
                texts.push_back(label.text);
    }
    return texts;
}

// The first capture of a window as the screen shows it: the chart's pixels are those a new
// paint of it draws (no label of an earlier paint left beside the new ones), and its labels
// those the samples give; so again after "Show Commands" off and on lays the window out anew.
// The VexaT drive that reads "0000" for every parameter but its name, 412, 206 and 207 showed
// -1000 / 10800 / 21600 / 32400 before: the axes that a first range widens moved the plot
// area, and only the moved series were painted again.
class TavrinScopeFirstPaint : public TavrinScopeFamilies {
protected:
    // The screen shows what a paint draws now (the window's paints may still be coming).
    static bool ShowsWhatAPaintDraws(TzGraphControl& chart)
    {
        return RunEventsUntil([&] { return ShownOnScreen(chart) == PaintedNow(chart); }, 30000);
    }
};

TEST_P(TavrinScopeFirstPaint, TheScreenShowsTheLabelsOfTheSamplesAfterTheFirstCaptureAndAfterARelayout)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    m_recorder.channelStep = 1000;
    m_sim.ClearLog();
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(m_messages.Texts())
                                       << ::testing::PrintToString(CommandsOf(m_sim));
    TzGraphControl& chart = *node->GetScopeView()->GetGraphControl();
    const std::vector<std::string> expected = LabelsOfTheSamples(*node);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(GetParam().channels));
    if (!GetParam().firstLabels.empty()) {
        EXPECT_EQ(expected, GetParam().firstLabels);
    }

    EXPECT_TRUE(ShowsWhatAPaintDraws(chart)) << "the first capture";
    EXPECT_EQ(PaintedLabels(*node), expected) << "the first capture";

    QCheckBox* showCommands = node->GetScopeView()->GetCheckBox(TzScopeView::kShowCommands);
    ASSERT_NE(showCommands, nullptr);
    showCommands->click();
    RunEventsFor(50);
    showCommands->click();
    EXPECT_TRUE(showCommands->isChecked());
    EXPECT_TRUE(ShowsWhatAPaintDraws(chart)) << "after the relayout";
    EXPECT_EQ(PaintedLabels(*node), expected) << "after the relayout";
}

// What lays out or paints the chart, and what lays out anything else of the scope window,
// from the moment it is made.
class LayoutCounter : public QObject {
public:
    LayoutCounter(TzGraphControl& chart, QWidget& frame) : m_chart(chart), m_frame(frame)
    {
        QObject::connect(chart.chart(), &QChart::plotAreaChanged, this, [this] { ++plotAreas; });
        qApp->installEventFilter(this);
    }
    ~LayoutCounter() override { qApp->removeEventFilter(this); }

    void Reset() { plotAreas = chartPaints = windowLayouts = 0; }
    int Total() const { return plotAreas + chartPaints + windowLayouts; }
    // Runs the events until nothing was counted over that many idle rounds of the program
    // (each with the window's polls); false when that takes more than `limitMs`. What was
    // deleted later goes between the events, as in the program's own loop: the chart's
    // series and axis that the window's first plot removed (called from the test, at its
    // level, to which no loop of the program returns) would else stay until the first wait
    // of an exchange that lets the events run inside a round, and their going paints the
    // chart once more, in the quiet rounds when a loaded machine makes that wait late.
    bool RunUntilQuietFor(int rounds, int limitMs)
    {
        return IdleRounds().RunUntilSteady(
            [this] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return Total();
            },
            rounds, limitMs);
    }

    int plotAreas = 0;     // the chart's plot area laid out anew
    int chartPaints = 0;   // paints of the chart
    int windowLayouts = 0; // resizes and layout requests of the window's widgets

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Paint && widget == m_chart.viewport())
            ++chartPaints;
        else if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) &&
                 (widget == &m_frame || m_frame.isAncestorOf(widget)))
            ++windowLayouts;
        return false;
    }

private:
    TzGraphControl& m_chart;
    QWidget& m_frame;
};

// After the first capture, with the window left at the size it opened with (the main window
// placed as on its first start on a screen of 1280 by 800 at scale 1.5), the chart comes to
// rest: its layout settles, and then nothing lays it out or paints it, nor anything else of
// the window, while the data and the size stay. The time labels painted are the whole
// " %g ms " texts of the grid lines they stand on, apart and inside the chart. The Ostrel and
// Quen windows spun a core here: the label step chosen from the plot area's width moved both
// of its edges, which chose the other step, and so on for ever, half of the time with the
// labels cut short.
TEST_P(TavrinScopeFirstPaint, AfterTheFirstCaptureTheChartComesToRestWithWholeTimeLabels)
{
    m_screen = QRect(0, 0, 1280 * 2 / 3, 770 * 2 / 3);
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    TzGraphControl& chart = *node->GetScopeView()->GetGraphControl();
    ASSERT_NE(node->GetFrame(), nullptr);
    LayoutCounter counter(chart, *node->GetFrame());
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_GT(counter.chartPaints, 0) << "the capture is painted";
    EXPECT_TRUE(counter.RunUntilQuietFor(6, 30000))
        << counter.plotAreas << " plot areas, " << counter.chartPaints << " paints, " << counter.windowLayouts
        << " layouts of the window";
    counter.Reset();
    ASSERT_TRUE(IdleRounds().RunFor(20));
    EXPECT_EQ(counter.plotAreas, 0);
    EXPECT_EQ(counter.chartPaints, 0);
    EXPECT_EQ(counter.windowLayouts, 0);

    TzGraph& graph = *chart.GetGraph();
    const std::vector<TzGraph::TimeLabel>& labels = graph.GetPaintedTimeLabels();
    ASSERT_GE(labels.size(), 3u);
    const QValueAxis& axis = *graph.GetAxisX();
    const QRectF plot = graph.plotArea();
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const double time = axis.min() + static_cast<double>(k) * axis.tickInterval();
        EXPECT_EQ(labels[k].text, TzGraph::TimeLabelText(time)) << k;
        EXPECT_EQ(labels[k].box.width(),
                  QFontMetrics(axis.labelsFont()).horizontalAdvance(QString::fromStdString(labels[k].text)))
            << "room for the whole text: " << labels[k].text;
        EXPECT_NEAR(labels[k].box.center().x(), plot.left() + (time - axis.min()) / (axis.max() - axis.min()) * plot.width(), 1.0)
            << labels[k].text;
        EXPECT_GE(labels[k].box.top(), plot.bottom()) << labels[k].text;
        EXPECT_TRUE(QRectF(chart.rect()).contains(labels[k].box)) << labels[k].text;
        if (k > 0) {
            EXPECT_LT(labels[k - 1].box.right(), labels[k].box.left()) << labels[k].text;
        }
    }
    EXPECT_LE(axis.max() - (axis.min() + static_cast<double>(labels.size()) * axis.tickInterval()), 1e-9)
        << "a label on every labelled grid line";
    // Nor does the chart show any other text cut short.
    for (QGraphicsItem* item : chart.scene()->items()) {
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        if (item->isVisible()) {
            EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))) << text.toStdString();
        }
    }
}

// The VexaT drive of the report: model code 302, "0000" for every parameter but its name,
// 412, 206 and 207.
void BareVexaT(SimAsciiDrive& drive)
{
    for (const char* read : {"STE", "SET960", "SET953", "SET952", "SET955", "SET954", "SET957", "SET956", "MDM78",
                             "SET007", "SET950", "SET123", "SET004", "SET509", "SET530", "MDM19", "SET611", "SET700",
                             "SET708", "SET709", "MDM31", "MDM42", "MDM43", "MDM73", "MDM74", "MDM75", "MDM99",
                             "MDE800"})
        drive.SetValue(read, "0000");
    for (int parameter = 900; parameter <= 927; ++parameter)
        drive.SetValue("SET" + std::to_string(parameter), "0000");
    drive.SetValue("SET702", "302");
    drive.AnswerEveryRead("0000");
}

const Family kBareVexaT[] = {
    {"VexaT302", &BareVexaT, true, true, 4, {}, true, nullptr, {"-100", "1080", "2160", "3240"}},
};

// The linear drives of the report: 30 samples a division and a base sampling interval read as
// 0 (counted as 125 µs): 1000 samples of 0.625 ms, a grid line every 18.75 ms.
void ReportedLinear(SimAsciiDrive& drive, const char* code)
{
    SetLinearScopeDriveValues(drive, code, "1.18", kLinearScopeSettings30);
    drive.SetValue("MDM78", "0");
}

const Family kReportedLinear[] = {
    {"Ostrel600", [](SimAsciiDrive& d) { ReportedLinear(d, "600"); }, false, true},
    {"Quen400", [](SimAsciiDrive& d) { ReportedLinear(d, "400"); }, false, true},
};

INSTANTIATE_TEST_SUITE_P(EveryScopeFamily, TavrinScopeFirstPaint, ::testing::ValuesIn(kFamilies), NameOf);
INSTANTIATE_TEST_SUITE_P(TheReportedLinearDrives, TavrinScopeFirstPaint, ::testing::ValuesIn(kReportedLinear), NameOf);
INSTANTIATE_TEST_SUITE_P(TheReportedVexaT, TavrinScopeFirstPaint, ::testing::ValuesIn(kBareVexaT), NameOf);

// "Show Commands" off and on five times after a capture: the chart (its window and its plot
// area) and the commands pane come back at their first heights each time; hidden, the chart
// has the commands pane's room as well. The remembered height once lost the splitter's bar
// and frame at every show, the chart 8 pixels shorter each time. The window's layout is the
// same for every family: the reported VexaT and a linear drive stand for them.
class TavrinScopeShowCommands : public TavrinScopeFamilies {};

TEST_P(TavrinScopeShowCommands, OffAndOnGivesTheChartAndTheCommandsTheirHeightsBack)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    m_recorder.channelStep = 1000;
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(m_messages.Texts());
    TzScopeView& view = *node->GetScopeView();
    TzGraphControl& chart = *view.GetGraphControl();
    QSplitter* inner = nullptr;
    for (QSplitter* splitter : view.findChildren<QSplitter*>())
        if (splitter->orientation() == Qt::Vertical)
            inner = splitter;
    ASSERT_NE(inner, nullptr);
    QWidget* commands = inner->widget(1);
    QCheckBox* showCommands = view.GetCheckBox(TzScopeView::kShowCommands);
    ASSERT_NE(showCommands, nullptr);
    RunEventsFor(50);
    const int chartHeight = chart.height();
    const int commandsHeight = commands->height();
    const qreal plotHeight = chart.GetGraph()->plotArea().height();
    ASSERT_GT(commandsHeight, 0);
    for (int toggle = 1; toggle <= 5; ++toggle) {
        SCOPED_TRACE(toggle);
        showCommands->click();
        RunEventsFor(50);
        EXPECT_EQ(commands->height(), 0);
        EXPECT_GE(chart.height(), chartHeight + commandsHeight);
        showCommands->click();
        RunEventsFor(50);
        EXPECT_TRUE(showCommands->isChecked());
        EXPECT_EQ(chart.height(), chartHeight);
        EXPECT_EQ(commands->height(), commandsHeight);
        EXPECT_EQ(chart.GetGraph()->plotArea().height(), plotHeight);
    }
    // Under a display, the screen after the five toggles.
    if (const char* path = std::getenv("TAVRIN_SCREENSHOT")) {
        RunEventsFor(300);
        view.screen()->grabWindow(0).save(QString::fromLocal8Bit(path) + QString::fromUtf8(GetParam().name) +
                                          QStringLiteral(".png"));
    }
}

Family Named(const char* name)
{
    for (const Family& family : kFamilies)
        if (std::string(family.name) == name)
            return family;
    return kFamilies[0];
}

INSTANTIATE_TEST_SUITE_P(TheReportedVexaT, TavrinScopeShowCommands, ::testing::ValuesIn(kBareVexaT), NameOf);
INSTANTIATE_TEST_SUITE_P(ALinearDrive, TavrinScopeShowCommands, ::testing::Values(Named("Ostrel")), NameOf);

// The value labels the chart writes, each channel its own grid line (A the lowest).
std::vector<std::string> Labels(VexaScopeNodeMgr& node)
{
    std::vector<std::string> texts;
    TzGraph* graph = node.GetScopeView()->GetGraphControl()->GetGraph();
    for (int i = 0; i < graph->GetComponentCount(); ++i) {
        TzGraphDisplay* display = graph->GetComponent(i);
        TzOscilloscopeScale scale;
        scale.SetChannel(display->GetChannel());
        for (const TzOscilloscopeScale::Label& label :
             scale.CreateLabels(display->GetMinRangeY(), display->GetMaxRangeY(), 400, 10))
            if (!label.text.empty())
                texts.push_back(label.text);
    }
    return texts;
}

// The y-axis labels of an automatic range over one capture: the first plot after the read, a
// plot again of the samples held (a sweep setting changed) and the plot after "Re-Collection"
// read them once more show the same labels, those of the samples divided once by their
// signal's factor.
class TavrinScopeLabels : public TavrinScopeFamilies {
protected:
    // Captures with channel k's words 1000 k + j and expects those labels on every plot.
    void ExpectTheLabelsOnEveryPlot(VexaScopeNodeMgr& node, const std::vector<std::string>& expected)
    {
        m_recorder.channelStep = 1000;
        ASSERT_TRUE(CaptureAndPlot(node)) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(Labels(node), expected) << "the first plot";

        ASSERT_TRUE(IdleRounds().RunFor(2)); // the window's polls
        node.GetScopeView()->GetGraphControl()->GetGraph()->KillData();
        node.GetScope()->GetSamplesPerDivision().SetAsString("30", TzValueOrigin::Given);
        EXPECT_EQ(Traces(node), std::vector<int>(4, 300)) << "plotted again";
        EXPECT_EQ(Labels(node), expected) << "the plot again";

        node.GetScopeView()->GetGraphControl()->GetGraph()->KillData();
        m_sim.ClearLog();
        node.DoCommand(VexaScopeNodeMgr::kReCollection);
        EXPECT_EQ(SentWith("MOT1D"), std::vector<std::string>{"MOT1D"}) << "read again";
        EXPECT_EQ(Traces(node), std::vector<int>(4, 300));
        EXPECT_EQ(Labels(node), expected) << "the plot after Re-Collection";
    }
};

// Signals whose samples the drive sends in units, tenths and hundredths.
TEST_P(TavrinScopeLabels, TheFirstPlotAndEveryPlotAgainLabelTheSamplesDividedOnceByTheirFactor)
{
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    VexaAScope& scope = *node->GetScope();
    // Velocity Feedback (factor 1), Position Command Count Frequency and Velocity Command
    // Offset (10), Analog Command - Velocity (100).
    const unsigned codes[] = {0, 7, 13, 20};
    for (int k = 0; k < 4; ++k)
        scope.GetInputSignal(k).SetInternalValue(codes[k]);
    // A: 0 to 299 over -100 .. 300; B: 100 to 129.9 over 99 .. 135; C: 200 to 229.9 over
    // 198 .. 234; D: 30 to 32.99 over 29.7 .. 33.3.
    ExpectTheLabelsOnEveryPlot(*node, {"-100", "108", "216", "32.4"});
    std::vector<double> d(300);
    scope.GetChannelData(3, d);
    EXPECT_FLOAT_EQ(static_cast<float>(d[299]), 32.99f);
}

// A new drive's own channel signals (Velocity Feedback, Velocity Command, Velocity Error and
// Current Command) in user units of ten RPM: the three velocities go through the drive's
// velocity scale, so its factor 10 divides them once; the current scale of a motor without
// data leaves Current Command as sent.
TEST_P(TavrinScopeLabels, TheDrivesOwnSignalsInUserUnitsAreDividedOnceByTheVelocityScale)
{
    m_drive.SetValue("SET960", "2");        // Displayed Units: User
    m_drive.SetValue("SET954", "41200000"); // Velocity Scaling Data 10.0, as the drive sends a float
    VexaScopeNodeMgr* node = OpenTheWindow();
    ASSERT_NE(node, nullptr);
    VexaAScope& scope = *node->GetScope();
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(scope.GetInputSignal(k).GetInternalValue(), static_cast<std::uint32_t>(k));
    // A: 0 to 29.9 over -10 .. 30; B: 100 to 129.9 over 99 .. 135; C: 200 to 229.9 over
    // 198 .. 234; D: 3000 to 3299 over 2970 .. 3330.
    ExpectTheLabelsOnEveryPlot(*node, {"-10", "108", "216", "3240"});
    std::vector<double> a(300);
    scope.GetChannelData(0, a);
    EXPECT_FLOAT_EQ(static_cast<float>(a[299]), 29.9f);
}

// VexaT and the analog line's VexaA.
INSTANTIATE_TEST_SUITE_P(TwoFourChannelFamilies, TavrinScopeLabels, ::testing::Values(kFamilies[3], kFamilies[0]),
                         NameOf);

}  // namespace
}  // namespace tavrin_scope_families_end_to_end_test

