// The black-box recorder of an Ostrel or Quen axis on a simulated drive: Start, Recall and
// the read of the held recording, its settings and its copy rule.

#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/scope/OstrelBlackbox.h"
#include "drives/scope/QuenBlackbox.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUnits.h"
#include "drives/io/TzDigitalIOPage.h"
#include "tests/support/MessageRecorder.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <cstdio>
#include <string>
#include <vector>

namespace vexa_blackbox_test {
namespace {

using namespace tztest;

template <class Box>
Box* FindBox(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* box = dynamic_cast<Box*>(child))
            return box;
    return nullptr;
}

// One block: `words` (one word, or one for each channel) repeated `times`.
std::string Block(const std::string& words, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k)
        text += (k ? "&" : "") + words;
    return text;
}

struct OstrelBlackboxOnLine : VexaAnalogOnLine<OstrelDrive, OstrelStorage, OstrelDevice> {
    // "MOX" alone is answered with the recorder's state frame; the rest by the drive's table.
    OstrelBlackboxOnLine()
    {
        link.sim.SetResponder([this](const std::string& frame) {
            const std::string command = frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : std::string();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (command == m_refused)
                return Ctl(0x15);
            if (command != "MOX")
                return link.drive.Respond(frame);
            return m_state ? AsciiFrame("01#" + std::string(m_state)) : Ctl(0x15);
        });
    }
    // What "MOX" answers; null: it is refused.
    void SetRecallState(const char* state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = state;
    }
    OstrelBlackbox& Box()
    {
        OstrelBlackbox* box = FindBox<OstrelBlackbox>(*drive);
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // Blocks "MOX00" on, ten samples a channel each: `words` for the four channels.
    void HoldRecording(const std::string& words, const char* mnemonic = "MOX")
    {
        for (int b = 0; b <= 30; ++b) {
            char block[8];
            std::snprintf(block, sizeof block, "%s%02X", mnemonic, b);
            link.drive.SetValue(block, Block(words, 10));
        }
    }
    // The divisor of the channel's signal.
    double Factor(int channel)
    {
        TzChannelOption* option =
            Box().GetChannelOptionList()->FindOption(Box().GetInputSignal(channel).GetInternalValue());
        double factor = 1.0;
        if (!option || !option->GetScaleObject() || !option->GetScaleObject()->GetScaleFactor(factor) || factor == 0)
            factor = 1.0;
        return factor;
    }
    std::mutex m_mutex;
    const char* m_state = "TOK";
    std::string m_refused; // a block the drive refuses

    std::size_t Count(const std::string& command)
    {
        const std::vector<std::string> sent = link.Commands();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), command));
    }
};

struct QuenBlackboxOnLine : VexaAnalogOnLine<QuenDrive, QuenStorage, QuenDevice> {
};

// Assigns the digital page's function j to the pin (0 unassigns it); false when the
// function offers no such pin.
bool Assign(TzDigitalIOPage& page, int j, int pin)
{
    auto* pins = dynamic_cast<TzLongOptions*>(page.GetFunction(j).GetOptions());
    int index = -1;
    if (!pins || !pins->GetIndex(pin, index))
        return false;
    page.GetFunction(j).SetValue(index, TzValueOrigin::Given);
    return true;
}

// The function of the page that can take the pin and is not on it yet; -1 when none.
int FreeFunctionFor(TzDigitalIOPage& page, int pin)
{
    for (int j = page.GetFunctionCount() - 1; j >= 0; --j) {
        auto* pins = dynamic_cast<TzLongOptions*>(page.GetFunction(j).GetOptions());
        int index = -1;
        if (pins && pins->GetIndex(pin, index) && page.GetFunction(j).GetValue() != index)
            return j;
    }
    return -1;
}

TEST_F(OstrelBlackboxOnLine, ANewRecorderHasItsSettings)
{
    OstrelBlackbox& box = Box();
    EXPECT_EQ(box.GetClass(), -1165);
    EXPECT_EQ(box.GetVersion(), 256u);
    EXPECT_EQ(box.GetSettingsWord().GetAttribute(), (6 << 16) | 604);
    EXPECT_EQ(box.GetSettingsWord().GetDefaultValue(), "0000");
    // Binding the fields writes their initial values: pretrigger 5, sample period 10 (1.0 ms).
    EXPECT_EQ(box.GetSettingsWord().GetAsString(), "050A");
    EXPECT_EQ(box.GetSamplePeriod().GetDefaultValue(), "1.0");
    const unsigned signalCodes[] = {0, 3, 11, 16};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(box.GetInputSignal(k).GetAttribute(), ((6 << 16) | 605) + k);
        EXPECT_EQ(box.GetInputSignal(k).GetInternalValue(), signalCodes[k]) << k;
    }
    EXPECT_EQ(box.GetTriggerStatus().GetAttribute(), (5 << 16) | 123);
    const std::pair<int, const char*> states[] = {{0, "Disable"}, {1, "Ready"}, {2, "Captured"}};
    for (const auto& [value, text] : states) {
        box.GetTriggerStatus().SetValue(value, TzValueOrigin::Given);
        EXPECT_EQ(box.GetTriggerStatus().GetAsString(), text);
    }
    EXPECT_EQ(box.GetSamplesPerDiv(), 0);
    EXPECT_FALSE(box.PollTrigger());
}

TEST_F(QuenBlackboxOnLine, TheQuenRecorderStartsAtNinetyPercent)
{
    QuenBlackbox* box = FindBox<QuenBlackbox>(*drive);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetClass(), -965);
    EXPECT_EQ(box->GetVersion(), 260u);
    EXPECT_EQ(box->GetPretrigger().GetDefaultValue(), "90");
    EXPECT_EQ(box->GetSettingsWord().GetAsString(), "090A");
}

TEST_F(OstrelBlackboxOnLine, StartArmsTheDriveAndRecallReadsTheRecording)
{
    link.drive.AddAcknowledged("ETC27");
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();

    EXPECT_TRUE(box.Start());
    EXPECT_EQ(link.Commands(), std::vector<std::string>{"ETC27"});
    link.Clear();

    ASSERT_TRUE(box.PrepareRecall());
    EXPECT_TRUE(box.ReadRecording(0));
    // 30 blocks of ten samples a channel: "MOX00" to "MOX1D", never "MOX1E" nor "MOT".
    EXPECT_EQ(Count("MOX"), 1u);
    EXPECT_EQ(Count("MOX1D"), 1u);
    EXPECT_EQ(Count("MOX1E"), 0u);
    EXPECT_EQ(Count("MOT00"), 0u);
    const double words[] = {1, -1, 2, -32768};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(box.IsChannelDataValid(k));
        ASSERT_EQ(box.GetSamples(k).size(), 300u);
        EXPECT_DOUBLE_EQ(box.GetSamples(k).front(), words[k] / Factor(k)) << k;
    }
    // The other channels find the recording read and ask nothing.
    link.Clear();
    EXPECT_TRUE((box.ReadRecording(2)));
    EXPECT_TRUE(link.Commands().empty());
    box.Idle();
    EXPECT_EQ(link.Commands(), std::vector<std::string>{"ESC"});

    // Outside a recall the blocks are "MOT" blocks; sixteen-digit words are doubles as they stand.
    HoldRecording(Block("4008000000000000", 4), "MOT");
    EXPECT_TRUE(box.ReadRecording(0));
    EXPECT_EQ(Count("MOT1D"), 1u);
    EXPECT_DOUBLE_EQ(box.GetSamples(3).back(), 3.0);
}

TEST_F(OstrelBlackboxOnLine, RecallNeedsTheDrivesTok)
{
    struct Case {
        const char* reply; // null: the command is refused
        bool held;
    };
    const Case cases[] = {{"TOK", true}, {"BSY", false}, {"TOK ", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SetRecallState(c.reply);
        Attach();
        EXPECT_EQ(Box().PrepareRecall(), c.held) << (c.reply ? c.reply : "refused");
    }
}

TEST_F(OstrelBlackboxOnLine, ARefusedOrShortReadKeepsNothing)
{
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();
    ASSERT_TRUE(box.PrepareRecall());
    ASSERT_TRUE(box.ReadRecording(0));

    // A bad word in block 5 ends the read there, and the earlier recording is gone too.
    link.drive.SetValue("MOX05", "00G1&0000&0000&0000");
    ASSERT_TRUE(box.PrepareRecall());
    link.Clear();
    EXPECT_FALSE(box.ReadRecording(0));
    EXPECT_EQ(Count("MOX05"), 1u);
    EXPECT_EQ(Count("MOX06"), 0u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(box.IsChannelDataValid(k)) << k;
        EXPECT_TRUE(box.GetSamples(k).empty()) << k;
    }

    // A refused first block: nothing more is asked for, nothing kept.
    HoldRecording("0001&FFFF&0002&8000");
    ASSERT_TRUE(box.PrepareRecall());
    link.Clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_refused = "MOX00";
    }
    EXPECT_FALSE(box.ReadRecording(0));
    EXPECT_EQ(Count("MOX01"), 0u);
    EXPECT_FALSE(box.IsChannelDataValid(0));

    // 31 blocks of too few words: nothing complete, and every block was asked for.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_refused.clear();
    }
    for (int b = 0; b <= 30; ++b) {
        char block[8];
        std::snprintf(block, sizeof block, "MOX%02X", b);
        link.drive.SetValue(block, Block("0001", 36));
    }
    ASSERT_TRUE(box.PrepareRecall());
    link.Clear();
    EXPECT_FALSE(box.ReadRecording(0));
    EXPECT_EQ(Count("MOX1E"), 1u);
    EXPECT_FALSE(box.IsChannelDataValid(3));
}

TEST_F(OstrelBlackboxOnLine, AfterACloseRecallReadsAgain)
{
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();

    box.OnOpen();
    EXPECT_EQ(link.Commands(), std::vector<std::string>{"ESC"});
    link.Clear();
    box.OnClose();
    EXPECT_EQ(link.Commands(), std::vector<std::string>{"ESC"});
    // While stopped a read asks nothing.
    link.Clear();
    EXPECT_FALSE(box.ReadRecording(0));
    EXPECT_TRUE(link.Commands().empty());
    // Recall clears the stop flag and reads.
    ASSERT_TRUE(box.PrepareRecall());
    EXPECT_TRUE(box.ReadRecording(0));
    EXPECT_TRUE(box.IsChannelDataValid(0));

    // So does the next opening of the window; its read asks for "MOT" blocks.
    HoldRecording("0001&FFFF&0002&8000", "MOT");
    box.OnClose();
    box.OnOpen();
    EXPECT_TRUE(box.ReadRecording(0));
}

TEST_F(OstrelBlackboxOnLine, TheFirstEnabledChannelReadsAndNoneReadsNothing)
{
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();
    box.EnableChannel(0, false);
    ASSERT_TRUE(box.PrepareRecall());
    EXPECT_TRUE(box.ReadRecording(1));
    EXPECT_TRUE(box.IsChannelDataValid(0));

    for (int k = 0; k < 4; ++k)
        box.EnableChannel(k, false);
    ASSERT_TRUE(box.PrepareRecall());
    link.Clear();
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(box.ReadRecording(k)) << k;
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(OstrelBlackboxOnLine, StartOffLineSendsNothing)
{
    link.drive.AddAcknowledged("ETC27");
    Attach();
    device.SetOffLine(true);
    EXPECT_FALSE(Box().Start());
    Box().OnClose();
    Box().OnOpen();
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(OstrelBlackboxOnLine, CopyTakesOnlyAnotherRecorderOfItsClass)
{
    OstrelBlackbox& box = Box();
    std::unique_ptr<OstrelDrive> other(factory.Make<OstrelDrive>());
    OstrelBlackbox& source = *FindBox<OstrelBlackbox>(*other);
    source.GetInputSignal(1).SetInternalValue(22);
    source.GetSettingsWord().SetAsString("0314", TzValueOrigin::Given);

    std::unique_ptr<QuenDrive> quen(factory.Make<QuenDrive>());
    QuenBlackbox& foreign = *FindBox<QuenBlackbox>(*quen);
    foreign.GetSettingsWord().SetAsString("0101", TzValueOrigin::Given);
    box.Copy(&foreign, false);
    EXPECT_EQ(box.GetSettingsWord().GetAsString(), "050A");
    EXPECT_EQ(box.GetInputSignal(1).GetInternalValue(), 3u);

    box.Copy(&source, false);
    EXPECT_EQ(box.GetSettingsWord().GetAsString(), "0314");
    EXPECT_EQ(box.GetInputSignal(1).GetInternalValue(), 22u);
}

TEST_F(OstrelBlackboxOnLine, TheSamplePeriodFollowsTheSampleTime)
{
    struct Case {
        const char* sampleTime;
        double scale;
        double increment;
    };
    // 0 counts as 125; a base of 62 gives a step finer than the one decimal shown, so 0.1.
    const Case cases[] = {{"0", 8, 0.125}, {"62", 16, 0.1}, {"200", 5, 0.2}};
    Attach();
    OstrelBlackbox& box = Box();
    for (const Case& c : cases) {
        link.drive.SetValue("MDM78", c.sampleTime);
        box.UpdateSampleTimeBase();
        EXPECT_DOUBLE_EQ(box.GetSamplePeriod().GetScale(), c.scale) << c.sampleTime;
        EXPECT_NEAR(box.GetSamplePeriod().GetIncrement(), c.increment, 1e-12) << c.sampleTime;
    }
}

TEST_F(OstrelBlackboxOnLine, ASignalChangeDropsOnlyThatChannelAndAnUnknownCodeBecomesZero)
{
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();
    ASSERT_TRUE(box.PrepareRecall());
    ASSERT_TRUE(box.ReadRecording(0));

    // From the start each channel's Scale and Offset show in its signal's units.
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(box.GetOffset(k).GetUnitsObject(), nullptr) << k;
        EXPECT_EQ(box.GetOffset(k).GetUnitsObject()->GetUnits(), box.GetChannelUnits(k)) << k;
    }
    // Channel B on another signal: only its recording goes; Scale and Offset show its units.
    box.GetInputSignal(1).SetInternalValue(1);
    const bool valid[] = {true, false, true, true};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(box.IsChannelDataValid(k), valid[k]) << k;
    ASSERT_NE(box.GetChannelUnits(1), "");
    ASSERT_NE(box.GetScale(1).GetUnitsObject(), nullptr);
    EXPECT_EQ(box.GetScale(1).GetUnitsObject()->GetUnits(), box.GetChannelUnits(1));
    EXPECT_EQ(box.GetOffset(1).GetUnitsObject(), box.GetScale(1).GetUnitsObject());

    // A code the list lacks becomes 0, the stored value as well; that channel's recording goes.
    ASSERT_EQ(box.GetChannelOptionList()->FindOption(250), nullptr);
    box.GetInputSignal(2).SetInternalValue(250);
    EXPECT_EQ(box.GetInputSignal(2).GetInternalValue(), 0u);
    EXPECT_EQ(box.GetChannelLegend(2), box.GetChannelOptionList()->FindOption(0)->GetName());
    EXPECT_FALSE(box.IsChannelDataValid(2));
    EXPECT_TRUE(box.IsChannelDataValid(3));
    // So does one the drive reports.
    link.drive.SetValue("SET606", "250");
    ASSERT_TRUE(box.GetInputSignal(1).Refresh(true));
    EXPECT_EQ(box.GetInputSignal(1).GetInternalValue(), 0u);

    // Scale and Offset show only under "Manual", and the plot takes them then.
    TzIndexSelection& type = *box.GetChnScaleType(3);
    EXPECT_TRUE(box.GetScale(3).IsHidden());
    ASSERT_TRUE(type.SetAsString("Manual", TzValueOrigin::Given));
    EXPECT_FALSE(box.GetScale(3).IsHidden());
    EXPECT_FALSE(box.GetOffset(3).IsHidden());
    box.GetScale(3).SetInternalValue(40);
    box.GetOffset(3).SetInternalValue(-8);
    EXPECT_DOUBLE_EQ(box.GetChannelScale(3), box.GetScale(3).GetValue());
    EXPECT_DOUBLE_EQ(box.GetChannelOffset(3), box.GetOffset(3).GetValue());
    EXPECT_EQ(box.GetScaleType_MultiLang(3), TzScope::kManual);
    ASSERT_TRUE(type.SetAsString("Same As ChC", TzValueOrigin::Given));
    EXPECT_EQ(box.GetScaleType_MultiLang(3), 4);
    EXPECT_TRUE(box.GetScale(3).IsHidden());
    // Channel B offers "Same As ChA", channel A neither.
    EXPECT_TRUE(box.GetChnScaleType(1)->SetAsString("Same As ChA", TzValueOrigin::Given));
    EXPECT_FALSE(box.GetChnScaleType(0)->SetAsString("Same As ChC", TzValueOrigin::Given));

    // Disabling a signal disables its channel's other settings.
    box.EnableChannel(3, false);
    EXPECT_FALSE(type.GetEnabled());
    EXPECT_FALSE(box.GetScale(3).GetEnabled());
    EXPECT_FALSE(box.GetIOMonitoringType(3).GetEnabled());
}

TEST_F(OstrelBlackboxOnLine, ADigitalChannelIsNamedAfterTheFunctionOnItsPin)
{
    OstrelBlackbox& box = Box();
    auto* in = dynamic_cast<TzDigitalIOPage*>(drive->GetPage(VexaNetworkDrive::Page::DigIn));
    auto* out = dynamic_cast<TzDigitalIOPage*>(drive->GetPage(VexaNetworkDrive::Page::DigOut));
    ASSERT_TRUE(in && out);
    struct Case {
        TzDigitalIOPage& page;
        const char* type;
        int pin;
    };
    const Case cases[] = {{*in, "Digital Input #1", 1}, {*in, "Digital Input #5", 5}, {*out, "Digital Output #1", 1}};
    box.GetInputSignal(0).SetInternalValue(15);
    EXPECT_FALSE(box.GetIOMonitoringType(0).IsHidden());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(box.GetIOMonitoringType(0).SetAsString(c.type, TzValueOrigin::Given));
        const int j = FreeFunctionFor(c.page, c.pin);
        ASSERT_GE(j, 0);
        const int before = c.page.GetFunction(j).GetValue();
        // The pin's own name while no function is on it.
        for (int other = 0; other < c.page.GetFunctionCount(); ++other) {
            auto* pins = dynamic_cast<TzLongOptions*>(c.page.GetFunction(other).GetOptions());
            if (pins && c.page.GetFunction(other).GetValue() >= 0 &&
                pins->GetData(c.page.GetFunction(other).GetValue()) == c.pin)
                Assign(c.page, other, 0);
        }
        EXPECT_EQ(box.GetChannelLegend(0), c.type);
        ASSERT_TRUE(Assign(c.page, j, c.pin));
        EXPECT_EQ(box.GetChannelLegend(0), c.page.GetFunction(j).GetName());
        c.page.GetFunction(j).SetValue(before, TzValueOrigin::Given);
    }
    // Another signal hides the I/O type again.
    box.GetInputSignal(0).SetInternalValue(1);
    EXPECT_TRUE(box.GetIOMonitoringType(0).IsHidden());
}

TEST_F(OstrelBlackboxOnLine, TheDigitalInputTypePicksItsBit)
{
    // Channel A on the digital I/O word with input 3: 0004 is 1, 0003 is 0.
    Attach();
    OstrelBlackbox& box = Box();
    box.GetInputSignal(0).SetInternalValue(15);
    ASSERT_TRUE(box.GetIOMonitoringType(0).SetAsString("Digital Input #3", TzValueOrigin::Given));
    for (const auto& [word, sample] : {std::pair<const char*, double>{"0004", 1}, {"0003", 0}}) {
        HoldRecording(std::string(word) + "&0000&0000&0000");
        ASSERT_TRUE(box.PrepareRecall());
        ASSERT_TRUE(box.ReadRecording(0));
        EXPECT_DOUBLE_EQ(box.GetSamples(0).front(), sample) << word;
    }
}

TEST_F(OstrelBlackboxOnLine, TheSnapShotShowsTheRecording)
{
    HoldRecording("0001&FFFF&0002&8000");
    Attach();
    OstrelBlackbox& box = Box();
    ASSERT_TRUE(box.PrepareRecall());
    ASSERT_TRUE(box.ReadRecording(0));

    std::vector<std::string> captions;
    std::vector<double> firstRow;
    int points = 0;
    TzSnapShot::SetViewer([&](TzSnapShot& shot) {
        captions.assign(shot.captions.begin(), shot.captions.end());
        points = shot.Points();
        firstRow.clear();
        for (int k = 0; k < 4; ++k)
            firstRow.push_back(shot.Value(0, k));
        return 1;
    });
    EXPECT_TRUE(box.ShowSnapShot());
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[1], "Ch B: " + box.GetChannelLegend(1));
    EXPECT_EQ(points, 300);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(firstRow[static_cast<std::size_t>(k)], box.GetSamples(k).front()) << k;
    EXPECT_DOUBLE_EQ(box.GetLastSnapShot().samplePeriod, box.GetSampleInterval());

    // The tact-time window takes a complete recording only.
    int tuningOpened = 0;
    TzSnapShotTuning::SetViewer([&](TzSnapShotTuning&) { return ++tuningOpened; });
    box.ShowSnapShotTuning();
    EXPECT_EQ(tuningOpened, 1);
    box.GetInputSignal(0).SetInternalValue(1);
    box.ShowSnapShotTuning();
    EXPECT_EQ(tuningOpened, 1);

    // No channel on: a message, no window.
    MessageRecorder messages;
    for (int k = 0; k < 4; ++k)
        box.EnableChannel(k, false);
    EXPECT_FALSE(box.ShowSnapShot());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"All Channel are disabled, Please enable channel!"});
    TzSnapShot::SetViewer({});
    TzSnapShotTuning::SetViewer({});
}

TEST_F(QuenBlackboxOnLine, TheQuenSnapShotCaptionsCarryTheUnits)
{
    QuenBlackbox& box = *FindBox<QuenBlackbox>(*drive);
    std::vector<std::string> captions;
    TzSnapShot::SetViewer([&](TzSnapShot& shot) {
        captions.assign(shot.captions.begin(), shot.captions.end());
        return 1;
    });
    EXPECT_TRUE(box.ShowSnapShot());
    ASSERT_EQ(captions.size(), 4u);
    ASSERT_NE(box.GetChannelUnits(0), "");
    EXPECT_EQ(captions[0], "Ch A: " + box.GetChannelLegend(0) + " [" + box.GetChannelUnits(0) + "]");
    TzSnapShot::SetViewer({});
}

TEST_F(OstrelBlackboxOnLine, TheSweepParametersComeBackAsTheyWereKept)
{
    OstrelBlackbox& box = Box();
    box.GetInputSignal(1).SetInternalValue(1);
    ASSERT_TRUE(box.GetPretrigger().SetAsString("30", TzValueOrigin::Given));
    box.UpdateSweepParameters(0);
    EXPECT_EQ(box.GetPretrigger().GetAsString(), "30");
    EXPECT_EQ(box.TzScope::GetPretrigger(), "30");
    EXPECT_EQ(box.GetChnNameNum(1), 1);
    EXPECT_EQ(box.GetChnName(1), box.GetChannelLegend(1));

    box.GetInputSignal(1).SetInternalValue(3);
    ASSERT_TRUE(box.GetPretrigger().SetAsString("70", TzValueOrigin::Given));
    box.UpdateSweepParameters(1);
    EXPECT_EQ(box.GetPretrigger().GetAsString(), "30");
    const unsigned signalCodes[] = {0, 1, 11, 16};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(box.GetInputSignal(k).GetInternalValue(), signalCodes[k]) << k;
}

}  // namespace
}  // namespace vexa_blackbox_test
