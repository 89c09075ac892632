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
#include "framework/model/TzError.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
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

namespace {

// An image of an 8-pole motor: continuous current word 707 (10 A), intermittent 1414
// (20 A), 460 V, torque constant word 4937 (about 1 N-m/A), lines 2048, speed 3000.
blob::Image MotorImage()
{
    blob::Image image{};
    const char model[] = "BLOB-MOTOR  ";
    std::copy(std::begin(model), std::end(model) - 1, image.begin() + 2);
    const auto put = [&](std::size_t at, std::uint16_t value) {
        image[at] = static_cast<std::uint8_t>(value >> 8);
        image[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
    };
    image[43] = 0x24; // integral limits and thermostat
    image[blob::kPoles] = 8;
    put(47, 1000);    // inertia divisor 1000 millionths
    put(49, 707);
    put(51, 1414);
    put(53, 3000);
    put(59, 2048);
    put(66, 650);
    put(68, 50);      // inertia 0.5 / 0.001
    put(70, 4937);
    put(98, 2500);
    for (std::size_t k = 0; k < 8; ++k)
        image[110 + k] = static_cast<std::uint8_t>(255 - k);
    return image;
}

} // namespace

TEST_F(LegacyEncodersTest, FennBlobMotorDataGoIntoTheMotorPage)
{
    Encoders().ApplyBlobToMotor(MotorImage());
    TzMotorFenn& motor = *Fenn().GetMotor();
    const auto shown = [&](const char* name) {
        return dynamic_cast<TzValAttribute&>(motor.Attr(name)).GetValue();
    };
    EXPECT_EQ(motor.GetModelAttribute()->GetAsString().substr(0, 10), "BLOB-MOTOR");
    EXPECT_NEAR(shown("Continuous Current"), 10.0, 0.01);
    EXPECT_NEAR(shown("Intermittent Current"), 20.0, 0.01);
    EXPECT_NEAR(shown("Rated Voltage"), 460, 0.5);
    EXPECT_NEAR(shown("Torque Constant"), 1.0, 0.001);
    EXPECT_NEAR(shown("Inertia"), 500.0, 0.01);
    EXPECT_NEAR(shown("Rth(w-a)"), 2.5, 0.001);
    EXPECT_NEAR(shown("Flux Saturation8"), 248 / 255.0, 0.005);
    EXPECT_EQ(static_cast<TzUlongAttribute&>(motor.Attr("Lines/Revolution")).GetInternalValue(), 2048u);
    EXPECT_EQ(static_cast<TzUlongAttribute*>(motor.Find("Maximum Speed", 0x38FFFF))->GetInternalValue(), 3000u);
    EXPECT_EQ(motor.Attr("Integral Limits").GetAsString(), "Yes");
    EXPECT_EQ(motor.Attr("Integral Thermostat").GetAsString(), "Yes");
    EXPECT_EQ(motor.Attr("Encoder").GetAsString(), "Sine/Cosine");
    EXPECT_EQ(motor.Attr("Sinusoidal Startup").GetAsString(), "Self-Sensing");
    EXPECT_EQ(motor.Attr("Auto Motor Iden").GetAsString(), "Disabled");
}

TEST_F(LegacyEncodersTest, FennBlobDataAndMemoryAreasOnTheDrive)
{
    FennLine line;
    TzKestDevice device{&line, false};
    Fenn().Attach(&device, 1, 0);
    TzEncodersFenn& encoders = Encoders();
    const auto services = [&](int id) {
        std::vector<std::string> data;
        for (const FennLine::Request& request : line.requests)
            if (request.kind == "service" && request.id == id)
                data.emplace_back(request.data.begin(), request.data.end());
        return data;
    };

    blob::Image image = MotorImage();
    image[32 * 2 + 5] = 0xAB;
    image[200] = 0xEE; // past the encoder's part
    line.requests.clear();
    ASSERT_TRUE(encoders.WriteBlobData(image));
    const std::vector<std::string> writes = services(0x1850200);
    ASSERT_EQ(writes.size(), 128u);
    EXPECT_EQ(writes[0], "00000000");
    EXPECT_EQ(writes[69], "000502AB");
    EXPECT_EQ(writes[127], "001F0300");

    // The 40th write refused: the rest are not sent.
    int count = 0;
    line.service = [&](int, int, int, std::optional<TzStorage::Bytes>&) {
        if (++count == 40)
            throw TzError(9, "refused");
        line.requests.push_back({"service", 0x1850200, 1, {}});
        return true;
    };
    line.requests.clear();
    EXPECT_FALSE(encoders.WriteBlobData(image));
    EXPECT_EQ(services(0x1850200).size(), 39u);
    EXPECT_EQ(encoders.Attr("Status").GetAsString(), "Failed to write blob data to encoder memory.");

    struct Case {
        std::vector<std::int32_t> areas; // status of areas 0..4
        bool configures;
    };
    const Case cases[] = {{{0x81, 0x81, 0x81, 0x81, 0x00}, false},
                          {{0x81, 0x81, 0x82, 0x81, 0x00}, true},
                          {{0x81, 0x00, 0x00, 0x00, 0x00}, true},
                          {{0x81, 0x81, 0x81, 0x81, 0x81}, true}};
    for (const Case& c : cases) {
        line.service = [&](int, int, int number, std::optional<TzStorage::Bytes>&) {
            line.requests.push_back({"service", number, 1, {}});
            return true;
        };
        for (std::size_t area = 0; area < c.areas.size(); ++area)
            line.Set(0x1870000 + static_cast<int>(area), c.areas[area]);
        line.requests.clear();
        line.writes = 0;
        ASSERT_TRUE(encoders.ConfigureEncoderMemory());
        EXPECT_EQ(services(0x1890200).size(), c.configures ? 1u : 0u) << c.areas[2];
        EXPECT_EQ(line.writes, c.configures ? 4 : 0) << c.areas[2];
    }
    Fenn().Detach();
}
