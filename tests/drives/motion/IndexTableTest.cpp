// The index tables of the analog Vexa drives: what a new table holds, the ramp times and
// position copies kept in step, the units rule of the user distance, the reset question
// after the options that need one, and the copies from a VexaN drive, a Brenn drive and
// a table of another class.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/VexaAIndex.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/drives/motion/IndexTableCases.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace index_table_test {
namespace {

using namespace tztest;
using motion::IndexTable;

struct IndexTables : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

IndexTable& TableOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* table = dynamic_cast<IndexTable*>(page))
                return *table;
    throw std::logic_error("no index table");
}

std::vector<std::string> Names(const TzObject::AttributeList& list)
{
    std::vector<std::string> names;
    for (TzAttribute* a : list)
        names.push_back(a->GetName());
    return names;
}

bool Lists(TzObject& object, const std::string& name)
{
    const std::vector<std::string> names = Names(object.GetProperties());
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> Entry(const IndexTable::Entry& e)
{
    return {e.mode->GetAsString(),     e.action->GetAsString(),        e.options->GetAsString(),
            e.position->GetInternalAsString(), e.dwell->GetInternalAsString(), e.velocity->GetInternalAsString(),
            e.accel->GetInternalAsString(), e.decel->GetInternalAsString(),    e.accelTime->GetInternalAsString(),
            e.decelTime->GetInternalAsString(), e.next->GetInternalAsString()};
}

const std::vector<std::string> kNewEntry = {"Absolute", "Stop", "0000", "0",   "0",   "750",
                                            "6250",     "6250", "200",  "200", "0"};

TEST_F(IndexTables, ANewTableListsItsOptionsAndEveryEntryWithTheDefaults)
{
    std::unique_ptr<VexaADrive> vexaA(factory.Make());
    std::unique_ptr<VexaADrive> vexaT(factory.Make<VexaTDrive>());
    IndexTable& a = TableOf(*vexaA);
    IndexTable& t = TableOf(*vexaT);
    // The object's name comes first, then the table's own properties.
    EXPECT_EQ(a.GetProperties().front(), a.GetName());
    EXPECT_EQ(a.GetProperties().size() - 1, 1290u);
    EXPECT_EQ(t.GetProperties().size() - 1, 1294u);
    EXPECT_EQ(a.GetClass(), -595);
    EXPECT_EQ(a.GetVersion(), 526u);
    EXPECT_EQ(Names(a.GetStatus()), (std::vector<std::string>{"In Motion", "In Dwell", "Axis Homed"}));
    // The first entry follows the ten options, ten rows each.
    const std::vector<std::string> names = Names(a.GetProperties());
    EXPECT_EQ(std::vector<std::string>(names.begin() + 11, names.begin() + 21),
              (std::vector<std::string>{"Index Options", "Position/Distance", "Index #0 : Distance or Position",
                                        "Dwell", "Velocity", "Acceleration", "Acceleration Time", "Deceleration",
                                        "Deceleration Time", "Next Index"}));
    EXPECT_EQ(names.back(), "Next Index");
    EXPECT_EQ(a.At(127).positionDisplay->GetName(), "Index #127 : Distance or Position");
    for (int i : {0, 64, 127})
        EXPECT_EQ(Entry(a.At(i)), kNewEntry) << i;

    // The gain bank and collision settings reach a VexaT drive's store only.
    for (const char* name : {"Gain Bank Select", "Collision Detection", "Collision Detection Current Threshold",
                             "Compliance Current Limit"}) {
        EXPECT_FALSE(Lists(a, name)) << name;
        EXPECT_TRUE(Lists(t, name)) << name;
    }
    EXPECT_EQ(t.Attr("Gain Bank Select").GetModbusAddress(), 5017u);
    EXPECT_EQ(t.Attr("Compliance Current Limit").GetInternalAsString(), "0");
    EXPECT_EQ(t.At(3).accel->GetUnits(), "ms");
    // "Index Number" is kept by the object alone.
    EXPECT_FALSE(Lists(a, "Index Number"));
    EXPECT_EQ(a.IndexNumber().GetAttribute(), -1);
}

TEST_F(IndexTables, AVelocityChangeSetsBothRampTimesOfItsEntryOnly)
{
    struct Case {
        const char* motor;
        const char* velocity;
        const char* accel;
        const char* time;
    } cases[] = {
        {"Rotary", "1500", "6250", "400"},
        {"Linear", "1500", "6250", "240"},
        {"Rotary", "750", "0", "0"}, // no acceleration: no ramp
    };
    for (const Case& c : cases) {
        std::unique_ptr<VexaADrive> drive(factory.Make());
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(c.motor, TzValueOrigin::Given));
        IndexTable& table = TableOf(*drive);
        if (std::string(c.accel) == "0") {
            // Only a drive or a file holds a zero; the page takes it as read.
            static_cast<TzIntegerAttribute<std::uint32_t>*>(table.At(5).accel)->SetInternalValue(0);
            static_cast<TzIntegerAttribute<std::uint32_t>*>(table.At(5).decel)->SetInternalValue(0);
        }
        const std::vector<std::string> before4 = Entry(table.At(4));
        const std::vector<std::string> before6 = Entry(table.At(6));
        ASSERT_TRUE(table.At(5).velocity->SetInternalAsString(c.velocity));
        EXPECT_EQ(table.At(5).accelTime->GetInternalAsString(), c.time) << c.motor << c.velocity;
        EXPECT_EQ(table.At(5).decelTime->GetInternalAsString(), c.time) << c.motor << c.velocity;
        EXPECT_EQ(Entry(table.At(4)), before4);
        EXPECT_EQ(Entry(table.At(6)), before6);
    }
}

TEST_F(IndexTables, ModeAndActionAreTheLastTwoDigitsOfTheEntrysOptions)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    IndexTable& table = TableOf(*drive);
    ASSERT_TRUE(table.At(0).options->SetAsString("A300", TzValueOrigin::Given));
    ASSERT_TRUE(table.At(0).mode->SetAsString("Incremental", TzValueOrigin::Given));
    ASSERT_TRUE(table.At(0).action->SetAsString("Wait for Start", TzValueOrigin::Given));
    EXPECT_EQ(table.At(0).options->GetAsString(), "A321");
    // A changed composite changes the selections.
    ASSERT_TRUE(table.At(0).options->SetAsString("0010", TzValueOrigin::Given));
    EXPECT_EQ(table.At(0).mode->GetAsString(), "Absolute");
    EXPECT_EQ(table.At(0).action->GetAsString(), "Start Next Index");
    EXPECT_EQ(table.At(1).options->GetAsString(), "0000");
}

TEST_F(IndexTables, APositionChangeShowsAtOnceInItsDisplayCopy)
{
    std::unique_ptr<VexaADrive> drive(factory.Make());
    IndexTable& table = TableOf(*drive);
    ASSERT_TRUE(table.At(127).position->SetInternalAsString("4096"));
    EXPECT_EQ(table.At(127).positionDisplay->GetInternalAsString(), "4096");
    EXPECT_EQ(table.At(126).positionDisplay->GetInternalAsString(), "0");
}

// A user distance per motor revolution takes the units off every position and the
// follower position; 0 gives them back. A "Displayed Units" value outside its choices (3)
// changes nothing in that rule.
TEST_F(IndexTables, AUserDistanceDropsThePositionUnitsAndZeroRestoresThem)
{
    for (const char* displayed : {"0", "1", "2", "3"}) {
        std::unique_ptr<VexaADrive> drive(factory.Make());
        IndexTable& table = TableOf(*drive);
        ASSERT_TRUE(drive->Attr("Displayed Units").SetInternalAsString(displayed));
        TzUnits* units = drive->UnitsObjectOf("PositionUnits");
        ASSERT_NE(units, nullptr);
        TzAttribute* follower = table.FollowerPosition();
        ASSERT_NE(follower, nullptr);
        TzAttribute& user = table.Attr("User Defined Distance Per Motor Revolution");
        ASSERT_TRUE(user.SetInternalAsString("1000"));
        int without = 0;
        for (int i = 0; i < table.EntryCount(); ++i)
            without += (table.At(i).position->GetUnitsObject() == nullptr) +
                       (table.At(i).positionDisplay->GetUnitsObject() == nullptr);
        EXPECT_EQ(without, 256) << displayed;
        EXPECT_EQ(follower->GetUnitsObject(), nullptr);
        ASSERT_TRUE(user.SetInternalAsString("0"));
        int with = 0;
        for (int i = 0; i < table.EntryCount(); ++i)
            with += (table.At(i).position->GetUnitsObject() == units) +
                    (table.At(i).positionDisplay->GetUnitsObject() == units);
        EXPECT_EQ(with, 256) << displayed;
        EXPECT_EQ(follower->GetUnitsObject(), units);
    }
}

// A VexaN drive gives the values of a new table in drive units, whatever the scales: on a
// linear motor the velocity stays 750, not 750 shown (750000 against the bound of 6000).
TEST_F(IndexTables, ACopyFromAVexaNDriveSetsTheNewTableInDriveUnits)
{
    for (const char* motor : {"Rotary", "Linear"}) {
        std::unique_ptr<VexaADrive> drive(factory.Make());
        ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
        IndexTable& table = TableOf(*drive);
        ASSERT_NO_FATAL_FAILURE(MoveFromNewValues(table));
        VexaNDrive vexaN;
        vexaN.Init();
        table.Copy(&vexaN, true);
        for (int i : {0, 127}) {
            EXPECT_EQ(table.At(i).velocity->GetInternalAsString(), "750") << motor;
            EXPECT_EQ(table.At(i).accel->GetInternalAsString(), "6250") << motor;
            EXPECT_EQ(table.At(i).decel->GetInternalAsString(), "6250") << motor;
            EXPECT_EQ(table.At(i).position->GetInternalAsString(), "0") << motor;
            EXPECT_EQ(table.At(i).options->GetAsString(), "0000") << motor;
        }
        EXPECT_EQ(table.Attr("Jog Velocity Command").GetInternalAsString(), "50") << motor;
        EXPECT_EQ(table.Attr("Abort Index Deceleration").GetInternalAsString(), "6250") << motor;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << motor;
    }
}

TEST_F(IndexTables, ACopyFromABrennDriveFillsTheFirst64EntriesAndResetsTheRest)
{
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    TzObject* mode = brenn->GetChild(IndexTable::kBrennModeClassId);
    ASSERT_NE(mode, nullptr);
    auto* theirs = dynamic_cast<IndexTable*>(mode->GetChild(IndexTable::kBrennIndexClassId));
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->EntryCount(), 64);
    for (int i : {0, 63}) {
        ASSERT_TRUE(theirs->At(i).velocity->SetInternalAsString("1200"));
        ASSERT_TRUE(theirs->At(i).options->SetAsString("0011", TzValueOrigin::Given));
        ASSERT_TRUE(theirs->At(i).next->SetInternalAsString("7"));
    }
    std::unique_ptr<VexaADrive> drive(factory.Make());
    IndexTable& table = TableOf(*drive);
    ASSERT_TRUE(table.At(64).velocity->SetInternalAsString("100"));
    ASSERT_TRUE(table.Attr("Jog Velocity Command").SetInternalAsString("99"));
    table.Copy(brenn.get(), true);
    for (int i : {0, 63}) {
        EXPECT_EQ(table.At(i).velocity->GetInternalAsString(), "1200") << i;
        EXPECT_EQ(table.At(i).options->GetAsString(), "0011") << i;
        EXPECT_EQ(table.At(i).mode->GetAsString(), "Incremental") << i;
        EXPECT_EQ(table.At(i).next->GetInternalAsString(), "7") << i;
    }
    EXPECT_EQ(Entry(table.At(64)), kNewEntry);
    EXPECT_EQ(table.Attr("Jog Velocity Command").GetInternalAsString(), "50");
}

// The Brenn table's parameters are the drive's own numbers: page values from 0x60000, the
// columns a hundred apart from 0x600C8, entry k at the column's id + k.
TEST_F(IndexTables, TheBrennTableReadsTheDrivesOwnParameterNumbers)
{
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    TzObject* mode = brenn->GetChild(IndexTable::kBrennModeClassId);
    ASSERT_NE(mode, nullptr);
    auto* table = dynamic_cast<IndexTable*>(mode->GetChild(IndexTable::kBrennIndexClassId));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Attr("Auto Start Indexing").GetAttribute(), 0x60000);
    EXPECT_EQ(table->Attr("Abort Index Decel").GetAttribute(), 0x60001);
    EXPECT_EQ(table->Attr("User Defined Distance Per Motor Revolution").GetAttribute(), 0x60007);
    for (int k : {0, 63}) {
        const IndexTable::Entry& entry = table->At(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(entry.options->GetAttribute(), 0x600C8 + k);
        EXPECT_EQ(entry.position->GetAttribute(), 0x60190 + k);
        EXPECT_EQ(entry.dwell->GetAttribute(), 0x602BC + k);
        EXPECT_EQ(entry.velocity->GetAttribute(), 0x60320 + k);
        EXPECT_EQ(entry.accel->GetAttribute(), 0x603E8 + k);
        EXPECT_EQ(entry.decel->GetAttribute(), 0x6044C + k);
        EXPECT_EQ(entry.next->GetAttribute(), 0x604B0 + k);
        EXPECT_EQ(entry.options->GetAsString(), "0001");
    }
}

TEST_F(IndexTables, ACopyTakesOnlyATableOfItsOwnClass)
{
    std::unique_ptr<VexaADrive> source(factory.Make());
    std::unique_ptr<VexaADrive> target(factory.Make());
    std::unique_ptr<VexaABDrive> other(factory.Make<VexaABDrive>());
    ASSERT_TRUE(TableOf(*source).At(9).dwell->SetInternalAsString("25"));
    ASSERT_TRUE(TableOf(*other).At(9).dwell->SetInternalAsString("33"));
    TableOf(*target).Copy(&TableOf(*other), true);
    EXPECT_EQ(TableOf(*target).At(9).dwell->GetInternalAsString(), "0");
    TableOf(*target).Copy(&TableOf(*source), true);
    EXPECT_EQ(TableOf(*target).At(9).dwell->GetInternalAsString(), "25");
    // A VexaT table copies from its own class only: a VexaN drive gives it nothing.
    std::unique_ptr<VexaADrive> vexaT(factory.Make<VexaTDrive>());
    ASSERT_TRUE(TableOf(*vexaT).At(0).dwell->SetInternalAsString("5"));
    VexaNDrive vexaN;
    vexaN.Init();
    TableOf(*vexaT).Copy(&vexaN, true);
    EXPECT_EQ(TableOf(*vexaT).At(0).dwell->GetInternalAsString(), "5");
}

struct IndexOnLine : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {};

// Writing "Auto Start Indexing" or the user distance asks at the next idle moment whether to
// reset the drive; the other options do not.
TEST_F(IndexOnLine, TheOptionsThatNeedAResetAskForOneAtTheNextIdle)
{
    Attach();
    const ResetCase cases[] = {
        {"Auto Start Indexing", "Enable", true},
        {"User Defined Distance Per Motor Revolution", "100", true},
        {"Positive Deceleration Distance", "10", false},
        {"Jog Velocity Command", "70", false},
    };
    EXPECT_EQ(ResetQuestionsAfterWrites(TableOf(*drive), *drive, boxes, cases), 2)
        << ::testing::PrintToString(boxes.Texts());
}

}  // namespace
}  // namespace index_table_test
