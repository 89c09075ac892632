// The fully closed system objects of the VexaNV, VexaND and VexaA drives and their nodes:
// the reset question after the four (VexaA five) reset settings, the ranges, the converter
// read of the load-side scale, the protection and finish commands, the per-family command
// ids, the engineering-only raw bytes, the VexaA firmware gate at 522 and the copy rule.

#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaAFullyClosed.h"
#include "drives/motor/VexaNDFullyClosed.h"
#include "drives/motor/VexaNVFullyClosed.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fully_closed_test {
namespace {

using namespace tztest;

using VexaAOnLine = AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;
using VexaNVOnLine = NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>;
using VexaNDOnLine = NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>;
constexpr int kYes = 6;
constexpr int kNo = 7;
// Compared word for word in ResetQuestions, so a change to the drive's wording makes the expected
// counts there come out as 0.
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// The cast is to a reference, so an object of another type throws std::bad_cast and the test stops
// there instead of going on with a null pointer.
TzSetupObject& SetupOf(TzObject* object)
{
    return dynamic_cast<TzSetupObject&>(*object);
}

// Puts the number straight into the drive's firmware attribute, found under the name its family
// gives it. The tests follow it with Attach or Init, so that the page takes the new number into
// account.
template <class DriveT>
void SetFirmware(DriveT& drive, std::uint32_t version)
{
    static_cast<TzUlongAttribute&>(drive.Attr(drive.Family().firmwareName)).SetInternalValue(version);
}

// The commands sent since the last Clear that start with `prefix`.
template <class Link>
std::vector<std::string> SentWith(const Link& link, const std::string& prefix)
{
    // A search with rfind that may start only at position 0 is a test for a prefix: "CHP034" keeps
    // "CHP0341" but not a command that has those characters further on. The order of sending is
    // kept.
    std::vector<std::string> sent;
    for (const std::string& command : link.Commands())
        if (command.rfind(prefix, 0) == 0)
            sent.push_back(command);
    return sent;
}

// How many reset questions the next idle moment asks (each answered No).
template <class OnLine>
int ResetQuestions(OnLine& online)
{
    // The question isn't asked when a setting changes but at the next idle moment, so the idle
    // step is run by hand here. Earlier texts are cleared first so that they can't be counted.
    online.boxes.Clear();
    // With No as the answer the drive isn't reset, and the same object can go on to the next
    // setting.
    online.boxes.Answer(kNo);
    TzIdleController::Instance()->DoIdle();
    int asked = 0;
    // The comparison adds 1 for a reset question and 0 for another text, so unrelated messages
    // don't change the count.
    for (const std::string& text : online.boxes.Texts())
        asked += text == kResetQuestion;
    return asked;
}

// The constructor makes the waits of the converter commands return at once, and the destructor
// takes that waiter away again. The tests read online.boxes, the recorder of the on-line helper,
// rather than the one held here.
struct FullyClosed : ::testing::Test {
    MessageRecorder boxes;
    FullyClosed() { feedback::SetWaiter([](int) {}); }
    ~FullyClosed() override { feedback::SetWaiter({}); }
};

// The settings are changed one after another on the same object, with an idle moment after each.
// That uses up the pending question; otherwise a setting that needs no reset would be charged with
// the question of the one before it.
TEST_F(FullyClosed, OnlyTheLoopTypeDirectionAndFilterSettingsAskForAReset)
{
    VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
    TzSetupObject& closed = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::FullyClosed));
    struct Case {
        const char* name;
        const char* value;
        int questions;
    };
    for (const Case& c : {Case{"Fully Closed System Selection", "Fully Closed System", 1},
                          Case{"Load Side Encoder Type", "BiSS Type Scale", 1},
                          Case{"Load Side Encoder Feedback Forward Direction", "B Leads A", 1},
                          Case{"Smart Compensator Filter Bandwidth", "500", 1},
                          Case{"Conversion Ratio Denominator", "3", 0}, Case{"Conversion Ratio Numerator", "4", 0},
                          Case{"Position Difference Error Level", "100", 0},
                          Case{"AqB Scale Lines Per Meter", "1000", 0}, Case{"Scale Resolution", "1.00", 0},
                          Case{"Motor Side Overspeed Level", "3000", 0}}) {
        SCOPED_TRACE(c.name);
        // The value must be accepted before the count means anything: a refused value would also
        // give 0 questions and let the last six cases pass for the wrong reason.
        ASSERT_TRUE(closed.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given));
        EXPECT_EQ(ResetQuestions(online), c.questions);
    }
}

// An accepted value must be written once and open no box. A refused one must open a box and write
// nothing.
TEST_F(FullyClosed, TheNetworkRangesTakeTheirLimitsAndRefuseOneMore)
{
    VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
    TzSetupObject& closed = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::FullyClosed));
    struct Case {
        const char* name;
        const char* value;
        bool taken;
        const char* sent; // null: nothing written
    };
    // The first six characters of a command name the setting and the rest is the value. A
    // resolution of 12.34 goes out in hundredths as 1234 behind CHP324, while the bandwidth of
    // 1000 goes out unchanged behind CHP329. The numerator reaches 2147483647, the largest signed
    // 32-bit number.
    for (const Case& c : {Case{"Scale Resolution", "12.34", true, "CHP3241234"},
                          Case{"Scale Resolution", "100.01", false, nullptr},
                          Case{"Smart Compensator Filter Bandwidth", "1000", true, "CHP3291000"},
                          Case{"Smart Compensator Filter Bandwidth", "1001", false, nullptr},
                          Case{"Conversion Ratio Numerator", "2147483647", true, "CHP3282147483647"}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        online.link.Clear();
        online.boxes.Clear();
        // SetAsString runs only after Validate has agreed, so a value that fails the check never
        // gets as far as a write.
        const bool taken = closed.Attr(c.name).Validate(c.value) && closed.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given);
        EXPECT_EQ(taken, c.taken);
        // For an accepted value only writes of that setting are collected, "CHP324" out of
        // "CHP3241234". For a refused one the prefix is just "CHP", so a write to some other
        // setting would be noticed too.
        const std::vector<std::string> sent = SentWith(online.link, c.sent ? std::string(c.sent).substr(0, 6) : "CHP");
        EXPECT_EQ(sent, c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
        // One flag covers both directions: no text when the value is taken, at least one when it
        // isn't.
        EXPECT_EQ(online.boxes.Texts().empty(), c.taken);
    }
}

// The page's commands fall into three kinds here: the read and the finish ask first, the
// protection parameter is sent without a question, and a converter command off line gives only a
// message.
TEST_F(FullyClosed, TheAqBPageReadsTheLoadSideConverterAndFinishesOnlyWhenAsked)
{
    VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
    TzSetupObject& closed = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::FullyClosed));
    TzFeedbackNodeMgr aqb(&closed, nullptr, nullptr, RecordOf("VexaNVFullyClosed1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    EXPECT_EQ(RowTexts(aqb), (std::vector<std::string>{"Initialize EEPROM", "Write EEPROM(Load Side)",
                                                       "Read EEPROM(Load Side)", "Reset Serial Converter",
                                                       "Finish Serial Converter Setup", "Set Protection Parameter",
                                                       "Save Parameters", "View Tooltips"}));

    // The reply the simulated drive gives to the read: hexadecimal bytes separated by "&" and
    // counted from 0, so byte 1 is 10.
    online.link.drive.SetValue("CRF", "00&10&00&01&02&03");
    online.link.Clear();
    online.boxes.Answer(kYes);
    aqb.DoCommand(6010);
    EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{"Caution!\n\nDo you want to Read Conv. EEPROM?"});
    // The full traffic since the Clear is compared, so the read may send CRF and nothing more.
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"CRF"});
    EXPECT_EQ(closed.Image().Byte(1).GetUnits(), "0x10");
    // 4096 is hexadecimal 1000, whose high byte is the 10 seen in byte 1. Both results are read
    // through GetUnits, where these monitors show their value.
    EXPECT_EQ(closed.Find("Resolution Data")->GetUnits(), "4096");

    // The protection parameter goes at once; the finish only after its question.
    online.link.drive.AddAcknowledged("FPS");
    online.link.drive.AddAcknowledged("CFF");
    online.boxes.Clear();
    online.link.Clear();
    aqb.DoCommand(6006);
    EXPECT_TRUE(online.boxes.Texts().empty());
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"FPS"});
    // No comes first: the question must appear but nothing may be sent. The run with Yes then
    // shows that the same command does send CFF, so the empty list before it was due to the
    // answer.
    for (int answer : {kNo, kYes}) {
        online.boxes.Clear();
        online.link.Clear();
        online.boxes.Answer(answer);
        aqb.DoCommand(6012);
        EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{"Caution!\n\nDo you want to Finish Serial Conv.?"});
        EXPECT_EQ(online.link.Commands(), answer == kYes ? std::vector<std::string>{"CFF"} : std::vector<std::string>{});
    }

    // Off line every converter command stops before its question.
    online.device.SetOffLine(true);
    online.boxes.Clear();
    aqb.DoCommand(6011);
    // No answer is queued, and the off-line message must be the only text, which shows that the
    // question wasn't reached.
    EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{feedback_node::kOffLine});
    online.device.SetOffLine(false);
}

// Each family's pages: their command ids, menus and help topics, the BiSS page's three rows,
// the raw bytes in the engineering edition only, and the faults looked for.
TEST_F(FullyClosed, EachFamilyPutsItsOwnIdsOnTheSamePages)
{
    struct Family {
        const char* prefix;
        unsigned menu;
        unsigned help;
        unsigned read;
        unsigned save;
    };
    // The records are looked up by prefix alone, so this part needs no drive. Menu, help topic and
    // save command must agree on both pages of a family; the read command is checked on the AqB
    // page only.
    for (const Family& f : {Family{"VexaNV", 515, 2322, 6010, 6003}, Family{"VexaND", 61564, 1974, 61613, 61595},
                            Family{"VexaA", 370, 1319, 42569, 42530}, Family{"VexaAD", 61500, 1901, 61548, 61529},
                            Family{"VexaN", 390, 1426, 42577, 42550}}) {
        SCOPED_TRACE(f.prefix);
        const std::string prefix = f.prefix;
        const feedback_node::Record* root = feedback_node::RecordOf(prefix + "FullyClosedNodeMgr");
        const feedback_node::Record* aqb = feedback_node::RecordOf(prefix + "FullyClosed1NodeMgr");
        const feedback_node::Record* biss = feedback_node::RecordOf(prefix + "FullyClosed2NodeMgr");
        ASSERT_TRUE(root && aqb && biss);
        ASSERT_EQ(root->children.size(), 2u);
        // Pointers are compared: the root's children must be the very records found by name, not
        // others with equal contents.
        EXPECT_EQ(root->children[0].record, aqb);
        EXPECT_EQ(root->children[1].record, biss);
        EXPECT_EQ(root->node.helpTopic, f.help);
        for (const feedback_node::Record* page : {aqb, biss}) {
            EXPECT_EQ(page->node.menu, f.menu);
            EXPECT_EQ(page->node.subMenu, 18u);
            EXPECT_EQ(page->node.helpTopic, f.help);
            EXPECT_EQ(page->node.saveCommand, f.save);
        }
        ASSERT_EQ(aqb->node.rows.size(), 8u);
        // Rows count from 0, so 2 is "Read EEPROM(Load Side)" and 6 is "Save Parameters" in the
        // order the AqB page test lists them.
        EXPECT_EQ(aqb->node.rows[2].command, f.read);
        EXPECT_EQ(aqb->node.rows[6].command, f.save);
        ASSERT_EQ(biss->node.rows.size(), 3u);
        EXPECT_EQ(std::string(biss->node.rows[0].text), "Set Protection Parameter");
    }

    ScopedConfigHome home;
    // A new application, drive and node are made for each edition. The mode is set before the page
    // is set up, because the groups are put together at that point.
    for (bool eng : {false, true}) {
        TzMorvaneApp app;
        app.SetEngMode(eng);
        VexaNDOnLine online{VexaNDComm::Instance(), "515", 267};
        TzObject* closed = online.drive->GetPage(VexaNetworkDrive::Page::FullyClosed);
        TzFeedbackNodeMgr aqb(closed, nullptr, nullptr, RecordOf("VexaNDFullyClosed1NodeMgr", feedback_node::kVexaABMotor));
        aqb.SetupNode();
        // In the engineering edition the raw group goes in at index 2, between "Protect Monitor"
        // and "EEPROM Data". The blank at the end of its name is part of the name and is compared.
        std::vector<std::string> status = {"Fully Closed Method Monitor", "Protect Monitor", "EEPROM Data", "* Notice"};
        if (eng)
            status.insert(status.begin() + 2, "EEPROM Raw Data ");
        EXPECT_EQ(GroupNames(*aqb.GetStatuses()), status);
        const TzPropertyGroup* data = SubGroup(*aqb.GetStatuses(), "EEPROM Data");
        // The decoded rows are the same in both editions. The phase states don't run in number
        // order, and the list holds the page to the order shown.
        EXPECT_EQ(RowNames(data), (std::vector<std::string>{"Resolution Data", "Phase State5 Middle Data",
                                                            "Phase State1 Middle Data", "Phase State3 Middle Data",
                                                            "Phase State2 Middle Data", "Phase State6 Middle Data",
                                                            "Phase State4 Middle Data", "Hall Input Type"}));
    }
}

TEST_F(FullyClosed, VexaAListsEnablesAndShowsItsSettingsFromFirmware522)
{
    VexaAOnLine online;
    TzSetupObject& closed = SetupOf(online.drive->GetExtraPage());
    // The extra page is a rotary object on other drives, so the class is checked before settings
    // of the fully closed object are looked up by name.
    ASSERT_EQ(closed.GetClass(), VexaAFullyClosed::kClassId);
    const char* const gated[] = {"Fully Closed System Selection", "Load Side BiSS Protocol", "Scale Resolution",
                                 "ABSS Data(LoadSide)", "[ A ] Load Side Feedback Pulse",
                                 "Load and Motor Side Feedback Difference"};
    // 521 is the last version below the gate and 522 the first that passes it, so a limit that is
    // off by one fails on one of the two.
    for (std::uint32_t firmware : {521u, 522u}) {
        SCOPED_TRACE(firmware);
        SetFirmware(*online.drive, firmware);
        // Attach is run again for each version, so that the states checked below are those for the
        // number just set.
        closed.Attach(&online.device, 1, 0);
        for (const char* name : gated) {
            // Enabled and hidden must change together: at 521 a setting is disabled and hidden, at
            // 522 enabled and shown.
            EXPECT_EQ(closed.Attr(name).GetEnabled(), firmware >= 522) << name;
            EXPECT_EQ(closed.Attr(name).IsHidden(), firmware < 522) << name;
        }
        EXPECT_EQ(closed.Attr("[ B ] Motor Side Feedback Pulse(Before Conversion)").IsReadable(), firmware >= 522);
        // A monitor stays read-only when the gate opens.
        EXPECT_FALSE(closed.Attr("[ A ] Load Side Feedback Pulse").IsWritable());
    }

    // Init lists the settings by the firmware the drive reads then; one not read yet lists them.
    const auto listed = [&](std::uint32_t firmware) {
        // The firmware and the parent must both be in place before Init, which decides on the
        // list. The page is a local object, so it is taken off the drive again before it goes out
        // of scope.
        SetFirmware(*online.drive, firmware);
        VexaAFullyClosed page;
        page.SetParent(online.drive.get());
        page.Init();
        std::vector<std::string> names;
        for (TzAttribute* attribute : page.GetProperties())
            if (attribute != page.GetName()) // every object lists its name
                names.push_back(attribute->GetName());
        page.SetParent(nullptr);
        return names;
    };
    EXPECT_TRUE(listed(521).empty()) << ::testing::PrintToString(listed(521));
    const std::vector<std::string> at522 = listed(522);
    ASSERT_EQ(at522.size(), 12u);
    EXPECT_EQ(at522[3], "Load Side BiSS Protocol");
    // 0 stands for a version not read yet. A bare comparison with 522 would leave the list empty,
    // since 0 is lower, so the gate has to treat it apart and give the same twelve settings.
    EXPECT_EQ(listed(0), at522);

    // The protocol is on the BiSS page after the scale resolution only, and asks for a reset.
    SetFirmware(*online.drive, 522);
    // The last call of the lambda left the firmware at 0, so the object is attached again with 522
    // before the two pages are built from it.
    closed.Attach(&online.device, 1, 0);
    TzFeedbackNodeMgr aqb(&closed, nullptr, nullptr, RecordOf("VexaAFullyClosed1NodeMgr", feedback_node::kVexaABMotor));
    TzFeedbackNodeMgr biss(&closed, nullptr, nullptr, RecordOf("VexaAFullyClosed2NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    biss.SetupNode();
    // Shows also looks into the sub-groups, so the protocol may not turn up anywhere among the AqB
    // page's properties.
    EXPECT_FALSE(Shows(*aqb.GetProperties(), "Load Side BiSS Protocol"));
    EXPECT_EQ(RowNames(biss.GetProperties()), (std::vector<std::string>{"Fully Closed System Selection",
                                                                        "Load Side Encoder Type", "Scale Resolution",
                                                                        "Load Side BiSS Protocol"}));
    online.link.Clear();
    ASSERT_TRUE(closed.Attr("Load Side BiSS Protocol").SetAsString("Load Side BiSS 32bit", TzValueOrigin::Given));
    // CHP034 names the setting and the 1 after it is the value sent for the 32-bit choice.
    EXPECT_EQ(SentWith(online.link, "CHP034"), std::vector<std::string>{"CHP0341"});
    // Only the pending mark is checked. No idle moment is run, so the question itself isn't asked
    // here.
    EXPECT_TRUE(online.drive->IsResetPromptPending());
}

// Two tries are made on one target: from an object of another class, which must leave it
// unchanged, and from one of its own class, which must take effect.
TEST_F(FullyClosed, ACopyTakesOnlyItsOwnClass)
{
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> nv(factory.factory.CreateObject(VexaNVDrive::kClassId));
    std::unique_ptr<TzObject> nd(factory.factory.CreateObject(VexaNDDrive::kClassId));
    // The pages are reached through drives that the unique_ptrs own, and they are asked for only
    // after Init. The references stay valid as long as those drives do.
    nv->Init();
    nd->Init();
    TzSetupObject& fromNV = SetupOf(dynamic_cast<VexaNetworkDrive&>(*nv).GetPage(VexaNetworkDrive::Page::FullyClosed));
    TzSetupObject& intoND = SetupOf(dynamic_cast<VexaNetworkDrive&>(*nd).GetPage(VexaNetworkDrive::Page::FullyClosed));
    ASSERT_TRUE(fromNV.Attr("Position Difference Error Level").SetAsString("1234", TzValueOrigin::Given));
    intoND.Copy(&fromNV, false);
    // Both classes have a setting of this name, so the 0 that remains shows that the class stopped
    // the copy and not a name that couldn't be found.
    EXPECT_EQ(intoND.Attr("Position Difference Error Level").GetAsString(), "0");

    // A second drive of the target's own class is the source now. With the same setting, value and
    // target as before, the class is the only difference that can explain the 1234.
    std::unique_ptr<TzObject> other(factory.factory.CreateObject(VexaNDDrive::kClassId));
    other->Init();
    TzSetupObject& fromND = SetupOf(dynamic_cast<VexaNetworkDrive&>(*other).GetPage(VexaNetworkDrive::Page::FullyClosed));
    ASSERT_TRUE(fromND.Attr("Position Difference Error Level").SetAsString("1234", TzValueOrigin::Given));
    intoND.Copy(&fromND, false);
    EXPECT_EQ(intoND.Attr("Position Difference Error Level").GetAsString(), "1234");
}

}  // namespace
}  // namespace fully_closed_test
