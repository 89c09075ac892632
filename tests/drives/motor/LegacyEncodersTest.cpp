// The encoder pages of the legacy drives: the Fenn encoder set's visibility rules, the
// encoder ratio's halves and the legacy encoder output; the Galt encoder folder's output
// mode and its channels from the off-line database.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/FennParameters.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzRatchet.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorFenn.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

namespace legacy_encoders_test {
namespace {

using namespace tztest;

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
        encoders.Find("Output Signal")->SetAsString(c.signal, TzValueOrigin::Given);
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

    encoders.Find("Type")->SetAsString("Rotary", TzValueOrigin::Given);
    EXPECT_TRUE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_FALSE(encoders.Find("Lines/Revolution")->IsHidden());
    encoders.Find("Type")->SetAsString("Linear", TzValueOrigin::Given);
    EXPECT_FALSE(encoders.Find("Lines/Meter")->IsHidden());
    EXPECT_TRUE(encoders.Find("Lines/Revolution")->IsHidden());

    for (const auto& [encoder, shown] : {std::pair{"Sine/Cosine", true}, std::pair{"Incremental", false},
                                         std::pair{"SRS/SRM", true}}) {
        motor.Find("Encoder")->SetAsString(encoder, TzValueOrigin::Given);
        EXPECT_EQ(!encoders.Find("Motor Encoder Interpolation")->IsHidden(), shown) << encoder;
    }
    for (const auto& [iden, hidden] : {std::pair{"Disabled", true}, std::pair{"Enabled", false}}) {
        motor.Find("Auto Motor Iden")->SetAsString(iden, TzValueOrigin::Given);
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
    ASSERT_TRUE(ratio.SetAsString("3:2", TzValueOrigin::Given));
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
        output.Find("Mode")->SetAsString(mode, TzValueOrigin::Given);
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
    from.GetMotorEncoder()->Find("Polarity")->SetAsString("Negative", TzValueOrigin::Given);
    from.GetMasterEncoder()->Find("Filter")->SetAsString("Enabled", TzValueOrigin::Given);
    from.GetEncoderOutput()->Find("Mode")->SetAsString("Software", TzValueOrigin::Given);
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
    OffLineFile file(OffLineFile::kAnyObject);
    auto* stored = new TzEncodersGalt;
    stored->Init();
    stored->GetMasterEncoder()->Find("Filter")->SetAsString("Enabled", TzValueOrigin::Given);
    stored->GetMotorEncoder()->Find("Polarity")->SetAsString("Negative", TzValueOrigin::Given);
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

// Every text "Status" takes, in order.
class StatusLog : public platform::Observer {
public:
    explicit StatusLog(TzAttribute& status) : m_status(status) { m_status.AddObserver(this); }
    ~StatusLog() override { m_status.RemoveObserver(this); }
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
            texts.push_back(m_status.GetAsString());
    }
    std::vector<std::string> texts;

private:
    TzAttribute& m_status;
};

// A connected Fenn drive whose encoder is an SRS (port already serial, memory defined),
// enabled by hardware and out of its commutation startup; the offset it measures is
// there once the drive has been enabled.
class BlobProgramming : public LegacyEncodersTest {
protected:
    static constexpr int kOperatingMode = 0x24FFFF;
    static constexpr int kOffset = 0x18C0200;

    void SetUp() override
    {
        LegacyEncodersTest::SetUp();
        Fenn().Attach(&m_device, 1, 0);
        m_line.Set(0x18DFFFF, 1);          // "Smart Encoder Type": serial port ready
        m_line.Set(0x192FFFF, 0x22000000); // actual encoder: blob type 1
        for (int area = 0; area < 4; ++area)
            m_line.Set(0x1870000 + area, 0x81);
        m_line.Set(0x1870004, 0);
        m_line.Set(fenn::kInputStatus, static_cast<std::int32_t>(0x80000000u)); // enable input on
        m_line.Set(kOperatingMode, 9);
        feedback::SetWaiter([this](int ms) {
            m_waits.push_back(ms);
            if (ms == 100)
                m_line.Set(kOffset, 0x1234); // measured after the enable
            if (m_stuckPolls > 0 && --m_stuckPolls == 0)
                m_line.Set(kOperatingMode, 9);
        });
        Encoders().Attr("Blob File").SetAsString(m_install.File("motor.blb"), TzValueOrigin::Given);
        Encoders().Attr("Serial Number").SetAsString("  SN12345678901", TzValueOrigin::Given);
        TzEncodersFenn::SetToday([] { return TzEncodersFenn::Date{2024, 3, 9}; });
    }
    void TearDown() override
    {
        TzEncodersFenn::SetToday({});
        Fenn().Detach();
        LegacyEncodersTest::TearDown();
    }

    blob::Image Blob() const
    {
        blob::Image image = MotorImage();
        image[0] = 3;
        image[blob::kEncoderType] = 1;
        blob::UpdateChecksums(image);
        return image;
    }
    void WriteFile(const blob::Image& image, std::size_t size = blob::kImageSize)
    {
        std::ofstream(m_install.File("motor.blb"), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> MemoryWrites() const
    {
        std::vector<std::string> data;
        for (const FennLine::Request& request : m_line.requests)
            if (request.kind == "service" && request.id == 0x1850200)
                data.emplace_back(request.data.begin(), request.data.end());
        return data;
    }
    std::vector<std::string> EnableRequests() const
    {
        std::vector<std::string> data;
        for (const FennLine::Request& request : m_line.requests)
            if (request.kind == "service" && request.id == fenn::kEnableService)
                data.emplace_back(request.data.begin(), request.data.end());
        return data;
    }
    std::int32_t HostMode()
    {
        std::int32_t mode = -1;
        m_line.MemoryStorage::ReadLong(0, 0, 0x610200, mode, 1);
        return mode;
    }

    FennLine m_line;
    TzKestDevice m_device{&m_line, false};
    std::vector<int> m_waits;
    int m_stuckPolls = 0;
};

TEST_F(BlobProgramming, ARunStampsTheImageMeasuresTheOffsetAndWritesTheEncoder)
{
    WriteFile(Blob());
    StatusLog log(Encoders().Attr("Status"));
    m_line.requests.clear();
    Encoders().ProgramEncoder();
    EXPECT_EQ(log.texts, (std::vector<std::string>{encoders_fenn::kStatusPreparing, encoders_fenn::kStatusOffset,
                                                   encoders_fenn::kStatusWriting, encoders_fenn::kStatusComplete}));

    const std::vector<std::string> writes = MemoryWrites();
    ASSERT_EQ(writes.size(), 128u);
    // Serial number without its leading blanks, its first ten characters.
    EXPECT_EQ(writes[20], "00140053");
    EXPECT_EQ(writes[29], "001D0038");
    EXPECT_EQ(writes[35], "00030103") << "month";
    EXPECT_EQ(writes[36], "00040109") << "day";
    EXPECT_EQ(writes[37], "00050107") << "year, high byte";
    EXPECT_EQ(writes[38], "000601E8");
    // Offset 0x1234 of an 8-pole SRS motor: ((4660 + 2048) >> 5) & 0x3FF = 0xD1.
    EXPECT_EQ(writes[41], "00090100");
    EXPECT_EQ(writes[42], "000A01D1");
    // The sections the encoder gets add up again.
    blob::Image sent{};
    for (std::size_t i = 0; i < writes.size(); ++i)
        sent[i] = static_cast<std::uint8_t>(std::stoi(writes[i].substr(6, 2), nullptr, 16));
    for (int section = 0; section < 4; ++section) {
        unsigned sum = 0;
        for (int k = 0; k < 15; ++k)
            sum += blob::Word(sent, static_cast<std::size_t>(16 * section + k));
        EXPECT_EQ(sum & 0xFFFF, blob::Word(sent, static_cast<std::size_t>(16 * section + 15))) << section;
    }

    // Disabled first, enabled for the offset, disabled again, back in mode 0.
    EXPECT_EQ(EnableRequests(), (std::vector<std::string>{"00", "01", "00"}));
    EXPECT_EQ(HostMode(), 0);
    EXPECT_EQ(std::count(m_waits.begin(), m_waits.end(), 3000), 0) << "the port was ready: no set-up pause";
    EXPECT_EQ(Fenn().GetMotor()->Attr("Auto Motor Iden").GetAsString(), "Enabled");
    EXPECT_EQ(Fenn().GetMotor()->GetModelAttribute()->GetAsString().substr(0, 10), "BLOB-MOTOR");
}

TEST_F(BlobProgramming, AnEncoderPortNotSetUpYetIsConfiguredAndGivenTime)
{
    WriteFile(Blob());
    m_line.Set(0x18DFFFF, 0);
    Encoders().ProgramEncoder();
    EXPECT_EQ(Encoders().Attr("Status").GetAsString(), encoders_fenn::kStatusComplete);
    const auto value = [&](int id) {
        std::uint32_t read = 0;
        m_line.MemoryStorage::ReadUlong(0, 0, id, read, 4);
        return read;
    };
    EXPECT_EQ(value(0x1800200), 0x25800100u);
    EXPECT_EQ(value(0x1810200), 16u);
    EXPECT_EQ(std::count_if(m_line.requests.begin(), m_line.requests.end(),
                            [](const FennLine::Request& r) { return r.kind == "service" && r.id == 0x1820200; }),
              1);
    EXPECT_EQ(std::count(m_waits.begin(), m_waits.end(), 3000), 1);
}

// What a bad file or a drive that does not fit ends with; a file refused before the drive is
// touched sends nothing at all.
TEST_F(BlobProgramming, RefusalsEndTheRunWithTheirText)
{
    struct Case {
        const char* name;
        std::function<void(blob::Image&, std::size_t&)> file;
        std::function<void(FennLine&)> drive;
        const char* status;
        bool touchesDrive;
    };
    const auto none = [](FennLine&) {};
    const Case cases[] = {
        {"255 bytes", [](blob::Image&, std::size_t& size) { size = 255; }, none, encoders_fenn::kStatusInvalid, false},
        {"no poles",
         [](blob::Image& image, std::size_t&) {
             image[blob::kPoles] = 0;
             blob::UpdateChecksums(image);
         },
         none, encoders_fenn::kStatusCorrupted, false},
        {"changed byte", [](blob::Image& image, std::size_t&) { image[70] ^= 1; }, none, encoders_fenn::kStatusCorrupted,
         false},
        {"induction motor",
         [](blob::Image& image, std::size_t&) {
             image[43] |= 1;
             blob::UpdateChecksums(image);
         },
         none, encoders_fenn::kStatusUnsupportedMotor, false},
        {"unknown encoder",
         [](blob::Image& image, std::size_t&) {
             image[blob::kEncoderType] = 7;
             blob::UpdateChecksums(image);
         },
         none, encoders_fenn::kStatusNotSmartEncoder, false},
        {"other encoder", [](blob::Image&, std::size_t&) {}, [](FennLine& line) { line.Set(0x192FFFF, 0x32000000); },
         encoders_fenn::kStatusWrongEncoder, true},
        {"stuck startup", [](blob::Image&, std::size_t&) {}, [](FennLine& line) { line.Set(kOperatingMode, 36); },
         encoders_fenn::kStatusStartupTimeout, true},
    };
    SetUserValue("Encoder Programming", "Commutation Startup Timeout", "0");
    for (const Case& c : cases) {
        blob::Image image = Blob();
        std::size_t size = blob::kImageSize;
        c.file(image, size);
        WriteFile(image, size);
        m_line.Set(0x192FFFF, 0x22000000);
        m_line.Set(kOperatingMode, 9);
        c.drive(m_line);
        m_line.requests.clear();
        m_line.writes = 0;
        Encoders().ProgramEncoder();
        EXPECT_EQ(Encoders().Attr("Status").GetAsString(), c.status) << c.name;
        EXPECT_TRUE(MemoryWrites().empty()) << c.name;
        EXPECT_EQ(!m_line.requests.empty() || m_line.writes > 0, c.touchesDrive) << c.name;
    }
    // The stuck drive was let go: disabled and back in mode 0.
    EXPECT_EQ(EnableRequests().back(), "00");
    EXPECT_EQ(HostMode(), 0);
}

TEST_F(BlobProgramming, TheCommutationStartupWaitEndsAtItsBound)
{
    WriteFile(Blob());
    SetUserValue("Encoder Programming", "Commutation Startup Timeout", "1");
    EXPECT_EQ(TzEncodersFenn::CommutationStartupTimeout(), 1);
    // The polls of the stuck drive sleep their 50 ms: at most twenty fit in the bound's second
    // however late a loaded machine wakes them, and a wait past its bound polls on (it is let
    // go at the two hundredth, so that it fails rather than hangs).
    int polls = 0;
    feedback::SetWaiter([this, &polls](int ms) {
        if (ms == 100)
            m_line.Set(kOffset, 0x1234);
        if (ms == 50 && ++polls == 200)
            m_line.Set(kOperatingMode, 9);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms == 3000 ? 0 : ms));
    });
    m_line.Set(kOperatingMode, 36);
    const auto start = std::chrono::steady_clock::now();
    Encoders().ProgramEncoder();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(Encoders().Attr("Status").GetAsString(), encoders_fenn::kStatusStartupTimeout);
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_GE(polls, 1);
    EXPECT_LE(polls, 20) << "polls of a one-second wait";

    // A drive that leaves the startup in time goes on.
    feedback::SetWaiter([this](int ms) {
        if (ms == 100)
            m_line.Set(kOffset, 0x1234);
        if (ms == 50 && ++m_stuckPolls == 3)
            m_line.Set(kOperatingMode, 9);
    });
    Encoders().ProgramEncoder();
    EXPECT_EQ(Encoders().Attr("Status").GetAsString(), encoders_fenn::kStatusComplete);
    EXPECT_EQ(m_stuckPolls, 3);
}

TEST_F(BlobProgramming, AnUnknownRevisionAsksAndAHardwareDisabledDriveWaitsForTheUser)
{
    blob::Image image = Blob();
    image[0] = 1;
    blob::UpdateChecksums(image);
    WriteFile(image);
    m_boxes.Answer(platform::MsgAnswer::kNo);
    Encoders().ProgramEncoder();
    EXPECT_EQ(Encoders().Attr("Status").GetAsString(), encoders_fenn::kStatusCancelled);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("revision 1. This may have unexpected results.\nDo you want to continue?"),
              std::string::npos);

    // Yes goes on; the enable input is off: Cancel at the question ends in mode 0, the
    // status still on the offset step.
    m_line.Set(fenn::kInputStatus, 0);
    m_boxes.Clear();
    m_boxes.Answer(platform::MsgAnswer::kYes);
    m_boxes.Answer(platform::MsgAnswer::kCancel);
    m_line.requests.clear();
    Encoders().ProgramEncoder();
    EXPECT_EQ(m_boxes.Texts(), (std::vector<std::string>{m_boxes.Texts()[0], encoders_fenn::kHardwareEnable}));
    EXPECT_EQ(Encoders().Attr("Status").GetAsString(), encoders_fenn::kStatusOffset);
    EXPECT_EQ(HostMode(), 0);
    EXPECT_TRUE(MemoryWrites().empty());
    EXPECT_EQ(EnableRequests(), std::vector<std::string>{"00"}) << "never enabled";
}

// The gear's ratchet lives with the gear: stored and read back with it (its first child
// row), copied with it, and found as its class-19 child.
TEST_F(LegacyEncodersTest, GaltRatchetIsStoredAndCopiedWithItsGear)
{
    OffLineFile file(OffLineFile::kAnyObject);
    auto* gear = new TzGearGalt;
    gear->Init();
    ASSERT_EQ(gear->GetChild(19), gear->GetRatchet());
    EXPECT_EQ(gear->GetRatchet()->GetName()->GetAsString(), "Gear Ratchet");
    gear->GetRatchet()->Find("Negate Positive Input")->SetAsString("Yes", TzValueOrigin::Given);
    gear->GetRatchet()->Find("Buffer Negative Input")->SetAsString("Yes", TzValueOrigin::Given);
    file.Add(gear);

    TzKestFolder& root = file.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    auto* stored = dynamic_cast<TzGearGalt*>(root.GetChildren().front());
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(m_boxes.Texts().empty()) << ::testing::PrintToString(m_boxes.Texts());
    TzRatchet& ratchet = *stored->GetRatchet();
    ratchet.Refresh();
    for (const auto& [name, value] : {std::pair{"Negate Positive Input", "Yes"}, std::pair{"Buffer Negative Input", "Yes"},
                                      std::pair{"Ignore Negative Input", "No"}})
        EXPECT_EQ(ratchet.Find(name)->GetAsString(), value) << name;

    TzGearGalt copy;
    copy.Init();
    copy.Copy(stored, true);
    EXPECT_EQ(copy.GetRatchet()->Find("Negate Positive Input")->GetAsString(), "Yes");
    EXPECT_EQ(copy.GetRatchet()->Find("Unbuffer Positive Input")->GetAsString(), "No");
}

}  // namespace
}  // namespace legacy_encoders_test
