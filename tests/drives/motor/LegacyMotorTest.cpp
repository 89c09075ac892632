// The motor pages of the legacy drives (Fenn, Galt): the motor database copy a new model
// starts, the intelligent-encoder rule of "Auto Motor Iden", the layout switch, the
// family reactions, and the custom motor a legacy parameter file brings.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/models/TzLumeq.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/motor/TzMotorNodeMgrFenn.h"
#include "drives/motor/TzMotorNodeMgrGalt.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <memory>

namespace legacy_motor_test {
namespace {

using namespace tztest;

double Shown(TzAttribute* attribute)
{
    if (auto* real = dynamic_cast<TzFloatAttribute*>(attribute))
        return real->GetValue();
    return dynamic_cast<TzValAttribute&>(*attribute).GetValue();
}

void SetShown(TzAttribute* attribute, double value)
{
    dynamic_cast<TzValAttribute&>(*attribute).SetValue(value, TzValueOrigin::Given);
}

std::uint32_t DriveValue(TzAttribute* attribute)
{
    return dynamic_cast<TzUlongAttribute&>(*attribute).GetInternalValue();
}

class LegacyMotorTest : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        TzObject::SetFactory(&m_factory);
    }
    void TearDown() override
    {
        m_fenn.reset();
        TzObject::SetFactory(nullptr);
        MotorDatabaseTest::TearDown();
    }

    // A rotary motor with a gear box of 3:2, flux points 1 to 8 but 5 (point k holds k/10).
    void AddGearMotor(int id, const std::string& model, int encoder = 1)
    {
        AddMotor(Db(), {.id = id, .model = model, .encoder = encoder, .maximumSpeed = 3000.9, .lines = 2500});
        Db().Prepare("UPDATE RotaryMotor SET GearBox = 1, GearRatioNumerator = 3, GearRatioDenominator = 2 "
                     "WHERE MotorID = ?")
            .Bind(1, id)
            .Execute();
        Db().Prepare("UPDATE FluxSaturation SET Saturation = 0.8 WHERE MotorID = ?").Bind(1, id).Execute();
        for (int k = 1; k <= 7; ++k)
            if (k != 5)
                Db().Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, ?, 1, ?)")
                    .Bind(1, id)
                    .Bind(2, k)
                    .Bind(3, k / 10.0)
                    .Execute();
    }

    TzDrive& Fenn()
    {
        if (!m_fenn) {
            m_fenn = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
            m_fenn->Init();
        }
        return *m_fenn;
    }
    TzMotorFenn& FennMotor() { return *Fenn().GetMotor(); }
    void PutFennOnLine()
    {
        Fenn().Attach(&m_kest, 1, 0);
        m_line.writes = 0;
        m_boxes.Clear();
    }

    TzMasterFactory m_factory;
    MessageRecorder m_boxes;
    FennLine m_line;
    TzKestDevice m_kest{&m_line, false};
    std::unique_ptr<TzDrive> m_fenn;
};

TEST_F(LegacyMotorTest, FennModelCopiesRecordFluxPointsAndGearPastTheScales)
{
    AddGearMotor(7, "GEAR-7");
    TzMotorFenn& motor = FennMotor();
    TzAttribute* flux5 = motor.Find("Flux Saturation5");
    const double flux5Before = Shown(flux5);

    motor.GetModelAttribute()->SetAsString("gear-7 ", TzValueOrigin::Given); // the database's case and blanks need not match

    for (int k : {1, 2, 3, 4, 6, 7})
        EXPECT_NEAR(Shown(motor.Find("Flux Saturation" + std::to_string(k))), k / 10.0, 0.005) << k;
    EXPECT_NEAR(Shown(motor.Find("Flux Saturation8")), 0.8, 0.005);
    EXPECT_DOUBLE_EQ(Shown(flux5), flux5Before);
    EXPECT_EQ(motor.Find("Gear Box")->GetAsString(), "Yes");
    EXPECT_EQ(DriveValue(motor.Find("Gear Ratio Numerator")), 3u);
    EXPECT_EQ(DriveValue(motor.Find("Gear Ratio Denominator")), 2u);
    EXPECT_EQ(DriveValue(motor.Find("Maximum Speed", 0x38FFFF)), 3000u); // truncated, past the gear scale
    EXPECT_EQ(DriveValue(motor.Find("Lines/Revolution")), 2500u);
    EXPECT_NEAR(Shown(motor.Find("Resistance")), 2.5, 0.005);
    EXPECT_NEAR(Shown(motor.Find("Inductance")), 8.0, 0.005);
    EXPECT_NEAR(Shown(motor.Find("Torque Constant")), 0.5, 0.001);
    EXPECT_EQ(motor.Find("Motor Flag")->GetAsString(), "Custom");
    // The drive's default of "Enabled" does not fit an incremental encoder.
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Disabled");
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kHasNoIntelligentEncoder});
}

TEST_F(LegacyMotorTest, FennLinearRecordSwitchesTheLayout)
{
    AddMotor(Db(), {.id = 8, .model = "LIN-8", .type = 1, .cycleLength = 0.06});
    TzMotorFenn& motor = FennMotor();
    motor.GetModelAttribute()->SetAsString("LIN-8", TzValueOrigin::Given);

    EXPECT_EQ(motor.Find("Motor Type")->GetAsString(), "Linear");
    for (const char* name : {"Force Constant", "Mass", "Total Moving Mass", "Electrical Cycle", "Lines/Meter"})
        EXPECT_FALSE(motor.Find(name)->IsHidden()) << name;
    EXPECT_FALSE(motor.Find("Maximum Speed", 0xE6FFFF)->IsHidden());
    for (const char* name : {"Torque Constant", "Inertia", "Poles/Revolution", "Lines/Revolution", "Gear Box"})
        EXPECT_TRUE(motor.Find(name)->IsHidden()) << name;
    EXPECT_TRUE(motor.Find("Maximum Speed", 0x38FFFF)->IsHidden());
    EXPECT_NEAR(Shown(motor.Find("Electrical Cycle")), 0.06, 0.0001);
    EXPECT_NEAR(Shown(motor.Find("Force Constant")), 40, 0.01);

    motor.Find("Motor Type")->SetAsString("Rotary", TzValueOrigin::Given);
    EXPECT_TRUE(motor.Find("Force Constant")->IsHidden());
    EXPECT_FALSE(motor.Find("Gear Box")->IsHidden());
}

TEST_F(LegacyMotorTest, FennIntelligentEncoderRule)
{
    AddMotor(Db(), {.id = 3, .model = "SRS-3", .encoder = 3});
    AddMotor(Db(), {.id = 4, .model = "INC-4", .encoder = 1, .resistance = 3.5});

    // Off line the record is still copied after the switch.
    TzMotorFenn& motor = FennMotor();
    motor.Find("Auto Motor Iden")->SetAsString("Disabled", TzValueOrigin::Given);
    motor.GetModelAttribute()->SetAsString("SRS-3", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kHasIntelligentEncoder});
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Enabled");
    EXPECT_EQ(motor.Find("Encoder")->GetAsString(), "SRS/SRM");

    m_boxes.Clear();
    motor.GetModelAttribute()->SetAsString("INC-4", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kHasNoIntelligentEncoder});
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Disabled");
    EXPECT_NEAR(Shown(motor.Find("Resistance")), 3.5, 0.005);
}

TEST_F(LegacyMotorTest, FennOnLineIntelligentMotorIsReadFromTheDriveNotWritten)
{
    AddMotor(Db(), {.id = 3, .model = "SRS-3", .encoder = 3, .resistance = 9.0});
    m_line.Set(0x159FFFF, 1); // "Disabled"
    PutFennOnLine();
    TzMotorFenn& motor = FennMotor();
    ASSERT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Disabled");
    const double resistance = Shown(motor.Find("Resistance"));

    motor.GetModelAttribute()->SetAsString("SRS-3", TzValueOrigin::Given);

    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kHasIntelligentEncoder});
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Enabled");
    EXPECT_DOUBLE_EQ(Shown(motor.Find("Resistance")), resistance);
    EXPECT_EQ(m_line.writes, 2); // the model and the switch, nothing of the record
}

TEST_F(LegacyMotorTest, FennLoadingNeverCopiesTheDatabase)
{
    AddMotor(Db(), {.id = 4, .model = "INC-4", .resistance = 3.5});
    m_line.objects[{0, 0}][0xEBFFFF] = std::string("INC-4");
    m_line.Set(0x3DFFFF, 256); // 1 Ohm
    m_line.Set(0x159FFFF, 1);
    PutFennOnLine();
    EXPECT_EQ(FennMotor().GetModelAttribute()->GetAsString().substr(0, 5), "INC-4");
    FennMotor().Refresh();
    EXPECT_NEAR(Shown(FennMotor().Find("Resistance")), 1.0, 0.005);
    EXPECT_EQ(m_line.writes, 0);
}

TEST_F(LegacyMotorTest, FennParameterSourceAndSelfSensingVisibility)
{
    TzMotorFenn& motor = FennMotor();
    struct Case {
        const char* source;
        bool hidden;
    };
    for (const Case& c : {Case{"Motor Blob", true}, Case{"Intelligent Encoder", false}, Case{"NVRAM", false}}) {
        motor.Find("Motor Parameter Source")->SetAsString(c.source, TzValueOrigin::Given);
        EXPECT_EQ(motor.Find("Auto Motor Iden")->IsHidden(), c.hidden) << c.source;
        EXPECT_EQ(motor.GetModelAttribute()->IsHidden(), c.hidden) << c.source;
    }

    struct Sensing {
        const char* autoIden;
        const char* startup;
        bool shown;
    };
    for (const Sensing& c : {Sensing{"Disabled", "Self-Sensing", true}, Sensing{"Enabled", "Self-Sensing", false},
                             Sensing{"Disabled", "Hall Inputs", false}}) {
        motor.Find("Sinusoidal Startup")->SetAsString(c.startup, TzValueOrigin::Given);
        motor.Find("Auto Motor Iden")->SetAsString(c.autoIden, TzValueOrigin::Given);
        EXPECT_EQ(!motor.Find("Self Sensing Current")->IsHidden(), c.shown) << c.autoIden << " " << c.startup;
    }
}

TEST_F(LegacyMotorTest, GaltMotorChoiceEncoderAndServices)
{
    MemoryStorage storage;
    storage.objects[{TzMotorGalt::kClassId, 1}][1] = 3; // the firmware that has "Auto Motor Iden"
    TestDevice device(&storage, false);
    std::vector<int> services;
    bool identifyFails = false;
    storage.service = [&](int, int, int number, std::optional<TzStorage::Bytes>&) {
        services.push_back(number);
        if (number == TzMotorGalt::kIdentifyService && identifyFails)
            throw TzError(7, "refused");
        return true;
    };
    AddMotor(Db(), {.id = 5, .model = "INC-5", .encoder = 1, .resistance = 6.0});

    TzMotorGalt motor;
    motor.Init();
    // The name is the drive's attribute 2 of the motor object.
    EXPECT_EQ(motor.GetName()->GetAttribute(), 2);
    EXPECT_EQ(motor.GetName()->GetAsString(), "Motor");
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Enabled");
    EXPECT_FALSE(motor.Find("Motor Encoder Interpolation")->GetEnabled());

    // Off line: the model is copied and identification switched off; no service runs.
    motor.GetModelAttribute()->SetAsString("INC-5", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kHasNoIntelligentEncoder});
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Disabled");
    EXPECT_NEAR(Shown(motor.Find("Resistance")), 6.0, 0.001);
    EXPECT_EQ(motor.Find("Motor Flag")->GetAsString(), "Custom");

    for (const auto& [encoder, enabled] : {std::pair{"Sine/Cosine", true}, std::pair{"Incremental", false}}) {
        motor.Find("Encoder")->SetAsString(encoder, TzValueOrigin::Given);
        EXPECT_EQ(motor.Find("Motor Encoder Interpolation")->GetEnabled(), enabled) << encoder;
    }

    motor.AttachAndRefresh(&device, 1);
    EXPECT_TRUE(services.empty());
    m_boxes.Clear();
    motor.Find("Auto Motor Iden")->SetAsString("Enabled", TzValueOrigin::Given);
    motor.Find("Auto Motor Iden")->SetAsString("Disabled", TzValueOrigin::Given);
    EXPECT_EQ(services, (std::vector<int>{0x80, 0x81}));
    EXPECT_TRUE(m_boxes.Texts().empty());

    identifyFails = true;
    motor.Find("Auto Motor Iden")->SetAsString("Enabled", TzValueOrigin::Given);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{TzMotorGalt::kIdentifyFailed});
    EXPECT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Enabled");
    motor.Detach();
}

TEST_F(LegacyMotorTest, GaltLinearMotorHidesTheRotarySetAndKeepsTheRotarySpeed)
{
    AddMotor(Db(), {.id = 6, .model = "LIN-6", .type = 1});
    TzMotorGalt motor;
    motor.Init();
    const double rpm = Shown(motor.Find("Maximum Speed", 0x93));
    motor.GetModelAttribute()->SetAsString("LIN-6", TzValueOrigin::Given);
    for (const char* name : {"Total Inertia", "Torque Constant", "Inertia", "Poles/Revolution", "Lines/Revolution"})
        EXPECT_TRUE(motor.Find(name)->IsHidden()) << name;
    for (const char* name : {"Force Constant", "Mass", "Total Moving Mass", "Electrical Cycle", "Lines/Meter"})
        EXPECT_FALSE(motor.Find(name)->IsHidden()) << name;
    EXPECT_DOUBLE_EQ(Shown(motor.Find("Maximum Speed", 0x93)), rpm);
    EXPECT_NEAR(Shown(motor.Find("Maximum Speed", 0x9B)), 2.0, 0.001);
}

// Legacy files: catalogue codes, refusals and the custom motor.

TzIvoConverter CustomMotorFile(std::int64_t maximumSpeed)
{
    TzIvoConverter converter;
    const std::pair<int, std::int64_t> values[] = {
        {0, 0xFFFF}, {43, 2000}, {44, maximumSpeed}, {45, 1280}, {46, 640}, {47, 2048}, {48, 64},
        {50, 512},   {51, 1024}, {52, 1},            {53, 1},    {55, 0},   {56, 77},   {57, 5}, {58, 0xFFF6}};
    for (const auto& [number, value] : values)
        converter.SetParameter(number, value);
    return converter;
}

std::int64_t Count(platform::Database& db, const std::string& sql, std::int64_t id)
{
    auto query = db.Prepare(sql);
    query.Bind(1, id);
    return query.Step() ? query.Int64(0) : -1;
}

TEST_F(LegacyMotorTest, FennImportRefusesWithItsResultLine)
{
    struct Case {
        std::int64_t code;
        const char* line;
    };
    for (const Case& c : {Case{0, "Error: There is no motor selected."},
                          Case{0x80, "Error: Induction Motors are not supported."},
                          Case{0x1A3, "Error: Induction Motors are not supported."},
                          Case{0x12, "Error: Motor model is no longer supported."}}) {
        TzIvoConverter converter;
        converter.SetParameter(0, c.code);
        try {
            FennMotor().ImportLegacyMotor(converter);
            ADD_FAILURE() << c.code;
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetError(), 0);
        }
        EXPECT_EQ(converter.GetResultText(), std::string(c.line) + "\n") << c.code;
    }
}

TEST_F(LegacyMotorTest, FennImportSelectsACatalogueModel)
{
    AddMotor(Db(), {.id = 4, .model = "INC-4", .resistance = 3.5});
    TzIvoConverter converter;
    converter.SetParameter(0, 0x12);
    converter.AddMotorCode(0x12, "INC-4");
    FennMotor().ImportLegacyMotor(converter);
    EXPECT_EQ(FennMotor().GetModelAttribute()->GetAsString().substr(0, 5), "INC-4");
    EXPECT_NEAR(Shown(FennMotor().Find("Resistance")), 3.5, 0.005);
    EXPECT_TRUE(converter.GetResultText().empty());
}

TEST_F(LegacyMotorTest, FennCustomMotorTakesTheNextNameAndId)
{
    AddMotor(Db(), {.id = 40, .model = "Custom1"});
    AddMotor(Db(), {.id = 12, .model = "Custom2"});
    TzIvoConverter converter = CustomMotorFile(100 * 65536);
    FennMotor().ImportLegacyMotor(converter);

    EXPECT_EQ(converter.GetResultText(),
              "Warning: Max Rotation Speed value is out of range. Setting to min allowed.\n");
    auto motor = Db().Prepare("SELECT MotorID, Resistance, HallInputOffset FROM Motor WHERE Model = 'Custom3'");
    ASSERT_TRUE(motor.Step());
    EXPECT_EQ(motor.Int64(0), 41);
    auto rotary = Db().Prepare("SELECT MaximumSpeed, PolesPerRevolution, LinesPerRevolution FROM RotaryMotor "
                               "WHERE MotorID = 41");
    ASSERT_TRUE(rotary.Step());
    EXPECT_EQ(rotary.Int64(0), 300);
    EXPECT_EQ(rotary.Int64(1), 2); // pole code 5
    EXPECT_EQ(rotary.Int64(2), 2000);
    EXPECT_EQ(Count(Db(), "SELECT COUNT(*) FROM FluxSaturation WHERE MotorID = ?", 41), 8);
    EXPECT_EQ(Count(Db(), "SELECT COUNT(*) FROM Protection WHERE MotorID = ? AND RthWA = 1.0", 41), 1);
    // Selected and copied: 512 / 256 Ohms.
    EXPECT_EQ(FennMotor().GetModelAttribute()->GetAsString().substr(0, 7), "Custom3");
    EXPECT_NEAR(Shown(FennMotor().Find("Resistance")), 2.0, 0.005);
}

TEST_F(LegacyMotorTest, FennCustomMotorHighSpeedAndRefusedInsert)
{
    TzIvoConverter fast = CustomMotorFile(40000LL * 65536);
    FennMotor().ImportLegacyMotor(fast);
    EXPECT_EQ(fast.GetResultText(), "Warning: Max Rotation Speed value is out of range. Setting to max allowed.\n");
    EXPECT_EQ(Count(Db(), "SELECT MaximumSpeed FROM RotaryMotor WHERE MotorID = ?", 2), 32767);

    // A Protection table that refuses the row: nothing of the motor stays.
    Db().ExecScript("CREATE TRIGGER refuse BEFORE INSERT ON Protection BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    TzIvoConverter refused = CustomMotorFile(3000LL * 65536);
    EXPECT_THROW(FennMotor().AddCustomMotor(refused), platform::DatabaseError);
    EXPECT_EQ(Count(Db(), "SELECT COUNT(*) FROM Motor WHERE MotorID >= ?", 3), 0);
    EXPECT_EQ(Count(Db(), "SELECT COUNT(*) FROM RotaryMotor WHERE MotorID >= ?", 3), 0);
}

TEST_F(LegacyMotorTest, FennCustomMotorOfAnInductionFileIsRefused)
{
    TzIvoConverter converter = CustomMotorFile(3000LL * 65536);
    converter.SetParameter(53, 0);
    EXPECT_THROW(FennMotor().ImportLegacyMotor(converter), TzError);
    EXPECT_EQ(converter.GetResultText(), "Error: Induction Motors are not supported.\n");
    EXPECT_EQ(Count(Db(), "SELECT COUNT(*) FROM Motor WHERE MotorID >= ?", 0), 0);
}

TEST_F(LegacyMotorTest, RefreshDataCopiesTheCurrentModelAgainAndTheGaltNodeGroups)
{
    AddMotor(Db(), {.id = 4, .model = "INC-4", .resistance = 3.5});
    TzWorkspaceView tree;
    TzMotorFenn& motor = FennMotor();
    motor.GetModelAttribute()->SetAsString("INC-4", TzValueOrigin::Given);
    ASSERT_EQ(motor.Find("Auto Motor Iden")->GetAsString(), "Disabled");
    SetShown(motor.Find("Resistance"), 1.0);
    auto* fennItem = new QTreeWidgetItem(&tree, {QStringLiteral("Motor")});
    TzMotorNodeMgrFenn fennNode(&motor, fennItem, &tree, false);
    m_boxes.Clear();
    fennNode.OnRefreshData(); // the model is unchanged
    EXPECT_NEAR(Shown(motor.Find("Resistance")), 3.5, 0.005);
    EXPECT_TRUE(m_boxes.Texts().empty());

    TzLumeq root;
    root.Init();
    auto* galtItem = new QTreeWidgetItem(&tree, {QStringLiteral("Motor")});
    TzMotorNodeMgrGalt galtNode(root.GetMotor(), galtItem, &tree);
    galtNode.SetupNode();
    ASSERT_EQ(galtNode.GetProperties()->GetGroups().size(), 1u);
    const auto& advanced = *galtNode.GetProperties()->GetGroups().front();
    EXPECT_EQ(advanced.GetName(), "Advanced self-sensing properties");
    EXPECT_TRUE(advanced.IsCollapsed());
    std::vector<std::string> groups;
    for (const auto& group : galtNode.GetStatuses()->GetGroups())
        groups.push_back(group->GetName());
    EXPECT_EQ(groups, (std::vector<std::string>{"General", "Electrical", "Ratings", "Feedback", "Thermal"}));
    // "Auto Motor Iden" starts "Enabled" on the Galt drive: "Refresh Data" only says why not.
    galtNode.OnRefreshData();
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{legacy_motor::kRefreshNotValid});
    fennNode.Cleanup();
    galtNode.Cleanup();
}

}  // namespace
}  // namespace legacy_motor_test
