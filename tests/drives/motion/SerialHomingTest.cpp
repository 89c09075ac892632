// The homing pages of the Brenn and Pramo drives: their properties, rows and start values
// (with the Tarsk edition's final velocity), the short method list of older Brenn firmware
// on line, the copies, the reset question after the automatic start is written, and the
// Pramo acceleration rate shown beside its time.

#include "app/shell/TzMorvaneApp.h"
#include "comm/BrennComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/SerialHoming.h"
#include "drives/motor/BrennMotor.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/BrennOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace serial_homing_test {
namespace {

using namespace tztest;
using motion::SerialHoming;
using Texts = std::vector<std::string>;

// Looks exactly two levels below the drive, in the children of its children, and returns the first
// page of the wanted type. A drive without one ends the test with an exception, so callers need no
// null check. The reference points into the drive's own tree and is good only while that drive
// lives.
SerialHoming& HomingOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* homing = dynamic_cast<SerialHoming*>(page))
                return *homing;
    throw std::logic_error("no homing page");
}

// Keeps order and duplicates, so a comparison with an expected list also checks the sequence. That
// matters for the Pramo page, where two attributes share one name.
Texts Names(const std::vector<TzAttribute*>& list)
{
    Texts names;
    for (TzAttribute* a : list)
        names.push_back(a->GetName());
    return names;
}

// Slots that read as the invalid text are skipped, so the size of the result is the number of
// methods offered and not the number of slots in the selection. The cast is unchecked and needs
// "Homing Type" to be an index selection.
Texts Methods(SerialHoming& page)
{
    Texts texts;
    TzOptions* options = static_cast<TzIndexSelection&>(page.Attr("Homing Type")).GetOptions();
    for (int i = 0; i < options->GetCount(); ++i)
        if (options->GetAsString(i) != TzOptions::kInvalidText)
            texts.push_back(options->GetAsString(i));
    return texts;
}

// Members are built in the order written and destroyed in reverse, so home exists before app is
// constructed and is still there when app goes. Keep that order when adding members.
struct SerialHomingPages : ::testing::Test {
    ScopedConfigHome home;
    TzMorvaneApp app;
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // The edition is set back here because the body of a destructor runs before the members are
    // destroyed, while app can still be called. A test that stops early at a failed ASSERT is
    // covered as well.
    ~SerialHomingPages() override { app.SetTarsk(false); }
};

// The order in which the page lists its properties. The rows below hold the same thirteen names in
// another order: the polarity moves behind the motion values and the stop deceleration moves up in
// front of it.
const Texts kBrennProperties = {"Homing Type", "Auto Start Homing on Enable", "Home Sensor Polarity",
                                "Homing Velocity", "Homing Acceleration/Deceleration", "Offset Move Distance",
                                "Home Position", "Creep Velocity", "Home Current",
                                "Moving Distance After Home Sensor", "Home Current Time", "Homing Timeout",
                                "Stop Home Deceleration"};
const Texts kBrennRows = {"Homing Type", "Auto Start Homing on Enable", "Homing Velocity",
                          "Homing Acceleration/Deceleration", "Offset Move Distance", "Stop Home Deceleration",
                          "Home Sensor Polarity", "Home Position", "Creep Velocity", "Home Current",
                          "Moving Distance After Home Sensor", "Home Current Time", "Homing Timeout"};

// Takes the list by value, so the shared constants stay as they are and each case gets its own
// extended copy.
Texts With(Texts names, const char* more)
{
    names.push_back(more);
    return names;
}

// Puts the second list behind the first. The property check uses it to set "Name" in front of an
// expected list.
Texts With(Texts first, const Texts& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Each case builds a fresh drive after the edition is set, so the page is created under the
// edition it is checked for. The edition adds one name to the end of both Brenn lists and leaves
// the start values alone.
TEST_F(SerialHomingPages, PropertiesRowsAndStartValuesByFamilyAndEdition)
{
    // The lists are compared whole and in order, while starts holds just a selection of names with
    // the text each one shows.
    struct Case {
        int driveClass;
        bool tarsk;
        Texts properties;
        Texts rows;
        std::vector<std::pair<const char*, const char*>> starts;
    };
    // The acceleration name stands here twice on purpose: one attribute is the time that is
    // entered, the other the rate worked out from it. Dropping the apparent duplicate breaks the
    // comparison.
    const Texts pramoProperties = {"Homing Type", "Auto Start Homing on Enable", "Home Sensor Polarity",
                                   "Homing Velocity", "Homing Acceleration/Deceleration",
                                   "Homing Acceleration/Deceleration", "Offset Move Distance", "Home Position",
                                   "Creep Velocity", "Home Current", "Moving Distance After Home Sensor",
                                   "Homing Offset", "Home Current Time", "Homing Timeout", "Homing Stop Decel"};
    // One name shorter than the properties: "Homing Stop Decel" belongs to the page but has no
    // row. "Home Current Time" also comes before the moving distance here, the other way round
    // from the property list.
    const Texts pramoRows = {"Homing Type", "Auto Start Homing on Enable", "Homing Velocity",
                             "Homing Acceleration/Deceleration", "Homing Acceleration/Deceleration",
                             "Offset Move Distance", "Home Sensor Polarity", "Home Position", "Creep Velocity",
                             "Home Current", "Home Current Time", "Moving Distance After Home Sensor",
                             "Homing Offset", "Homing Timeout"};
    const std::vector<std::pair<const char*, const char*>> brennStarts = {
        {"Homing Type", "Home to Current Value"}, {"Auto Start Homing on Enable", "Inactive"},
        {"Home Sensor Polarity", "Active-Going Transition"}, {"Homing Timeout", "60"}, {"Home Current", "100"}};
    const Case cases[] = {
        {BrennDrive::kClassId, false, kBrennProperties, kBrennRows, brennStarts},
        {BrennDrive::kClassId, true, With(kBrennProperties, "Homing Final Velocity"),
         With(kBrennRows, "Homing Final Velocity"), brennStarts},
        {PramoDrive::kClassId, false, pramoProperties, pramoRows,
         {{"Homing Type", "To Home sensor/Back to Marker"},
          {"Auto Start Homing on Enable", "Active After Reset Only"},
          {"Homing Acceleration/Deceleration", "0"},
          {"Homing Stop Decel", "200"},
          {"Homing Timeout", "60"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.driveClass) + (c.tarsk ? " Tarsk" : ""));
        app.SetTarsk(c.tarsk);
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        SerialHoming& page = HomingOf(*drive);
        // The framework's own "Name" comes first.
        EXPECT_EQ(Names(page.GetProperties()), With(Texts{"Name"}, c.properties));
        EXPECT_EQ(Names(page.GetStatus()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
        EXPECT_EQ(Names(page.Rows()), c.rows);
        for (const auto& [name, value] : c.starts)
            EXPECT_EQ(page.Attr(name).GetAsString(), value) << name;
        // A new page shows no value as changed: each default reads as the value is shown.
        for (TzAttribute* a : page.GetProperties()) {
            if (a->GetName() != "Name") {
                EXPECT_EQ(a->GetAsString(), a->GetDefaultValue()) << a->GetName();
            }
        }
        // The final velocity exists on every Brenn page, whatever the edition.
        EXPECT_EQ(page.Find("Homing Final Velocity") != nullptr, c.driveClass == BrennDrive::kClassId);
    }
}

// A Brenn source is handed over as its homing page and a Pramo source as the drive itself. The
// first copy carries the source's values across; the second overwrites them with fixed ones,
// whatever the Pramo page holds.
TEST_F(SerialHomingPages, APramoDriveLeavesFixedValuesAndABrennDriveItsOwn)
{
    std::unique_ptr<BrennDrive> source(factory.Make<BrennDrive>());
    SerialHoming& theirs = HomingOf(*source);
    // Each value differs from the start value of a new Brenn page where that is checked, for
    // example 12 against 60 for the timeout, so a copy that did nothing would be noticed.
    const std::pair<const char*, const char*> typed[] = {
        {"Homing Type", "To Limit Sensor"},     {"Auto Start Homing on Enable", "Active"},
        {"Home Sensor Polarity", "Inactive-Going Transition"}, {"Home Current", "150"},
        {"Homing Timeout", "12"},               {"Home Current Time", "300"},
    };
    for (const auto& [name, value] : typed)
        ASSERT_TRUE(theirs.Attr(name).SetAsString(value, TzValueOrigin::Given)) << name;
    // Set in drive units, which keeps the display scale out of the comparison: 1234 must arrive as
    // 1234.
    ASSERT_TRUE(theirs.Attr("Homing Acceleration/Deceleration").SetInternalAsString("1234"));

    std::unique_ptr<BrennDrive> copy(factory.Make<BrennDrive>());
    SerialHoming& ours = HomingOf(*copy);
    ours.Copy(&theirs, false);
    for (const auto& [name, value] : typed)
        EXPECT_EQ(ours.Attr(name).GetAsString(), value) << name;
    EXPECT_EQ(ours.Attr("Homing Acceleration/Deceleration").GetInternalAsString(), "1234");

    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    // The Pramo page gets a timeout of 5 so that the 60 expected after the copy can't have come
    // from it. It has to be the fixed value.
    ASSERT_TRUE(HomingOf(*pramo).Attr("Homing Timeout").SetAsString("5", TzValueOrigin::Given));
    ours.Copy(pramo.get(), false);
    EXPECT_EQ(ours.Attr("Homing Type").GetAsString(), "Home to Current Value");
    EXPECT_EQ(ours.Attr("Auto Start Homing on Enable").GetAsString(), "Inactive");
    EXPECT_EQ(ours.Attr("Home Sensor Polarity").GetAsString(), "Active-Going Transition");
    EXPECT_EQ(ours.Attr("Homing Timeout").GetAsString(), "60");
    EXPECT_EQ(ours.Attr("Home Current").GetAsString(), "100");
    EXPECT_EQ(ours.Attr("Home Current Time").GetAsString(), "0");
    // Drive units again; the same 6250 is shown as 62.50 on a rotary Metric drive.
    EXPECT_EQ(ours.Attr("Homing Acceleration/Deceleration").GetInternalAsString(), "6250");
    EXPECT_EQ(ours.Attr("Stop Home Deceleration").GetInternalAsString(), "6250");

    // Any other source leaves the page alone.
    ASSERT_TRUE(ours.Attr("Homing Timeout").SetAsString("7", TzValueOrigin::Given));
    // The first source is the Brenn drive that owns this page, not a homing page, and the second
    // is null. The marker 7 is neither the fixed 60 nor the 12 copied earlier, so either kind of
    // copy would show up.
    ours.Copy(copy.get(), false);
    ours.Copy(nullptr, false);
    EXPECT_EQ(ours.Attr("Homing Timeout").GetAsString(), "7");
}

// The fixed values go in as drive values: a linear motor (other scales) gets the same.
TEST_F(SerialHomingPages, APramoDrivesFixedValuesAreTheSameDriveValuesOnEveryMotor)
{
    // The order here is the order of the expected values further down, so the two lists must be
    // changed together.
    const char* names[] = {"Homing Velocity", "Homing Acceleration/Deceleration", "Creep Velocity",
                           "Home Current", "Homing Timeout", "Stop Home Deceleration", "Offset Move Distance"};
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    for (const char* motor : {"Rotary", "Linear"}) {
        SCOPED_TRACE(motor);
        std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
        // The motor type is chosen before the copy, so the linear scales are already in force when
        // the fixed values are written. Values written as shown text would then come out different
        // in drive units.
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
        SerialHoming& page = HomingOf(*drive);
        page.Copy(pramo.get(), false);
        Texts values;
        for (const char* name : names)
            values.push_back(page.Attr(name).GetInternalAsString());
        EXPECT_EQ(values, (Texts{"100", "6250", "20", "100", "60", "6250", "0"}));
        EXPECT_EQ(page.Attr("Homing Type").GetAsString(), "Home to Current Value");
        // As shown: 62.50 on a rotary Metric drive; another text on a linear one.
        EXPECT_EQ(page.Attr("Homing Acceleration/Deceleration").GetAsString() == "62.50",
                  std::string(motor) == "Rotary");
    }
    // Checked after both motors, so neither choosing the motor type nor copying the fixed values
    // may raise a message.
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

// The rate is 100000 divided by the time with the fraction dropped: 200 gives 500, 3 gives 33333
// and 65535 gives 1. A time of 0 gives a rate of 0 instead of a division.
TEST_F(SerialHomingPages, ThePramoRateFollowsItsAccelerationTime)
{
    std::unique_ptr<PramoDrive> drive(factory.Make<PramoDrive>());
    SerialHoming& page = HomingOf(*drive);
    ASSERT_NE(page.Rate(), nullptr);
    // Two attributes carry this name. Looking it up by name finds the time, so the rate has to be
    // reached through Rate().
    EXPECT_NE(page.Rate(), &page.Attr("Homing Acceleration/Deceleration"));
    const std::pair<const char*, const char*> cases[] = {{"200", "500"}, {"0", "0"}, {"3", "33333"},
                                                         {"65535", "1"}};
    for (const auto& [time, rate] : cases) {
        ASSERT_TRUE(page.Attr("Homing Acceleration/Deceleration").SetAsString(time, TzValueOrigin::Given)) << time;
        EXPECT_EQ(page.Rate()->GetInternalAsString(), rate) << time;
    }
    // The largest time is 65535, the last case above; one more is refused.
    EXPECT_FALSE(page.Attr("Homing Acceleration/Deceleration").Validate("65536"));
}

TEST_F(SerialHomingPages, TheNodesShowTheRowsAndTheStatusBelowAnEmptyMotionStatusGroup)
{
    // The expected save number is kept apart from the record, so a changed record is noticed
    // before its command is run.
    struct Case {
        int driveClass;
        const motion::HomingNodeRecord& record;
        unsigned menu;
        unsigned save;
    };
    const Case cases[] = {
        {BrennDrive::kClassId, motion::BrennHomingNode(), 306, 42510},
        {PramoDrive::kClassId, motion::PramoHomingNode(), 342, 33133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driveClass);
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        SerialHoming& page = HomingOf(*drive);
        QTreeWidgetItem item;
        // The node is declared after the tree item it points to, so it is destroyed first.
        motion::HomingNodeMgr node(&page, &item, nullptr, c.record);
        node.SetupNode();
        EXPECT_EQ(node.GetMenuID(), c.menu);
        EXPECT_EQ(node.GetMenuSubIndex(), 4u);
        const auto& groups = node.GetProperties()->GetGroups();
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]->GetName(), "Homing");
        // Compares the attribute pointers and not their names. The two Pramo acceleration rows
        // would look alike by name, so this is what proves that each is in its place.
        EXPECT_EQ(groups[0]->GetProperties(), page.Rows());
        const auto& status = node.GetStatuses()->GetGroups();
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0]->GetName(), "Motion Status");
        EXPECT_TRUE(status[0]->GetProperties().empty());
        // The three states hang directly on the status group, beside the named group that stays
        // empty.
        EXPECT_EQ(Names(node.GetStatuses()->GetProperties()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
        // Off line the save does nothing and tells nothing.
        EXPECT_EQ(c.record.saveCommand, c.save);
        node.DoCommand(c.save);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// ---- on a simulated Brenn drive ---------------------------------------------------------

struct BrennHomingOnLine : SerialHomingPages, BrennOnLine {
    // Hides the base's function of the same name and supplies this fixture's factory, so a test
    // names just the firmware version.
    void Connect(const char* version) { BrennOnLine::Connect(factory, version); }
};

TEST_F(BrennHomingOnLine, OlderFirmwareOffersNineMethodsOnLine)
{
    // A drive that was never connected offers the full list of eleven, which shows that the
    // shorter list comes from the firmware that is read on line.
    std::unique_ptr<BrennDrive> offLine(factory.Make<BrennDrive>());
    EXPECT_EQ(Methods(HomingOf(*offLine)).size(), 11u);
    Connect("1.19.255");
    // The version is packed as major * 65536 + minor * 256 + build: 65536 + 19 * 256 + 255 =
    // 70655, the last number before 1.20.0.
    ASSERT_EQ(drive->FirmwareVersion(), 70655u);
    const Texts methods = Methods(HomingOf(*drive));
    ASSERT_EQ(methods.size(), 9u);
    EXPECT_EQ(methods.back(), "To Limit Sensor/Forward to Marker");
}

TEST_F(BrennHomingOnLine, From120OnElevenMethodsAndAutoStartAsksForAReset)
{
    Connect("1.20.0");
    // 65536 + 20 * 256 = 70656, one above the version in the test before, so the two tests stand
    // on both sides of the limit.
    ASSERT_EQ(drive->FirmwareVersion(), 70656u);
    SerialHoming& page = HomingOf(*drive);
    EXPECT_EQ(Methods(page).size(), 11u);
    // Refreshing the attribute must not ask for a reset; the question may come only from the write
    // further down.
    page.Attr("Auto Start Homing on Enable").Refresh(true);
    EXPECT_FALSE(drive->IsResetPromptPending());
    // Empties the record of sent commands, so the search below can't find one from connecting or
    // from the refresh.
    link.Clear();
    ASSERT_TRUE(page.Attr("Auto Start Homing on Enable").SetAsString("Active", TzValueOrigin::Given));
    EXPECT_TRUE(drive->IsResetPromptPending());
    // An extended parameter: written with its four-digit number.
    const Texts commands = link.Commands();
    // Searches the commands instead of comparing the whole list, so other traffic around the write
    // does no harm.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "XHP01010"), commands.end())
        << ::testing::PrintToString(commands);
}

}  // namespace
}  // namespace serial_homing_test
