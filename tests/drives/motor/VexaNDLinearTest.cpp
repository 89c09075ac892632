// The VexaND linear set-up object and its nodes: the firmware gate at 90 (hidden and not
// read below it), the converter read into the units column, the copies (a VexaA drive's
// composite alone, a VexaND page's members with the flash flag cleared), the command ids of
// the AqB and BiSS pages, and the HBR edition's empty BiSS page. The linear motor module
// page: its composite of alarm enables, its ranges and scaled threshold, the hexadecimal
// monitors, its one group and its copy rule, and its rows over parameters the tuningless
// page shows too.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNDComm.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/VexaNDLinear.h"
#include "drives/motor/VexaNDTravex.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa_nd_linear_test {
namespace {

using namespace tztest;

using VexaNDOnLine = NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>;
// Queued with boxes.Answer() before a command that asks for confirmation. Such a command blocks on
// its question, so the reply has to be in place before DoCommand runs.
constexpr int kYes = 6;

// The reference cast throws std::bad_cast when the object is of another type, so a wrong page ends
// the test instead of giving a bad reference. The pointer is dereferenced first and must not be
// null.
TzSetupObject& SetupOf(TzObject* object)
{
    return dynamic_cast<TzSetupObject&>(*object);
}

// Puts a firmware version into the drive's own attribute, found by the name its family gives. The
// static_cast is unchecked, so that attribute has to be a TzUlongAttribute.
template <class DriveT>
void SetFirmware(DriveT& drive, std::uint32_t version)
{
    static_cast<TzUlongAttribute&>(drive.Attr(drive.Family().firmwareName)).SetInternalValue(version);
}

// Attribute names looked up on the linear object, which must be hidden and unreadable at 89 and
// shown and readable at 90. "Converter EEPROM" and "ABSS Data" are left out because their state is
// the same at both versions.
const char* const kGated[] = {"Converter EEPROM Write Enable",
                              "Angle Search Current Command Slope",
                              "Angle Search Moving Count",
                              "Encoder Feedback Forward Direction",
                              "Angle Search Current Command Ratio",
                              "Linear Motor Overspeed Level",
                              "Linear Motor Velocity Error Limit",
                              "BiSS Master Clock Frequency",
                              "BiSS Commutation Angle Value",
                              "BiSS Commutation Angle Search Enable"};

// Shared set-up for the tests below. Those with a drive on line answer and read the recorder
// inside VexaNDOnLine (online.boxes), not the one held here.
struct VexaNDLinearSetup : ::testing::Test {
    MessageRecorder boxes;
    // A waiter that returns at once keeps a feedback command from really pausing the test.
    VexaNDLinearSetup() { feedback::SetWaiter([](int) {}); }
    // The waiter is set through a free function and outlives the fixture, so it is emptied here;
    // otherwise later tests in the same process would inherit the lambda.
    ~VexaNDLinearSetup() override { feedback::SetWaiter({}); }
};

TEST_F(VexaNDLinearSetup, BelowFirmware90TheGatedSettingsAreHiddenAndNotRead)
{
    VexaNDOnLine online{VexaNDComm::Instance(), "515", 90};
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    ASSERT_EQ(linear.GetClass(), VexaNDLinear::kClassId);
    // 89 runs first on the same object, so the second pass also proves that attaching at 90 undoes
    // what attaching at 89 hid.
    for (std::uint32_t firmware : {89u, 90u}) {
        SCOPED_TRACE(firmware);
        // The version goes both into the drive's attribute and into Attach, so that the two agree
        // whichever one the gate consults.
        SetFirmware(*online.drive, firmware);
        // Cleared before the attach, not after it, so a gated read sent by Attach itself would be
        // caught along with those of the refresh.
        online.link.Clear();
        linear.Attach(&online.device, 1, firmware);
        for (const char* name : kGated) {
            // 90 itself belongs to the open side of the gate: hidden is firmware < 90, readable is
            // firmware >= 90.
            EXPECT_EQ(linear.Attr(name).IsHidden(), firmware < 90) << name;
            EXPECT_EQ(linear.Attr(name).IsReadable(), firmware >= 90) << name;
        }
        EXPECT_TRUE(linear.Attr("Converter EEPROM").IsHidden());
        // The framework's refresh of the object's properties.
        for (TzAttribute* property : linear.GetProperties())
            property->Refresh(false);
        const std::vector<std::string> sent = online.link.Commands();
        // SET523 is the probe for the gated reads. The refresh loop does not test for hidden or
        // unreadable properties, so at 89 the frame is absent only if the object holds the read
        // back.
        const bool read523 = std::find(sent.begin(), sent.end(), "SET523") != sent.end();
        EXPECT_EQ(read523, firmware >= 90) << ::testing::PrintToString(sent);
        EXPECT_FALSE(linear.Attr("ABSS Data").IsHidden()) << "ungated";
    }
}

TEST_F(VexaNDLinearSetup, TheConverterReadFillsTheUnitsColumnAndComposesTheResolution)
{
    VexaNDOnLine online{VexaNDComm::Instance(), "515", 90};
    TzSetupObject& linear = SetupOf(online.drive->GetLinear());
    // This manager gets no tree item, since the test reads its rows and runs its commands
    // directly.
    TzFeedbackNodeMgr aqb(&linear, nullptr, nullptr, RecordOf("VexaNDLinear1NodeMgr", feedback_node::kVexaABMotor));
    aqb.SetupNode();
    EXPECT_EQ(RowTexts(aqb), (std::vector<std::string>{"Initialize EEPROM", "Write EEPROM", "Read EEPROM",
                                                       "Check Checksum", "Reset Serial Converter",
                                                       "Set Protection Parameters", "Save Parameters",
                                                       "View Tooltips"}));
    // Twenty-three hexadecimal bytes joined by &, counting up from 01, so byte k holds k + 1 and a
    // shifted or reordered parse shows at once.
    online.link.drive.SetValue("CER", "01&02&03&04&05&06&07&08&09&0A&0B&0C&0D&0E&0F&10&11&12&13&14&15&16&17");
    online.boxes.Answer(kYes);
    online.link.Clear();
    aqb.DoCommand(61613);
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"CER"});
    // Bytes 0, 1 and 2 must show 0x01, 0x02 and 0x03 in their units column.
    for (int k : {0, 1, 2})
        EXPECT_EQ(linear.Image().Byte(k).GetUnits(), "0x0" + std::to_string(k + 1));
    // The first three bytes form one number with the first byte highest: 1 * 65536 + 2 * 256 + 3 =
    // 66051.
    EXPECT_EQ(linear.Find("Resolution Data")->GetUnits(), "66051");

    // The protection level, after its question and with no help page first.
    online.link.drive.AddAcknowledged("LPS");
    // Drops the texts of the read command above, so the exact comparison below sees just this
    // command's boxes. A help page shown first would make the list longer and fail it.
    online.boxes.Clear();
    online.boxes.Answer(kYes);
    online.link.Clear();
    aqb.DoCommand(61619);
    EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{feedback_node::kProtectionQuestion});
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"LPS"});
}

TEST_F(VexaNDLinearSetup, ACopyTakesAVexaAConverterTextAloneAndAVexaNDPagesMembers)
{
    VexaAFactoryScope factory;
    // Builds a drive by class id and runs Init, with no link attached, so its attributes start
    // from their defaults. The caller owns the drive, and the pages taken from it live no longer
    // than it does.
    const auto made = [&](int classId) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(classId));
        drive->Init();
        return drive;
    };
    std::unique_ptr<TzObject> vexaA = made(-600);
    std::unique_ptr<TzObject> source = made(VexaNDDrive::kClassId);
    std::unique_ptr<TzObject> target = made(VexaNDDrive::kClassId);
    TzSetupObject& from = SetupOf(dynamic_cast<VexaNetworkDrive&>(*source).GetLinear());
    TzSetupObject& to = SetupOf(dynamic_cast<VexaNetworkDrive&>(*target).GetLinear());

    TzSetupObject& linearA = SetupOf(dynamic_cast<VexaADrive&>(*vexaA).GetLinear());
    static_cast<TzStringAttribute&>(linearA.Attr("Converter EEPROM")).SetValue("1234", TzValueOrigin::Given);
    // Differs from the target's 70, so a copy that took this member as well would show up as 90.
    ASSERT_TRUE(linearA.Attr("Angle Search Current Command Ratio").SetAsString("90", TzValueOrigin::Given));
    // The source here is the whole VexaA drive, not its linear page; the copies further down are
    // given pages.
    to.Copy(vexaA.get(), false);
    EXPECT_EQ(to.Attr("Converter EEPROM").GetAsString(), "1234");
    EXPECT_EQ(to.Attr("Angle Search Current Command Ratio").GetAsString(), "70") << "only the composite";

    // Another class changes nothing.
    to.Copy(dynamic_cast<VexaNetworkDrive&>(*source).GetPage(VexaNetworkDrive::Page::FullyClosed), false);
    // Still the text from the VexaA copy, so a refused source neither overwrites nor resets the
    // target.
    EXPECT_EQ(to.Attr("Converter EEPROM").GetAsString(), "1234");

    ASSERT_TRUE(from.Attr("Angle Search Moving Count").SetAsString("2", TzValueOrigin::Given));
    // Held by the source as it stands, past the row's range: a copy of one class takes it.
    ASSERT_TRUE(from.Attr("Angle Search Current Command Ratio").SetInternalAsString("150"));
    // The flag is set on both sides on purpose. With the target left at its default, "Not Finish"
    // would also pass if the copy merely skipped the flag; now the copy has to clear it.
    for (TzSetupObject* object : {&from, &to})
        ASSERT_TRUE(object->Attr("Writing BiSS Commutation Angle to Flash").SetAsString("Finish", TzValueOrigin::Given));
    to.Copy(&from, false);
    EXPECT_EQ(to.Attr("Angle Search Moving Count").GetAsString(), "2");
    EXPECT_EQ(to.Attr("Angle Search Current Command Ratio").GetAsString(), "150");
    EXPECT_EQ(to.Attr("Writing BiSS Commutation Angle to Flash").GetAsString(), "Not Finish");
}

TEST_F(VexaNDLinearSetup, TheBiSSPageHasItsOwnIdsAndInTheHbrEditionATitleAlone)
{
    // Declared outside the loop so that it outlives the application object built in each pass.
    ScopedConfigHome home;
    for (bool hbr : {false, true}) {
        SCOPED_TRACE(hbr);
        TzMorvaneApp app;
        // Has to be set before SetupNode below, because the edition decides what the BiSS page is
        // given.
        app.m_bHbr = hbr;
        VexaNDOnLine online{VexaNDComm::Instance(), "515", 90};
        QTreeWidgetItem root;
        TzFeedbackNodeMgr folder(online.drive->GetLinear(), &root, nullptr,
                                 RecordOf("VexaNDLinearNodeMgr", feedback_node::kVexaABMotor));
        folder.SetupNode();
        // Both editions hang two items under the root: the HBR edition keeps the BiSS item and
        // empties its page.
        ASSERT_EQ(root.childCount(), 2);
        EXPECT_EQ(root.child(0)->text(0).toStdString(), "AqB Scale Type");
        auto* biss = dynamic_cast<TzFeedbackNodeMgr*>(TzWorkspaceView::NodeMgrOf(root.child(1)));
        ASSERT_NE(biss, nullptr);
        // With hbr true the page has neither property groups nor commands; with hbr false it has
        // both.
        EXPECT_EQ(biss->GetProperties()->GetGroups().empty(), hbr);
        EXPECT_EQ(biss->HasCommands(), !hbr);
        if (!hbr) {
            EXPECT_EQ(RowTexts(*biss), (std::vector<std::string>{"Set Protection Parameters",
                                                                 "Check Encoder Feedback Forward Direction",
                                                                 "Search BiSS Commutation Angle",
                                                                 "Write BiSS Communication Angle to Finish",
                                                                 "Save Parameters", "View Tooltips"}));
            // The drive's disabled search enable, read first, stops the search before its question.
            online.link.drive.SetValue("SET521", "0530");
            online.boxes.Clear();
            online.link.Clear();
            // No reply is queued for this command, because the search must stop before it asks
            // anything.
            biss->DoCommand(61652);
            EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{feedback_node::kSearchDisabled});
            EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"SET521"});
        }
        // Runs from the last child down, since deleting an item takes it out of its parent and
        // shifts the indexes after it. The manager is reached through its item, so it is deleted
        // first.
        for (int i = root.childCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* child = root.child(i);
            delete TzWorkspaceView::NodeMgrOf(child);
            delete child;
        }
    }
}

TEST_F(VexaNDLinearSetup, TheModuleEnablesAreDigitsOfOneParameterAndItsRangesHold)
{
    VexaNDOnLine online{VexaNDComm::Instance(), "515", 90};
    TzSetupObject& module = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::Travex));
    ASSERT_EQ(module.GetClass(), VexaNDTravex::kClassId);
    {
        // The defaults are checked on an object of its own, away from the drive on line, whose
        // values could have replaced them.
        VexaNDTravex fresh;
        fresh.Init();
        EXPECT_EQ(fresh.Attr("Plx Function Alarm Enable").GetAsString(), "1011");
        EXPECT_EQ(fresh.Attr("Plx Motor Jerk Detection Threshold").GetAsString(), "3.0");
    }

    // Zeroes the four digits so the frames below start from a known state; the Clear that follows
    // drops whatever this write sent.
    ASSERT_TRUE(module.Attr("Plx Function Alarm Enable").SetAsString("0000", TzValueOrigin::Given));
    online.link.Clear();
    ASSERT_TRUE(module.Attr("Pallet Alarm Enable").SetAsString("Enable", TzValueOrigin::Given));
    ASSERT_TRUE(module.Attr("Motor Jerk Function Enable").SetAsString("Enable", TzValueOrigin::Given));
    // Each enable rewrites the whole of parameter 141 with its own digit changed. Pallet is the
    // last digit, giving 0001; Motor Jerk is the second, giving 0101, with the Pallet digit kept.
    EXPECT_EQ(online.link.Commands(), (std::vector<std::string>{"CHP1410001", "CHP1410101"}));

    // A write frame is CHP, the parameter number and the raw value. The jerk threshold is sent in
    // tenths, so 3.0 goes out as CHP14330: 30 to parameter 143. SET and a number reads that
    // parameter back.
    struct Case {
        const char* name;
        const char* value;
        std::vector<std::string> sent; // empty: refused, nothing written
    };
    // 124 and 125 the tuningless page shows too: its row reads the drive again.
    for (const Case& c : {Case{"Plx Motor Jerk Detection Threshold", "3.0", {"CHP14330"}},
                          Case{"Plx 1st Velocity", "6000", {"CHP1256000", "SET125"}}, Case{"Plx 1st Velocity", "0", {}},
                          Case{"Plx Two Pallet Detection Threshold", "700", {"CHP139700"}},
                          Case{"Plx Two Pallet Detection Threshold", "701", {}},
                          Case{"Plx Negative Distance/Position", "-35000", {"CHP124-35000", "SET124"}}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        online.link.Clear();
        online.boxes.Clear();
        TzAttribute& attribute = module.Attr(c.name);
        // Validation comes first and short-circuits, so a refused value never reaches SetAsString
        // and no frame can go out for it.
        const bool taken = attribute.Validate(c.value) && attribute.SetAsString(c.value, TzValueOrigin::Given);
        EXPECT_EQ(taken, !c.sent.empty());
        EXPECT_EQ(online.link.Commands(), c.sent);
        // A message must appear exactly when the value is refused: 0 falls below the lower limit
        // of 1, and 701 lies just above the upper limit of 700.
        EXPECT_EQ(online.boxes.Texts().empty(), !c.sent.empty());
    }
    online.boxes.Clear();
    EXPECT_FALSE(module.Attr("Plx 1st Velocity").Validate("0"));
    EXPECT_EQ(online.boxes.Texts(), std::vector<std::string>{"Plx 1st Velocity: Value cannot be less than 1"});

    // The reply is decimal, while the row shows eight hexadecimal digits and a suffix: 255 becomes
    // 000000FF (h).
    online.link.drive.SetValue("MDM50", "255");
    TzAttribute& input = module.Attr("Plx Digital Input Data");
    input.Refresh(false);
    EXPECT_EQ(input.GetAsString(), "000000FF (h)");

    // One group: the three enables stand for their composite.
    TzFeedbackNodeMgr node(&module, nullptr, nullptr, RecordOf("VexaNDTravexNodeMgr", feedback_node::kVexaABMotor));
    node.SetupNode();
    EXPECT_EQ(node.GetProperties()->GetName(), "Travex Setting");
    const std::vector<std::string> rows = RowNames(node.GetProperties());
    // An ASSERT rather than an EXPECT, because the iterator arithmetic below would run past the
    // end of a shorter list.
    ASSERT_EQ(rows.size(), 23u);
    // Rows 16 to 19; the end iterator at 20 is exclusive. The three enables follow one another
    // directly after the deadzone row.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 16, rows.begin() + 20),
              (std::vector<std::string>{"Plx Deadzone Current Level", "Pallet Alarm Enable", "Over Speed Alarm Enable",
                                        "Motor Jerk Function Enable"}));
    EXPECT_FALSE(Shows(*node.GetProperties(), "Plx Function Alarm Enable"));
    const std::vector<std::string> monitors = RowNames(node.GetStatuses());
    ASSERT_EQ(monitors.size(), 10u) << "the status list in the status pane";
    EXPECT_EQ(monitors[1], "Plx Digital Input Data");
    EXPECT_EQ(RowTexts(node), std::vector<std::string>{"Save Parameters"});
}

// The module page and the tuningless page show some parameters by a row each (126, 128, 133):
// whichever row writes the drive, or reads it, the other shows what the drive then holds.
TEST_F(VexaNDLinearSetup, ARowOfAParameterTheOtherPageShowsTooLeavesBothShowingTheDrive)
{
    VexaNDOnLine online{VexaNDComm::Instance(), "515", 90};
    TzSetupObject& module = SetupOf(online.drive->GetPage(VexaNetworkDrive::Page::Travex));
    auto& tuning = dynamic_cast<TzTuningless&>(*online.drive->GetPage(VexaNetworkDrive::Page::Tuningless));
    enum class Through { Write, Read };
    // Holds references to live attributes of the two pages, so the drive on line must outlive the
    // table. In a Read case the first frame also serves as the key under which the drive's new
    // value is set.
    struct Case {
        TzAttribute& row;
        TzAttribute& other;
        Through through;
        const char* value;
        std::vector<std::string> frames;
    };
    // Both directions are tried for writes and for reads. Writing 700 through one row sends
    // CHP128700, then SET128 for the other row; a read of 133 sends SET133 twice, once for each
    // row.
    const Case cases[] = {
        {module.Attr("Plx 2nd Velocity"), tuning.Attr("Viscous Friction Coefficient"), Through::Write, "700",
         {"CHP128700", "SET128"}},
        {tuning.Attr("Load Inertia Ratio Setting"), module.Attr("Plx 1st Acceleration time"), Through::Write, "321",
         {"CHP126321", "SET126"}},
        // The drive changed it behind the program's back: a read through one row reads the
        // other again.
        {module.Attr("Plx Home 1st Velocity"), tuning.Attr("Tuningless Feedforward Gain"), Through::Read, "55",
         {"SET133", "SET133"}},
        {tuning.Attr("Tuningless Feedforward Gain"), module.Attr("Plx Home 1st Velocity"), Through::Read, "66",
         {"SET133", "SET133"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.GetName() + " " + c.value);
        online.link.Clear();
        if (c.through == Through::Write) {
            ASSERT_TRUE(c.row.SetInternalAsString(c.value));
        } else {
            // The drive's value changes without any write from the program, so neither row can
            // know it until the refresh.
            online.link.drive.SetValue(c.frames.front(), c.value);
            c.row.Refresh(false);
        }
        EXPECT_EQ(online.link.Commands(), c.frames);
        // Internal strings are compared, which keeps any difference in how the two rows display
        // the value out of the test.
        EXPECT_EQ(c.row.GetInternalAsString(), c.value);
        EXPECT_EQ(c.other.GetInternalAsString(), c.value);
    }
    // A row no other page shows reads nothing more.
    online.link.Clear();
    // The counterpart of the cases above: the write to parameter 139 stands alone, with no SET139
    // after it.
    ASSERT_TRUE(module.Attr("Plx Two Pallet Detection Threshold").SetAsString("700", TzValueOrigin::Given));
    EXPECT_EQ(online.link.Commands(), std::vector<std::string>{"CHP139700"});
}

TEST_F(VexaNDLinearSetup, TheModuleCopiesOnlyItsOwnClassAndOnlyAsAPageOfADrive)
{
    VexaAFactoryScope factory;
    const auto made = [&] {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(VexaNDDrive::kClassId));
        drive->Init();
        return drive;
    };
    std::unique_ptr<TzObject> source = made();
    std::unique_ptr<TzObject> target = made();
    TzSetupObject& from = SetupOf(dynamic_cast<VexaNetworkDrive&>(*source).GetPage(VexaNetworkDrive::Page::Travex));
    TzSetupObject& to = SetupOf(dynamic_cast<VexaNetworkDrive&>(*target).GetPage(VexaNetworkDrive::Page::Travex));
    // Away from the default of 600, so the checks below can tell a copy that happened from one
    // that was refused.
    ASSERT_TRUE(from.Attr("Plx 1st Velocity").SetAsString("1234", TzValueOrigin::Given));

    // The refused copies come before the accepted one, so the target still holds its default when
    // they are checked.
    to.Copy(dynamic_cast<VexaNetworkDrive&>(*source).GetLinear(), false);
    EXPECT_EQ(to.Attr("Plx 1st Velocity").GetAsString(), "600") << "another class";
    // Built directly instead of being taken from a drive. The source is of the right class, so the
    // missing drive is the one reason left for the copy to be refused.
    VexaNDTravex orphan;
    orphan.Init();
    orphan.Copy(&from, false);
    EXPECT_EQ(orphan.Attr("Plx 1st Velocity").GetAsString(), "600") << "no drive";
    to.Copy(&from, false);
    EXPECT_EQ(to.Attr("Plx 1st Velocity").GetAsString(), "1234");
}

}  // namespace
}  // namespace vexa_nd_linear_test
