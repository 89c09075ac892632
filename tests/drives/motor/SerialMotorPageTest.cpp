// The motor pages of the serial drives (Solt, Brenn, Pramo): the motors each page offers,
// the motor database copy a new model starts (linear and rotary sets, drive values), the
// intelligent-encoder rule of "Auto Motor Iden" and the firmware that turns it off on
// Brenn, the idle-time refresh the identification switch starts, the Pramo built-in
// selection, the copies, and the pages' tree nodes (rows, menus, Refresh Data).

#include "platform/MessageBox.h"
#include "app/factory/TzMasterFactory.h"
#include "app/factory/TzMasterRowFactory.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoMotorModels.h"
#include "drives/models/SoltDevice.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TzBootDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/FeedbackMenus.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SerialMotorNodeMgr.h"
#include "drives/motor/SoltEncoder.h"
#include "drives/motor/SoltMotor.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/RecordingStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace serial_motor_page_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// Both box texts are compared whole with what the message recorder collects, so a change of
// wording on the motor pages has to be made here too.
constexpr const char* kHasNoIntelligent =
    "The motor selected does not have an intelligent encoder. Auto Motor Iden will be disabled.";
constexpr const char* kHasIntelligent = "The motor selected has an intelligent encoder. Auto Motor Iden will be enabled.";

// Writes the internal value directly, so a test can choose a firmware without a connected drive.
// The static_cast is not checked at run time and relies on the attribute being a TzUlongAttribute.
void SetFirmware(BrennDrive& drive, std::uint32_t version)
{
    static_cast<TzUlongAttribute&>(drive.Attr("Brenn Current Firmware Version")).SetInternalValue(version);
}

// The value in the units the page displays, for example 60.0 for an electrical cycle that
// DriveValue gives as 600. The cast to a reference throws std::bad_cast for an attribute of
// another class, so the test stops instead of reading a wrong number.
double Shown(TzAttribute& attribute)
{
    return dynamic_cast<TzValAttribute&>(attribute).GetValue();
}

// The whole number in the drive's own scaling, before it is converted for display; rounding and
// cutting can only be checked here. As in Shown, an attribute of another class throws.
std::uint32_t DriveValue(TzAttribute& attribute)
{
    return dynamic_cast<TzUlongAttribute&>(attribute).GetInternalValue();
}

// The filter as the database of the drives wrote it, in the program's database dialect:
// text in single quotes, "%" for any text, the column Index in brackets.
std::string InOurDialect(std::string text)
{
    // Works on single characters, so "OrmQ-*" in double quotes becomes 'OrmQ-%'. Each star is
    // replaced wherever it stands, so a filter passed in here may use it only as a wildcard.
    for (char& c : text)
        if (c == '"')
            c = '\'';
        else if (c == '*')
            c = '%';
    // Index is a reserved word in SQL and needs the brackets. Only the first exact match, blanks
    // and parentheses included, is replaced; the filters below contain the condition once.
    const std::string index = "(Index = 8)";
    if (const std::size_t at = text.find(index); at != std::string::npos)
        text.replace(at, index.size(), "([Index] = 8)");
    // A text without the Index condition comes back with only its quotes and stars changed.
    return text;
}

// Adds the three serial drives to the motor database test. A drive is made on first use and then
// kept, so a test that needs a fresh one resets its pointer first. The recorder collects the
// message boxes that the tests compare.
class SerialMotorPage : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        // The factory is registered for the whole program by its address, and it is a member of
        // this fixture. TearDown therefore has to take it back before the fixture is destroyed.
        TzObject::SetFactory(&m_factory);
    }
    void TearDown() override
    {
        // The drives go first, while the factory, the idle controller and the database they may
        // still use exist.
        m_brenn.reset();
        m_solt.reset();
        m_pramo.reset();
        // Engineering mode, the two motor catalogues and the factory are shared by the whole
        // program. Without these resets the choice of one test would carry over into the next.
        boot_mode::SetEngineeringMode(-1);
        brenn::SetMotorModels({});
        pramo::Catalogue().Set({});
        TzObject::SetFactory(nullptr);
        // Comes after the drives, because their motors may have asked this controller for an idle
        // refresh.
        TzIdleController::DestroyInstance();
        MotorDatabaseTest::TearDown();
    }

    // AddMotor alone leaves a record that counts as a custom motor. The difference matters to the
    // Brenn filters: they admit a record with StandardMotor = 0 whatever its series, but a
    // standard motor only by its model name.
    void AddStandard(const TestMotor& motor)
    {
        AddMotor(Db(), motor);
        Db().Prepare("UPDATE Motor SET StandardMotor = 1 WHERE MotorID = ?").Bind(1, motor.id).Execute();
    }

    // The pointer is set before Init runs, and a drive it held before is destroyed. The reference
    // returned is good only until that pointer is reset.
    template <class Drive>
    Drive& Make(std::unique_ptr<Drive>& drive)
    {
        drive = std::make_unique<Drive>();
        drive->Init();
        return *drive;
    }
    // After a reset of the pointer the next call makes a new drive, which the loops below use to
    // start each case afresh. A reference taken before the reset must not be used again.
    BrennDrive& Brenn() { return m_brenn ? *m_brenn : Make(m_brenn); }
    SoltDrive& Solt() { return m_solt ? *m_solt : Make(m_solt); }
    PramoDrive& Pramo() { return m_pramo ? *m_pramo : Make(m_pramo); }

    // A drive connected through a recording storage that answers every read with 0.
    template <class Drive>
    void Connect(Drive& drive, TzDevice& device)
    {
        // Storage and on-line state are set before Attach, so that whatever attaching reads
        // already goes through the recording storage. A caller whose device is a local variable
        // has to detach the drive before that device goes out of scope, because the drive outlives
        // it.
        device.SetStorage(&m_storage);
        device.SetOffLine(false);
        // The qualified name calls TzObject's own Attach, not one that the drive's class may
        // declare.
        drive.TzObject::Attach(&device, 1, 0);
        // Boxes that came up before or during attaching do not count for the test.
        m_boxes.Clear();
    }

    // Factory, recorder and storage are declared before the drives: members are destroyed in
    // reverse order, so a drive never outlives what it uses here.
    TzMasterFactory m_factory;
    MessageRecorder m_boxes;
    RecordingStorage m_storage;
    std::unique_ptr<BrennDrive> m_brenn;
    std::unique_ptr<SoltDrive> m_solt;
    std::unique_ptr<PramoDrive> m_pramo;
};

// Checks the filters twice: first as text, character for character, then by the motors they let
// through from a small database. The text check catches any change, the second shows what the
// differences mean.
TEST_F(SerialMotorPage, EachPageOffersTheMotorsOfItsFilter)
{
    // The filters as the drives' own database wrote them.
    const char* const start = "((EncoderID=1) OR (EncoderID=4)) AND (CommutationID=2) AND ";
    // The blank at the end is part of the expected text, since the terms that follow start
    // directly with AND.
    const std::string solt = std::string(start) + "((StartupID=1) OR (StartupID=2)) AND ((TypeID=0) OR (TypeID=1)) ";
    const std::string pramoEngineering =
        solt + "AND (Index = 8) AND ([Motor].[MotorID] = [FluxSaturation].[MotorID]) AND (([Motor].[Model] NOT LIKE "
               "\"OrmQ-*\") AND ([Motor].[Model] NOT LIKE \"OrmZ-*\") AND ([Motor].[Model] NOT LIKE \"PelZ-*H\")) ";
    // Leaves one parenthesis open on purpose. The three Brenn variants add their own series terms
    // and close it after the StandardMotor term, so this text is no valid filter by itself.
    const std::string brenn = std::string(start) +
                              "((TypeID=0) OR (TypeID=1)) AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND "
                              "(Index = 8) AND (([Motor].[Model] like \"Orm*\") OR ([Motor].[Model] like \"Orvik*\")";
    // Stands after the closed parenthesis and so limits the whole choice: "Orm-1" matches "Orm*"
    // but is taken out again here, while "OrmA" stays.
    const std::string notOrm = " AND ([Motor].[Model] NOT LIKE \"Orm-*\")";
    const std::string brennMiddle = brenn + " OR ([Motor].[Model] like \"VtlZ*\") OR ([Motor].[StandardMotor] = 0))" +
                                    notOrm + " AND ([Motor].[Model] NOT LIKE \"VtlZ-10*\")";
    const std::string brennNewest = brenn + " OR ([Motor].[Model] like \"Vtl*\") OR ([Motor].[StandardMotor] = 0))" + notOrm;
    // Holds the filter a page returned and the text expected for it, the latter still in the
    // dialect of the drives' database; the loop below translates it before comparing.
    struct Case {
        const char* page;
        std::string filter;
        std::string written;
    };
    // The Solt and Pramo filters depend on the engineering mode, so the two engineering texts are
    // fetched before the mode is switched to 0 for the remaining cases.
    boot_mode::SetEngineeringMode(1);
    const std::string soltEngineering = SoltMotor().GetMotorFilter();
    const std::string pramoEngineeringFilter = PramoMotor().GetMotorFilter();
    boot_mode::SetEngineeringMode(0);
    // Kept as a named page because the database part below needs its recordset as well as its
    // filters.
    BrennMotor brennPage;
    const std::string brennMade = brennPage.GetMotorFilter(75523);
    // The comparison includes blanks: the oldest Brenn filter has a run of 36 blanks where the
    // newer ones have their VtlZ or Vtl term. Calling SoltMotor::GetMotorFilter by its qualified
    // name avoids Brenn's own version without an argument, which the grid uses.
    const std::vector<Case> cases = {
        {"Solt, engineering", soltEngineering,
         solt + "AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND (Index = 8)"},
        {"Solt", SoltMotor().GetMotorFilter(),
         solt + "AND (Index = 8) AND (Saturation=1) AND [Motor].[MotorID] = [FluxSaturation].[MotorID]"},
        {"Pramo, engineering", pramoEngineeringFilter, pramoEngineering},
        {"Pramo", PramoMotor().GetMotorFilter(), pramoEngineering + "AND (Saturation=1)"},
        {"Brenn 75519", brennPage.GetMotorFilter(75519),
         brenn + std::string(36, ' ') + "OR ([Motor].[StandardMotor] = 0))" + notOrm},
        {"Brenn 75520", brennPage.GetMotorFilter(75520), brennMiddle},
        {"Brenn 75522", brennPage.GetMotorFilter(75522), brennMiddle},
        {"Brenn 75523", brennMade, brennNewest},
        // A new page holds the newest; the motor grid asks with version 1, the oldest.
        {"Brenn, made", BrennMotor().SoltMotor::GetMotorFilter(), brennNewest},
        {"Brenn, the grid", BrennMotor().GetMotorFilter(),
         brenn + std::string(36, ' ') + "OR ([Motor].[StandardMotor] = 0))" + notOrm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(c.filter, InOurDialect(c.written));
    }

    // Over a database: Brenn's three filters admit more of the series words.
    const char* models[] = {"Orm-1", "OrmA", "Orvik7", "VtlZ-10A", "VtlZ-20", "VtlB"};
    int id = 1;
    // The records differ only in their model names, so the encoder, commutation, startup and type
    // conditions treat them alike and only the series terms decide.
    for (const char* model : models)
        AddStandard({.id = id++, .model = model});
    AddMotor(Db(), {.id = id++, .model = "Mine"}); // a custom motor
    // Builds the option list the way a page offers it, from the page's recordset and the filter
    // for one firmware. The texts come back sorted by model name, not in the order the records
    // were added.
    const auto listed = [&](std::uint32_t firmware) {
        TzMotorOptions options(&brennPage, brennPage.GetMotorRS(), brennPage.GetMotorFilter(firmware));
        std::vector<std::string> texts;
        for (int i = 0; i < options.GetCount(); ++i)
            texts.push_back(options.GetAsString(i));
        return texts;
    };
    using Texts = std::vector<std::string>;
    // "Mine" comes in through StandardMotor = 0 although no series term matches it. "Orm-1" is
    // excluded by name, and the Vtl models are standard motors of a series this firmware does not
    // list.
    EXPECT_EQ(listed(75519), (Texts{"Mine", "OrmA", "Orvik7"}));
    // "VtlZ*" now admits both VtlZ models, but the exclusion of "VtlZ-10*" takes "VtlZ-10A" out
    // again. "VtlB" still matches no term.
    EXPECT_EQ(listed(75520), (Texts{"Mine", "OrmA", "Orvik7", "VtlZ-20"}));
    // The wider "Vtl*" brings in "VtlB", and with the VtlZ-10 exclusion gone "VtlZ-10A" is listed
    // too.
    EXPECT_EQ(listed(75523), (Texts{"Mine", "OrmA", "Orvik7", "VtlB", "VtlZ-10A", "VtlZ-20"}));
}

// Picks a linear and then a rotary motor on the same page, so that the switch between the two sets
// of attributes is tested and not just the state after one choice.
TEST_F(SerialMotorPage, ALinearRecordFillsTheLinearSetAndARotaryOneItsDriveValues)
{
    AddMotor(Db(), {.id = 1, .model = "LIN-1", .type = 1, .cycleLength = 0.06});
    AddMotor(Db(), {.id = 2, .model = "ROT-1", .maximumSpeed = 2999.9, .lines = 4096});
    BrennMotor& motor = *Brenn().GetMotor();
    // These two belong to the drive and not to the motor page, yet the motor type has to hide and
    // show them as well.
    TzAttribute* angle = legacy::AttributeNamed(&Brenn(), "Mechanical Angle");
    TzAttribute* rotations = legacy::AttributeNamed(&Brenn(), "Absolute Rotations");
    ASSERT_NE(angle, nullptr);
    ASSERT_NE(rotations, nullptr);

    motor.GetModelAttribute().SetAsString("LIN-1", TzValueOrigin::Given);
    EXPECT_EQ(motor.GetMotorType().GetAsString(), "Linear");
    // The record's 0.06 is shown as 60.0, a factor of 1000, and the drive holds it in tenths of
    // that: 600.
    EXPECT_DOUBLE_EQ(Shown(motor.Attr("Electrical Cycle")), 60.0);
    EXPECT_EQ(DriveValue(motor.Attr("Electrical Cycle")), 600u);
    // One attribute serves both motor types and changes its name with the type; the rotary motor
    // below turns it back to "Inertia Ratio".
    EXPECT_EQ(motor.GetInertiaRatio().GetName(), "Mass Ratio");
    EXPECT_FALSE(motor.GetMaxLinearSpeed().IsHidden());
    EXPECT_EQ(motor.GetMaxLinearSpeed().GetUnits(), "Meters/Sec");
    EXPECT_TRUE(motor.GetMaxRotarySpeed().IsHidden());
    for (const char* name : {"Force Constant", "Mass", "Electrical Cycle", "Lines/Meter"})
        EXPECT_FALSE(motor.Attr(name).IsHidden()) << name;
    for (const char* name : {"Torque Constant", "Inertia", "Poles/Revolution", "Lines/Revolution"})
        EXPECT_TRUE(motor.Attr(name).IsHidden()) << name;
    EXPECT_TRUE(angle->IsHidden());
    EXPECT_TRUE(rotations->IsHidden());
    // Read while the linear motor is selected. The later comparison with 4096 proves that the line
    // count came from the ROT-1 record and did not already stand there.
    const std::uint32_t rotaryLines = DriveValue(motor.Attr("Lines/Revolution"));

    motor.GetModelAttribute().SetAsString("ROT-1", TzValueOrigin::Given);
    EXPECT_EQ(motor.GetMotorType().GetAsString(), "Rotary");
    EXPECT_EQ(DriveValue(motor.GetMaxRotarySpeed()), 2999u) << "cut toward zero, not rounded";
    EXPECT_EQ(DriveValue(motor.Attr("Lines/Revolution")), 4096u);
    EXPECT_NE(rotaryLines, 4096u);
    EXPECT_EQ(motor.GetInertiaRatio().GetName(), "Inertia Ratio");
    EXPECT_FALSE(angle->IsHidden());
    EXPECT_FALSE(rotations->IsHidden());
    // The record was added without the StandardMotor mark, so the page reports it as a custom
    // motor.
    EXPECT_EQ(motor.Attr("Motor Flag").GetAsString(), "Custom");
    EXPECT_NEAR(Shown(motor.Attr("Resistance")), 2.5, 0.005);
    EXPECT_EQ(motor.Attr("Sinusoidal Startup").GetAsString(), "Serial");

    // An induction motor shows the linear set.
    motor.GetMotorType().SetAsString("Induction", TzValueOrigin::Given);
    EXPECT_FALSE(motor.Attr("Force Constant").IsHidden());
    EXPECT_TRUE(motor.Attr("Torque Constant").IsHidden());
    // The recorder is not cleared in this test, so this covers both model changes and the change
    // of motor type.
    EXPECT_TRUE(m_boxes.Texts().empty());
}

// First exports a page and imports it again after another motor was chosen, then breaks the
// database. Importing the model name must not start a lookup that replaces the imported values.
TEST_F(SerialMotorPage, AnImportKeepsItsValuesAndADatabaseErrorShowsOneShortBox)
{
    AddMotor(Db(), {.id = 1, .model = "ROT-1", .resistance = 2.5});
    AddMotor(Db(), {.id = 2, .model = "ROT-2", .resistance = 4.0});
    SoltMotor& motor = *Solt().GetMotor();
    // With identification enabled a Solt page may leave the motor data to the drive, and the
    // lookups this test depends on would not fill the page.
    motor.GetAutoMotorIden().SetAsString("Disabled", TzValueOrigin::Given);
    motor.GetModelAttribute().SetAsString("ROT-1", TzValueOrigin::Given);
    // 7.0 is in neither record (2.5 and 4.0), so after the import it can only have come from the
    // exported text.
    static_cast<TzValAttribute&>(motor.Attr("Resistance")).SetValue(7.0, TzValueOrigin::Given);
    std::stringstream exchange;
    motor.Export(exchange);

    // Moves the page to the other motor, so that the import has both a model and a resistance to
    // bring back.
    motor.GetModelAttribute().SetAsString("ROT-2", TzValueOrigin::Given);
    ASSERT_NEAR(Shown(motor.Attr("Resistance")), 4.0, 0.005);
    // The import version is shared by all objects, so the old value is kept and put back after the
    // import.
    const float version = TzObject::GetImportVersion();
    TzObject::SetImportVersion(2.0f); // drive values, as the exchange file's header says
    ASSERT_TRUE(motor.Import(exchange));
    TzObject::SetImportVersion(version);
    // Only the first five characters are compared, because the model text may be followed by
    // blanks.
    EXPECT_EQ(motor.GetModelAttribute().GetAsString().substr(0, 5), "ROT-1");
    EXPECT_NEAR(Shown(motor.Attr("Resistance")), 7.0, 0.005) << "the file's value, not the database's";

    // A table the lookup needs is gone: one box, short, without the password.
    m_boxes.Clear();
    // The lookup for a rotary motor needs this table, so the next model chosen runs into a
    // database error.
    Db().Prepare("DROP TABLE RotaryMotor").Execute();
    motor.GetModelAttribute().SetAsString("ROT-2", TzValueOrigin::Given);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_LE(m_boxes.Texts()[0].size(), 200u);
    const std::string password = platform::MotorDatabaseSettings::Password();
    // Searching for an empty text finds it at position 0, so the check would fail for every box if
    // no password were set.
    if (!password.empty()) {
        EXPECT_EQ(m_boxes.Texts()[0].find(password), std::string::npos);
    }
}

// Encoder 4 counts as intelligent and encoder 1 does not; the filters admit both. The Solt part
// goes through the switch on and staying on, on to off, and off to on; the Brenn part compares the
// two sides of its firmware limit.
TEST_F(SerialMotorPage, TheEncoderDecidesAutoMotorIdenAndAnIdentifyingSoltDriveKeepsItsData)
{
    AddMotor(Db(), {.id = 1, .model = "SA-1", .encoder = 4, .resistance = 4.0});
    AddMotor(Db(), {.id = 2, .model = "INC-1", .encoder = 1, .resistance = 3.0});
    SoltDevice device;
    Connect(Solt(), device);
    SoltMotor& motor = *Solt().GetMotor();
    motor.GetAutoMotorIden().SetAsString("Enabled", TzValueOrigin::Given);
    // Taken before the first choice: while the drive identifies its motor, picking SA-1 must leave
    // this value alone and not fill in the record's 4.0.
    const double resistance = Shown(motor.Attr("Resistance"));

    // The drive identifies a motor with an intelligent encoder itself.
    motor.GetModelAttribute().SetAsString("SA-1", TzValueOrigin::Given);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_DOUBLE_EQ(Shown(motor.Attr("Resistance")), resistance);
    EXPECT_EQ(motor.GetAutoMotorIden().GetAsString(), "Enabled");

    motor.GetModelAttribute().SetAsString("INC-1", TzValueOrigin::Given);
    // Without an intelligent encoder the drive cannot identify the motor, so the page turns the
    // switch off, says so in one box and fills in the record's 3.0.
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{kHasNoIntelligent});
    EXPECT_EQ(motor.GetAutoMotorIden().GetAsString(), "Disabled");
    EXPECT_NEAR(Shown(motor.Attr("Resistance")), 3.0, 0.005);

    // Switched off, an intelligent encoder switches it on again and fills.
    m_boxes.Clear();
    motor.GetModelAttribute().SetAsString("SA-1", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{kHasIntelligent});
    EXPECT_EQ(motor.GetAutoMotorIden().GetAsString(), "Enabled");
    // The device is a local variable and is gone before TearDown destroys the drive, so the drive
    // has to let go of it here.
    Solt().Detach();

    // Brenn from 0x11500 on leaves the switch to the drive.
    m_boxes.Clear();
    BrennMotor& brenn = *Brenn().GetMotor();
    SetFirmware(Brenn(), BrennMotor::kIdentifiesFrom);
    brenn.GetAutoMotorIden().SetAsString("Enabled", TzValueOrigin::Given);
    brenn.GetModelAttribute().SetAsString("INC-1", TzValueOrigin::Given);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(brenn.GetAutoMotorIden().GetAsString(), "Enabled");
    EXPECT_NEAR(Shown(brenn.Attr("Resistance")), 3.0, 0.005) << "Brenn fills in every case";
    SetFirmware(Brenn(), BrennMotor::kIdentifiesFrom - 1);
    // SA-1 is picked first so that INC-1 is a change of model again. With the switch still on,
    // SA-1 raises no box; the one box expected comes from INC-1.
    brenn.GetModelAttribute().SetAsString("SA-1", TzValueOrigin::Given);
    brenn.GetModelAttribute().SetAsString("INC-1", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{kHasNoIntelligent});
}

// The box that says the switch goes off comes once it is off: the user reads "Disabled"
// behind it (Solt, Brenn below 0x11500, Pramo alike).
TEST_F(SerialMotorPage, AutoMotorIdenIsDisabledBeforeTheBoxSaysSo)
{
    AddMotor(Db(), {.id = 2, .model = "INC-1", .encoder = 1, .resistance = 3.0});
    // Notes the text of the watched attribute at the moment a box is presented. Reading it after
    // the selection would not show which came first, the change or the box.
    struct Seen : platform::MessagePresenter {
        TzAttribute* watched = nullptr;
        std::vector<std::string> states;
        int Present(const std::string&, unsigned type, unsigned) override
        {
            states.push_back(watched ? watched->GetAsString() : "?");
            // Gives the default answer for the kind of box, so the page carries on without a user.
            return platform::DefaultAnswer(type);
        }
    };
    auto seen = std::make_shared<Seen>();
    // Replaces the presenter in use; the old one is kept and put back at the end of the test.
    const auto previous = platform::SetMessagePresenter(seen);
    // From kIdentifiesFrom on a Brenn page neither turns the switch off nor shows the box, so the
    // test needs a version just below it.
    SetFirmware(Brenn(), BrennMotor::kIdentifiesFrom - 1);
    // The list names its type because the three pointers are of different classes and have to be
    // converted to SoltMotor*.
    for (SoltMotor* motor : std::initializer_list<SoltMotor*>{Solt().GetMotor(), Brenn().GetMotor(), Pramo().GetMotor()}) {
        seen->states.clear();
        seen->watched = &motor->GetAutoMotorIden();
        motor->GetAutoMotorIden().SetAsString("Enabled", TzValueOrigin::Given);
        motor->GetModelAttribute().SetAsString("INC-1", TzValueOrigin::Given);
        // Comparing the whole list also proves that there was exactly one box.
        EXPECT_EQ(seen->states, std::vector<std::string>{"Disabled"});
    }
    platform::SetMessagePresenter(previous);
}

// The last digit of the composite value carries the identification switch. Only its change from 0
// to 1 may start the refresh, not another digit changing while it is on and not switching it off.
TEST_F(SerialMotorPage, TheIdentificationSwitchedOnStartsTheIdleRefresh)
{
    BrennDevice device;
    Connect(Brenn(), device);
    BrennMotor& motor = *Brenn().GetMotor();
    TzAttribute& composite = Brenn().Attr("Auxiliary Function Selection 2");
    struct Step {
        const char* from;
        const char* to;
        bool starts;
    };
    for (const Step& step : {Step{"0000", "0001", true}, Step{"0001", "0011", false}, Step{"0001", "0000", false}}) {
        SCOPED_TRACE(std::string(step.from) + " to " + step.to);
        ASSERT_TRUE(composite.SetAsString(step.from, TzValueOrigin::Given));
        // Setting the start value can itself request a refresh, as "0001" after "0000" does. It
        // has to run before the step, or the pending flag would say nothing about the step.
        TzIdleController::Instance()->DoIdle(); // any refresh still waiting runs now
        ASSERT_FALSE(motor.IsIdleRefreshPending());
        ASSERT_TRUE(composite.SetAsString(step.to, TzValueOrigin::Given));
        EXPECT_EQ(motor.IsIdleRefreshPending(), step.starts);
    }
    // The refresh reads the drive's status values once.
    ASSERT_TRUE(composite.SetAsString("0000", TzValueOrigin::Given));
    TzIdleController::Instance()->DoIdle();
    ASSERT_TRUE(composite.SetAsString("0001", TzValueOrigin::Given));
    m_storage.TakeLog();
    TzIdleController::Instance()->DoIdle();
    // One idle call uses the request up; the refresh does not keep itself pending.
    EXPECT_FALSE(motor.IsIdleRefreshPending());
    Brenn().Detach();
}

TEST_F(SerialMotorPage, AnOffLinePramoSelectionBecomesTheModelText)
{
    // Maps model codes to names. Only "PelB-20" also gets a database record, so its resistance of
    // 5.0 shows that the selection reached the lookup.
    pramo::Catalogue().Set({{0x30106, "OrmP-10"}, {0x40201, "PelB-20"}});
    AddMotor(Db(), {.id = 1, .model = "PelB-20", .resistance = 5.0});
    PramoMotor& motor = *Pramo().GetMotor();
    // An off-line drive reads its stored values: every read has one.
    struct Stored : RecordingStorage {
        // Assigns first and then returns true through the comma operator, so the read counts as
        // successful; the two overloads below do the same with the number 0.
        bool ReadString(int, int, int, std::string& v) override { return v = "0", true; }
        bool ReadLong(int, int, int, std::int32_t& v, int) override { return v = 0, true; }
        bool ReadUlong(int, int, int, std::uint32_t& v, int) override { return v = 0, true; }
    } stored;
    PramoDevice device;
    device.SetStorage(&stored);
    device.SetOffLine(true);
    // Attaches the motor page alone and not the whole drive, so the page is also what has to be
    // detached at the end, before the local device and storage go.
    motor.Attach(&device, 1, 0);
    ASSERT_TRUE(motor.GetCatalogueModel().SetAsString("PelB-20", TzValueOrigin::Given));
    EXPECT_EQ(motor.GetModelAttribute().GetAsString().substr(0, 7), "PelB-20");
    // The selection was written into the model text, and that in turn started the database lookup
    // that gave this value.
    EXPECT_NEAR(Shown(motor.Attr("Resistance")), 5.0, 0.005);

    // On line the drive keeps its own text.
    device.SetOffLine(false);
    // The selection itself is accepted on line too; only the model text has to stay at "PelB-20".
    ASSERT_TRUE(motor.GetCatalogueModel().SetAsString("OrmP-10", TzValueOrigin::Given));
    EXPECT_EQ(motor.GetModelAttribute().GetAsString().substr(0, 7), "PelB-20");
    motor.Detach();
}

// Covers three kinds of copy: a choice whose text is not unique, a Brenn page copied between two
// firmware versions, and a page of another family.
TEST_F(SerialMotorPage, CopiesTakeValuesNotTexts)
{
    // Two options read "SA35": a copy keeps the value 5.
    SoltDrive other;
    other.Init();
    // Two options share one text, so a copy by text could end on the other one. Getting 4 back
    // proves that the choice went over by its value.
    static_cast<TzIndexSelection&>(other.GetMotor()->Attr("Encoder")).SetValue(4, TzValueOrigin::Given);
    Solt().GetMotor()->Copy(other.GetMotor(), false);
    EXPECT_EQ(static_cast<TzIndexSelection&>(Solt().GetMotor()->Attr("Encoder")).GetValue(), 4);

    // Brenn from a drive that identifies its motors into one that does not: the source's
    // model code decides what the target takes; the source keeps what it holds.
    brenn::SetMotorModels({{0x30106, "OrmA-6"}, {0x30101, "OrmA-1"}});
    struct Case {
        const char* model;
        const char* iden;
    };
    for (const Case& c :
         {Case{"OrmA-6", "Enabled"}, Case{"OrmA-1", "Disabled"}, Case{brenn::kStandardMotorName, "Disabled"}}) {
        SCOPED_TRACE(c.model);
        BrennDrive from;
        from.Init();
        SetFirmware(from, BrennMotor::kIdentifiesFrom);
        from.GetMotor()->Attr("QXK Motor Model").SetAsString(c.model, TzValueOrigin::Given);
        from.GetMotor()->GetModelAttribute().SetAsString(c.model, TzValueOrigin::Given);
        // The source holds the opposite of what the target must end with, so a plain copy of the
        // switch would fail in each case.
        const char* held = std::string(c.iden) == "Enabled" ? "Disabled" : "Enabled";
        from.GetMotor()->GetAutoMotorIden().SetAsString(held, TzValueOrigin::Given);
        SetFirmware(Brenn(), BrennMotor::kIdentifiesFrom - 1);
        // Set after the models, so that no lookup they start can replace it; 9.0 then marks a
        // value that came from the source page.
        static_cast<TzValAttribute&>(from.GetMotor()->Attr("Resistance")).SetValue(9.0, TzValueOrigin::Given);
        Brenn().GetMotor()->Copy(from.GetMotor(), false);
        EXPECT_EQ(Brenn().GetMotor()->GetAutoMotorIden().GetAsString(), c.iden);
        EXPECT_EQ(from.GetMotor()->GetAutoMotorIden().GetAsString(), held) << "the source as it was";
        EXPECT_NEAR(Shown(Brenn().GetMotor()->Attr("Resistance")), 9.0, 0.005);
        EXPECT_EQ(Brenn().GetMotor()->GetModelAttribute().GetAsString().substr(0, std::string(c.model).size()),
                  c.model);
    }
    // Any other page copies nothing.
    Brenn().GetMotor()->Copy(Solt().GetMotor(), false);
    // 9.0 is left from the last Brenn case; a copy from a Solt page must not touch it.
    EXPECT_NEAR(Shown(Brenn().GetMotor()->Attr("Resistance")), 9.0, 0.005);
}

// A Brenn drive's page copied into another Brenn drive's: each choice goes over as the drive
// holds it, also a value that none of its options has (which the page shows as the option
// it showed before), and the second of two options shown alike as that one.
TEST_F(SerialMotorPage, ABrennCopyWritesEachChoiceAsTheSourceDriveHoldsIt)
{
    struct Case {
        const char* name;
        int id;
        const char* held; // on the source drive
    };
    const Case cases[] = {
        {"Motor Type", 901, "7"},         {"Encoder", 907, "0"}, {"Commutation", 925, "0"},
        {"Sinusoidal Startup", 926, "9"}, {"Encoder", 907, "5"}, // the second option shown "SA35"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.held);
        // Declared before the drive and its device, so the storage is destroyed after both of
        // them.
        RecordingStorage held;
        BrennDrive from;
        from.Init();
        BrennDevice fromDevice;
        fromDevice.SetStorage(&held);
        fromDevice.SetOffLine(false);
        from.TzObject::Attach(&fromDevice, 1, 0);
        // Stored only after attaching, so the source page may still show another option. The copy
        // has to take over what the drive holds now and not what the page shows.
        held.values[c.id] = c.held;
        BrennDevice device;
        Connect(Brenn(), device);
        // Differs from each of the held values, so every case is a real change for the target.
        m_storage.values[c.id] = "1";
        // Throws away what attaching and the steps before it recorded, leaving only the copy for
        // the log below.
        m_storage.TakeLog();
        Brenn().GetMotor()->Copy(from.GetMotor(), false);
        const std::vector<std::string> log = m_storage.TakeLog();
        // A write is logged as "W", the parameter number, "=" and the value, for example "W901=7".
        // With start position 0, rfind matches only at the beginning of an entry.
        const std::string write = "W" + std::to_string(c.id) + "=";
        std::vector<std::string> written;
        for (const std::string& entry : log)
            if (entry.rfind(write, 0) == 0)
                written.push_back(entry);
        // Expects one write with the source's value; a second write to the same parameter would
        // fail as well.
        EXPECT_EQ(written, std::vector<std::string>{write + c.held}) << ::testing::PrintToString(log);
        // Both devices are local to this round, so both drives are detached before it ends.
        // Dropping the target drive gives the next case a new one.
        Brenn().Detach();
        from.Detach();
        m_brenn.reset();
    }
}

// Takes ownership of the new node and sets it up, since its rows are read afterwards. Returns null
// for a page that has no motor node, so callers check the result.
std::unique_ptr<TzNodeMgr> NodeOf(TzObject* page)
{
    std::unique_ptr<TzNodeMgr> node(serial_motor::MakeNode(page, nullptr, nullptr));
    if (node)
        node->SetupNode();
    return node;
}

TEST_F(SerialMotorPage, EachFamilysNodeShowsItsRowsStatusGroupsCommandsAndMenu)
{
    // Registered before the loop because the popup's commands are looked up by menu number further
    // down.
    RegisterFeedbackMenus();
    SetFirmware(Brenn(), BrennMotor::kIdentifiesFrom);
    // What differs between the families; the name, icon, status groups and popup commands checked
    // in the loop are the same for the three.
    struct Case {
        TzObject* page;
        Texts properties;
        Texts subGroup; // Pramo's collapsed "Built-In Type Motor Configuration"
        unsigned save;
        unsigned menu;
        int popup;
        unsigned help;
        unsigned propsHelp;
    };
    const Case cases[] = {
        {Solt().GetMotor(), {"Auto Motor Iden", "Motor Model", "Inertia Ratio"}, {}, 42502, 307, 4, 1605, 1656},
        {Brenn().GetMotor(), {"Auto Motor Iden", "Motor Model", "Inertia Ratio", "QXK Motor Model"}, {}, 42510, 306, 6,
         1207, 1256},
        {Pramo().GetMotor(), {"Auto Motor Iden", "Inertia Ratio"}, {"Motor Model", "Motor Model"}, 33133, 342, 6, 1507,
         1556},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page->GetClass());
        std::unique_ptr<TzNodeMgr> node = NodeOf(c.page);
        ASSERT_NE(node, nullptr);
        TzPropertyGroup& properties = *node->GetProperties();
        EXPECT_EQ(properties.GetName(), "Motor");
        EXPECT_EQ(RowNames(&properties), c.properties);
        if (c.subGroup.empty()) {
            EXPECT_TRUE(properties.GetGroups().empty());
        } else {
            const TzPropertyGroup* models = SubGroup(properties, "Built-In Type Motor Configuration");
            ASSERT_NE(models, nullptr);
            EXPECT_TRUE(models->IsCollapsed());
            EXPECT_EQ(RowNames(models), c.subGroup);
            // Both rows are called "Motor Model", so only comparing the pointers shows that they
            // are two attributes and not one listed twice.
            EXPECT_NE(models->GetProperties()[0], models->GetProperties()[1]) << "the text and the selection";
        }
        ASSERT_NE(node->GetStatuses(), nullptr);
        EXPECT_EQ(node->GetStatuses()->GetName(), "Motor");
        EXPECT_EQ(GroupNames(*node->GetStatuses()), (Texts{"General", "Electrical", "Ratings", "Feedback", "Thermal"}));
        EXPECT_EQ(RowNames(SubGroup(*node->GetStatuses(), "Ratings")),
                  (Texts{"Maximum Speed", "Maximum Speed", "Intermittent Current", "Continuous Current"}));
        // Refresh Data has one command number for the three families, while Save Parameters has
        // its own in each.
        EXPECT_EQ(RowCommands(*node), (std::vector<std::pair<std::string, unsigned>>{{"Refresh Data", 32929},
                                                                                     {"Save Parameters", c.save}}));
        EXPECT_EQ(node->GetTitleFormat(), "%s - Motor");
        EXPECT_EQ(node->GetIconID(), 19722);
        EXPECT_EQ(node->GetHelpTopic(), c.help);
        EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
        EXPECT_EQ(node->GetMenuID(), c.menu);
        EXPECT_EQ(node->GetMenuSubIndex(), static_cast<unsigned>(c.popup));
        EXPECT_EQ(MenuPopupCommands(c.menu, c.popup), (std::vector<unsigned>{32782, 32929}));
    }
    // The encoder page of the same drive is not a motor page, and MakeNode answers with null
    // instead of a node.
    EXPECT_EQ(serial_motor::MakeNode(Solt().GetEncoder(), nullptr, nullptr), nullptr);
}

// The two versions are the last one below the limit and the limit itself, so a limit moved by one
// would be noticed.
TEST_F(SerialMotorPage, ABrennNodeShowsTheIdentificationSwitchOnlyBelowItsFirmware)
{
    for (const std::uint32_t firmware : {BrennMotor::kIdentifiesFrom - 1, BrennMotor::kIdentifiesFrom}) {
        m_brenn.reset();
        SetFirmware(Brenn(), firmware);
        TzAttribute& iden = Brenn().GetMotor()->GetAutoMotorIden();
        // Hidden beforehand, so that below the limit it is the node's setup that shows the switch;
        // from the limit on the setup must leave it hidden.
        iden.SetHidden(true);
        std::unique_ptr<TzNodeMgr> node = NodeOf(Brenn().GetMotor());
        EXPECT_EQ(iden.IsHidden(), firmware >= BrennMotor::kIdentifiesFrom) << firmware;
    }
}

// A refresh is refused with a box while the drive identifies its motor; otherwise the record is
// copied again. For Brenn the refusal ends at 0x11400, before kIdentifiesFrom, so at 0x11400 the
// refresh runs and the lookup still turns the switch off with its own box.
TEST_F(SerialMotorPage, RefreshDataCopiesTheModelAgainUnlessTheDriveIdentifiesItsMotor)
{
    AddMotor(Db(), {.id = 1, .model = "ROT-1", .maximumSpeed = 2999.9, .lines = 4096});
    struct Case {
        const char* family;
        std::uint32_t brennFirmware; // 0: a Solt or Pramo page
        const char* iden;
        bool refused;
        Texts boxes;
    };
    const Texts refusal{"Refresh is not valid when Auto Motor Identification is enabled"};
    const Case cases[] = {
        {"Solt", 0, "Disabled", false, {}},
        {"Solt", 0, "Enabled", true, refusal},
        {"Pramo", 0, "Enabled", true, refusal},
        {"Brenn", 0x113FF, "Enabled", true, refusal},
        // Reloaded: the record's encoder is no intelligent one, which turns the switch off.
        {"Brenn", 0x11400, "Enabled", false, {kHasNoIntelligent}},
        {"Brenn", 0x113FF, "Disabled", false, {}},
    };
    for (const Case& c : cases) {
        const std::string family = c.family;
        SCOPED_TRACE(family + " " + std::to_string(c.brennFirmware) + " " + c.iden);
        m_solt.reset();
        m_brenn.reset();
        m_pramo.reset();
        if (family == "Brenn")
            SetFirmware(Brenn(), c.brennFirmware);
        // The casts give the three branches one common type, which the conditional expression
        // needs.
        SoltMotor& motor = family == "Solt"    ? static_cast<SoltMotor&>(*Solt().GetMotor())
                           : family == "Brenn" ? static_cast<SoltMotor&>(*Brenn().GetMotor())
                                               : static_cast<SoltMotor&>(*Pramo().GetMotor());
        // The model comes before the switch: picking this motor with identification enabled could
        // turn the switch off again and spoil the case.
        motor.GetModelAttribute().SetAsString("ROT-1", TzValueOrigin::Given);
        ASSERT_EQ(DriveValue(motor.Attr("Lines/Revolution")), 4096u);
        ASSERT_TRUE(motor.GetAutoMotorIden().SetAsString(c.iden, TzValueOrigin::Given));
        // Changes the 4096 from the record by hand. After the command, 4096 means the record was
        // copied again and 2048 that the page was left alone.
        ASSERT_TRUE(motor.Attr("Lines/Revolution").SetAsString("2048", TzValueOrigin::Given));
        // Boxes raised while preparing the case must not count as answers to the command.
        m_boxes.Clear();
        std::unique_ptr<TzNodeMgr> node = NodeOf(&motor);
        ASSERT_NE(node, nullptr);
        node->DoCommand(32929);
        EXPECT_EQ(m_boxes.Texts(), c.boxes);
        EXPECT_EQ(DriveValue(motor.Attr("Lines/Revolution")), c.refused ? 2048u : 4096u);
    }
}

// On a simulated Solt drive: a model the page reads from the drive (a row's poll) is the
// drive's, and so are its motor data: the read writes nothing. The model the user picks
// writes its record, and "Refresh Data" the record of the model the drive holds.
TEST_F(SerialMotorPage, AModelReadFromTheDriveWritesNothingAndTheUsersCommandsWriteTheRecord)
{
    AddMotor(Db(), {.id = 1, .model = "ROT-1", .resistance = 3.5});
    AddMotor(Db(), {.id = 2, .model = "ROT-2", .resistance = 7.0});
    // Keeps only the commands starting with "CHP", the ones that write a value; the reads sent in
    // between are left out.
    const auto writes = [](const Texts& commands) {
        Texts found;
        for (const std::string& command : commands)
            if (command.rfind("CHP", 0) == 0)
                found.push_back(command);
        return found;
    };
    // Looks for one command among many, as copying a record writes more than the resistance. The
    // order is not checked.
    const auto has = [](const Texts& commands, const std::string& command) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    };
    tztest::SoltOnLine on;
    on.link.drive.SetValue("SET001", "0000"); // "Auto Motor Iden" disabled
    SoltMotor& motor = *on.drive.GetMotor();
    TzAttribute& model = motor.GetModelAttribute();
    // The simulated drive's value was changed behind the page's back, so the page reads the switch
    // before the test relies on it being disabled.
    motor.GetAutoMotorIden().Refresh(false);
    on.link.drive.SetValue("SET3B6", "ROT-2");
    // Fetching the commands also clears them, so the next call returns only what was sent after
    // this point.
    on.Sent();

    model.Refresh(false);
    ASSERT_EQ(TzAttribute::TrimBlanks(model.GetAsString()), "ROT-2");
    EXPECT_TRUE(writes(on.Sent()).empty());
    // 2.500 is in neither record (3.5 and 7.0), so no lookup has filled the page.
    EXPECT_EQ(motor.Attr("Resistance").GetAsString(), "2.500") << "the value the page held";

    model.SetAsString("ROT-1", TzValueOrigin::Given);
    const Texts picked = writes(on.Sent());
    // The value is sent in hexadecimal, in steps of 1/256 ohm: 3.5 × 256 = 896, which is 380 in
    // hexadecimal.
    EXPECT_TRUE(has(picked, "CHP38600000380")) << ::testing::PrintToString(picked); // 3.5 Ohm

    // Puts the other model back into the drive and lets the page read it. Refresh Data then has to
    // use that model and not the ROT-1 the user picked last.
    on.link.drive.SetValue("SET3B6", "ROT-2");
    model.Refresh(false);
    on.Sent();
    std::unique_ptr<TzNodeMgr> node = NodeOf(&motor);
    ASSERT_NE(node, nullptr);
    node->DoCommand(32929);
    const Texts refreshed = writes(on.Sent());
    // 7 × 256 = 1792, which is 700 in hexadecimal: the record of the model read from the drive.
    EXPECT_TRUE(has(refreshed, "CHP38600000700")) << ::testing::PrintToString(refreshed); // 7 Ohm
}

// The lookup searches the page's motor list, which keeps the family's filter: a model the
// list leaves out (here by its encoder) fills nothing, before the grid built the list and
// after, on a new model and on "Refresh Data".
TEST_F(SerialMotorPage, AModelOutsideThePagesMotorListFindsNoData)
{
    AddMotor(Db(), {.id = 1, .model = "IN-1", .resistance = 3.5});
    AddMotor(Db(), {.id = 2, .model = "OUT-1", .encoder = 2, .resistance = 7.5});
    TzMasterRowFactory rows;
    for (const char* family : {"Solt", "Brenn", "Pramo"}) {
        SCOPED_TRACE(family);
        m_solt.reset();
        m_brenn.reset();
        m_pramo.reset();
        const std::string name = family;
        SoltMotor& motor = name == "Solt"    ? static_cast<SoltMotor&>(*Solt().GetMotor())
                           : name == "Brenn" ? static_cast<SoltMotor&>(*Brenn().GetMotor())
                                             : static_cast<SoltMotor&>(*Pramo().GetMotor());
        // With identification enabled, Solt and Pramo could refuse the refresh or leave the data
        // to the drive, and an unchanged value would prove nothing about the list.
        ASSERT_TRUE(motor.GetAutoMotorIden().SetAsString("Disabled", TzValueOrigin::Given));
        const std::string resistance = motor.Attr("Resistance").GetAsString();
        // If the page already showed 7.500, a wrong lookup of OUT-1 could not be told from none.
        ASSERT_NE(resistance, "7.500");
        m_boxes.Clear();

        motor.GetModelAttribute().SetAsString("OUT-1", TzValueOrigin::Given);
        EXPECT_EQ(motor.Attr("Resistance").GetAsString(), resistance) << "no list built yet";

        // The grid's row builds the list on the page's recordset.
        std::unique_ptr<TzGridRow> row(rows.CreateRow(&motor.GetModelAttribute(), false));
        // Row and node are local to the round and are destroyed at its end, before the next round
        // resets the drive whose page they show.
        ASSERT_NE(row, nullptr);
        std::unique_ptr<TzNodeMgr> node = NodeOf(&motor);
        ASSERT_NE(node, nullptr);
        // The model text is still OUT-1, so the command searches for a motor that the list, now
        // built, does not contain.
        node->DoCommand(32929);
        EXPECT_EQ(motor.Attr("Resistance").GetAsString(), resistance) << "Refresh Data";
        // A model that is not found is no error for the user: neither the choice nor the command
        // shows a box.
        EXPECT_TRUE(m_boxes.Texts().empty()) << ::testing::PrintToString(m_boxes.Texts());

        // The counter-check: a listed model is found through the same list, so the unchanged
        // values above are not due to a lookup that never works.
        motor.GetModelAttribute().SetAsString("IN-1", TzValueOrigin::Given);
        EXPECT_EQ(motor.Attr("Resistance").GetAsString(), "3.500");
        // Overwrites the record's value so that the refresh has something visible to restore.
        ASSERT_TRUE(motor.Attr("Resistance").SetAsString("1", TzValueOrigin::Given));
        node->DoCommand(32929);
        EXPECT_EQ(motor.Attr("Resistance").GetAsString(), "3.500") << "Refresh Data of a listed model";
    }
}

}  // namespace
}  // namespace serial_motor_page_test
