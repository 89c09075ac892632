// The VexaAB Bode plot test page (the Bode plot engine over the VexaAB record): the checks
// before a run, the command sequence with the test gains saved, set and put back, the
// adaptive notch filter switched off and back by its option, the bounded poll, the block
// read of the samples and the plot's top frequency; on the simulated drive.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/tuning/TzBodeResponse.h"
#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/VexaAnalogOnLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vexa_ab_bode_plot_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

struct BodeOnLine : VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice> {
    BodeOnLine()
    {
        tuning::SetWaiter([](int) {});
        link.drive.AnswerEveryRead("0");
        link.drive.SetValue("SET426", "0401");
        link.drive.SetValue("SET422", "1101");
        link.drive.SetValue("SET102", "215");
        // The drive answers the end-of-run poll with its state, "BSY" or "TOK".
        link.sim.SetResponder([state = state, drive = &link.drive](const std::string& frame) {
            if (frame.size() >= 7 && frame.substr(4, frame.size() - 7) == "BOD")
                return AsciiFrame("01#" + *state);
            return drive->Respond(frame);
        });
        for (const char* command : {"BOD3E7", "BOD384", "SVROF"})
            link.drive.AddAcknowledged(command);
        Attach();
        // A page reads its values on its first refresh.
        Page().Refresh();
        Resonant().Refresh();
        Tuning().Refresh();
        link.Clear();
    }
    ~BodeOnLine() override { tuning::SetWaiter({}); }

    // Shared with the line's thread, which may answer after the fixture's own members go.
    std::shared_ptr<std::string> state = std::make_shared<std::string>("TOK");

    VexaABBodePlot& Page()
    {
        for (TzObject* child : drive->GetChildren())
            if (auto* page = dynamic_cast<VexaABBodePlot*>(child))
                return *page;
        throw std::logic_error("no Bode plot page");
    }
    VexaABResonant& Resonant() { return *dynamic_cast<VexaABResonant*>(drive->GetResonant()); }
    VexaABTuning& Tuning() { return *dynamic_cast<VexaABTuning*>(drive->GetTuning()); }

    // Blocks of `pairs` pairs each: excitation 1.0 ("3F800000"), response 2.0 ("40000000").
    void ServeBlocks(int blocks, int pairs)
    {
        std::string reply;
        for (int i = 0; i < pairs; ++i)
            reply += std::string(i ? "&" : "") + "3F800000&40000000";
        for (int block = 0; block < blocks; ++block) {
            char command[16];
            std::snprintf(command, sizeof command, "BOD%03X", block);
            link.drive.SetValue(command, reply);
        }
    }
    static std::size_t IndexOf(const Texts& sent, const std::string& command)
    {
        return static_cast<std::size_t>(std::find(sent.begin(), sent.end(), command) - sent.begin());
    }
};

TEST_F(BodeOnLine, WithTheFunctionOffNothingIsSentAndOffLineTheDriveIsSaidToBe)
{
    ASSERT_TRUE(Page().Attr("Bode Plot Function Enable").SetAsString("Disable", TzValueOrigin::Given));
    link.Clear();
    Page().MeasureWithTestGains();
    EXPECT_EQ(boxes.Texts(), Texts{"Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot "
                                   "Function Enable Flag."});
    EXPECT_TRUE(link.Commands().empty());

    ASSERT_TRUE(Page().Attr("Bode Plot Function Enable").SetAsString("Enable", TzValueOrigin::Given));
    device.SetOffLine(true);
    boxes.Clear();
    link.Clear();
    Page().MeasureWithUserGains();
    EXPECT_EQ(boxes.Texts(), Texts{"The Drive is Offline."});
    EXPECT_TRUE(link.Commands().empty());
}

TEST_F(BodeOnLine, AMeasurementWithTestGainsRestoresTheGainsAndTheFilterAndReadsTheBlocks)
{
    ServeBlocks(3, 1000);
    ASSERT_EQ(Resonant().Attr("ANF Function").GetAsString(), "Enable");
    // The drive holds gains and filters other than the program's defaults and than what the
    // program last read: each goes back as the drive held it when the run began.
    const std::vector<std::pair<std::string, std::string>> held = {
        {"102", "321"}, {"103", "4567"}, {"107", "77"},  {"402", "1234"}, {"413", "2500"}, {"414", "7"},
        {"415", "55"},  {"416", "3100"}, {"417", "6"},   {"418", "44"},   {"419", "3700"}, {"420", "5"},
        {"421", "33"}};
    for (const auto& [id, value] : held)
        link.drive.SetValue("SET" + id, value);
    boxes.Answer(platform::MsgAnswer::kYes);
    Page().MeasureWithTestGains();
    EXPECT_EQ(boxes.Texts(), Texts{"Caution! Do you want to test the frequncy response?"});
    const Texts sent = link.Commands();
    const std::size_t start = IndexOf(sent, "BOD3E7");
    const std::size_t p = IndexOf(sent, "CHP10260");
    const std::size_t arm = IndexOf(sent, "BOD384");
    const std::size_t poll = IndexOf(sent, "BOD");
    const std::size_t off = IndexOf(sent, "SVROF");
    const std::size_t restored = IndexOf(sent, "CHP102321");
    const std::size_t first = IndexOf(sent, "BOD000");
    ASSERT_LT(first, sent.size()) << ::testing::PrintToString(sent);
    EXPECT_LT(IndexOf(sent, "CHP4221100"), start) << "the filter off first";
    EXPECT_TRUE(start < p && p < arm && arm < poll && poll < off && off < restored && restored < first)
        << ::testing::PrintToString(sent);
    for (const char* test : {"CHP10326", "CHP107100", "CHP40210000", "CHP41310000", "CHP41410", "CHP415100"})
        EXPECT_LT(IndexOf(sent, test), arm) << test;
    EXPECT_LT(IndexOf(sent, "CHP4221101"), first) << "the filter back on by its option";
    for (const auto& [id, value] : held) {
        // The last write of each before the blocks' read is the drive's own value.
        std::string last;
        for (std::size_t i = 0; i < first; ++i)
            if (sent[i].rfind("CHP" + id, 0) == 0)
                last = sent[i];
        EXPECT_EQ(last, "CHP" + id + value) << "put back after the run";
        EXPECT_GT(IndexOf(sent, "CHP" + id + value), off) << id << " put back after the excitation";
    }
    EXPECT_EQ(IndexOf(sent, "BOD003"), sent.size()) << "complete within three blocks";

    // 1000 pairs a block, the first dropped: 2048 responses after the third block.
    EXPECT_TRUE(Page().IsComplete());
    ASSERT_EQ(Page().Response().size(), 2048u);
    EXPECT_DOUBLE_EQ(Page().Excitation().front(), 1.0);
    EXPECT_DOUBLE_EQ(Page().Response().front(), 2.0);
    const std::vector<double> pairs = Page().PlotPairs();
    EXPECT_EQ(pairs.size() * sizeof(double), 32752u) << "2047 pairs";
    EXPECT_EQ(Page().Attr("Bode Plot Status").GetAsString().rfind("On Idle", 0), 0u);
    EXPECT_EQ(Tuning().Attr("1st Velocity Regulator P Gain").GetAsString(), "321") << "as the drive holds it";
}

TEST_F(BodeOnLine, AMeasurementWithTheUsersGainsPutsTheFilterBackAndAnEndlessRunIsCutShort)
{
    ServeBlocks(3, 1000);
    boxes.Answer(platform::MsgAnswer::kYes);
    Page().MeasureWithUserGains();
    Texts sent = link.Commands();
    EXPECT_EQ(IndexOf(sent, "CHP10260"), sent.size()) << "no test gains";
    EXPECT_LT(IndexOf(sent, "CHP4221100"), IndexOf(sent, "BOD3E7"));
    EXPECT_LT(IndexOf(sent, "CHP4221101"), IndexOf(sent, "BOD000")) << "the filter back on before the read";
    EXPECT_EQ(Resonant().Attr("ANF Function").GetAsString(), "Enable");
    EXPECT_TRUE(Page().IsComplete());

    // A drive that never ends its run: the poll is bounded and the filter goes back on.
    ASSERT_TRUE(Resonant().Attr("ANF Function").SetAsString("Enable", TzValueOrigin::Given));
    *state = "BSY";
    Page().SetPollLimit(300);
    boxes.Clear();
    link.Clear();
    boxes.Answer(platform::MsgAnswer::kYes);
    Page().MeasureWithTestGains();
    sent = link.Commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "BOD"), 4) << ::testing::PrintToString(sent);
    EXPECT_EQ(boxes.Texts().back(), "Please, check the Bode Plot Parameters!!");
    EXPECT_EQ(Resonant().Attr("ANF Function").GetAsString(), "Enable");
    EXPECT_EQ(Tuning().Attr("1st Velocity Regulator P Gain").GetAsString(), "215");
    EXPECT_EQ(IndexOf(sent, "BOD000"), sent.size()) << "nothing read";
    EXPECT_TRUE(Page().IsPending()) << "the idle completion goes on";
}

TEST(BodePlot, TheTopFrequencyFollowsTheSamplePeriod)
{
    TzBodeResponse plot;
    for (const auto& [period, top] : {std::pair{125, 4000}, std::pair{0, 4000}, std::pair{-5, 4000},
                                      std::pair{250, 2000}, std::pair{3, 166666}}) {
        plot.SetSamplePeriod(period);
        EXPECT_EQ(plot.GetTopFrequency(), top) << period;
    }
    // First values twice the second: 6 dB and no phase in every bin.
    std::vector<double> pairs;
    for (int i = 0; i < 2047; ++i) {
        const double x = std::sin(i * 0.3) + std::cos(i * 1.1);
        pairs.push_back(2 * x);
        pairs.push_back(x);
    }
    plot.SetSamplePeriod(125);
    plot.SetMeasuredData(pairs.data(), static_cast<int>(pairs.size() * sizeof(double)));
    ASSERT_EQ(plot.MeasuredGain().size(), 4096u);
    EXPECT_NEAR(plot.MeasuredGain()[100], 20 * std::log10(2.0), 1e-6);
    EXPECT_NEAR(plot.MeasuredPhase()[100], 0, 1e-6);
    EXPECT_DOUBLE_EQ(plot.Frequencies()[1], 1.0) << "2 x 4000 / 4096, truncated";
}

}  // namespace
}  // namespace vexa_ab_bode_plot_test
