// The VexaAB and VexaAD motor pages (the motor page engine): choosing a model writes its
// motor database record into the drive in the page's order, with one reset question; a
// linear record switches the page to its linear set and leaves the BiSS warning for the
// next reset question; the model match, the please-select message and database errors;
// the PWM choices of VexaAD.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/motor/VexaABMotor.h"
#include "drives/motor/VexaADMotor.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "platform/MessageBox.h"
#include "platform/MotorDatabaseSettings.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexa_ab_motor_test {
namespace {

using namespace tztest;

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

class MotorChoice : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        AddMotor(Db(), {.id = 1, .model = "X-100BA"});
        AddMotor(Db(), {.id = 2, .model = "O'Hara-BA", .resistance = 3.0});
        AddMotor(Db(), {.id = 3, .model = "L-200BB", .type = 1, .encoder = 7});
        AddMotor(Db(), {.id = 4, .model = "Unknown Motor"});
        AddMotor(Db(), {.id = 5, .model = "Orm_%X"});
        online = std::make_unique<VexaABOnLine>();
        motor = dynamic_cast<VexaABMotor*>(online->drive->GetMotor());
        ASSERT_NE(motor, nullptr);
    }
    void TearDown() override
    {
        online.reset();
        MotorDatabaseTest::TearDown();
    }
    int Count(const std::string& text) const
    {
        const auto texts = m_messages.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    std::unique_ptr<VexaABOnLine> online;
    VexaABMotor* motor = nullptr;
};

TEST_F(MotorChoice, ARotaryModelWritesItsRecordInThePagesOrderAndAsksOneResetQuestion)
{
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    // The motor page's parameters (the drive's ramp times that follow the speed aside); the
    // BiSS page's row over the flash flag reads it again after its write.
    const std::vector<std::string> sent = online->Sent({"CHP9", "CHP0", "CHP6", "SET611"});
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().rfind("CHP950X-100BA", 0), 0u) << sent.front();
    const std::vector<std::string> prefixes = {
        "SET611",     "CHP6110",    "SET611",  "CHP901",  "CHP900",     "CHP903",    "CHP902640", "CHP904",  "CHP905",
        "CHP906",     "CHP920",     "CHP919",  "CHP907",  "CHP907",     "CHP925",    "CHP926",  "CHP908",
        "CHP927",     "CHP9092048", "CHP910",  "CHP911",  "CHP921",     "CHP922",    "CHP923",  "CHP924",
        "CHP9133000", "CHP9122500", "CHP9122500", "CHP001589824"};
    ASSERT_EQ(sent.size(), prefixes.size() + 1) << ::testing::PrintToString(sent);
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(sent[i + 1].rfind(prefixes[i], 0), 0u) << i << ": " << sent[i + 1];
    // Exactly these frames: 902 is 2.5 Ohms in 1/256, the speed is cut to 3000, the motor
    // code is the standard one for a model outside the maker's series.
    EXPECT_EQ(sent[7], "CHP902640");
    EXPECT_EQ(sent[26], "CHP9133000");
    EXPECT_EQ(sent.back(), "CHP001589824");

    m_messages.Clear();
    TzIdleController::Instance()->DoIdle();
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(Count(kResetQuestion), 1) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(motor->IsBissWarningPending());
}

TEST_F(MotorChoice, TheModelMatchesAsAValueWhateverQuotesOrWildcardsItHolds)
{
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("O'Hara-BA", TzValueOrigin::Given));
    EXPECT_EQ(motor->Attr("Phase-phase Motor Resistance").GetAsString(), "3.000");
    // "%" and "_" match only themselves: no record of this name, nothing but the model goes.
    online->link.Clear();
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X%", TzValueOrigin::Given));
    EXPECT_EQ(online->Sent({"CHP9"}).size(), 1u) << ::testing::PrintToString(online->link.Commands());
    // The match ignores ASCII case.
    online->link.Clear();
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("x-100ba", TzValueOrigin::Given));
    EXPECT_FALSE(online->Sent({"CHP9133000"}).empty());
}

TEST_F(MotorChoice, ALinearRecordShowsTheLinearSetAndWarnsAtTheNextResetQuestion)
{
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("L-200BB", TzValueOrigin::Given));
    EXPECT_FALSE(online->Sent({"CHP916600"}).empty()) << ::testing::PrintToString(online->link.Commands());
    EXPECT_EQ(motor->GetInertiaRatio().GetName(), "Mass Ratio");
    EXPECT_TRUE(motor->Attr("Torque Constant,(Sine Kt)").IsHidden());
    EXPECT_FALSE(motor->Attr("Force Constant").IsHidden());
    EXPECT_TRUE(motor->IsBissWarningPending());

    online->link.Clear();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kOk);
    m_messages.Answer(platform::MsgAnswer::kNo);
    TzIdleController::Instance()->DoIdle();
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{"You must do 'BiSS Commutation Angle Search' operation !!!", kResetQuestion}));
    EXPECT_EQ(online->Sent({"CHP611"}), (std::vector<std::string>{"CHP6110"}));
    EXPECT_FALSE(motor->IsBissWarningPending());

    // Back to a rotary record: the rotary set again, named as before.
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    EXPECT_EQ(motor->GetInertiaRatio().GetName(), "Inertia Ratio");
    EXPECT_TRUE(motor->Attr("Force Constant").IsHidden());
}

// A row before the chosen one that holds a value its field cannot take (a long beyond 32
// bits, a single beyond single precision) keeps no other motor from being found; choosing
// that motor names it and writes none of its record.
TEST_F(MotorChoice, AMotorWhoseRowCannotBeReadIsNamedAndHidesNoOther)
{
    AddMotor(Db(), {.id = 0, .model = "A-BAD"});
    for (const char* bad : {"UPDATE Motor SET RatedVoltage = 5000000000 WHERE MotorID = 0",
                            "UPDATE Motor SET RatedVoltage = 230, Resistance = 1e39 WHERE MotorID = 0"}) {
        SCOPED_TRACE(bad);
        Db().ExecScript(bad);
        for (const char* sound : {"X-100BA", "O'Hara-BA"}) {
            m_messages.Clear();
            online->link.Clear();
            ASSERT_TRUE(motor->GetModelAttribute().SetAsString(sound, TzValueOrigin::Given));
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
            const std::vector<std::string> sent = online->Sent({"CHP950"});
            ASSERT_FALSE(sent.empty()) << sound;
            EXPECT_EQ(sent.front().rfind(std::string("CHP950") + sound, 0), 0u) << sent.front();
            EXPECT_FALSE(online->Sent({"CHP902"}).empty()) << sound << ": the record is written";
        }
        m_messages.Clear();
        online->link.Clear();
        ASSERT_TRUE(motor->GetModelAttribute().SetAsString("A-BAD", TzValueOrigin::Given));
        const std::string column = std::string(bad).find("Resistance") != std::string::npos ? "Resistance" : "RatedVoltage";
        EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"A-BAD: The value of [" + column + "] does not fit its field."}));
        EXPECT_TRUE(online->Sent({"CHP902", "CHP903"}).empty()) << ::testing::PrintToString(online->link.Commands());
    }
}

TEST_F(MotorChoice, UnknownMotorAsksForAModel)
{
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("Unknown Motor", TzValueOrigin::Given));
    EXPECT_EQ(Count("Please, select your Motor Model tht you want to use!!\n You can select Motor Model that you "
                    "registered at motor configuration"),
              1);
}

// The maker's series go by the model's first three characters as they are: in capitals a
// model is another maker's and takes the standard code; one of the series without a row of
// its own leaves the code as it was.
TEST_F(MotorChoice, OnlyTheSeriesLettersAsTheyAreKeepTheCodeOfAModelWithoutARow)
{
    AddMotor(Db(), {.id = 6, .model = "Ormy-200BA"});
    AddMotor(Db(), {.id = 7, .model = "ORMX-100BA"});
    for (const auto& [model, code] : {std::pair{"Ormy-200BA", std::vector<std::string>{}},
                                      std::pair{"ORMX-100BA", std::vector<std::string>{"CHP001589824"}}}) {
        online->link.Clear();
        ASSERT_TRUE(motor->GetModelAttribute().SetAsString(model, TzValueOrigin::Given));
        EXPECT_FALSE(online->Sent({"CHP9133000"}).empty()) << model << ": its record was written";
        EXPECT_EQ(online->Sent({"CHP001"}), code) << model;
    }
}

TEST_F(MotorChoice, AModelWrittenAgainLooksUpOnceAndTakesTheStandardCode)
{
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    online->link.Clear();
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    EXPECT_EQ(online->Sent({"CHP9133000"}).size(), 1u);
    EXPECT_EQ(online->Sent({"CHP001"}), (std::vector<std::string>{"CHP001589824"}));
    // The rewrite sends no 611 reset: that belongs to a change.
    EXPECT_TRUE(online->Sent({"CHP611"}).empty());
}

TEST_F(MotorChoice, AttachingAndRefreshingRunNoLookup)
{
    online->link.drive.SetValue("SET950", "X-100BA");
    online->link.Clear();
    motor->Refresh();
    EXPECT_EQ(motor->GetModelAttribute().GetAsString().substr(0, 7), "X-100BA")
        << ::testing::PrintToString(online->link.Commands());
    // The angle flag is reset on any new model; the record is not written.
    EXPECT_TRUE(online->Sent({"CHP9", "CHP0"}).empty()) << ::testing::PrintToString(online->link.Commands());
}

TEST_F(MotorChoice, ADatabaseErrorIsOneBoxWithoutThePassword)
{
    Db().Prepare("DROP TABLE RotaryMotor").Execute();
    m_messages.Clear();
    ASSERT_TRUE(motor->GetModelAttribute().SetAsString("X-100BA", TzValueOrigin::Given));
    const auto texts = m_messages.Texts();
    ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts.front().find(platform::MotorDatabaseSettings::Password()), std::string::npos);
    EXPECT_LE(texts.front().size(), 200u);
}

TEST(MotorPageModel, NamesMatchIgnoringAsciiCaseAndTrailingBlanks)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (const Case& c : {Case{"X-100BA", "x-100ba   ", true}, Case{"X-100BA", "X-100B", false},
                          Case{"Orm_1", "Orm%1", false}, Case{"", "  ", true}})
        EXPECT_EQ(motor_page::SameModel(c.a, c.b), c.same) << c.a << " / " << c.b;
}

using VexaADOnLine = AnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;

class VexaADMotorChoice : public MotorDatabaseTest {};

TEST_F(VexaADMotorChoice, ThePwmChoiceOffersTenKilohertzOnceAttached)
{
    VexaADOnLine online;
    auto& pwm = static_cast<TzIndexSelection&>(
        dynamic_cast<VexaADMotor&>(*online.drive->GetMotor()).Attr("PWM Switching Frequency"));
    EXPECT_EQ(pwm.GetOptions()->GetAsString(1), "10kHz");
    online.link.Clear();
    ASSERT_TRUE(pwm.SetAsString("10kHz", TzValueOrigin::Given));
    EXPECT_EQ(online.Sent({"CHP530"}), (std::vector<std::string>{"CHP5301"}));
    EXPECT_TRUE(online.drive->IsResetPromptPending());
}

}  // namespace
}  // namespace vexa_ab_motor_test
