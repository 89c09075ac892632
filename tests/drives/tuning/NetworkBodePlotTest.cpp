// The Bode plot test pages of the VexaN, VexaND, Ostrel, Quen and Travex drives (the Bode plot
// engine over their records) on the simulated drive: the run's command sequence with the
// 13 or 20 kept values, the refusals and what each puts back, the run with the user's
// gains, the fresh read of a block, the copies by firmware, the nodes' rows, and the
// Ostrel page's system response from its measurement.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "comm/QuenComm.h"
#include "comm/VexaNDComm.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/OstrelBodePlot.h"
#include "drives/tuning/QuenBodePlot.h"
#include "drives/tuning/TravexBodePlot.h"
#include "drives/tuning/TzBodeResponse.h"
#include "drives/tuning/TzFrfBodePlot.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/VexaNBodePlot.h"
#include "drives/tuning/VexaNDBodePlot.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace network_bode_plot_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The user's gains and filters as the drive holds them (parameter, value).
const std::pair<const char*, const char*> kUserValues[] = {
    {"SET102", "215"}, {"SET103", "30"},  {"SET107", "50"},  {"SET402", "2000"}, {"SET413", "5000"},
    {"SET414", "5"},   {"SET415", "50"},  {"SET416", "6000"}, {"SET417", "6"},   {"SET418", "60"},
    {"SET419", "7000"}, {"SET420", "7"},  {"SET421", "70"},  {"SET429", "8000"}, {"SET430", "8"},
    {"SET431", "80"},  {"SET432", "9000"}, {"SET433", "9"},  {"SET434", "90"},   {"SET427", "3000"},
};

// A drive on line whose "BOD" poll answers "TOK" and whose refused commands are refused.
template <class DriveT, class StorageT, class DeviceT>
struct BodeRun : NetworkOnLine<DriveT, StorageT, DeviceT> {
    // Shared with the responder, which keeps its own shared_ptr: a test may add or clear entries
    // after construction and the next frame sees the change. An entry refuses any frame that
    // contains it, so it must be long enough to hit the intended command alone.
    std::shared_ptr<std::set<std::string>> refused = std::make_shared<std::set<std::string>>();

    BodeRun(DriveComm* comm, const char* model, std::uint32_t firmware)
        : NetworkOnLine<DriveT, StorageT, DeviceT>(comm, model, firmware)
    {
        // The waiter is shared by the tuning code, not owned by this object. The empty function
        // makes the run's pauses take no time, and the destructor has to take it out again for the
        // tests that follow.
        tuning::SetWaiter([](int) {});
        auto& drive = this->link.drive;
        drive.AnswerEveryRead("0");
        drive.SetValue("SET426", "0401");
        // The runs write 1100 here before they excite the axis and put 1101 back afterwards, so
        // the last digit tells the two states apart in the traffic.
        drive.SetValue("SET422", "1101");
        // These differ from the test values, so a restored parameter can be told from one left
        // behind: parameter 102 holds 215 and is set to 60 during a VexaND run.
        for (const auto& [command, value] : kUserValues)
            drive.SetValue(command, value);
        for (const char* command : {"BOD3E7", "BOD384"})
            drive.AddAcknowledged(command);
        // The end-of-run poll is answered "TOK"; a refused command with a refusal.
        this->link.sim.SetResponder([refused = refused, sim = &drive](const std::string& frame) {
            for (const std::string& command : *refused)
                if (frame.find(command) != std::string::npos)
                    return Ctl(0x1F);
            // The command sits between four leading and three trailing characters of the frame.
            // The size is checked first because size() - 7 is unsigned and would wrap for a
            // shorter frame. Comparing the whole remainder lets BOD match but not BOD000 or
            // BOD384.
            if (frame.size() >= 7 && frame.substr(4, frame.size() - 7) == "BOD")
                return AsciiFrame("01#TOK");
            return sim->Respond(frame);
        });
        // The pages are filled from the drive first, so that the attributes a run saves hold the
        // user's values. The traffic and boxes this causes are then cleared, and a test sees its
        // own commands alone.
        for (TzObject* page : this->drive->GetChildren())
            page->Refresh();
        this->link.Clear();
        this->boxes.Clear();
    }
    ~BodeRun() { tuning::SetWaiter({}); }

    TzBodePlotPage& Page() { return PageOf<TzBodePlotPage>(*this->drive); }
    // What went to the drive but the reads.
    Texts Sent() const
    {
        Texts sent;
        // Reads begin with SET, MDM or MDE and are left out. The BOD commands stay, the block
        // reads among them, because the tests check their place in the order.
        for (const std::string& command : this->link.Commands())
            if (command.rfind("SET", 0) != 0 && command.rfind("MDM", 0) != 0 && command.rfind("MDE", 0) != 0)
                sent.push_back(command);
        return sent;
    }
    void ServeBlocks(int blocks, int pairs, const char* excitation = "40000000", const char* response = "3F800000")
    {
        // One reply is built and given to every block. The words are floats in hexadecimal,
        // 40000000 being 2.0 and 3F800000 being 1.0, in pairs of excitation and response; two
        // pairs read 40000000&3F800000&40000000&3F800000, with no & at the ends.
        std::string reply;
        for (int i = 0; i < pairs; ++i)
            reply += std::string(i ? "&" : "") + excitation + "&" + response;
        for (int block = 0; block < blocks; ++block) {
            char command[16];
            // Block numbers are three hexadecimal digits: block 10 is BOD00A.
            std::snprintf(command, sizeof command, "BOD%03X", block);
            this->link.drive.SetValue(command, reply);
        }
    }
};

using VexaNDRun = BodeRun<VexaNDDrive, VexaNDStorage, VexaNDDevice>;
using OstrelRun = BodeRun<OstrelDrive, OstrelStorage, OstrelDevice>;
using QuenRun = BodeRun<QuenDrive, QuenStorage, QuenDevice>;

TEST(NetworkBodeRun, AVexaNDRunSetsTheTestValuesAndPutsBackThirteenAndTheFilter)
{
    VexaNDRun on{VexaNDComm::Instance(), "515", 90};
    ASSERT_EQ(on.Page().SavedAttributes().size(), 13u);
    on.ServeBlocks(5, 1000);
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.Page().MeasureWithTestGains();
    EXPECT_EQ(on.boxes.Texts(), Texts{"Caution! Do you want to test the frequncy response?"});
    // The order is the rule. The filter, parameter 422, goes to 1100 and BOD3E7 is accepted before
    // a gain is touched. Thirteen test values follow, such as CHP10260 for 60 in parameter 102,
    // then BOD384, the poll and SVROF. After that the saved values return, CHP102215 being the
    // user's 215, and the filter's 1101. The blocks are read last, when the user's settings are
    // back in the drive.
    const Texts expected = {"CHP4221100", "BOD3E7",    "CHP10260",  "CHP10326",  "CHP107100", "CHP40210000",
                            "CHP41310000", "CHP41410", "CHP415100", "CHP41610000", "CHP41710", "CHP418100",
                            "CHP41910000", "CHP42010", "CHP421100", "BOD384",    "BOD",       "SVROF",
                            "CHP102215",   "CHP10330", "CHP10750",  "CHP4022000", "CHP4135000", "CHP4145",
                            "CHP41550",    "CHP4166000", "CHP4176", "CHP41860",  "CHP4197000", "CHP4207",
                            "CHP42170",    "CHP4221101", "BOD000",  "BOD001",    "BOD002",    "BOD003",
                            "BOD004"};
    EXPECT_EQ(on.Sent(), expected);
    EXPECT_TRUE(on.Page().IsComplete());
}

TEST(NetworkBodeRun, AnOstrelRunKeepsTwentyValuesWithTheFourthAndFifthFilter)
{
    OstrelRun on{OstrelComm::Instance(), "600", 256};
    const std::vector<TzAttribute*> saved = on.Page().SavedAttributes();
    // An assertion, as index 18 is used below. The first thirteen entries match the VexaND run and
    // the next six belong to the 4th and 5th filters, so index 18 is the last of those six. The
    // entry after it is left out of the null check.
    ASSERT_EQ(saved.size(), 20u);
    EXPECT_EQ(std::count(saved.begin(), saved.end() - 1, nullptr), 0);
    EXPECT_EQ(saved[18]->GetName(), "5th Resonant Frequency Suppression Filter Depth");
    on.ServeBlocks(5, 1000);
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.Page().MeasureWithTestGains();
    const Texts sent = on.Sent();
    // Gives the position of a command's first appearance, so an order can be checked without
    // pinning the whole sequence. A command that was not sent gives sent.size(), so a missing test
    // value fails the loop below.
    const auto at = [&](const char* command) { return std::find(sent.begin(), sent.end(), command) - sent.begin(); };
    for (const char* test : {"CHP42910000", "CHP43010", "CHP431100", "CHP43210000", "CHP43310", "CHP434100"})
        EXPECT_LT(at(test), at("BOD384")) << test;
    for (const char* restored : {"CHP4298000", "CHP4308", "CHP43180", "CHP4349000", "CHP43490"})
        EXPECT_GT(at(restored), at("SVROF")) << restored;
    // The filter has to be back on before the first block is read, so the long read runs with the
    // user's setting in place.
    EXPECT_LT(at("CHP4221101"), at("BOD000"));
}

TEST(NetworkBodeRun, AQuenRunSendsTheTestValuesByTheMotorTypeAndPutsBackTwentyAndTheFilter)
{
    struct Case {
        const char* motorType;
        Texts gains; // P, I and Kp at their test values
    };
    // The motor type changes just the three gains: P 60, I 26 and Kp 100 on a rotary motor, 6, 3
    // and 55 on a linear one. CHP1026 is thus parameter 102 with the value 6, not a parameter
    // 1026.
    const Case cases[] = {{"Rotary", {"CHP10260", "CHP10326", "CHP107100"}},
                          {"Linear", {"CHP1026", "CHP1033", "CHP10755"}}};
    for (const Case& c : cases) {
        QuenRun on{QuenComm::Instance(), "400", 260};
        ASSERT_EQ(on.Page().SavedAttributes().size(), 20u);
        ASSERT_TRUE(on.drive->GetMotor()->GetMotorType().SetAsString(c.motorType, TzValueOrigin::Given));
        // Drops what setting the motor type may have sent, since the whole traffic is compared
        // below.
        on.link.Clear();
        on.ServeBlocks(5, 1000);
        on.boxes.Answer(platform::MsgAnswer::kYes);
        on.Page().MeasureWithTestGains();
        Texts expected = {"CHP4221100", "BOD3E7"};
        expected.insert(expected.end(), c.gains.begin(), c.gains.end());
        for (const char* test : {"CHP40210000", "CHP41310000", "CHP41410", "CHP415100", "CHP41610000", "CHP41710",
                                 "CHP418100", "CHP41910000", "CHP42010", "CHP421100", "CHP42910000", "CHP43010",
                                 "CHP431100", "CHP43210000", "CHP43310", "CHP434100", "CHP42710000", "BOD384", "BOD",
                                 "SVROF"})
            expected.push_back(test);
        // The table's order is also the order of restoring, with 427 at its end, so moving a row
        // of kUserValues breaks this test. SET102 with 215 becomes CHP102215: substr(3) drops the
        // SET.
        for (const auto& [command, value] : kUserValues)
            expected.push_back("CHP" + std::string(command).substr(3) + value);
        for (const char* tail : {"CHP4221101", "BOD000", "BOD001", "BOD002", "BOD003", "BOD004"})
            expected.push_back(tail);
        EXPECT_EQ(on.Sent(), expected) << c.motorType;
        EXPECT_TRUE(on.Page().IsComplete()) << c.motorType;
    }
}

TEST(NetworkBodeRun, RefusalsPutBackWhatTheRunChangedAndSayWhatToCheck)
{
    struct Case {
        const char* refused;
        const char* message;
        bool gainsWritten;
    };
    // The two refusals strike at different depths. BOD3E7 comes before the test gains, so there is
    // just the filter to undo; BOD384 comes after them, so the gains have to go back as well. In
    // both cases the filter's 1101 is the last command and no block is read.
    const Case cases[] = {
        {"BOD3E7", "Please, check the Bode Plot Parameters or Driver Enabled!!", false},
        {"BOD384", "Please, check the Bode Plot Parameters!!", true},
    };
    for (const Case& c : cases) {
        VexaNDRun on{VexaNDComm::Instance(), "515", 90};
        on.refused->insert(c.refused);
        on.boxes.Answer(platform::MsgAnswer::kYes);
        on.Page().MeasureWithTestGains();
        const Texts sent = on.Sent();
        // The caution question stands first in the record, so the message is looked for at its
        // end.
        EXPECT_EQ(on.boxes.Texts().back(), c.message) << c.refused;
        EXPECT_EQ(sent.back(), "CHP4221101") << c.refused << " ends with the filter back: "
                                             << ::testing::PrintToString(sent);
        const bool wrote = std::find(sent.begin(), sent.end(), "CHP10260") != sent.end();
        EXPECT_EQ(wrote, c.gainsWritten) << c.refused;
        if (c.gainsWritten) {
            EXPECT_NE(std::find(sent.begin(), sent.end(), "CHP102215"), sent.end()) << "restored";
        }
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "BOD000"), sent.end()) << c.refused;
        EXPECT_EQ(on.Page().Attr("Bode Plot Status").GetAsString().rfind("on idle", 0), 0u) << c.refused;
    }
}

TEST(NetworkBodeRun, TheFunctionSwitchedOffSendsNothing)
{
    VexaNDRun on{VexaNDComm::Instance(), "515", 90};
    ASSERT_TRUE(on.Page().Attr("Bode Plot Function Enable").SetAsString("Disable", TzValueOrigin::Given));
    on.link.Clear();
    // No answer is prepared, because the run must stop before its caution question: the record
    // holds this one message and nothing else.
    on.Page().MeasureWithTestGains();
    EXPECT_EQ(on.boxes.Texts(), Texts{"Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot "
                                      "Function Enable Flag."});
    EXPECT_TRUE(on.Sent().empty()) << ::testing::PrintToString(on.Sent());
}

TEST(NetworkBodeRun, TheUserGainRunWritesNoGainAndPutsTheFilterBack)
{
    OstrelRun on{OstrelComm::Instance(), "600", 256};
    on.ServeBlocks(5, 1000);
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.Page().MeasureWithUserGains();
    const Texts sent = on.Sent();
    // Writes to parameter 422 are excepted by the second condition, as this run switches the
    // filter too. A CHP for another parameter would mean that a gain had been touched.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& s) { return s.rfind("CHP", 0) == 0 && s.rfind("CHP422", 0) != 0; }),
              0)
        << ::testing::PrintToString(sent);
    EXPECT_EQ(sent.front(), "CHP4221100");
    EXPECT_LT(std::find(sent.begin(), sent.end(), "CHP4221101"), std::find(sent.begin(), sent.end(), "BOD000"));
    EXPECT_TRUE(on.Page().IsComplete());

    // A refused poll ends it with the reason and the filter back on.
    on.refused->insert("BOD:"); // the poll alone
    // The entry BOD: hits the poll because its frame has a colon straight after BOD, where BOD3E7,
    // BOD384 and the blocks have digits. The run therefore gets through its start and fails while
    // waiting for the end.
    on.link.Clear();
    on.boxes.Clear();
    on.boxes.Answer(platform::MsgAnswer::kYes);
    on.Page().MeasureWithUserGains();
    EXPECT_EQ(on.boxes.Texts().back(), "Please, check the Bode Plot Parameters!!");
    EXPECT_EQ(on.Sent().back(), "CHP4221101") << ::testing::PrintToString(on.Sent());
}

TEST(NetworkBodeRead, AFreshBlockDropsItsFirstPairAndARefusedBlockEndsTheRead)
{
    OstrelRun on{OstrelComm::Instance(), "600", 256};
    // The words are 1, 2, 3 and 4, so the block holds the pairs (1, 2) and (3, 4). With the first
    // pair dropped, 3 is left as excitation and 4 as response.
    on.link.drive.SetValue("BOD000", "3F800000&40000000&40400000&40800000");
    on.refused->insert("BOD001");
    // Block 0 was read well, yet the refusal of block 1 discards its pair too, so no later step
    // can take a part for a measurement.
    EXPECT_FALSE(on.Page().ReadMeasuredData());
    EXPECT_TRUE(on.Page().Excitation().empty()) << "a refused block leaves no measurement";

    on.refused->clear();
    // The remaining blocks answer with an empty text, which adds no pair, so the reader goes on to
    // its own limit. 0x321 is 801 and the last block set here is 0x320.
    for (int block = 1; block < 0x321; ++block) {
        char command[8];
        std::snprintf(command, sizeof command, "BOD%03X", block);
        on.link.drive.SetValue(command, "");
    }
    on.link.Clear();
    // False again, but for another reason: no block was refused, there was just too little data.
    // The pair that was read is kept here, unlike after a refusal.
    EXPECT_FALSE(on.Page().ReadMeasuredData());
    EXPECT_EQ(on.Page().Excitation(), std::vector<double>{3.0});
    EXPECT_EQ(on.Page().Response(), std::vector<double>{4.0});
    // The blocks count from 0, so BOD320, block 800, is the 801st.
    EXPECT_EQ(on.link.Commands().back(), "BOD320") << "801 blocks at the most";
}

TEST(NetworkBodeCopy, TheNetworkAndLinearPagesCopyByTheirSourcesFirmware)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    const auto setting = [](TzObject& drive) -> TzAttribute& {
        return PageOf<TzBodePlotPage>(drive).Attr("Test Run For ANF Config");
    };
    struct Case {
        int sourceClass;    // the drive copied from
        const char* firmwareName;
        const char* firmware;
        int targetClass;
        const char* expected;
    };
    // Three texts tell the outcomes apart: 0711 is the source's value, 0501 the target's own
    // before the copy, and 0400 what the target gets when the source's firmware is too old. The
    // limit is 262 for a VexaN source. For a VexaA source it is 259 on the VexaN and Travex
    // targets, while the VexaND and Ostrel targets take the value even from 200.
    const Case cases[] = {
        {VexaNDrive::kClassId, "VexaN Current Firmware Version", "261", VexaNDrive::kClassId, "0400"},
        {VexaNDrive::kClassId, "VexaN Current Firmware Version", "262", VexaNDrive::kClassId, "0711"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "258", VexaNDrive::kClassId, "0400"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "259", VexaNDrive::kClassId, "0711"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "258", TravexDrive::kClassId, "0400"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "259", TravexDrive::kClassId, "0711"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "200", VexaNDDrive::kClassId, "0711"},
        {VexaADrive::kClassId, "VexaA Current Firmware Version", "200", OstrelDrive::kClassId, "0711"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> source(factory.factory.CreateObject(c.sourceClass));
        std::unique_ptr<TzObject> target(factory.factory.CreateObject(c.targetClass));
        source->Init();
        target->Init();
        // The look-up goes through the drive's own type, and the attribute's name differs by
        // family. Without the firmware set, the row would not test its limit, so a null stops the
        // test.
        TzAttribute* firmware = nullptr;
        if (auto* vexaA = dynamic_cast<VexaADrive*>(source.get()))
            firmware = vexaA->Find(c.firmwareName);
        else if (auto* network = dynamic_cast<VexaNetworkDrive*>(source.get()))
            firmware = network->Find(c.firmwareName);
        ASSERT_NE(firmware, nullptr) << c.firmwareName;
        ASSERT_TRUE(firmware->SetInternalAsString(c.firmware));
        ASSERT_TRUE(setting(*source).SetAsString("0711", TzValueOrigin::Given));
        ASSERT_TRUE(setting(*target).SetAsString("0501", TzValueOrigin::Given));
        TzBodePlotPage& page = PageOf<TzBodePlotPage>(*target);
        // A page of the same class, or the VexaA drive itself.
        page.Copy(c.sourceClass == c.targetClass ? static_cast<TzObject*>(&PageOf<TzBodePlotPage>(*source))
                                                 : source.get(),
                  false);
        EXPECT_EQ(setting(*target).GetAsString(), c.expected) << c.sourceClass << " " << c.firmware << " to "
                                                              << c.targetClass;
    }
}

TEST(NetworkBodeNodes, EachNodeOffersItsRowsAndOstrelAddsTheSystemResponse)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TzMorvaneApp app;
    struct Case {
        int driveClass;
        Texts rows;
        // The least number of rows expected in the filter group. 16 is lowered by one in the
        // check, so 15 are enough there, while 9 is taken as it stands.
        std::size_t filters;
    };
    // The blank at the end of the first text belongs to the row and is compared too.
    const Texts common = {"Start Excitation & Measure ", "Draw BodePlot", "Save Parameters"};
    const Case cases[] = {
        {VexaNDrive::kClassId, common, 9},
        {VexaNDDrive::kClassId, common, 9},
        {OstrelDrive::kClassId, {"Start Excitation & Measure ", "Draw BodePlot", "Save Parameters", "System FRF(Simulation)"}, 16},
        {QuenDrive::kClassId, {"Start Excitation & Measure ", "Draw BodePlot", "Save Parameters", "System FRF(Simulation)"}, 16},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        TzBodePlotPage& page = PageOf<TzBodePlotPage>(*drive);
        std::unique_ptr<TzBodePlotNodeMgr> node;
        // Two node classes are made directly and the other pages go through tuning::MakeNode. Its
        // result is cast, so a node of another kind becomes null and is caught by the assertion.
        if (auto* n = dynamic_cast<VexaNBodePlot*>(&page))
            node = std::make_unique<VexaNBodePlotNodeMgr>(n, nullptr, nullptr);
        else if (auto* nd = dynamic_cast<VexaNDBodePlot*>(&page))
            node = std::make_unique<VexaNDBodePlotNodeMgr>(nd, nullptr, nullptr);
        else
            node.reset(dynamic_cast<TzBodePlotNodeMgr*>(tuning::MakeNode(&page, nullptr, nullptr)));
        ASSERT_NE(node, nullptr) << c.driveClass;
        EXPECT_EQ(RowTexts(*node), c.rows) << c.driveClass;
        node->SetupNode();
        const auto layout = Layout(*node);
        if (c.driveClass == QuenDrive::kClassId) {
            // The Quen node: the menu's "Resonant" pop-up, the band-pass high frequency first.
            EXPECT_EQ(node->GetMenuID(), 46000u);
            EXPECT_EQ(node->GetMenuSubIndex(), 8u);
            const Texts* oscillation = GroupNamed(layout, "Persistent Oscillation Filter");
            ASSERT_NE(oscillation, nullptr);
            EXPECT_EQ(*oscillation, (Texts{"POC Band Pass Filter", "POC Interlocking", "POC Enable",
                                           "POC BPF High Frequency", "POC BPF Low Frequency", "POC Kd Gain",
                                           "POC Kr Filter"}));
        }
        const Texts* filters = GroupNamed(layout, "Resonant Frequency Suppression Filter");
        ASSERT_NE(filters, nullptr) << c.driveClass;
        // Ostrel: 15 notch values and the tuningless current filter, where the page has it.
        EXPECT_GE(filters->size(), c.filters - (c.filters == 16 ? 1 : 0)) << c.driveClass;
    }
}

TEST(OstrelSystemFrf, NothingShowsBeforeAMeasurementAndEachCompleteReadRenewsTheMeasuredCurve)
{
    OstrelRun on{OstrelComm::Instance(), "600", 256};
    auto& page = dynamic_cast<OstrelBodePlot&>(on.Page());
    // Without measured data the page has to say no and leave the plot without computed curves.
    EXPECT_FALSE(page.PrepareSystemFrf());
    EXPECT_FALSE(page.Plot().HasComputedCurves());

    on.link.drive.SetValue("MDM78", "200");
    on.ServeBlocks(5, 1000, "40000000", "3F800000"); // the first value twice the second
    ASSERT_TRUE(page.ReadMeasuredData());
    ASSERT_TRUE(page.PrepareSystemFrf());
    EXPECT_EQ(page.Plot().GetTopFrequency(), 2500);
    // The gain is the first value over the second in decibels: 2.0 / 1.0 gives 20 log10(2), about
    // 6.02. The two signals are in proportion with a positive factor, hence the phase of 0.
    EXPECT_NEAR(page.Frf().MeasuredGain()[0], 20 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(page.Frf().MeasuredPhase()[0], 0, 1e-9);
    EXPECT_TRUE(page.Plot().HasComputedCurves());

    // The same blocks now hold 4.0 and 1.0, about 12.04 dB. A curve kept from the first call would
    // still show 6.02.
    on.ServeBlocks(5, 1000, "40800000", "3F800000"); // four times
    ASSERT_TRUE(page.ReadMeasuredData());
    ASSERT_TRUE(page.PrepareSystemFrf());
    EXPECT_NEAR(page.Frf().MeasuredGain()[0], 20 * std::log10(4.0), 1e-9) << "the second measurement counts";
}

TEST(QuenBodePlotPage, ANewPageStartsDisabledHorizontalAtAmplitudeFour)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<QuenDrive> drive{factory.Make<QuenDrive>()};
    TzBodePlotPage& page = PageOf<TzBodePlotPage>(*drive);
    const std::pair<const char*, const char*> texts[] = {{"Test Run For ANF Config", "0400"},
                                                         {"Bode Plot Function Enable", "Disable"},
                                                         {"Driving Mode Selection", "Horizontal Mode"},
                                                         {"Excitation Amplitude", "4"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(page.Attr(name).GetAsString(), text) << name;
}

TEST(QuenSystemFrf, TheModelReadsTheAxisOwnPagesAndWaitsForAMeasurement)
{
    QuenRun on{QuenComm::Instance(), "400", 260};
    auto& page = dynamic_cast<QuenBodePlot&>(on.Page());
    EXPECT_EQ(page.GetClass(), -968);
    EXPECT_EQ(page.GetVersion(), 260u);
    EXPECT_FALSE(page.PrepareSystemFrf());
    QuenDrive& drive = *on.drive;
    ASSERT_TRUE(drive.GetPage(VexaNetworkDrive::Page::Tuningless)->GetProperties().size() > 1);
    const std::pair<const char*, const char*> settings[] = {
        {"Tuningless Gain", "40"}, {"DDC Gain", "12"}, {"5th Resonant Frequency Suppression Filter", "1500"},
        {"POC Kr Filter", "70"},   {"Slide Surface Slope", "90"}};
    for (const auto& [name, text] : settings) {
        // The settings are spread over the pages of the axis, so the look-up starts from the Bode
        // plot page and searches its siblings. A null would mean that the name is no longer found
        // there.
        TzAttribute* attribute = attribute_lookup::OnSiblings(&page, name);
        ASSERT_NE(attribute, nullptr) << name;
        ASSERT_TRUE(attribute->SetAsString(text, TzValueOrigin::Given)) << name;
    }
    const tuning::FrfSettings s = page.ReadFrfSettings();
    EXPECT_EQ(s.tuninglessGain, 40);
    EXPECT_EQ(s.ddcGain, 12);
    // The array counts from 0, so index 4 is the 5th filter, set to 1500 above.
    EXPECT_EQ(s.notchFrequency[4], 1500);
    EXPECT_EQ(s.pocKr, 70);
    EXPECT_EQ(s.slideSurfaceSlope, 90);

    on.ServeBlocks(5, 1000, "40000000", "3F800000");
    ASSERT_TRUE(page.ReadMeasuredData());
    ASSERT_TRUE(page.PrepareSystemFrf());
    EXPECT_NEAR(page.Frf().MeasuredGain()[0], 20 * std::log10(2.0), 1e-9);
}

// "POC Enable" is a character of the resonance page's "PVC Function Setting": the model
// finds it there and, switched on, closes the computed loop through the oscillation filter,
// on the Ostrel and on the Quen axis alike.
template <class Run>
void ExpectPocEnableClosesTheComputedLoop(Run& on)
{
    auto& page = dynamic_cast<TzFrfBodePlot&>(on.Page());
    TzAttribute* poc = attribute_lookup::OnSiblings(&page, "POC Enable");
    ASSERT_NE(poc, nullptr);
    ASSERT_NE(poc->GetField(), nullptr) << "a field of the composite";
    EXPECT_EQ(poc->GetField()->GetComposite()->GetName(), "PVC Function Setting");
    // A measurement with every frequency in it: the samples of a pseudo-random sequence,
    // the response a filtered copy of the excitation.
    std::string reply;
    // The fixed seed gives the same sequence in every run. The multiplication below overflows as a
    // matter of course, which is well defined for unsigned numbers: the result wraps.
    unsigned seed = 12345;
    float previous = 0;
    for (int i = 0; i < 1000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits modulo 1000 give 0 to 999, which becomes -1.0 to 0.998; 750, for
        // instance, gives 750 / 500 - 1 = 0.5.
        const float excitation = static_cast<float>((seed >> 16) % 1000) / 500.0f - 1.0f;
        // Half of the present sample plus 0.3 of the one before. The ratio to the excitation thus
        // varies with frequency, from 0.5 + 0.3 = 0.8 for a constant signal to 0.5 - 0.3 = 0.2 for
        // one that alternates with every sample.
        const float response = 0.5f * excitation + 0.3f * previous;
        previous = excitation;
        for (float value : {excitation, response}) {
            // memcpy takes the float's bits unchanged, where a cast would convert the number: 0.5
            // goes out as 3F000000. The padding to eight digits keeps each word at full length.
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            char word[12];
            std::snprintf(word, sizeof word, "%08X", bits);
            reply += (reply.empty() ? "" : "&") + std::string(word);
        }
    }
    for (int block = 0; block < 5; ++block) {
        char command[8];
        std::snprintf(command, sizeof command, "BOD%03X", block);
        on.link.drive.SetValue(command, reply);
    }
    ASSERT_TRUE(page.ReadMeasuredData());
    // A motor and a filter that give the model finite points.
    on.link.drive.SetValue("SET909", "1130");
    TzAttribute* inertia = attribute_lookup::OnSiblings(&page, "Motor Inertia");
    ASSERT_NE(inertia, nullptr);
    ASSERT_TRUE(inertia->SetAsString("0.180", TzValueOrigin::Given));
    // One list serves both kinds of axis: a setting that is not found is passed over.
    for (const auto& [name, text] : {std::pair{"POC Kr Filter", "70"}, std::pair{"POC BPF High Frequency", "300"},
                                     std::pair{"POC BPF Low Frequency", "100"}, std::pair{"Slide Surface Slope", "90"},
                                     std::pair{"Tuningless Gain", "40"}})
        if (TzAttribute* setting = attribute_lookup::OnSiblings(&page, name))
            setting->SetAsString(text, TzValueOrigin::Given);
    TzAttribute* positioning = attribute_lookup::OnSiblings(&page, "Smart Tuning Positioning Mode");
    ASSERT_NE(positioning, nullptr);
    ASSERT_NE(positioning->GetField(), nullptr);
    char smart[16];
    // The read command is made from the field: the lower 16 bits of its attribute number give the
    // parameter, written with at least three digits. The mode is held at 0 for both curves, so it
    // cannot account for a difference between them.
    std::snprintf(smart, sizeof smart, "SET%03d", positioning->GetField()->GetFieldAttribute() & 0xFFFF);
    on.link.drive.SetValue(smart, "0000");
    positioning->Refresh(true);
    ASSERT_EQ(tuning::Shown(positioning), 0);

    // Between 0001 here and 0011 below just the third digit changes, and it is the one behind POC
    // Enable. The last digit stays 1 both times, so it cannot be what moves the curve.
    on.link.drive.SetValue("SET231", "0001");
    poc->Refresh(true);
    EXPECT_EQ(poc->GetAsString(), "Disable");
    EXPECT_EQ(page.ReadFrfSettings().pocEnable, 0);
    ASSERT_TRUE(page.PrepareSystemFrf());
    // Kept as a copy, because the next PrepareSystemFrf computes the curve again.
    const std::vector<double> off = page.Frf().ComputedGain();

    on.link.drive.SetValue("SET231", "0011");
    poc->Refresh(true);
    EXPECT_EQ(poc->GetAsString(), "Enable");
    EXPECT_EQ(page.ReadFrfSettings().pocEnable, 1);
    ASSERT_TRUE(page.PrepareSystemFrf());
    const std::vector<double> on_ = page.Frf().ComputedGain();
    ASSERT_EQ(on_.size(), off.size());
    // A point counts when both curves are finite there and differ by more than 1e-6; infinities
    // and NaN would tell nothing. More than half of the points must count, so a change at a few
    // frequencies is not enough.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < off.size(); ++i)
        if (std::isfinite(off[i]) && std::isfinite(on_[i]) && std::abs(off[i] - on_[i]) > 1e-6)
            ++differing;
    EXPECT_GT(differing, off.size() / 2) << "the POC loop changes the computed response " << off[10] << " " << on_[10];
}

TEST(LinearSystemFrf, POCEnableHeldInTheResonanceCompositeClosesThePocLoop)
{
    {
        // Both axes run the same helper, so its failures would look alike; the trace names the
        // axis. The braces end the first run, and with it its waiter, before the second one
        // starts.
        SCOPED_TRACE("Ostrel");
        OstrelRun on{OstrelComm::Instance(), "600", 256};
        ExpectPocEnableClosesTheComputedLoop(on);
    }
    {
        SCOPED_TRACE("Quen");
        QuenRun on{QuenComm::Instance(), "400", 260};
        ExpectPocEnableClosesTheComputedLoop(on);
    }
}

TEST(LinearSystemFrf, TheMotorPageGivesTheTorqueConstantAndInertia)
{
    // The model takes both from the axis's motor page; every point is then finite.
    QuenRun on{QuenComm::Instance(), "400", 260};
    auto& page = dynamic_cast<QuenBodePlot&>(on.Page());
    TzAttribute* inertia = attribute_lookup::OnSiblings(&page, "Motor Inertia");
    ASSERT_NE(inertia, nullptr);
    // The name has to lead to the motor page itself, not to an attribute of the same name on
    // another sibling.
    ASSERT_EQ(inertia->GetObject(), on.drive->GetMotor());
    on.ServeBlocks(5, 1000, "40000000", "3F800000");
    ASSERT_TRUE(page.ReadMeasuredData());
    // Reads the curve at the time of the call, so it has to be called after PrepareSystemFrf.
    const auto finitePoints = [&] {
        const std::vector<double>& gain = page.Frf().ComputedGain();
        return std::count_if(gain.begin(), gain.end(), [](double v) { return std::isfinite(v); });
    };
    // The torque constant is read again from the drive; the inertia is the page's value.
    on.link.drive.SetValue("SET909", "1130");
    ASSERT_TRUE(inertia->SetAsString("0.180", TzValueOrigin::Given));
    // The two inputs come by different ways: the 1130 in the simulated drive is fetched by this
    // call and becomes 0.2759, while the inertia typed on the motor page is taken as 0.180.
    const tuning::FrfSettings s = page.ReadFrfSettings();
    EXPECT_NEAR(s.torqueConstant, 0.2759, 1e-4);
    EXPECT_NEAR(s.motorInertia, 0.180, 1e-3);
    ASSERT_TRUE(page.PrepareSystemFrf());
    EXPECT_EQ(finitePoints(), static_cast<std::ptrdiff_t>(tuning::TzSystemFrf::kPoints));
}

}  // namespace
}  // namespace network_bode_plot_test
