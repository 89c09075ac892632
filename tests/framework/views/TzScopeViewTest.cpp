/*
 * Drives an oscilloscope view, and the channel dialog, header, services pane, label scale and
 * scope model around it, against a TestScope that counts what is asked of it. Most cases fill the
 * scope's enabled, valid and samples arrays and hand it to the view with SetObject. They then
 * either plot directly or arm the trigger and run the idle controller, which polls the scope and,
 * once complete is set, lets the view read and plot. Results are read from the scope's counters,
 * the view's ranges and labels, or files in a temporary directory. The file chooser, the test-tool
 * flags and the current directory are shared by the whole process, so a case that changes them
 * puts them back.
 */
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzScopeData.h"
#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzChannelHeader.h"
#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzDropComboBox.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzOscilloscopeScale.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include "GridFixture.h"
#include "ScopeFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tztest::tz_scope_view_test {
namespace {

struct ScopeViewFixture : ::testing::Test {
    // Gives the text of a channel's label, or an empty string when the label is hidden.
    // isVisibleTo asks whether the label would show if the view did, so this works in the cases
    // that never call show().
    std::string Label(int channel) const
    {
        QLabel* label = view.GetScopeServicesView()->GetChannelLabel(channel);
        return label->isVisibleTo(&view) ? label->text().toStdString() : std::string();
    }
    // Members are built in this order and destroyed in reverse. The application has to exist
    // before the view, since Qt allows no widget without one, and the view goes before the scope
    // it may still be looking at.
    QApplication& app = App();
    TestScope scope{true};
    TzScopeView view;
};

TEST_F(ScopeViewFixture, CaptureCycleReadsEnabledChannelsThenRearmsOrIdles)
{
    scope.enabled = {true, false, true, false};
    scope.samples[0] = Ramp(12, 47, 300);
    scope.samples[2] = Ramp(0, 1, 300);
    view.SetObject(&scope);
    scope.ArmTrigger();
    // Two idle rounds with the capture still running: each polls once and reads nothing.
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(scope.polls, 2);
    EXPECT_TRUE(scope.reads.empty());

    scope.complete = true;
    TzIdleController::Instance()->DoIdle();
    // Channels 1 and 3 are disabled, so they are not read, get no label and add no graph
    // component. That leaves the two components expected below.
    EXPECT_EQ(scope.reads, (std::vector<int>{0, 2}));
    EXPECT_EQ(scope.idles, 1);
    EXPECT_EQ(scope.arms, 1);
    // The ramp from 12 to 47 is widened to 10 up to 50 with a step of 10, and that step is the
    // number shown in the label.
    EXPECT_EQ(view.GetLastRanges()[0], (TzScopeRange{10, 50, 10}));
    EXPECT_EQ(Label(0), "Channel A: 10 rpm/grid");
    EXPECT_EQ(Label(1), "");
    EXPECT_EQ(view.GetGraphControl()->GetGraph()->GetComponentCount(), 2);

    // Run continuous: a finished capture is plotted and armed again at once.
    scope.SetRunContinuous(true);
    scope.ArmTrigger();
    scope.complete = true;
    TzIdleController::Instance()->DoIdle();
    // Three arms: the first by hand, the second by hand after the switch to continuous, and the
    // third by the view once it has plotted. The idle count stays at 1 because a continuous scope
    // is armed again instead of idled, and two channels over two captures make four reads.
    EXPECT_EQ(scope.arms, 3);
    EXPECT_TRUE(scope.IsArmed());
    EXPECT_EQ(scope.idles, 1);
    EXPECT_EQ(scope.reads.size(), 4u);
}

TEST_F(ScopeViewFixture, OffLineScopeIsNeverPolled)
{
    TestScope offLine(false);
    view.SetObject(&offLine);
    offLine.ArmTrigger();
    // The capture is marked complete as well, so only the off-line state can explain a poll count
    // of zero.
    offLine.complete = true;
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(offLine.polls, 0);
}

TEST_F(ScopeViewFixture, ScaleTypesChooseTheRange)
{
    scope.enabled = {true, true, true, true};
    // Channel C is enabled but has no valid data, so it is not drawn and its label stays hidden.
    scope.valid = {true, true, false, true};
    scope.samples = {Ramp(12, 47, 300), Ramp(0, 500, 300), {}, Ramp(-1, 1, 300)};
    scope.SetScaleType(0, 1); // manual, but without a scale: automatic
    scope.SetScaleType(1, 1);
    scope.scale[1] = 2;
    scope.offset[1] = 1;
    scope.SetScaleType(3, 4); // the same as channel C, which is not drawn: automatic
    view.SetObject(&scope);
    view.PlotData(false);
    const auto& ranges = view.GetLastRanges();
    EXPECT_EQ(ranges[0], (TzScopeRange{10, 50, 10}));
    // The manual range spans four grid steps centred on the offset: with scale 2 and offset 1 it
    // runs from 1 - 4 = -3 to 1 + 4 = 5 in steps of 2.
    EXPECT_EQ(ranges[1], (TzScopeRange{-3, 5, 2}));
    // Channel D falls back to the range of its own samples, computed here by the same function, so
    // no rounded limits are spelled out.
    EXPECT_EQ(ranges[3], TzScopeRange::Automatic(scope.samples[3]));
    EXPECT_EQ(Label(2), "");
    // A scale type from 2 up names another channel here: 2 follows channel A, as 4 followed
    // channel C above. Channel D then takes over A's range and its label text, although its own
    // samples only run from -1 to 1.
    scope.SetScaleType(3, 2); // the same as channel A
    view.PlotData(false);
    EXPECT_EQ(view.GetLastRanges()[3], ranges[0]);
    EXPECT_EQ(Label(3), "Channel D: 10 rpm/grid");
}

TEST_F(ScopeViewFixture, ScopeDataRoundTrip)
{
    TempDir dir;
    const std::string path = dir.File("ScopeData.csv");
    scope.enabled = {true, false, true, false};
    scope.valid = {true, false, true, false};
    scope.samples[0] = {1.25, -2.5, 3};
    scope.samples[2] = {10, 20, 30.25};
    scope.SetChnNameNum(0, 4);
    scope.SetChnNameNum(2, 11);
    scope.SetSamplePeriod("1 ms");
    scope.SetNumSamples(3);
    view.SetObject(&scope);
    view.PlotData(false);
    // Answers in place of the file dialog and checks the name it proposes. The lambda refers to
    // the local path, so it has to be taken out again before the test ends.
    TzFileDialog::SetChooser([&](const TzFileDialog::Request& request) {
        EXPECT_EQ(request.fileName, "ScopeData.csv");
        return path;
    });
    view.OnSaveData();
    TzFileDialog::SetChooser({});
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // Only the header and the data rows are compared; the settings written ahead of them are left
    // open. Times are the row number times the 1 ms period, values have three decimals, and each
    // enabled channel's column carries its name number in brackets.
    EXPECT_NE(text.find("Time (ms) , [4] Channel A (rpm) , [11] Channel C (rpm)\r\n"
                        "0 , 1.250 , 10.000\r\n1 , -2.500 , 20.000\r\n2 , 3.000 , 30.250\r\n"),
              std::string::npos);

    // Columns load by position: A and C come back as A and B; C and D are off.
    TestScope loaded(false);
    // All four channels start enabled, so the two that end up off were switched off by the load.
    loaded.enabled = {true, true, true, true};
    TzScopeView other;
    other.SetObject(&loaded);
    ASSERT_TRUE(other.OpenData(path));
    EXPECT_EQ(loaded.enabled, (std::array<bool, 4>{true, true, false, false}));
    // The second column came from channel C, and its name number 11 moves with it to channel index
    // 1.
    EXPECT_EQ(loaded.GetChnNameNum(1), 11);
    EXPECT_EQ(loaded.GetSamplePeriod(), "1 ms");
    EXPECT_EQ(loaded.samples[1], (std::vector<double>{10, 20, 30.25}));
    // The settings held are taken first, so that what the file lacks stays as it was.
    EXPECT_EQ(loaded.sweepUpdates, (std::vector<int>{0, 1}));
}

// A scope data file of one channel whose rows are 1, 2, 3, ...
std::string FileOfRows(TempDir& dir, int rows)
{
    // Six settings lines come before the column header. Lines end in a bare newline here, while a
    // saved file uses carriage return and newline, so between them the tests cover both endings on
    // loading.
    std::string text = "Sample Period , 2 ms\nSamples per division , 30\nTrigger Signal , [1] x\n"
                       "Trigger Mode , [1] y\nTrigger Threshold , 100\nPretrigger , 50\n"
                       "Time (ms) , [4] Channel A (rpm)\n";
    // The time column counts from 0 and the value column from 1: three rows give "0 , 1.000", "1 ,
    // 2.000" and "2 , 3.000".
    for (int row = 0; row < rows; ++row)
        text += std::to_string(row) + " , " + std::to_string(row + 1) + ".000\n";
    const std::string path = dir.File("rows" + std::to_string(rows) + ".csv");
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed by its destructor on return, which flushes it, so the caller can open the
    // path at once.
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

// The samples that channel A should hold after loading FileOfRows with the same count.
std::vector<double> OneToN(int count)
{
    std::vector<double> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i);
    return values;
}

TEST_F(ScopeViewFixture, AFileOfMoreRowsThanTheScopeKeepsIsRefusedWithNothingChanged)
{
    MessageRecorder boxes;
    TempDir dir;
    // The limit is inclusive: with room for 4, files of 3 and 4 rows open, while 5 is the first to
    // be refused.
    scope.capacity = 4;
    view.SetObject(&scope);
    struct Case {
        int rows;
        bool opened;
    };
    for (const Case c : {Case{3, true}, Case{4, true}, Case{5, false}, Case{1000, false}}) {
        SCOPED_TRACE(c.rows);
        // Known values are put back before every file, because a file that opened has replaced the
        // samples and the period.
        scope.samples[0] = {7, 8};
        scope.SetSamplePeriod("held");
        scope.sweepUpdates.clear();
        boxes.Clear();
        const std::string path = FileOfRows(dir, c.rows);
        EXPECT_EQ(view.OpenData(path), c.opened);
        if (c.opened) {
            EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
            EXPECT_EQ(scope.samples[0], OneToN(c.rows));
            EXPECT_EQ(scope.GetSamplePeriod(), "2 ms");
            continue;
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"\"" + path + "\" holds " + std::to_string(c.rows) +
                                                          " samples a channel; this oscilloscope keeps at most 4. "
                                                          "The file was not opened."});
        EXPECT_EQ(scope.samples[0], (std::vector<double>{7, 8}));
        EXPECT_EQ(scope.GetSamplePeriod(), "held");
        // No sweep update means that the row count is checked before the scope's held settings are
        // taken, not only before the new ones are stored.
        EXPECT_TRUE(scope.sweepUpdates.empty());
    }
}

TEST_F(ScopeViewFixture, APlotAgainKeepsTheRowsOfTheFileAndTheSaveWritesThoseOnly)
{
    TempDir dir;
    scope.enabled[0] = true;
    // The scope is set to 5 samples and the file has 3 rows, so a plot that went by the scope's
    // setting would show 5 points instead of 3.
    scope.SetNumSamples(5);
    view.SetObject(&scope);
    ASSERT_TRUE(view.OpenData(FileOfRows(dir, 3)));
    TzGraph* graph = view.GetGraphControl()->GetGraph();
    ASSERT_EQ(graph->GetComponentCount(), 1);
    EXPECT_EQ(graph->GetComponent(0)->GetDataCount(), 3);
    // A change of the scope's settings plots again: still the file's three rows.
    scope.UpdateAllObservers(TzUpdate::ValueChanged);
    EXPECT_EQ(graph->GetComponent(0)->GetDataCount(), 3);
    const std::string saved = dir.File("saved.csv");
    ASSERT_TRUE(view.SaveData(saved));
    TzScopeData back;
    QFile file(QString::fromStdString(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    back = TzScopeData::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // An assertion rather than an expectation, because the loop below indexes three rows.
    ASSERT_EQ(back.rows.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(back.rows[row][0], static_cast<float>(row + 1)) << row;

    // A capture plots the scope's number of samples again.
    scope.samples[0] = OneToN(5);
    // A capture ends the hold of the loaded file: the row limit of 3 is dropped and the plot goes
    // back to the scope's 5 samples.
    scope.ArmTrigger();
    scope.complete = true;
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(graph->GetComponent(0)->GetDataCount(), 5);
}

TEST_F(ScopeViewFixture, FileFailuresAreReported)
{
    MessageRecorder boxes;
    TempDir dir;
    view.SetObject(&scope);
    // Nothing has been plotted yet, so the handler answers with a message. No chooser is installed
    // here.
    view.OnSaveData();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"No data to save"}));

    scope.enabled[0] = scope.valid[0] = true;
    scope.samples[0] = {1, 2};
    view.PlotData(false);
    boxes.Clear();
    // The directory "missing" is never created, so the file cannot be opened for writing.
    EXPECT_FALSE(view.SaveData(dir.File("missing/ScopeData.csv")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("could not be saved"), std::string::npos);

    const std::string bad = dir.File("bad.csv");
    QFile file(QString::fromStdString(bad));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The column header and the data row stand on the seventh and eighth lines, as in a good file,
    // but the five lines from b to f have no comma and so no value.
    file.write("a , 1\nb\nc\nd\ne\nf\nTime (ms) , Channel A\n1 , 2\n");
    // The file object lives on while the view reads the path, so it is closed by hand to get the
    // buffered bytes onto disk.
    file.close();
    boxes.Clear();
    EXPECT_FALSE(view.OpenData(bad));
    EXPECT_FALSE(view.OpenData(dir.File("none.csv")));
    // A malformed file and one that does not exist give the same message, one box for each.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>(2, "No data to load or data error")));
}

TEST_F(ScopeViewFixture, ScreenshotShowsBothTraces)
{
    scope.enabled = {true, true, false, false};
    scope.valid = {true, true, false, false};
    // One ramp rises while the other falls, so the traces cross and cannot hide each other along
    // their whole length.
    scope.samples[0] = Ramp(0, 100, 300);
    scope.samples[1] = Ramp(100, 0, 300);
    view.SetObject(&scope);
    view.resize(1000, 700);
    view.show();
    view.PlotData(false);
    // Lets the pending layout and show events run, so that the graph has its final size when it is
    // grabbed.
    QCoreApplication::processEvents();
    // In RGB32 the alpha is always opaque, as it is in the result of qRgb, so whole pixels can be
    // compared directly. Only pure red and pure blue count; blended edge pixels do not.
    const QImage image = view.GetGraphControl()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += pixel == qRgb(255, 0, 0);
            blue += pixel == qRgb(0, 0, 255);
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
}

TEST(TzOscilloscopeScale, LabelsShareTheGridBetweenChannels)
{
    // Returns the label texts from the lowest grid line up. The range 0 to 8 has lines at 0, 2, 4
    // and 6, and the top value 8 gets no label.
    auto texts = [](int channel, int choice, double low, double high) {
        TzOscilloscopeScale scale;
        scale.SetChannel(channel);
        scale.SetYLabels(choice);
        std::vector<std::string> result;
        for (const auto& label : scale.CreateLabels(low, high, 400, 12))
            result.push_back(label.text);
        return result;
    };
    using Texts = std::vector<std::string>;
    // With choice -1 the channels share the grid lines, each labelling the line of its own index:
    // channel 0 writes the first, and channel 2 the third, which is 4. With a channel number as
    // the choice, that channel labels all four lines and channel 1 none when 0 is chosen.
    EXPECT_EQ(texts(0, -1, 0, 8), (Texts{"0", "", "", ""}));
    EXPECT_EQ(texts(2, -1, 0, 8), (Texts{"", "", "4", ""}));
    EXPECT_EQ(texts(1, 1, 0, 8), (Texts{"0", "2", "4", "6"}));
    EXPECT_EQ(texts(1, 0, 0, 8), (Texts{"", "", "", ""}));
    // A lower limit that is off zero only by rounding must still print as "0", not as a tiny
    // number with an exponent.
    EXPECT_EQ(texts(0, 0, 1e-17, 4 + 1e-17)[0], "0");
}

// "Signals" with "Current" and the sub-list "Motion" with "Velocity".
struct SignalTree {
    SignalTree()
    {
        root.SetName("Signals");
        auto* motion = new TzChannelOptionList;
        motion->SetName("Motion");
        // The sub-list goes in before the signal "Current", so when the dialog lists signals
        // first, that order is its own and not the order of insertion.
        root.AddChild(motion);
        current.SetName("Current");
        velocity.SetName("Velocity");
        root.AddOption(&current);
        motion->AddOption(&velocity);
    }
    TzChannelOptionList root;
    TzChannelOption current{3, nullptr, nullptr, true, false};
    TzChannelOption velocity{7, nullptr, nullptr, true, false};
};

TEST(TzChannelSetup, OneCheckedSignalAtATime)
{
    App();
    SignalTree tree;
    TzChannelOptionList& root = tree.root;
    TzChannelOption& current = tree.current;
    TzChannelOption& velocity = tree.velocity;

    TzChannelSetup dialog(&root, nullptr, &current);
    EXPECT_EQ(dialog.windowTitle(), "Channel Setup");
    QTreeWidgetItem* heading = dialog.GetTree()->topLevelItem(0);
    EXPECT_EQ(heading->child(0)->text(0), "Current"); // signals before sub-lists
    // One level deep: the first list open, its sub-list folded.
    EXPECT_TRUE(heading->isExpanded());
    ASSERT_EQ(heading->child(1)->text(0), "Motion");
    EXPECT_FALSE(heading->child(1)->isExpanded());
    // The boxes act like radio buttons: checking Velocity clears Current, which was checked from
    // the constructor's argument.
    dialog.FindItem(&velocity)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.FindItem(&current)->checkState(0), Qt::Unchecked);
    dialog.accept();
    EXPECT_EQ(dialog.GetOption(), &velocity);

    // Unlike radio buttons, the last checked box can be cleared too. Accepting then gives a null
    // option, which callers have to expect.
    TzChannelSetup none(&root, nullptr, &current);
    none.FindItem(&current)->setCheckState(0, Qt::Unchecked);
    none.accept();
    EXPECT_EQ(none.GetOption(), nullptr);
}

TEST(TzChannelHeader, NameOfTheSelectedSignal)
{
    App();
    TzChannelOptionList root;
    TzChannelOption velocity(7, nullptr, nullptr, true, false);
    velocity.SetName("Velocity");
    root.AddOption(&velocity);
    TzDevice* device = nullptr;
    TzUlongAttribute selection(device, 4);
    selection.Define(-1);
    // The header is built before the selection has a matching value, so the name found later must
    // come from a fresh look at the selection, not from one taken at construction.
    TzChannelHeader header(&selection, &root);
    EXPECT_EQ(header.SelectedName(), "");
    selection.SetValue(7, TzValueOrigin::Given);
    EXPECT_EQ(header.SelectedName(), "Velocity");
}

TEST_F(ScopeViewFixture, ServicesPaneSendsButtonsAndSwitchesToTheRecorder)
{
    TzScopeServicesView& pane = *view.GetScopeServicesView();
    view.SetObject(&scope);
    scope.SetChannels(2);
    pane.OnCbnDropdownCboYlabel();
    // Two channels give three entries, one more than the number of channels; the list is filled by
    // the drop-down handler just called.
    EXPECT_EQ(pane.GetYLabelsCtrl()->count(), 3);
    pane.SetLabelText(0, "Channel A: 1 V/grid");
    EXPECT_TRUE(pane.GetLabelColorCtrl(0)->isVisibleTo(&pane));
    pane.SetBlackboxPane();
    EXPECT_TRUE(pane.GetBlackboxStartCtrl()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.GetArmTriggerCtrl()->isVisibleTo(&pane));
    EXPECT_FALSE(pane.GetYLabelsCtrl()->isVisibleTo(&pane));
    // The channel label stays in the recorder pane, while the trigger button and the label choice
    // make way for the recorder's start button.
    EXPECT_TRUE(pane.GetLabelColorCtrl(0)->isVisibleTo(&pane));
    EXPECT_EQ(pane.GetLabelColorCtrl(4), nullptr);
}

TEST(TzScope, FreshScopeAndItsFlags)
{
    MessageRecorder boxes;
    TestScope scope(false);
    EXPECT_EQ(scope.GetChannelsNum(), 4);
    EXPECT_EQ(scope.GetNumSamples(), 300);
    EXPECT_EQ(scope.GetNumDataPoints(), 300);
    EXPECT_EQ(scope.GetChannelLegend(0), "Channel A");
    EXPECT_EQ(scope.GetChannelLegend(3), "Channel D");
    // The qualified calls here and below run TzScope's own versions, whatever TestScope overrides.
    EXPECT_EQ(scope.TzScope::GetChannelScale(1), 0.0);
    EXPECT_EQ(scope.TzScope::GetChannelOffset(1), 0.0);
    EXPECT_FALSE(scope.IsReading());
    // The progress attribute is set up by this call before it is fetched: it belongs to the scope,
    // starts at zero and cannot be written.
    scope.InitCollectionDataProgress(0);
    TzFloatAttribute* progress = scope.GetCollectionDataProgress();
    EXPECT_EQ(progress->GetObject(), &scope);
    EXPECT_EQ(progress->GetAttribute(), -1);
    EXPECT_EQ(progress->GetValue(), 0.0f);
    EXPECT_FALSE(progress->IsWritable());
    scope.TzScope::ArmTrigger();
    EXPECT_TRUE(scope.IsArmed());
    EXPECT_EQ(scope.IsSnapShotTuning(), 0);
    scope.ArmTuningTrigger();
    EXPECT_EQ(scope.IsSnapShotTuning(), 1);
    // Arming in the ordinary way clears the tuning flag, so a tuning capture does not mark the one
    // after it.
    scope.TzScope::ArmTrigger();
    EXPECT_EQ(scope.IsSnapShotTuning(), 0);
}

TEST(TzScope, ScaleTypeIsTheOptionValueWhateverItsText)
{
    TestScope scope(false);
    auto* options = new TzLongOptions(&scope, 4);
    // List positions and option values are swapped on purpose. SetValue takes the position, so 0
    // selects the entry of value 1 and the type is manual; code that took the position for the
    // type would report the opposite.
    options->Add(1, "\xe6\x89\x8b\xe5\x8a\xa8"); // first in the list, value 1 (manual)
    options->Add(0, "\xe8\x87\xaa\xe5\x8a\xa8");
    scope.GetChnScaleType(0)->SetOptions(options);
    scope.GetChnScaleType(0)->SetValue(0, TzValueOrigin::Given);
    EXPECT_EQ(scope.GetScaleType_MultiLang(0), TzScope::kManual);
    EXPECT_FALSE(scope.GetChnScaleType(0)->GetDulanOhtMode());
    scope.GetChnScaleType(0)->SetValue(1, TzValueOrigin::Given);
    EXPECT_EQ(scope.GetScaleType_MultiLang(0), TzScope::kAutomatic);
    EXPECT_EQ(scope.GetChnScaleType(4), nullptr);
}

TEST_F(ScopeViewFixture, TwoChannelScopeIsNeverAskedForChannelsCAndD)
{
    // Fails as soon as the view asks about a channel beyond the second. All four are marked
    // enabled and valid below, so only the channel count can keep C and D out.
    struct TwoChannels : TestScope {
        TwoChannels() : TestScope(true) { SetChannels(2); }
        bool IsChannelEnabled(int channel) override
        {
            EXPECT_LT(channel, 2);
            return TestScope::IsChannelEnabled(channel);
        }
    } two;
    two.enabled = {true, true, true, true};
    two.valid = {true, true, true, true};
    view.SetObject(&two);
    two.ArmTrigger();
    two.complete = true;
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(two.reads, (std::vector<int>{0, 1}));
}

TEST(TzChannelSetup, TestToolGetsTheSignalScripts)
{
    App();
    SignalTree tree;
    TzChannelSetup dialog(&tree.root);

    TempDir dir;
    const QString previous = QDir::currentPath();
    // The scripts are written to the current directory, so it is moved into the temporary one for
    // as long as the two messages run.
    QDir::setCurrent(QString::fromStdString(dir.File("")));
    TzTest::SetTestMode(true);
    TzTestEx::s_bRunningTests = true;
    dialog.OnVtMessage(7, 0);
    dialog.OnVtMessage(8, 0);
    TzTestEx::s_bRunningTests = false;
    TzTest::SetTestMode(false);
    QDir::setCurrent(previous);
    // Yields an empty string when the file is missing, so the comparison fails and shows the
    // expected text.
    auto read = [&](const char* name) {
        QFile file(QString::fromStdString(dir.File(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    // Every line holds the path of list names down to one signal, joined by question marks,
    // numbered in the order of the tree: signals before sub-lists.
    EXPECT_EQ(read("ChannelFennStrings.inc"), "' This is a generated file. \n\n"
                                              "GLOBAL ChannelFennStrings(150) AS STRING\n"
                                              "ChannelFennStrings(0) = \"Signals?Current\"\n"
                                              "ChannelFennStrings(1) = \"Signals?Motion?Velocity\"\n");
    // 31 is the length of the expected heading, which has two spaces before its line end where the
    // other script has one. The rest of this script is not compared.
    EXPECT_EQ(read("ChannelGaltStrings.inc").substr(0, 31), "' This is a generated file.  \n\n");
}

// Each box hidden and shown again five times gives both panes of its splitter back their
// first sizes, to the pixel; hidden, the second pane has no room and the first all of it.
TEST_F(ScopeViewFixture, HiddenPanesComeBackAtTheirSize)
{
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    // Only direct children are searched, since the inner splitter sits inside the first pane of
    // the outer one and must not be found in its place.
    QSplitter* outer = view.findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(outer, nullptr);
    QSplitter* inner = qobject_cast<QSplitter*>(outer->widget(0));
    ASSERT_NE(inner, nullptr);
    const struct {
        unsigned box;
        QSplitter* splitter;
    } cases[] = {{TzScopeView::kShowProperties, outer}, {TzScopeView::kShowCommands, inner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QList<int> first = c.splitter->sizes();
        // A second pane without room at the start would make hiding it prove nothing. value(1)
        // also gives 0 if there is no second pane.
        ASSERT_GT(first.value(1), 0);
        // Repeating the toggle shows up a drift of a single pixel per round, which one round could
        // miss.
        for (int toggle = 1; toggle <= 5; ++toggle) {
            view.GetCheckBox(c.box)->click();
            EXPECT_EQ(c.splitter->sizes(), QList<int>({first[0] + first[1], 0})) << toggle;
            view.GetCheckBox(c.box)->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(c.splitter->sizes(), first) << toggle;
        }
    }
}

} // namespace
} // namespace tztest::tz_scope_view_test
