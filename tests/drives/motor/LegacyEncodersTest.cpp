// The encoder pages of the legacy drives: the Fenn encoder set's visibility rules, the
// encoder ratio's halves and the legacy encoder output; the Galt encoder folder's output
// mode and its channels from the off-line database.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorFenn.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace tztest;

namespace {

class LegacyEncodersTest : public MotorDatabaseTest {
protected:
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        TzObject::SetFactory(&m_factory);
    }
    void TearDown() override
    {
        m_drive.reset();
        TzObject::SetFactory(nullptr);
        MotorDatabaseTest::TearDown();
    }
    TzDrive& Fenn(int type = TzDrive::kIndexingClassId)
    {
        if (!m_drive) {
            m_drive = std::make_unique<TzDrive>(type);
            m_drive->Init();
        }
        return *m_drive;
    }
    TzEncodersFenn& Encoders() { return *Fenn().GetEncoders(); }

    TzMasterFactory m_factory;
    MessageRecorder m_boxes;
    std::unique_ptr<TzDrive> m_drive;
};

} // namespace

TEST_F(LegacyEncodersTest, FennOutputSignalEnablesDividerAndFrequency)
{
    TzEncodersFenn& encoders = Encoders();
    EXPECT_FALSE(encoders.Find("Divider")->GetEnabled());
    EXPECT_FALSE(encoders.Find("Maximum Output Frequency")->GetEnabled());
    struct Case {
        const char* signal;
        bool divider;
        bool frequency;
    };
    for (const Case& c : {Case{"Interpolated", false, true}, Case{"Divided", true, true}, Case{"Buffered", false, false}}) {
        encoders.Find("Output Signal")->SetAsString(c.signal);
        EXPECT_EQ(encoders.Find("Divider")->GetEnabled(), c.divider) << c.signal;
        EXPECT_EQ(encoders.Find("Maximum Output Frequency")->GetEnabled(), c.frequency) << c.signal;
    }
}

TEST_F(LegacyEncodersTest, FennVisibilityFollowsTypeMotorEncoderAndIdentification)
{
    TzEncodersFenn& encoders = Encoders();
    TzMotorFenn& motor = *Fenn().GetMotor();
    EXPECT_TRUE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_TRUE(encoders.Find("Motor Encoder Interpolation")->IsHidden());

    encoders.Find("Type")->SetAsString("Rotary");
    EXPECT_TRUE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_FALSE(encoders.Find("Lines/Revolution")->IsHidden());
    encoders.Find("Type")->SetAsString("Linear");
    EXPECT_FALSE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_TRUE(encoders.Find("Lines/Revolution")->IsHidden());

    for (const auto& [encoder, shown] : {std::pair{"Sine/Cosine", true}, std::pair{"Incremental", false},
                                         std::pair{"SRS/SRM", true}}) {
        motor.Find("Encoder")->SetAsString(encoder);
        EXPECT_EQ(!encoders.Find("Motor Encoder Interpolation")->IsHidden(), shown) << encoder;
    }
    for (const auto& [iden, hidden] : {std::pair{"Disabled", true}, std::pair{"Enabled", false}}) {
        motor.Find("Auto Motor Iden")->SetAsString(iden);
        EXPECT_EQ(encoders.Find("Encoder Temperature")->IsHidden(), hidden) << iden;
    }
    // A change of the hidden flag alone is no value update.
    encoders.Find("Type")->SetHidden(true);
    EXPECT_FALSE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_TRUE(encoders.Find("Lines/Revolution")->IsHidden());
}

TEST_F(LegacyEncodersTest, FennEncoderRatioShowsTheLoadFirstAndWritesBothHalves)
{
    FennLine line;
    TzKestDevice device{&line, false};
    Fenn().Attach(&device, 1, 0);
    TzGearAttribute& ratio = Encoders().GetEncoderRatio();
    ASSERT_TRUE(ratio.SetAsString("3:2"));
    EXPECT_EQ(ratio.GetAsString(), "3:2");
    std::int32_t load = 0;
    std::int32_t motor = 0;
    line.MemoryStorage::ReadLong(0, 0, 0x102FFFF, load, 2);
    line.MemoryStorage::ReadLong(0, 0, 0x101FFFF, motor, 2);
    EXPECT_EQ(load, 3);
    EXPECT_EQ(motor, 2);
    Fenn().Detach();
}

TEST_F(LegacyEncodersTest, FennWithoutIndexingNeverStoresTheFeedbackSource)
{
    TzEncodersFenn& plain = *Fenn(TzDrive::kClassId).GetEncoders();
    EXPECT_EQ(plain.Find("Position Feedback Source")->GetAttribute(), -1);
    EXPECT_TRUE(plain.Find("Position Feedback Source")->IsHidden());
    FennLine line;
    TzKestDevice device{&line, false};
    Fenn().Attach(&device, 1, 0);
    EXPECT_EQ(plain.Find("Position Feedback Source")->GetAttribute(), -1);
    EXPECT_TRUE(plain.Find("Position Feedback Source")->IsHidden());
    Fenn().Detach();
}

TEST_F(LegacyEncodersTest, FennLegacyEncoderOutput)
{
    struct Case {
        int code;
        const char* signal;
        std::uint32_t divider;
    };
    for (const Case& c : {Case{0, "Buffered", 4}, Case{2, "Divided", 4}, Case{3, "Divided", 8}, Case{1, "Divided", 2},
                          Case{7, "Divided", 4}}) {
        m_drive.reset();
        TzEncodersFenn& encoders = Encoders();
        encoders.ApplyLegacyEncoderOutput(c.code);
        EXPECT_EQ(encoders.Find("Output Signal")->GetAsString(), c.signal) << c.code;
        EXPECT_EQ(static_cast<TzUlongAttribute*>(encoders.Find("Divider"))->GetInternalValue(), c.divider) << c.code;
        EXPECT_EQ(encoders.Find("Marker Output Gating")->GetAsString(), "Gated with A and B") << c.code;
        EXPECT_EQ(encoders.Find("Maximum Output Frequency")->GetAsString(), "4 MHz") << c.code;
    }
}

TEST_F(LegacyEncodersTest, GaltOutputModeAndChannelRequests)
{
    TzEncodersGalt folder;
    folder.Init();
    TzEncoderOutputGalt& output = *folder.GetEncoderOutput();
    EXPECT_FALSE(output.Find("Limit")->GetEnabled());
    EXPECT_FALSE(output.Find("Divider")->GetEnabled());
    for (const auto& [mode, enabled] : {std::pair{"Software", true}, std::pair{"Hardware", false}}) {
        output.Find("Mode")->SetAsString(mode);
        EXPECT_EQ(output.Find("Limit")->GetEnabled(), enabled) << mode;
        EXPECT_EQ(output.Find("Divider")->GetEnabled(), enabled) << mode;
    }
    EXPECT_EQ(folder.GetMotorEncoder()->GetName()->GetAsString(), "Motor Encoder");
    EXPECT_EQ(folder.GetMasterEncoder()->GetName()->GetAsString(), "Master Encoder");

    EXPECT_EQ(folder.GetChild(14), folder.GetMotorEncoder());
    EXPECT_EQ(folder.GetChild(14), folder.GetMasterEncoder());
    EXPECT_EQ(folder.GetChild(14), nullptr);
    EXPECT_EQ(folder.GetChild(28), folder.GetEncoderOutput());
    EXPECT_EQ(folder.GetChild(99), nullptr);
    // A second import finds both channels again.
    std::istringstream empty;
    folder.Import(empty);
    EXPECT_EQ(folder.GetChild(14), folder.GetMotorEncoder());
    EXPECT_EQ(folder.GetChild(14), folder.GetMasterEncoder());
}

TEST_F(LegacyEncodersTest, GaltCopyTakesEachChannelFromTheSameRole)
{
    TzEncodersGalt from;
    from.Init();
    from.GetMotorEncoder()->Find("Polarity")->SetAsString("Negative");
    from.GetMasterEncoder()->Find("Filter")->SetAsString("Enabled");
    from.GetEncoderOutput()->Find("Mode")->SetAsString("Software");
    TzEncodersGalt to;
    to.Init();
    to.Copy(&from, true);
    EXPECT_EQ(to.GetMotorEncoder()->Find("Polarity")->GetAsString(), "Negative");
    EXPECT_EQ(to.GetMasterEncoder()->Find("Polarity")->GetAsString(), "Positive");
    EXPECT_EQ(to.GetMasterEncoder()->Find("Filter")->GetAsString(), "Enabled");
    EXPECT_EQ(to.GetEncoderOutput()->Find("Mode")->GetAsString(), "Software");
}

TEST_F(LegacyEncodersTest, GaltStoredChannelsGoByOrderAndABrokenLinkIsDropped)
{
    OffLineFile file;
    auto* stored = new TzEncodersGalt;
    stored->Init();
    stored->GetMasterEncoder()->Find("Filter")->SetAsString("Enabled");
    stored->GetMotorEncoder()->Find("Polarity")->SetAsString("Negative");
    file.Add(stored);
    const int folderInstance = stored->GetInstance();
    const int masterInstance = stored->GetMasterEncoder()->GetInstance();
    // The database lists the master first, then the output, then the motor, and a link to
    // an object it does not have.
    DBStorage& db = file.Db();
    int motorRow = 0;
    ASSERT_TRUE(db.FindInstance(TzEncoderGalt::kClassId, stored->GetMotorEncoder()->GetInstance(), motorRow));
    ASSERT_TRUE(db.RemoveChild(TzEncodersGalt::kClassId, folderInstance, motorRow));
    ASSERT_TRUE(db.AddChild(TzEncodersGalt::kClassId, folderInstance, motorRow));
    ASSERT_TRUE(db.AddChild(TzEncodersGalt::kClassId, folderInstance, 99999));

    TzKestFolder& root = file.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    auto* folder = dynamic_cast<TzEncodersGalt*>(root.GetChildren().front());
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    EXPECT_EQ(folder->GetMotorEncoder()->GetInstance(), masterInstance);
    folder->GetMotorEncoder()->Refresh();
    folder->GetMasterEncoder()->Refresh();
    EXPECT_EQ(folder->GetMotorEncoder()->Find("Filter")->GetAsString(), "Enabled");
    EXPECT_EQ(folder->GetMasterEncoder()->Find("Polarity")->GetAsString(), "Negative");
    std::vector<std::int32_t> links;
    file.Db().GetChildren(TzEncodersGalt::kClassId, folder->GetInstance(), links);
    EXPECT_EQ(links.size(), 3u);
}
