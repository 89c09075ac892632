// The index tables of the Brenn and Pramo drives and their "Indexing" nodes: what a new
// table holds (by family and edition), the ramp times a Brenn entry keeps and the rates
// beside the Pramo times, the units rule of the user distance, the copies (a Pramo drive's
// fixed values in drive units, an older Brenn source's user distance left alone), and on a
// simulated Brenn drive the firmware gates and the reset question.

#include "app/shell/TzMorvaneApp.h"
#include "comm/BrennComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"
#include "drives/motor/BrennMotor.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/motion/IndexTableCases.h"
#include "tests/drives/models/BrennFixture.h"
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

namespace serial_index_test {
namespace {

using namespace tztest;
using motion::IndexTable;
using Texts = std::vector<std::string>;

// Returns the first index table among the children of the drive's children and throws when there
// is none. The drive owns the table, so the reference must not be used after the drive is deleted.
IndexTable& TableOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* table = dynamic_cast<IndexTable*>(page))
                return *table;
    throw std::logic_error("no index table");
}

// Duplicates stay in the result, which the Pramo lists need: time and rate of a ramp have the same
// name.
Texts Names(const std::vector<TzAttribute*>& list)
{
    Texts names;
    for (TzAttribute* a : list)
        names.push_back(a->GetName());
    return names;
}

// The texts as the user reads them, scaled and with decimals. The edition and the motor type can
// change them while the stored value stays the same.
Texts Shown(const std::vector<TzAttribute*>& list)
{
    Texts texts;
    for (TzAttribute* a : list)
        texts.push_back(a->GetAsString());
    return texts;
}

// The values in drive units, free of display scaling: a Brenn acceleration shown as 62.50 reads
// 6250 here.
Texts Internal(const std::vector<TzAttribute*>& list)
{
    Texts texts;
    for (TzAttribute* a : list)
        texts.push_back(a->GetInternalAsString());
    return texts;
}

// The stored columns of a Brenn entry in the order of a copy.
std::vector<TzAttribute*> Stored(const IndexTable::Entry& e)
{
    // Mode and action are missing because they are read from the options text, and the position
    // copy and ramp times because they follow from other columns. Expected lists in the copy tests
    // rely on this order: "0001", "1000", "0", "750", "6250", "6250", "0" is options, position,
    // dwell, velocity, acceleration, deceleration, next index.
    return {e.options, e.position, e.dwell, e.velocity, e.accel, e.decel, e.next};
}

// The members depend on their order: home is set up before app is constructed and outlives it.
struct SerialIndexTables : ::testing::Test {
    ScopedConfigHome home;
    TzMorvaneApp app;
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // Runs before the members are destroyed, so app is still there to take the edition back, also
    // after a test that stopped early.
    ~SerialIndexTables() override { app.SetTarsk(false); }
};

// One of these names contains the number 0, so the list fits the first entry and is compared with
// that one alone.
const Texts kBrennEntryProperties = {"Index Options", "Mode", "Action When Complete", "Distance or Position",
                                     "Index #0 : Distance or Position", "Dwell", "Velocity", "Acceleration",
                                     "Acceleration Time", "Deceleration", "Deceleration Time", "Next Index"};
// In each pair of equal names the time comes first and the rate second, which is the reverse of a
// Brenn entry, where the rate leads. The list also serves as the expected rows of an entry in the
// node test.
const Texts kPramoEntryProperties = {"Distance", "Dwell", "Registration Distance", "Velocity", "Acceleration",
                                     "Acceleration", "Deceleration", "Deceleration"};

// Names are checked on the first entry and values on the last, so together with the total count
// both ends of the table are covered without listing each entry.
TEST_F(SerialIndexTables, ANewTableListsItsPropertiesAndHoldsItsStartValues)
{
    // Two of the lists describe the last entry: values goes through its properties one by one, and
    // hidden names those of them that are not visible, in the same order.
    struct Case {
        int driveClass;
        bool tarsk;
        std::uint32_t version;
        int entries;
        Texts options;   // the properties before the first entry, after "Name"
        Texts entry;     // the first entry's properties
        Texts values;    // the last entry's values as shown (every entry starts alike)
        Texts hidden;    // names of the last entry's hidden properties
    };
    const Case cases[] = {
        // "0001" is the text of a new entry: its mode reads "Incremental", its action "Stop".
        {BrennDrive::kClassId, false, 75525, 64,
         {"Auto Start Indexing", "Abort Index Decel", "User Defined Distance Per Motor Revolution"},
         kBrennEntryProperties,
         {"0001", "Incremental", "Stop", "0", "0", "0", "750", "62.50", "200", "62.50", "200", "0"},
         {"Index Options"}},
        // Tarsk: the ramps are times and the computed times are hidden.
        {BrennDrive::kClassId, true, 75525, 64,
         {"Auto Start Indexing", "Abort Index Decel", "User Defined Distance Per Motor Revolution"},
         kBrennEntryProperties,
         {"0001", "Incremental", "Stop", "0", "0", "0", "750", "6250", "200", "6250", "200", "0"},
         {"Index Options", "Acceleration Time", "Deceleration Time"}},
        {PramoDrive::kClassId, false, 256, 8,
         {"Number of Indexes", "Enable Software Limits", "Abort Index Decel", "Abort Index Decel",
          "Positive Software Limit", "Negative Software Limit", "Index Options", "Index Type", "Travel Mode"},
         kPramoEntryProperties,
         {"250", "0", "250", "500", "200", "5.00", "0", "0.00"},
         {"Registration Distance"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.driveClass) + (c.tarsk ? " Tarsk" : ""));
        // The edition must be set before the drive is created, since a new table's start values
        // and hidden columns depend on it.
        app.SetTarsk(c.tarsk);
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        IndexTable& table = TableOf(*drive);
        EXPECT_EQ(table.GetVersion(), c.version);
        ASSERT_EQ(table.EntryCount(), c.entries);
        const Texts names = Names(table.GetProperties());
        // The extra one is the "Name" in front of the page's own properties.
        const std::size_t options = c.options.size() + 1;
        // For Brenn this is 4 + 12 * 64 = 772 names, for Pramo 10 + 8 * 8 = 74. It is an ASSERT
        // because the slices below would run past the end of a shorter list.
        ASSERT_EQ(names.size(), options + c.entry.size() * static_cast<std::size_t>(c.entries));
        EXPECT_EQ(Texts(names.begin() + 1, names.begin() + static_cast<long>(options)), c.options);
        EXPECT_EQ(Texts(names.begin() + static_cast<long>(options),
                        names.begin() + static_cast<long>(options + c.entry.size())),
                  c.entry);
        EXPECT_EQ(Names(table.GetStatus()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
        // Counts back from the end by one entry's length, which gives the last entry whatever the
        // table's size. Both iterators must belong to the same vector, so this depends on
        // GetProperties returning a reference and not a copy.
        const auto first = table.GetProperties().end() - static_cast<long>(c.entry.size());
        const std::vector<TzAttribute*> last(first, table.GetProperties().end());
        // In the Pramo case the shown rate fits the time beside it: 100000 / 200 = 500, shown as
        // 5.00, while a time of 0 shows 0.00.
        EXPECT_EQ(Shown(last), c.values);
        Texts hidden;
        for (TzAttribute* a : last)
            if (a->IsHidden())
                hidden.push_back(a->GetName());
        EXPECT_EQ(hidden, c.hidden);
    }
}

// The highest index is one less than the number of entries: 63 for the 64 Brenn entries and 7 for
// the 8 Pramo ones.
TEST_F(SerialIndexTables, ThePageWideValuesStartAsANewDrivesAndTheIndexNumberKeepsToTheTable)
{
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    IndexTable& b = TableOf(*brenn);
    EXPECT_EQ(b.Attr("Auto Start Indexing").GetAsString(), "Off");
    EXPECT_EQ(b.Attr("Abort Index Decel").GetInternalAsString(), "6250");
    EXPECT_EQ(b.Attr("User Defined Distance Per Motor Revolution").GetInternalAsString(), "0");
    EXPECT_TRUE(b.IndexNumber().Validate("63"));
    // Empties the recorder so that the single message counted below belongs to the refused 64.
    boxes.Clear();
    EXPECT_FALSE(b.IndexNumber().Validate("64"));
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts().front().find("Value cannot be more than 63"), std::string::npos) << boxes.Texts().front();
    // The link to the next entry has the same upper bound as the index number, so an entry can't
    // lead out of the table.
    EXPECT_FALSE(b.At(0).next->Validate("64"));

    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    IndexTable& p = TableOf(*pramo);
    const std::pair<const char*, const char*> starts[] = {
        {"Index Options", "0020"},           {"Index Type", "Absolute"},
        {"Travel Mode", "Selective Positon Travel"}, {"Enable Software Limits", "Off"},
        {"Positive Software Limit", "499999999"}, {"Negative Software Limit", "-499999999"},
        {"Number of Indexes", "7"},
    };
    for (const auto& [name, value] : starts)
        EXPECT_EQ(p.Attr(name).GetAsString(), value) << name;
    EXPECT_TRUE(p.IndexNumber().Validate("7"));
    EXPECT_FALSE(p.IndexNumber().Validate("8"));
    // The two fields are the options text's last two characters.
    ASSERT_TRUE(p.Attr("Travel Mode").SetAsString("Step Sequential Travel", TzValueOrigin::Given));
    // Only the two fields are set, never the text. It starts as "0020"; after both changes its
    // last two characters are 1 and 1, and the leading zeros are unchanged.
    ASSERT_TRUE(p.Attr("Index Type").SetAsString("Incremental", TzValueOrigin::Given));
    EXPECT_EQ(p.Attr("Index Options").GetAsString(), "0011");
}

// In a Brenn entry accel and decel hold rates and the times are worked out from them and the
// velocity. In the Tarsk edition the ramps themselves are times, so the hidden computed ones must
// stay at their 200.
TEST_F(SerialIndexTables, ABrennEntryKeepsItsRampTimesAndPositionCopyButNotInTarsk)
{
    for (bool tarsk : {false, true}) {
        SCOPED_TRACE(tarsk ? "Tarsk" : "");
        app.SetTarsk(tarsk);
        std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
        IndexTable& table = TableOf(*drive);
        // An entry from the middle of the table, so that a change reaching its neighbour can be
        // seen.
        const IndexTable::Entry& e = table.At(5);
        // Read before anything is changed, to compare with entry 4 after entry 5 has been edited.
        const Texts untouched = Internal({table.At(4).accelTime, table.At(4).decelTime});
        // Twice the speed at the same rate: twice the time, for both ramps.
        ASSERT_TRUE(e.velocity->SetInternalAsString("1500"));
        EXPECT_EQ(Internal({e.accelTime, e.decelTime}), tarsk ? (Texts{"200", "200"}) : (Texts{"400", "400"}));
        // A rate changes its own time only.
        ASSERT_TRUE(e.accel->SetInternalAsString("12500"));
        EXPECT_EQ(Internal({e.accelTime, e.decelTime}), tarsk ? (Texts{"200", "200"}) : (Texts{"200", "400"}));
        EXPECT_EQ(Internal({table.At(4).accelTime, table.At(4).decelTime}), untouched);
        // 6250 at 750 on a rotary Metric drive: 200 ms.
        ASSERT_TRUE(e.accel->SetInternalAsString("6250"));
        // Back at the start values by way of 400: first the rate at velocity 1500, then the
        // velocity. In the Tarsk edition the time has been 200 throughout.
        ASSERT_TRUE(e.velocity->SetInternalAsString("750"));
        EXPECT_EQ(e.accelTime->GetInternalAsString(), "200");
        // The teaching copy follows the stored position in every edition.
        ASSERT_TRUE(e.position->SetInternalAsString("4321"));
        EXPECT_EQ(e.positionDisplay->GetInternalAsString(), "4321");
    }
}

// Any distance but zero means positions are counted in units the user has chosen, so the drive's
// own unit text no longer applies to them.
TEST_F(SerialIndexTables, AUserDistanceTakesTheUnitsOffEveryPositionAndZeroGivesThemBack)
{
    std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
    IndexTable& table = TableOf(*drive);
    TzAttribute* follower = table.FollowerPosition();
    ASSERT_NE(follower, nullptr);
    const std::string units = table.At(0).position->GetUnits();
    // Without this check an empty unit text at the start would let the comparisons below pass
    // without proving anything.
    ASSERT_FALSE(units.empty());
    ASSERT_EQ(follower->GetUnits(), units);
    // Reads the units anew on each call: position and position copy of the first and last entry,
    // then the follower's position, five texts in all.
    const auto positions = [&] {
        Texts all;
        for (int i : {0, 63})
            for (TzAttribute* a : {table.At(i).position, table.At(i).positionDisplay})
                all.push_back(a->GetUnits());
        all.push_back(follower->GetUnits());
        return all;
    };
    TzAttribute& user = table.Attr("User Defined Distance Per Motor Revolution");
    ASSERT_TRUE(user.SetAsString("4000", TzValueOrigin::Given));
    // The round brackets make five empty texts; with braces the arguments would be taken as a list
    // of elements.
    EXPECT_EQ(positions(), Texts(5, ""));
    // Other units stay.
    EXPECT_FALSE(table.At(0).velocity->GetUnits().empty());
    ASSERT_TRUE(user.SetAsString("0", TzValueOrigin::Given));
    EXPECT_EQ(positions(), Texts(5, units));
}

// The source here is the Pramo drive itself, not its table. Each entry checked ends with the same
// fixed values, and the motor type changes just the way they are shown.
TEST_F(SerialIndexTables, APramoDriveLeavesItsFixedValuesInDriveUnitsOnEveryMotor)
{
    for (const char* motor : {"Rotary", "Linear"}) {
        SCOPED_TRACE(motor);
        std::unique_ptr<BrennDrive> drive(factory.Make<BrennDrive>());
        // Comes before the copy, so the linear scales apply while the fixed values are written.
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
        IndexTable& table = TableOf(*drive);
        ASSERT_TRUE(table.Attr("Auto Start Indexing").SetAsString("On", TzValueOrigin::Given));
        // The first and last entries get values that differ from the fixed ones. Entry 31 is left
        // as new, and the check still bites there, because a new position is 0 and the fixed one
        // is 1000.
        for (int i : {0, 63}) {
            ASSERT_TRUE(table.At(i).options->SetAsString("0020", TzValueOrigin::Given));
            ASSERT_TRUE(table.At(i).position->SetInternalAsString("-5"));
            ASSERT_TRUE(table.At(i).dwell->SetInternalAsString("9"));
            ASSERT_TRUE(table.At(i).next->SetInternalAsString("3"));
        }
        std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
        table.Copy(pramo.get(), true);
        EXPECT_EQ(table.Attr("Auto Start Indexing").GetAsString(), "Off");
        EXPECT_EQ(table.Attr("Abort Index Decel").GetInternalAsString(), "6250");
        // Compared in drive units, so one expected list serves both motors.
        for (int i : {0, 31, 63})
            EXPECT_EQ(Internal(Stored(table.At(i))), (Texts{"0001", "1000", "0", "750", "6250", "6250", "0"})) << i;
        if (std::string(motor) == "Rotary") {
            // As a rotary Metric drive shows them.
            EXPECT_EQ(Shown(Stored(table.At(0))), (Texts{"0001", "1000", "0", "750", "62.50", "62.50", "0"}));
            // The time follows from the copied values: 6250 at velocity 750 gives 200.
            EXPECT_EQ(table.At(0).accelTime->GetInternalAsString(), "200");
        } else {
            // The stored 6250 is the same as on the rotary motor, but the linear scale must give
            // another text.
            EXPECT_NE(table.At(0).accel->GetAsString(), "62.50");
        }
    }
}

// The source's firmware version decides about the user distance alone; the other checked values
// are copied from each of the three versions.
TEST_F(SerialIndexTables, ABrennSourceGivesItsTableAndAnOlderOneLeavesTheUserDistance)
{
    struct Case {
        const char* sourceFirmware;
        // Either the source's 2500 or the target's own 800, which tells a copied distance from one
        // left alone. 70656 is 1.20.0 (65536 + 20 * 256) and 70655 is 1.19.255, so the last two
        // cases stand on either side of the limit.
        const char* userAfter;
    } cases[] = {{"75525", "2500"}, {"70656", "2500"}, {"70655", "800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceFirmware);
        std::unique_ptr<BrennDrive> source(factory.Make<BrennDrive>());
        // Written into the source's stored version, since neither drive is connected and no
        // firmware can be read. It has to be in place before the copy.
        ASSERT_TRUE(source->Attr("Brenn Current Firmware Version").SetInternalAsString(c.sourceFirmware));
        IndexTable& theirs = TableOf(*source);
        ASSERT_TRUE(theirs.Attr("User Defined Distance Per Motor Revolution").SetAsString("2500", TzValueOrigin::Given));
        ASSERT_TRUE(theirs.Attr("Auto Start Indexing").SetAsString("On", TzValueOrigin::Given));
        ASSERT_TRUE(theirs.Attr("Abort Index Decel").SetInternalAsString("777"));
        ASSERT_TRUE(theirs.At(9).options->SetAsString("0020", TzValueOrigin::Given));
        ASSERT_TRUE(theirs.At(9).position->SetInternalAsString("-42"));
        ASSERT_TRUE(theirs.At(9).velocity->SetInternalAsString("1500"));
        ASSERT_TRUE(theirs.At(9).next->SetInternalAsString("12"));

        std::unique_ptr<BrennDrive> target(factory.Make<BrennDrive>());
        IndexTable& ours = TableOf(*target);
        // Differs from both the source's 2500 and the start value 0, so a distance that was reset
        // would be noticed too.
        ASSERT_TRUE(ours.Attr("User Defined Distance Per Motor Revolution").SetAsString("800", TzValueOrigin::Given));
        ours.Copy(&theirs, true);
        EXPECT_EQ(ours.Attr("User Defined Distance Per Motor Revolution").GetAsString(), c.userAfter);
        EXPECT_EQ(ours.Attr("Auto Start Indexing").GetAsString(), "On");
        EXPECT_EQ(ours.Attr("Abort Index Decel").GetInternalAsString(), "777");
        // The dwell and both rates were not set in the source and arrive with their start values.
        // The other four are those written above.
        EXPECT_EQ(Internal(Stored(ours.At(9))), (Texts{"0020", "-42", "0", "1500", "6250", "6250", "12"}));
        // Not copied as a value of its own: the action is read from the options text "0020".
        EXPECT_EQ(ours.At(9).action->GetAsString(), "Wait for Start");
        // What follows from the copied values.
        EXPECT_EQ(ours.At(9).positionDisplay->GetInternalAsString(), "-42");
        // Worked out in the target from the copied velocity 1500 and rate 6250, twice the 200 of a
        // new entry.
        EXPECT_EQ(ours.At(9).accelTime->GetInternalAsString(), "400");
    }
    // Any other source leaves the table alone.
    std::unique_ptr<BrennDrive> target(factory.Make<BrennDrive>());
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    // The marker 5 is neither a new entry's dwell nor the Pramo fixed value, which are both 0.
    ASSERT_TRUE(TableOf(*target).At(0).dwell->SetInternalAsString("5"));
    // A Pramo table is no valid source, although a Pramo drive is one. The two calls after it pass
    // the target's own drive, where a table would be needed, and null.
    TableOf(*target).Copy(&TableOf(*pramo), true);
    TableOf(*target).Copy(target.get(), true);
    TableOf(*target).Copy(nullptr, true);
    EXPECT_EQ(TableOf(*target).At(0).dwell->GetInternalAsString(), "5");
}

// In a Pramo entry accel and decel are times and the rates are separate attributes, unlike a Brenn
// entry, where accel and decel are the rates.
TEST_F(SerialIndexTables, EachPramoRateIsAHundredThousandOverItsTime)
{
    std::unique_ptr<PramoDrive> drive(factory.Make<PramoDrive>());
    IndexTable& table = TableOf(*drive);
    TzAttribute& abort = table.Attr("Abort Index Decel");
    // The rate has the same name as the time, and Attr finds the time. The rate is reached through
    // the parameter list with -1 as the second argument.
    TzAttribute* abortRate = table.Parameters().Find("Abort Index Decel", -1);
    ASSERT_NE(abortRate, nullptr);
    // The rate follows from the time, so it is disabled and not open to entry.
    EXPECT_FALSE(abortRate->GetEnabled());
    const IndexTable::Entry& e = table.At(7);
    // The quotient is cut off and not rounded: 100000 / 65535 is about 1.53 and gives 1. A time of
    // 0 gives 0 without dividing.
    const std::pair<const char*, const char*> cases[] = {{"200", "500"}, {"0", "0"}, {"3", "33333"}, {"65535", "1"}};
    for (const auto& [time, rate] : cases) {
        SCOPED_TRACE(time);
        // Three pairs of time and rate go through the same cases: the page-wide abort ramp and
        // both ramps of the last entry. The elements must have one type, which is why the address
        // of abort is taken.
        for (auto [t, r] : {std::pair{&abort, abortRate}, std::pair{e.accel, e.accelRate}, std::pair{e.decel, e.decelRate}}) {
            ASSERT_TRUE(t->SetAsString(time, TzValueOrigin::Given));
            EXPECT_EQ(r->GetInternalAsString(), rate);
        }
    }
    EXPECT_FALSE(e.accel->Validate("65536"));
    // Another entry's rates are its own.
    EXPECT_EQ(table.At(6).accelRate->GetInternalAsString(), "500");
    EXPECT_EQ(table.At(6).decelRate->GetInternalAsString(), "0");
}

// The options lie directly on the property group, and each entry has a group of its own below it.
TEST_F(SerialIndexTables, TheNodesShowTheirOptionsEntriesAndStatusBelowAnEmptyGroup)
{
    // The three lists are the rows above the entries, the rows inside one entry and the command
    // texts, each in the order shown. The options text itself is in none of them; its fields
    // appear instead.
    struct Case {
        int driveClass;
        const motion::IndexNodeRecord& record;
        unsigned menu;
        unsigned popup;
        std::size_t groups;
        Texts options;
        Texts rows;
        Texts commandRows;
    };
    const Case cases[] = {
        {BrennDrive::kClassId, motion::BrennIndexNode(), 306, 2, 64,
         {"Auto Start Indexing", "Abort Index Decel", "User Defined Distance Per Motor Revolution"},
         {"Mode", "Distance or Position", "Dwell", "Velocity", "Acceleration", "Acceleration Time", "Deceleration",
          "Deceleration Time", "Next Index", "Action When Complete"},
         {"Indexing Control Panel...", "Indexing Teaching Panel...", "Save Parameters"}},
        {PramoDrive::kClassId, motion::PramoIndexNode(), 342, 3, 8,
         {"Abort Index Decel", "Abort Index Decel", "Enable Software Limits", "Positive Software Limit",
          "Negative Software Limit", "Number of Indexes", "Index Type", "Travel Mode"},
         kPramoEntryProperties,
         {"Save Parameters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driveClass);
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        drive->Init();
        IndexTable& table = TableOf(*drive);
        QTreeWidgetItem item;
        motion::IndexNodeMgr node(&table, &item, nullptr, c.record);
        node.SetupNode();
        EXPECT_EQ(node.GetMenuID(), c.menu);
        EXPECT_EQ(node.GetMenuSubIndex(), c.popup);
        TzPropertyGroup* group = node.GetProperties();
        EXPECT_EQ(Names(group->GetProperties()), c.options);
        // Must stop the test on failure, because back() and the index 2 below need that many
        // groups.
        ASSERT_EQ(group->GetGroups().size(), c.groups);
        EXPECT_EQ(group->GetGroups().back()->GetName(), "Index " + std::to_string(c.groups - 1) + " Setup");
        for (const auto& entry : group->GetGroups()) {
            // Entries start closed and are filled on demand.
            EXPECT_TRUE(entry->IsCollapsed());
            EXPECT_TRUE(entry->IsDynamicLoad());
        }
        EXPECT_EQ(Names(group->GetGroups()[2]->GetProperties()), c.rows);
        // Entries have equal row names, so names alone could not tell entry 2 from another. The
        // same pointer proves that the group shows the table's own attribute for that entry.
        EXPECT_EQ(group->GetGroups()[2]->GetProperties()[1], table.NodeRows(2)[1]);
        const auto& status = node.GetStatuses()->GetGroups();
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0]->GetName(), "Index Status");
        EXPECT_TRUE(status[0]->GetProperties().empty());
        EXPECT_EQ(Names(node.GetStatuses()->GetProperties()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
        TzNodeMgr::RowList rows;
        node.BuildCommandRows(rows);
        Texts texts;
        // The caller owns the rows that are built, so each is deleted once its text is taken. The
        // cast is unchecked and needs each of them to be a command row.
        for (TzGridRow* row : rows) {
            texts.push_back(static_cast<TzCommandRow*>(row)->GetText());
            delete row;
        }
        EXPECT_EQ(texts, c.commandRows);
        // Off line nothing is sent and nothing is said.
        for (unsigned command : {32881u, 32878u, 32879u, 32871u, 32858u, 32859u, 32855u, 32949u, c.record.saveCommand})
            node.DoCommand(command);
        // These commands take a phase as second argument; both 0 and 1 must be silent off line.
        for (unsigned command : {32812u, 42517u, 42522u, 42516u})
            for (unsigned phase : {0u, 1u})
                node.DoCommand2(command, phase);
        EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    }
}

// ---- on a simulated Brenn drive ---------------------------------------------------------

struct BrennIndexOnLine : SerialIndexTables {
    SimDriveLink link{BrennComm::Instance(), "200"};
    BrennStorage storage{link.comm, 1};
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;

    // The simulated answers are set and the device is on line before the drive attaches, so
    // anything read while attaching gets an answer. The table returned belongs to the new drive
    // and is invalid once that drive is replaced or reset.
    IndexTable& Connect(const char* version)
    {
        SetSerialDriveValues(link.drive, version);
        link.drive.AnswerEveryRead("0");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        // An empty wait function, so that a reset costs the test no time.
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        // Drops what was sent while attaching; after this the link holds what the test itself
        // causes.
        link.Clear();
        return TableOf(*drive);
    }
    // The drive is detached and deleted here, while device, storage and link still exist. The
    // base's destructor runs afterwards and sets the edition back.
    ~BrennIndexOnLine() override
    {
        // A test may already have detached and deleted the drive itself, as the firmware test does
        // after each version.
        if (drive)
            drive->Detach();
        drive.reset();
    }
};

// Two limits are tested, each with the last version below it and the first one at it: the user
// distance from 1.20.0 on and a smallest velocity of 1 from 1.23.0 on.
TEST_F(BrennIndexOnLine, TheFirmwareGatesTheUserDistanceAndTheSmallestVelocity)
{
    struct Case {
        const char* version;
        bool userDistance;
        bool zeroVelocity;
    } cases[] = {{"1.19.255", false, true}, {"1.20.0", true, true}, {"1.22.255", true, true}, {"1.23.0", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        IndexTable& table = Connect(c.version);
        TzAttribute& user = table.Attr("User Defined Distance Per Motor Revolution");
        // Below the limit the attribute still exists but is hidden, not writable and disabled, so
        // looking it up by name works with each version.
        EXPECT_EQ(!user.IsHidden(), c.userDistance);
        EXPECT_EQ(user.IsWritable(), c.userDistance);
        EXPECT_EQ(user.GetEnabled(), c.userDistance);
        const Texts options = Names(table.NodeOptions());
        // Counting, instead of searching, also catches a row listed twice.
        EXPECT_EQ(std::count(options.begin(), options.end(), user.GetName()), c.userDistance ? 1 : 0);
        // Removes messages from connecting, so the one expected below comes from the refused
        // velocity.
        boxes.Clear();
        EXPECT_EQ(table.At(10).velocity->Validate("0"), c.zeroVelocity);
        if (!c.zeroVelocity) {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_NE(boxes.Texts().front().find("Value cannot be less than 1"), std::string::npos)
                << boxes.Texts().front();
        }
        // Detached before the next Connect, which would otherwise replace a drive that is still
        // attached.
        drive->Detach();
        drive.reset();
    }
}

// Writing the abort deceleration serves as the counter-example: it is an ordinary write and must
// raise no question.
TEST_F(BrennIndexOnLine, WritingTheAutoStartOrTheUserDistanceAsksForAResetOnceAtTheNextIdle)
{
    // 1.39.5 is 75525 when packed (65536 + 39 * 256 + 5), the version a new Brenn table reports,
    // and well above the limit for the user distance.
    IndexTable& table = Connect("1.39.5");
    const ResetCase cases[] = {
        {"Auto Start Indexing", "On", true},
        {"User Defined Distance Per Motor Revolution", "100", true},
        {"Abort Index Decel", "50.00", false},
    };
    // Two of the three cases expect a question, so the total must be 2.
    EXPECT_EQ(ResetQuestionsAfterWrites(table, *drive, boxes, cases), 2) << ::testing::PrintToString(boxes.Texts());
    // The extended parameters go out with their four-digit numbers.
    const Texts commands = link.Commands();
    // The record was emptied at the end of Connect, so a match must come from the writes of this
    // test.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "XHP00001"), commands.end())
        << ::testing::PrintToString(commands);
}

}  // namespace
}  // namespace serial_index_test
