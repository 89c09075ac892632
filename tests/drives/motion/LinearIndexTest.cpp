// The index tables of the Travex and Quen drives: what a new table holds, the entry digits,
// the ramp times and the units rule kept in step, the copies from the drive's own class, a
// Brenn drive and any other source; on a simulated Travex drive the reads and writes of
// single parameters, the refused acceleration and the reset question.

#include "comm/TravexComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motion/IndexTable.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/motion/IndexTableCases.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace linear_index_test {
namespace {

using namespace tztest;
using motion::IndexTable;
using Texts = std::vector<std::string>;

// Each test gets its own recorder and factory. The drives are locals of the test body, so they are
// destroyed before the factory, and the recorder, declared first, goes last.
struct LinearIndexTables : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    // A new Travex drive, or a Quen axis.
    std::unique_ptr<VexaNetworkDrive> Make(bool quen)
    {
        // Both kinds come back through the base pointer, so one test body can run over either with
        // a bool. The caller owns the drive and must keep it while it uses the table taken from
        // it.
        if (quen)
            return std::unique_ptr<VexaNetworkDrive>(factory.Make<QuenDrive>());
        return std::unique_ptr<VexaNetworkDrive>(factory.Make<TravexDrive>());
    }
};

IndexTable& TableOf(VexaNetworkDrive& drive)
{
    // The cast to a reference throws std::bad_cast when the page is of another type, so a wrong
    // page fails the test here and the callers need no null check.
    return dynamic_cast<IndexTable&>(*drive.GetPage(VexaNetworkDrive::Page::Index));
}

Texts Names(const TzObject::AttributeList& list)
{
    // Order and repeated names are kept, so a comparison with this list also checks the order of
    // the rows.
    Texts names;
    for (TzAttribute* a : list)
        names.push_back(a->GetName());
    return names;
}

// The order of these eleven texts is a contract: kNewEntry lists its values in it, and the copy
// test picks items 2 to 7 and 10 by number. The numeric fields are taken as internal text. The
// mirror of the position is not included.
Texts Entry(const IndexTable::Entry& e)
{
    return {e.mode->GetAsString(),        e.action->GetAsString(),          e.options->GetAsString(),
            e.position->GetInternalAsString(), e.dwell->GetInternalAsString(), e.velocity->GetInternalAsString(),
            e.accel->GetInternalAsString(),    e.decel->GetInternalAsString(), e.accelTime->GetInternalAsString(),
            e.decelTime->GetInternalAsString(), e.next->GetInternalAsString()};
}

// The two 200s are the ramp times that go with velocity 750 and rates of 6250. A change to one of
// those defaults must change the times here as well.
const Texts kNewEntry = {"Absolute", "Stop", "0000", "0", "0", "750", "6250", "6250", "200", "200", "0"};

TEST_F(LinearIndexTables, ANewTableListsItsOptionsAndTwelveRowsPerEntry)
{
    for (bool quen : {false, true}) {
        std::unique_ptr<VexaNetworkDrive> drive = Make(quen);
        IndexTable& table = TableOf(*drive);
        EXPECT_EQ(table.GetClass(), quen ? -995 : -792);
        EXPECT_EQ(table.GetVersion(), quen ? 260u : 276u);
        EXPECT_EQ(table.GetName()->GetValue(), "Indexing");
        ASSERT_EQ(table.EntryCount(), 128);
        const Texts names = Names(table.GetProperties());
        // One leading attribute, ten options and 128 entries of twelve rows make 1547. The check
        // has to stop the test on a mismatch, because the iterator ranges below count from both
        // ends of the list and could leave a shorter one.
        ASSERT_EQ(names.size(), 1u + 10u + 128u * 12u);
        EXPECT_EQ(Texts(names.begin() + 1, names.begin() + 11),
                  (Texts{"Auto Start Indexing", "Abort Index Deceleration",
                         "User Defined Distance Per Motor Revolution", "Enable Software Limits",
                         "Positive Software Limit", "Negative Software Limit", "Positive Deceleration Distance",
                         "Negative Deceleration Distance", "Jog Velocity Command", "Jog Accel/Decel"}));
        // The tail of the list is entry 127. Only its fifth name carries the entry number, so that
        // row proves the last block belongs to the last entry.
        EXPECT_EQ(Texts(names.end() - 12, names.end()),
                  (Texts{"Index Options", "Mode", "Action When Complete", "Position/Distance",
                         "Index #127 : Distance or Position", "Dwell", "Velocity", "Acceleration",
                         "Acceleration Time", "Deceleration", "Deceleration Time", "Next Index"}));
        EXPECT_EQ(Names(table.GetStatus()), (Texts{"In Motion", "In Dwell", "Axis Homed"}));
        // Entry 127 on its seven extended parameters.
        const IndexTable::Entry& last = table.At(127);
        std::vector<int> ids;
        for (TzAttribute* a : {last.options, last.position, last.dwell, last.velocity, last.accel, last.decel, last.next})
            ids.push_back(a->GetAttribute());
        // A parameter's number is the base of its field plus the entry's index, on top of 0x90000.
        // The options of entry 127 are 2000 + 127 = 2127, the same number that the on-line test
        // reads as "XET02127".
        EXPECT_EQ(ids, (std::vector<int>{0x90000 + 2127, 0x90000 + 4127, 0x90000 + 7127, 0x90000 + 8127,
                                         0x90000 + 10127, 0x90000 + 11127, 0x90000 + 12127}));
        // These five have no parameter of their own. Mode and action are digits of the options
        // text, as the next test shows, and the on-line test finds a change of mode sent as a
        // write of the options.
        for (TzAttribute* a : {last.mode, last.action, last.positionDisplay, last.accelTime, last.decelTime})
            EXPECT_EQ(a->GetAttribute(), -1) << a->GetName();
        EXPECT_EQ(Entry(last), kNewEntry);
        EXPECT_EQ(table.Attr("Auto Start Indexing").GetAsString(), "Off");
        EXPECT_EQ(table.Attr("Enable Software Limits").GetAsString(), "Disable");
        EXPECT_EQ(table.Find("Index Number"), nullptr);
        EXPECT_EQ(table.Find("Gain Bank Select"), nullptr);
    }
}

TEST_F(LinearIndexTables, ModeAndActionAreTheLastTwoDigitsOfTheEntrysOptions)
{
    // The last digit gives the mode, 0 Absolute and 1 Incremental. The digit before it gives the
    // action: 0 Stop, 1 Start Next Index, 2 Wait for Start. So "0021" reads as Incremental with
    // Wait for Start.
    struct Case {
        const char* options;
        const char* mode;
        const char* action;
    } cases[] = {{"0010", "Absolute", "Start Next Index"}, {"0001", "Incremental", "Stop"},
                 {"0021", "Incremental", "Wait for Start"}};
    std::unique_ptr<VexaNetworkDrive> drive = Make(true);
    IndexTable& table = TableOf(*drive);
    for (const Case& c : cases) {
        ASSERT_TRUE(table.At(9).options->SetAsString(c.options, TzValueOrigin::Given));
        EXPECT_EQ(table.At(9).mode->GetAsString(), c.mode) << c.options;
        EXPECT_EQ(table.At(9).action->GetAsString(), c.action) << c.options;
    }
    // The loop left "0021" in the entry. From "0000" the chosen action must change the third digit
    // alone and give "0010"; entry 8 shows that a neighbour's text stays as it was.
    ASSERT_TRUE(table.At(9).options->SetAsString("0000", TzValueOrigin::Given));
    ASSERT_TRUE(table.At(9).action->SetAsString("Start Next Index", TzValueOrigin::Given));
    EXPECT_EQ(table.At(9).options->GetAsString(), "0010");
    EXPECT_EQ(table.At(8).options->GetAsString(), "0000");
}

// The drive's ramp time of the entry's velocity and rates, its own entry only.
TEST_F(LinearIndexTables, AVelocityChangeRecomputesBothRampTimesOfItsEntryOnly)
{
    for (bool quen : {false, true})
        for (const auto& [motor, time] : {std::pair{"Rotary", "400"}, std::pair{"Linear", "240"}}) {
            // A new drive for each pairing keeps the values of the last round out of this one.
            std::unique_ptr<VexaNetworkDrive> drive = Make(quen);
            ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
            IndexTable& table = TableOf(*drive);
            // The neighbours are recorded after the motor type is set, so whatever that setting
            // changes in them is not taken for an effect of the velocity write.
            const Texts before2 = Entry(table.At(2));
            const Texts before4 = Entry(table.At(4));
            ASSERT_TRUE(table.At(3).velocity->SetInternalAsString("1500"));
            // At rate 6250 the linear time is 1500 / 6250 * 1000 = 240. The rotary time is 400,
            // twice the 200 of a new entry because the velocity has doubled from 750. Both rates
            // are still equal, so both times agree.
            EXPECT_EQ(table.At(3).accelTime->GetInternalAsString(), time) << motor << quen;
            EXPECT_EQ(table.At(3).decelTime->GetInternalAsString(), time) << motor << quen;
            EXPECT_EQ(Entry(table.At(2)), before2);
            EXPECT_EQ(Entry(table.At(4)), before4);
            // A new acceleration recomputes its own time.
            ASSERT_TRUE(table.At(3).accel->SetInternalAsString("12500"));
            // Only the acceleration was doubled, so the deceleration time must keep its value
            // while the acceleration time moves away from it.
            EXPECT_EQ(table.At(3).decelTime->GetInternalAsString(), time);
            EXPECT_NE(table.At(3).accelTime->GetInternalAsString(), time);
        }
}

// A user distance per motor revolution takes the units off every position, its mirror and
// the tuning page's "Follower Position"; 0 gives them back.
TEST_F(LinearIndexTables, AUserDistanceDropsThePositionUnitsAndZeroRestoresThem)
{
    for (bool quen : {false, true}) {
        std::unique_ptr<VexaNetworkDrive> drive = Make(quen);
        IndexTable& table = TableOf(*drive);
        TzUnits* units = drive->GetUnitObjects().UnitsOf("PositionUnits");
        // The units are compared as objects. With a null here, the counts for dropped and for
        // restored units would look for the same thing and prove nothing.
        ASSERT_NE(units, nullptr);
        TzAttribute* follower = table.FollowerPosition();
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(table.At(0).position->GetUnitsObject(), units);
        // Counts the positions and their mirrors that hold exactly this units object. Each
        // comparison adds 0 or 1, so 128 entries give 256 when all agree, and a single one left
        // behind gives 255.
        const auto count = [&](TzUnits* of) {
            int n = 0;
            for (int i = 0; i < table.EntryCount(); ++i)
                n += (table.At(i).position->GetUnitsObject() == of) + (table.At(i).positionDisplay->GetUnitsObject() == of);
            return n;
        };
        TzAttribute& user = table.Attr("User Defined Distance Per Motor Revolution");
        ASSERT_TRUE(user.SetInternalAsString("1000"));
        EXPECT_EQ(count(nullptr), 256) << quen;
        EXPECT_EQ(follower->GetUnitsObject(), nullptr) << quen;
        EXPECT_EQ(table.At(5).position->GetUnits(), "");
        // Zero means no user distance. The very same units object must come back, on the follower
        // position too, not merely one with an equal name.
        ASSERT_TRUE(user.SetInternalAsString("0"));
        EXPECT_EQ(count(units), 256) << quen;
        EXPECT_EQ(follower->GetUnitsObject(), units) << quen;
    }
}

// From its own drive's class: a new table in drive units, on a linear motor too. From a
// Brenn drive: its index page, its software limits and entries 0 to 63; the rest reset.
// From anything else: nothing.
TEST_F(LinearIndexTables, CopiesTakeTheOwnDriveClassABrennDriveAndNothingElse)
{
    for (bool quen : {false, true})
        for (const char* motor : {"Rotary", "Linear"}) {
            std::unique_ptr<VexaNetworkDrive> drive = Make(quen);
            ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString(motor, TzValueOrigin::Given));
            IndexTable& table = TableOf(*drive);
            // A fatal assertion inside a helper ends only the helper. This wrapper ends the test
            // as well, so the copy is not judged on a table that was only partly changed.
            ASSERT_NO_FATAL_FAILURE(MoveFromNewValues(table));
            ASSERT_TRUE(table.Attr("Abort Index Deceleration").SetInternalAsString("100"));
            // The source keeps the motor type it was made with, while the target is set to rotary
            // or linear. The expected numbers are the same for both, so the copied values are not
            // converted for the motor.
            std::unique_ptr<VexaNetworkDrive> own = Make(quen);
            table.Copy(own.get(), true);
            for (int i : {0, 127}) {
                // Mode, action and the ramp times are left out of this comparison. The times
                // depend on the motor type, so one list could not serve both rounds.
                const Texts e = Entry(table.At(i));
                // Options, position, dwell, velocity, acceleration, deceleration, next.
                EXPECT_EQ((Texts{e[2], e[3], e[4], e[5], e[6], e[7], e[10]}),
                          (Texts{"0000", "0", "0", "750", "6250", "6250", "0"}))
                    << motor << quen << i;
            }
            EXPECT_EQ(table.Attr("Jog Velocity Command").GetInternalAsString(), "50") << motor;
            EXPECT_EQ(table.Attr("Jog Accel/Decel").GetInternalAsString(), "6250") << motor;
            EXPECT_EQ(table.Attr("Abort Index Deceleration").GetInternalAsString(), "6250") << motor;
            EXPECT_EQ(table.Attr("Positive Software Limit").GetInternalAsString(), "2147483647") << motor;
            EXPECT_EQ(boxes.Texts(), Texts{}) << motor;
        }

    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    TzObject* mode = brenn->GetChild(IndexTable::kBrennModeClassId);
    ASSERT_NE(mode, nullptr);
    // Unlike the cast in TableOf, this one yields null for a wrong type, which the assertion below
    // turns into a stop before the pointer is used.
    auto* theirs = dynamic_cast<IndexTable*>(mode->GetChild(IndexTable::kBrennIndexClassId));
    ASSERT_NE(theirs, nullptr);
    // Entries 0 and 63 are the two ends of the range that is taken from a Brenn drive.
    for (int i : {0, 63}) {
        ASSERT_TRUE(theirs->At(i).velocity->SetInternalAsString("1200"));
        ASSERT_TRUE(theirs->At(i).options->SetAsString("0011", TzValueOrigin::Given));
        ASSERT_TRUE(theirs->At(i).next->SetInternalAsString("7"));
    }
    // The software limits are set on the Brenn drive itself, not on its index table, so the copy
    // has to gather from both places. Its "On" arrives in this table as "Enable".
    ASSERT_TRUE(brenn->Attr("Enable Software Limits").SetAsString("On", TzValueOrigin::Given));
    ASSERT_TRUE(brenn->Attr("Positive Software Limit").SetInternalAsString("123456"));
    std::unique_ptr<VexaNetworkDrive> drive = Make(false);
    IndexTable& table = TableOf(*drive);
    // Entries 64 and 127 lie beyond the Brenn range. They are changed first because a copy that
    // merely left them alone would otherwise pass for one that resets them.
    ASSERT_TRUE(table.At(64).velocity->SetInternalAsString("100"));
    ASSERT_TRUE(table.At(127).dwell->SetInternalAsString("9"));
    table.Copy(brenn.get(), true);
    for (int i : {0, 63}) {
        EXPECT_EQ(table.At(i).velocity->GetInternalAsString(), "1200") << i;
        EXPECT_EQ(table.At(i).options->GetAsString(), "0011") << i;
        EXPECT_EQ(table.At(i).mode->GetAsString(), "Incremental") << i;
        EXPECT_EQ(table.At(i).next->GetInternalAsString(), "7") << i;
    }
    EXPECT_EQ(Entry(table.At(64)), kNewEntry);
    EXPECT_EQ(Entry(table.At(127)), kNewEntry);
    EXPECT_EQ(table.Attr("Enable Software Limits").GetAsString(), "Enable");
    EXPECT_EQ(table.Attr("Positive Software Limit").GetInternalAsString(), "123456");

    // Another class: a VexaN or Ostrel drive, the other family's drive, a Brenn table.
    ASSERT_TRUE(table.At(5).dwell->SetInternalAsString("25"));
    std::unique_ptr<VexaNetworkDrive> quen = Make(true);
    std::unique_ptr<OstrelDrive> ostrel(factory.Make<OstrelDrive>());
    std::unique_ptr<VexaNDrive> vexaN(factory.Make<VexaNDrive>());
    // The casts give the list a single element type. The last two sources are tables, not drives:
    // even the table of the Brenn drive accepted above is refused when it is passed directly.
    for (TzObject* other : {static_cast<TzObject*>(quen.get()), static_cast<TzObject*>(ostrel.get()),
                            static_cast<TzObject*>(vexaN.get()), static_cast<TzObject*>(theirs),
                            static_cast<TzObject*>(&TableOf(*quen))})
        table.Copy(other, true);
    // The 25 and the 1200 from the Brenn copy both survive, so a refused source neither copies nor
    // resets. A reset would have left 0 and 750.
    EXPECT_EQ(table.At(5).dwell->GetInternalAsString(), "25");
    EXPECT_EQ(table.At(0).velocity->GetInternalAsString(), "1200");
}

using TravexOnLine = NetworkOnLine<TravexDrive, TravexStorage, TravexDevice>;

// On line each stored parameter is read with its own "XET"; a choice writes its entry's
// options text with its own digit changed; a refused acceleration writes nothing.
TEST(LinearIndexOnLine, EachParameterIsReadAndWrittenOnItsOwn)
{
    TravexOnLine on{TravexComm::Instance(), "306", 276};
    IndexTable& table = TableOf(*on.drive);
    on.link.drive.AnswerEveryRead("0");
    // The options need four digits, so the general answer "0" is replaced for each entry. The
    // index is padded to three digits: 7 gives "XET02007", 42 gives "XET02042".
    for (int i = 0; i < 128; ++i)
        on.link.drive.SetValue("XET02" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i), "0000");
    on.link.drive.SetValue("XET02000", "0010");
    on.link.drive.SetValue("XET02001", "0001");
    on.link.drive.SetValue("XET02003", "0000");
    table.Refresh();
    const Texts commands = on.link.Commands();
    // As a set, the reads are compared without regard to order or repetition. Equality still fails
    // on a missing parameter and on one too many.
    const std::set<std::string> reads(commands.begin(), commands.end());
    std::set<std::string> expected = {"MDM30"};
    for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        expected.insert("XET0000" + std::to_string(number));
    for (int base : {2000, 4000, 7000, 8000, 10000, 11000, 12000})
        for (int i = 0; i < 128; ++i) {
            // The number is padded to five digits: 2000 becomes "XET02000", while 10127 needs no
            // zero.
            const std::string digits = std::to_string(base + i);
            expected.insert("XET" + std::string(5 - digits.size(), '0') + digits);
        }
    EXPECT_EQ(reads, expected);
    for (const char* command : {"XET02127", "XET04127", "XET07127", "XET08127", "XET10127", "XET11127", "XET12127"})
        EXPECT_EQ(reads.count(command), 1u) << command;
    EXPECT_EQ(table.At(0).action->GetAsString(), "Start Next Index");
    EXPECT_EQ(table.At(1).mode->GetAsString(), "Incremental");
    EXPECT_EQ(table.At(1).action->GetAsString(), "Stop");
    EXPECT_EQ(on.boxes.Texts(), Texts{});

    // Drops the commands of the refresh, so the exact comparison below sees only what the choice
    // sends.
    on.link.Clear();
    ASSERT_TRUE(table.At(3).mode->SetAsString("Incremental", TzValueOrigin::Given));
    // The command is the options parameter of entry 3, 02003, followed by the whole new text 0001.
    // Only the last digit differs from the "0000" that was read.
    EXPECT_EQ(on.link.Commands(), Texts{"XHP020030001"});
    const std::vector<std::string> frames = on.link.sim.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames[0].find("01#XHP020030001:4"), std::string::npos) << frames[0];

    // An acceleration of 0 is refused by its range (the smallest shown 0.01), as the grid
    // asks before it writes.
    on.link.Clear();
    // Validate only judges the text and reports a refusal; neither call sends a command. The
    // single message belongs to "0", since "0.01" is accepted silently.
    EXPECT_FALSE(table.At(3).accel->Validate("0"));
    EXPECT_TRUE(table.At(3).accel->Validate("0.01"));
    EXPECT_EQ(on.link.Commands(), Texts{});
    ASSERT_EQ(on.boxes.Texts().size(), 1u) << ::testing::PrintToString(on.boxes.Texts());
    EXPECT_EQ(on.boxes.Texts()[0].rfind("Acceleration: Value cannot be less than", 0), 0u) << on.boxes.Texts()[0];
}

// Writing "Auto Start Indexing" or the user distance asks once, at the next idle moment,
// whether to reset the drive; the other options do not.
TEST(LinearIndexOnLine, TheOptionsThatNeedAResetAskForOneAtTheNextIdle)
{
    TravexOnLine on{TravexComm::Instance(), "306", 276};
    on.link.drive.AnswerEveryRead("0");
    const ResetCase cases[] = {
        {"Auto Start Indexing", "On", true},
        {"User Defined Distance Per Motor Revolution", "100", true},
        {"Positive Deceleration Distance", "10", false},
        {"Jog Velocity Command", "70", false},
    };
    // The expected 2 matches the two rows marked true; a question raised by either of the others
    // would make it more.
    EXPECT_EQ(ResetQuestionsAfterWrites(TableOf(*on.drive), *on.drive, on.boxes, cases), 2)
        << ::testing::PrintToString(on.boxes.Texts());
}

}  // namespace
}  // namespace linear_index_test
