// The motor page of a Travex drive on a simulated drive: a written model looks its record up
// only when it is a custom model written again, and a database that cannot be read is one
// short box; the record's values (speed cut, counts, encoder lists, cycle length); the BiSS
// warning without a stored angle to clear; copies from Travex, VexaA and Brenn drives; a new
// page stored and read back; the Motor and Encoders nodes.

#include "comm/TravexComm.h"
#include "drives/models/BrennDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/models/VexaADrive.h"
#include "drives/motor/FeedbackMenus.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "platform/MessageBox.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/OffLineFile.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace travex_motor_page_test {
namespace {

using namespace tztest;

using TravexOnLine = NetworkOnLine<TravexDrive, TravexStorage, TravexDevice>;

// Compared as a whole with the recorded boxes, so any change of the drive's wording has to be made
// here too.
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// Takes a connected drive as well as one made by the factory or read from a file. A VexaA drive is
// tried first; any other must be a VexaNetworkDrive with a TzMotorPage, or the reference casts
// throw std::bad_cast.
TzMotorPage& MotorOf(TzObject& drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(&drive))
        return dynamic_cast<TzMotorPage&>(*analog->GetMotor());
    return dynamic_cast<TzMotorPage&>(*dynamic_cast<VexaNetworkDrive&>(drive).GetMotor());
}

// True only for the whole command with its value: "CHP902640" is not found by asking for "CHP902".
bool Sent(const SimDriveLink& link, const std::string& frame)
{
    const std::vector<std::string> commands = link.Commands();
    return std::find(commands.begin(), commands.end(), frame) != commands.end();
}

// The complement of Sent(), used mostly to show that a command did not go out with any value.
// rfind with position 0 tests only the start of the text.
bool SentPrefix(const SimDriveLink& link, const std::string& prefix)
{
    const std::vector<std::string> commands = link.Commands();
    return std::any_of(commands.begin(), commands.end(),
                       [&](const std::string& command) { return command.rfind(prefix, 0) == 0; });
}

// The option value of a choice's selection.
std::int32_t SelectedValue(TzAttribute& attribute)
{
    // The cast is unchecked, so the caller must pass a selection. Index and option value are
    // different things: in the custom encoder list, index 4 has the value 5.
    auto& choice = static_cast<TzIndexSelection&>(attribute);
    return dynamic_cast<TzLongOptions&>(*choice.GetOptions()).GetData(choice.GetValue());
}

class TravexMotorPage : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class must run first, because the records below go into the database it
        // provides.
        MotorDatabaseTest::SetUp();
        AddMotor(Db(), {.id = 1, .model = "X-100BA"});
        // The values are chosen to tell cases apart: 2999.9 shows whether the speed is cut or
        // rounded, and encoder 6 is missing from one of the two encoder lists.
        AddMotor(Db(), {.id = 2, .model = "R-2999BA", .encoder = 6, .maximumSpeed = 2999.9, .lines = 2500});
        AddMotor(Db(), {.id = 3, .model = "B-700BA", .encoder = 7});
        // The two linear motors differ in the encoder, 7 here and 1 in the next record; the BiSS
        // warning depends on it.
        AddMotor(Db(), {.id = 4, .model = "L-200BB", .type = 1, .encoder = 7});
        AddMotor(Db(), {.id = 5, .model = "L-300BB", .type = 1, .encoder = 1});
        // A built-in model that is also a database record: a lookup of it would send 7 Ohms.
        AddMotor(Db(), {.id = 6, .model = motor_page::kStandardCodeModel, .resistance = 7.0});
    }
};

TEST_F(TravexMotorPage, AModelWrittenAgainLooksUpOnlyWhenItIsACustomOne)
{
    struct Case {
        const char* model;
        bool custom;         // not a row of the built-in table
        bool dropMotorTable; // the Motor recordset cannot be opened from now on
    } cases[] = {
        {"X-100BA", true, false},
        {motor_page::kStandardCodeModel, false, false},
        // No database access for the built-in row: no box even without a Motor table.
        {motor_page::kStandardCodeModel, false, true},
        {"X-100BA", true, true},
    };
    // The table can be dropped only once, and it stays away for the rest of the loop. Cases that
    // need it must therefore stand before those that drop it.
    bool dropped = false;
    for (const Case& c : cases) {
        if (c.dropMotorTable && !dropped) {
            // SQLite deletes the rows of a table before it drops it, which can fail while other
            // tables refer to them and foreign keys are enforced.
            Db().Prepare("PRAGMA foreign_keys = OFF").Execute();
            Db().Prepare("DROP TABLE Motor").Execute();
            dropped = true;
        }
        TravexOnLine on{TravexComm::Instance(), "306", 276};
        TzMotorPage& motor = MotorOf(*on.drive);
        // The drive holds the model already: writing it again changes no value.
        on.link.drive.SetValue("SET950", c.model);
        // Brings the drive's model into the page by reading, so the write below is a rewrite. The
        // next two checks prove the start: the model is there, and reading it has raised no reset
        // question.
        motor.Refresh();
        ASSERT_TRUE(motor.GetModelAttribute().GetAsString().starts_with(c.model)) << c.model;
        ASSERT_FALSE(on.drive->IsResetPromptPending());
        // Removes the traffic of the refresh, so that the frames and boxes checked below come from
        // the write alone.
        on.link.Clear();
        on.boxes.Clear();
        ASSERT_TRUE(motor.GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given)) << c.model;
        // True for the first case only: the built-in rows need no lookup, and the last case tries
        // one but finds no table.
        const bool looksUp = c.custom && !c.dropMotorTable;
        // The resistance goes out in 1/256 Ohm: 7.0 * 256 = 1792 for the built-in model's record,
        // and 640 is 2.5 Ohms.
        EXPECT_EQ(Sent(on.link, "CHP902640"), looksUp) << c.model << ::testing::PrintToString(on.link.Commands());
        EXPECT_FALSE(SentPrefix(on.link, "CHP9021792")) << c.model << ": the built-in row is never looked up";
        // The rewrite of a found record takes the table's first motor code.
        EXPECT_EQ(Sent(on.link, "CHP001589824"), looksUp) << c.model;
        // The reset question follows from the write itself, so it is expected even where the
        // lookup fails.
        EXPECT_TRUE(on.drive->IsResetPromptPending()) << c.model;
        const std::vector<std::string> texts = on.boxes.Texts();
        if (c.dropMotorTable && c.custom) {
            // The test must stop here if there is no box, because front() on an empty vector is
            // undefined.
            ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
            EXPECT_FALSE(texts.front().empty());
            EXPECT_LE(texts.front().size(), 200u);
            EXPECT_EQ(texts.front().find(platform::MotorDatabaseSettings::Password()), std::string::npos);
        } else {
            EXPECT_TRUE(texts.empty()) << c.model << ::testing::PrintToString(texts);
        }
    }
}

TEST_F(TravexMotorPage, ARecordGivesItsValuesInTheTravexUnitsAndLists)
{
    struct Case {
        const char* model;
        std::vector<std::pair<const char*, const char*>> shown;
        // Each page has two encoder rows with separate lists. A record's encoder is set in a list
        // only if that list has it, so the two expected values can differ.
        std::int32_t customEncoder;
        std::int32_t standardEncoder;
        // Frames that must be among those sent, in any order; others may be sent as well.
        std::vector<const char*> frames;
    } cases[] = {
        // The speed is cut, not rounded; the counts row shows four counts a line. Encoder 6
        // is only in the standard list: the custom one keeps "SA35" (value 4).
        {"R-2999BA",
         {{"Maximum rotary speed - RPM", "2999"},
          {"Encoder-lines/Revolution", "2500"},
          {"Motor Side Encoder Resolution", "10000"},
          {"Inertia Ratio", "1.00"}},
         4,
         6,
         {"CHP9132999", "CHP9122500"}},
        {"B-700BA", {}, 7, 7, {"CHP9077"}},
        {"L-200BB",
         {{"Electrical cycle length", "60.0"}, {"Motor Type", "Linear"}},
         7,
         7,
         {"CHP916600"}},
    };
    for (const Case& c : cases) {
        TravexOnLine on{TravexComm::Instance(), "306", 276};
        TzMotorPage& motor = MotorOf(*on.drive);
        // The model is new to this drive, so the write looks the record up and fills the other
        // rows from it.
        ASSERT_TRUE(motor.GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given)) << c.model;
        // The record's 2500 lines become 2500 * 4 = 10000 counts. An empty list, as for "B-700BA",
        // checks no row.
        for (const auto& [name, text] : c.shown)
            EXPECT_EQ(motor.Attr(name).GetAsString(), text) << c.model << " " << name;
        EXPECT_EQ(SelectedValue(motor.CustomEncoderType()), c.customEncoder) << c.model;
        EXPECT_EQ(SelectedValue(motor.StandardEncoderType()), c.standardEncoder) << c.model;
        if (c.standardEncoder == 6) {
            EXPECT_EQ(motor.StandardEncoderType().GetAsString(), "Hall Sensor-less");
        }
        // The scale differs by command: CHP913 takes the speed in whole RPM, CHP916 the cycle
        // length in tenths, so 60.0 goes out as 600.
        for (const char* frame : c.frames)
            EXPECT_TRUE(Sent(on.link, frame)) << c.model << " " << frame << ::testing::PrintToString(on.link.Commands());
        // A custom motor now: its list is the one shown.
        EXPECT_FALSE(motor.CustomEncoderType().IsHidden()) << c.model;
        // The two rows exclude each other, so the user sees one encoder choice even when their
        // values differ.
        EXPECT_TRUE(motor.StandardEncoderType().IsHidden()) << c.model;
    }
}

TEST_F(TravexMotorPage, ALinearBissMotorWarnsOnceWithNoAngleToClear)
{
    struct Case {
        const char* model;
        bool warns;
    } cases[] = {{"L-200BB", true}, {"L-300BB", false}};
    for (const Case& c : cases) {
        TravexOnLine on{TravexComm::Instance(), "306", 276};
        TzMotorPage& motor = MotorOf(*on.drive);
        ASSERT_TRUE(motor.GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given)) << c.model;
        // Pending for both motors, also for the one that never warns: the flag only says that the
        // question is open, and the idle pass then looks at the encoder.
        EXPECT_TRUE(motor.IsBissWarningPending()) << c.model;
        // Answers are queued in the order of the boxes: OK for the warning, then No for the reset.
        // A motor that does not warn must not get the extra OK, or the reset question would take
        // it.
        if (c.warns)
            on.boxes.Answer(platform::MsgAnswer::kOk);
        on.boxes.Answer(platform::MsgAnswer::kNo);
        // The boxes come from idle passes and not from the write. The second pass gives a box that
        // was put off its turn, and it would also expose one that is shown twice.
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        std::vector<std::string> expected{kResetQuestion};
        // The warning has to come before the reset question.
        if (c.warns)
            expected.insert(expected.begin(), motor_page::kBissWarning);
        EXPECT_EQ(on.boxes.Texts(), expected) << c.model;
        EXPECT_FALSE(motor.IsBissWarningPending()) << c.model;
        // The Travex drive keeps no commutation angle flag.
        EXPECT_FALSE(SentPrefix(on.link, "CHP611")) << c.model << ::testing::PrintToString(on.link.Commands());
        EXPECT_FALSE(SentPrefix(on.link, "SET611")) << c.model;

        on.boxes.Clear();
        on.boxes.Answer(platform::MsgAnswer::kNo);
        // A new reset question later on must come alone; the warning was settled with the first
        // one and does not return.
        on.drive->ScheduleResetPrompt();
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
        EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{kResetQuestion}) << c.model;
    }
}

TEST_F(TravexMotorPage, CopiesComeFromTravexVexaAAndBrennDrives)
{
    VexaAFactoryScope factory;
    struct Case {
        int source;
        // Copy() accepts the motor page itself or the drive that holds it; both ways are tried.
        bool fromPage; // the page is the source, else its drive
        bool copies;
        // The source is set to the thermal method and the target to the other one beforehand, so
        // this text tells whether the copy took place.
        const char* overload; // the target's method afterwards
    } cases[] = {
        {TravexDrive::kClassId, true, true, "Thermal Model Method"},
        {VexaADrive::kClassId, false, true, "Thermal Model Method"},
        // A Brenn drive has no overload method: the first one.
        {BrennDrive::kClassId, false, true, "Thermal Model Method"},
        {OstrelDrive::kClassId, true, false, "I Squared T Method"},
        {OstrelDrive::kClassId, false, false, "I Squared T Method"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> from(factory.factory.CreateObject(c.source));
        ASSERT_NE(from, nullptr) << c.source;
        // The page is asked for only after Init() has run on the new drive.
        from->Init();
        TzObject* source = nullptr;
        // The three kinds of drive give access to their motor page through unrelated classes. A
        // source of any other kind ends in std::bad_cast.
        if (auto* analog = dynamic_cast<VexaADrive*>(from.get()))
            source = analog->GetMotor();
        else if (auto* brenn = dynamic_cast<BrennDrive*>(from.get()))
            source = brenn->GetMotor();
        else
            source = dynamic_cast<VexaNetworkDrive&>(*from).GetMotor();
        ASSERT_NE(source, nullptr) << c.source;
        TzAttribute* model = nullptr;
        for (TzAttribute* attribute : source->GetProperties())
            if (attribute->GetAttribute() == 950)
                model = attribute;
        ASSERT_NE(model, nullptr) << c.source;
        // No record has this name, so the values seen in the target can come only from the copy
        // and not from a lookup.
        ASSERT_TRUE(model->SetAsString("NOT IN THE DATABASE", TzValueOrigin::Given)) << c.source;
        // A page of another class has neither of the rows set here, so it is left as it is.
        if (auto* page = dynamic_cast<TzMotorPage*>(source)) {
            ASSERT_TRUE(page->Attr("Motor Overload Method Selection").SetAsString("Thermal Model Method", TzValueOrigin::Given));
            // The second of the two "SA35" encoders (value 5), which its text cannot tell.
            if (c.source == TravexDrive::kClassId) {
                // SetValue takes the index: index 4 holds the value 5.
                ASSERT_TRUE(static_cast<TzIndexSelection&>(page->CustomEncoderType()).SetValue(4, TzValueOrigin::Given));
            }
        }

        TravexOnLine on{TravexComm::Instance(), "306", 276};
        TzMotorPage& target = MotorOf(*on.drive);
        ASSERT_TRUE(target.Attr("Motor Overload Method Selection").SetAsString("I Squared T Method", TzValueOrigin::Given));
        const std::string before = target.GetModelAttribute().GetAsString();
        // The overload write above has sent frames of its own; from here on only those of the copy
        // count.
        on.link.Clear();
        target.Copy(c.fromPage ? source : from.get(), false);
        EXPECT_EQ(target.Attr("Motor Overload Method Selection").GetAsString(), c.overload) << c.source;
        EXPECT_EQ(target.GetModelAttribute().GetAsString().starts_with("NOT IN THE DATABASE"), c.copies)
            << c.source << " " << target.GetModelAttribute().GetAsString();
        // A source that is not accepted must leave the model as it was, not blank it.
        if (!c.copies) {
            EXPECT_EQ(target.GetModelAttribute().GetAsString(), before) << c.source;
        }
        // A written model asks for the reset although the copy holds the lookup back.
        EXPECT_EQ(on.drive->IsResetPromptPending(), c.copies) << c.source;
        if (c.source == TravexDrive::kClassId) {
            // The value must be 5. A copy by text would find the first "SA35" in the list and end
            // at 4.
            EXPECT_EQ(SelectedValue(target.CustomEncoderType()), 5);
            EXPECT_TRUE(Sent(on.link, "CHP9075")) << ::testing::PrintToString(on.link.Commands());
        }
    }
}

TEST_F(TravexMotorPage, ANewPageStoredAndReadBackKeepsItsLinesAndCounts)
{
    VexaAFactoryScope factory;
    OffLineFile tdb;
    TzObject* made = factory.factory.CreateObject(TravexDrive::kClassId);
    ASSERT_NE(made, nullptr);
    made->Init();
    tdb.Add(made);
    // From here on the test works with the objects read back from the file, not with the one it
    // made.
    TzKestFolder& root = tdb.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    TzMotorPage& stored = MotorOf(*root.GetChildren().front());
    stored.Refresh();
    // The two rows must agree after reading: 32768 lines * 4 = 131072 counts.
    EXPECT_EQ(stored.Attr("Encoder-lines/Revolution").GetAsString(), "32768");
    EXPECT_EQ(stored.Attr("Motor Side Encoder Resolution").GetAsString(), "131072");
    EXPECT_TRUE(stored.GetModelAttribute().GetAsString().starts_with("Default Motor"));
    EXPECT_EQ(SelectedValue(stored.CustomEncoderType()), 4);
    // The idle controller is one object for the whole process. Destroying it keeps whatever this
    // test has left there from running in the next one.
    TzIdleController::DestroyInstance();
}

TEST(TravexMotorRows, ThePageHasTheTravexNamesUnitsAndLists)
{
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(TravexDrive::kClassId));
    drive->Init();
    TzMotorPage& motor = MotorOf(*drive);
    // Find() gives null for a row the page does not have, whereas Attr() below is used for rows
    // that must exist.
    EXPECT_EQ(motor.Find("PWM Switching Frequency"), nullptr);
    EXPECT_EQ(motor.Find("Startup Type"), nullptr);
    EXPECT_EQ(motor.Attr("Startup communication").GetAsString(), "Serial");
    // The default text is a blank although the row starts as "Serial", so the two must not be
    // taken for one another.
    EXPECT_EQ(motor.Attr("Startup communication").GetDefaultValue(), " ");
    EXPECT_EQ(motor.Attr("Motor Side Encoder Resolution").GetDefaultValue(), "131072");
    for (const char* current : {"Motor Intermittent Current", "Motor Continuous Current"})
        EXPECT_EQ(motor.Attr(current).GetUnits(), "Amps") << current;
    EXPECT_EQ(motor.Attr("Motor Overload Method Selection").GetAsString(), "Thermal Model Method");
    // Lists the options as pairs of value and text in list order. Entries with kInvalidValue are
    // left out, so a position in the result need not be the index in the selection.
    const auto values = [](TzAttribute& attribute) {
        auto& options = dynamic_cast<TzLongOptions&>(*static_cast<TzIndexSelection&>(attribute).GetOptions());
        std::vector<std::pair<std::int32_t, std::string>> list;
        for (int i = 0; i < options.GetCount(); ++i)
            if (options.GetData(i) != TzLongOptions::kInvalidValue)
                list.emplace_back(options.GetData(i), options.GetAsString(i));
        return list;
    };
    using List = std::vector<std::pair<std::int32_t, std::string>>;
    // The value 6 is missing, which is why a motor with that encoder leaves this row unchanged.
    // The values 4 and 5 have the same text, so only the value tells them apart.
    EXPECT_EQ(values(motor.CustomEncoderType()),
              (List{{1, "Incremental"}, {2, "Sine/Cosine"}, {3, "SRS/SRM"}, {4, "SA35"}, {5, "SA35"}, {7, "BiSS"}}));
    EXPECT_EQ(values(motor.StandardEncoderType()).size(), 8u);
    EXPECT_EQ(SelectedValue(motor.StandardEncoderType()), 4);
}

TEST(TravexFeedbackNodes, MotorAndEncodersShowTheirRowsMenusAndHelp)
{
    VexaAFactoryScope factory;
    // The menus must be in the table before TzMenuTable::Build() is called further down.
    RegisterFeedbackMenus();
    std::unique_ptr<TzObject> made(factory.factory.CreateObject(TravexDrive::kClassId));
    made->Init();
    auto& drive = dynamic_cast<VexaNetworkDrive&>(*made);
    using Names = std::vector<std::string>;
    // One row for each node with everything it shows. The names are compared as whole lists, so an
    // added, missing or moved row fails the test.
    struct Case {
        TzObject* page;
        const char* group; // the main property group's name, also the status group's
        Names rows;
        Names touchProbe; // the "Touch Probe" sub-group's rows (none: no such group)
        Names statusGroups;
        Names commandRows;
        unsigned help;
        unsigned propsHelp;
        unsigned subMenu;
        const char* title;
        // The number of entries matters as well: a single one marks the Motor node in the check of
        // command 32850 below.
        std::vector<unsigned> greyed; // drive commands greyed and unchecked on the node
    } cases[] = {
        {drive.GetMotor(),
         "Motor",
         {"Motor Model", "Inertia Ratio", "Motor Overload Method Selection"},
         {},
         {"General", "Electrical", "Ratings", "Feedback", "Thermal"},
         {"Refresh Data", "Save Parameters"},
         2034,
         2072,
         6,
         "%s - Motor",
         {TzCommandId::kEnableDrive}},
        {drive.GetPage(VexaNetworkDrive::Page::Encoder),
         "Encoders",
         {"Encoder Output Forward Direction"},
         {"Enable Touch Probe", "Touch Probe Mode", "Touch Probe Source", "Touch Probe Edge"},
         {},
         {"Absolute Encoder Reset", "Save Parameters"},
         2037,
         2075,
         9,
         "%s - Encoders",
         {TzCommandId::kEnableDrive, 32850}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.page, nullptr) << c.title;
        // The expected rows are the same at all three versions, so nothing on these nodes may
        // depend on the firmware.
        for (std::uint32_t firmware : {1u, 276u, 600u}) {
            drive.SetVersion(firmware);
            // The node is made anew after each SetVersion(), so it is built under the version
            // being tested.
            std::unique_ptr<TzNodeMgr> node(feedback_node::MakeNode(c.page, nullptr, nullptr));
            ASSERT_NE(node, nullptr) << c.title;
            node->SetupNode();
            ASSERT_NE(node->GetProperties(), nullptr) << c.title;
            EXPECT_EQ(node->GetProperties()->GetName(), c.group) << c.title;
            EXPECT_EQ(RowNames(node->GetProperties()), c.rows) << c.title << " " << firmware;
            EXPECT_EQ(GroupNames(*node->GetProperties()), c.touchProbe.empty() ? Names{} : Names{"Touch Probe"})
                << c.title << " " << firmware;
            // Asked for on the Motor node too, where the group does not exist and the rows must
            // come out empty.
            EXPECT_EQ(RowNames(SubGroup(*node->GetProperties(), "Touch Probe")), c.touchProbe) << c.title;
            ASSERT_NE(node->GetStatuses(), nullptr) << c.title;
            EXPECT_EQ(node->GetStatuses()->GetName(), c.group) << c.title;
            EXPECT_EQ(GroupNames(*node->GetStatuses()), c.statusGroups) << c.title;
            EXPECT_EQ(RowTexts(*node), c.commandRows) << c.title;
            EXPECT_EQ(node->GetHelpTopic(), c.help);
            EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
            EXPECT_EQ(node->GetMenuID(), 61674u);
            EXPECT_EQ(node->GetMenuSubIndex(), c.subMenu);
            EXPECT_EQ(node->GetTitleFormat(), c.title);
            for (unsigned command : c.greyed) {
                TzCmdUI state;
                // Set beforehand, so that the check below proves that the node clears the mark and
                // does not merely leave it alone.
                state.checked = true;
                // True means that the node has dealt with the command, greyed as it is, and that
                // it goes no further.
                EXPECT_TRUE(node->OnCmdMsg(command, &state)) << c.title;
                EXPECT_FALSE(state.enabled) << c.title << " " << command;
                EXPECT_FALSE(state.checked) << c.title << " " << command;
            }
            // The Motor node leaves "Disable All" to the drive.
            if (c.greyed.size() == 1) {
                TzCmdUI state;
                // False passes the command on, and the state must be untouched so that the next
                // target can decide.
                EXPECT_FALSE(node->OnCmdMsg(32850, &state)) << c.title;
                EXPECT_TRUE(state.enabled) << c.title;
            }
        }
        std::unique_ptr<QMenu> menu(TzMenuTable::Build(61674));
        ASSERT_NE(menu, nullptr);
        // The position must exist before at() is called, since at() does not tolerate an index
        // outside the list.
        ASSERT_GT(menu->actions().size(), static_cast<int>(c.subMenu));
        EXPECT_EQ(menu->actions().at(static_cast<int>(c.subMenu))->text().toStdString(),
                  c.subMenu == 6 ? "Motor" : "Encoders");
    }
    // The encoder page's only properties are the two counts; no row shows them.
    Names properties;
    for (TzAttribute* attribute : drive.GetPage(VexaNetworkDrive::Page::Encoder)->GetProperties())
        properties.push_back(attribute->GetName());
    // Compared in order and in full, with the general "Name" property in first place.
    EXPECT_EQ(properties, (Names{"Name", "Encoder Output Ratio, Output Counts", "Encoder Output Ratio, Motor Counts"}));
}

}  // namespace
}  // namespace travex_motor_page_test
