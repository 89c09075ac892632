// The encoder page engine's Program Encoder sequence on the simulated drive: the checks
// of the ".tef" file, the serial number in bytes 22 to 31, the recomputed checksum, one
// "SED" a byte after the drive is disabled, and the stop at a refused byte.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/DriveRules.h"
#include "drives/models/VexaADDrive.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/VexaABEncoder.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include "framework/model/TzUlongAttribute.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace encoder_page_test {
namespace {

using namespace tztest;

using VexaABOnLine = AnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;

// Bytes i, blanks at 22 to 31 and the checksum 0x40: a valid image.
std::vector<unsigned char> Image()
{
    std::vector<unsigned char> bytes(80);
    for (int i = 0; i < 79; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i >= 22 && i <= 31 ? ' ' : i);
    bytes[79] = 0x40;
    return bytes;
}

struct ProgramEncoder : ::testing::Test {
    MessageRecorder boxes;
    TempDir dir;
    VexaABOnLine online;
    VexaABEncoder& encoder = dynamic_cast<VexaABEncoder&>(*online.drive->GetEncoder());

    ProgramEncoder()
    {
        AcknowledgeEncoderWrites(online.link.drive);
    }
    void Write(const std::vector<unsigned char>& bytes)
    {
        std::ofstream out(dir.File("motor.tef"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        encoder.Attr("Tef File").SetAsString(dir.File("motor.tef"), TzValueOrigin::Given);
    }
    std::string Status() { return encoder.Attr("Status").GetAsString(); }
};

TEST_F(ProgramEncoder, WritesTheImageWithTheSerialNumberAndItsNewChecksum)
{
    Write(Image());
    encoder.Attr("Serial Number").SetAsString("  AB12", TzValueOrigin::Given);
    ASSERT_TRUE(encoder.ProgramEncoder());
    EXPECT_EQ(Status(), "Programming Complete");
    const auto sent = online.Sent({"SVROF", "SED"});
    ASSERT_EQ(sent.size(), 81u) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent[0], "SVROF");
    EXPECT_EQ(sent[1], "SED00000000");
    EXPECT_EQ(sent[1 + 22], "SED00160041");
    EXPECT_EQ(sent[1 + 26], "SED001A0020");
    EXPECT_EQ(sent[80], "SED004F00A6");
}

TEST_F(ProgramEncoder, ABadFileSendsNothing)
{
    struct Case {
        std::vector<unsigned char> bytes;
        const char* status;
    };
    std::vector<unsigned char> shortImage = Image();
    shortImage.pop_back();
    std::vector<unsigned char> badSum = Image();
    badSum[79] = 0x41;
    for (const Case& c : {Case{shortImage, "Invalid .tef file."}, Case{badSum, "Corrupted or Invalid .tef File"}}) {
        online.link.Clear();
        Write(c.bytes);
        EXPECT_FALSE(encoder.ProgramEncoder());
        EXPECT_EQ(Status(), c.status);
        EXPECT_TRUE(online.Sent({"SVROF", "SED"}).empty());
    }
    encoder.Attr("Tef File").SetAsString(dir.File("missing.tef"), TzValueOrigin::Given);
    EXPECT_FALSE(encoder.ProgramEncoder());
    EXPECT_EQ(Status(), "Could not open .tef file.");
}

TEST_F(ProgramEncoder, ASerialNumberPastByte31IsRefused)
{
    Write(Image());
    encoder.Attr("Serial Number").SetAsString("ABCDEFGHIJK", TzValueOrigin::Given);
    EXPECT_FALSE(encoder.ProgramEncoder());
    EXPECT_EQ(Status(), encoder_page::kStatusSerialTooLong);
    EXPECT_TRUE(online.Sent({"SVROF", "SED"}).empty());
}

TEST_F(ProgramEncoder, ARefusedByteStopsTheWrite)
{
    Write(Image());
    online.link.sim.SetResponder([this](const std::string& frame) {
        return frame.find("SED000A") != std::string::npos ? Ctl(0x1D) : online.link.drive.Respond(frame);
    });
    EXPECT_FALSE(encoder.ProgramEncoder());
    EXPECT_EQ(Status(), "Failed to write .tef data to encoder memory.");
    const auto sent = online.Sent({"SED"});
    // Ten bytes, then the refused one (and the storage's retries of it), nothing after it.
    ASSERT_GT(sent.size(), 10u);
    EXPECT_EQ(sent[9], "SED00090009");
    for (std::size_t i = 10; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], "SED000A000A") << i;
}

// The output ratio's two counts come over from a Brenn drive's encoder page (its parameters
// 303 and 304); a drive of another class gives nothing.
TEST(EncoderPageCopy, ABrennDriveGivesItsOutputRatioCounts)
{
    VexaABOnLine online;
    auto& encoder = dynamic_cast<VexaABEncoder&>(*online.drive->GetEncoder());
    std::unique_ptr<BrennDrive> brenn{online.factory.Make<BrennDrive>()};
    auto* brennEncoder = dynamic_cast<BrennEncoder*>(drive_rules::FindDescendant(brenn.get(), BrennEncoder::kClassId));
    ASSERT_NE(brennEncoder, nullptr);
    static_cast<TzUlongAttribute&>(brennEncoder->Attr("Output Ratio Output Counts")).SetInternalValue(4);
    static_cast<TzUlongAttribute&>(brennEncoder->Attr("Output Ratio Motor Counts")).SetInternalValue(7);

    std::unique_ptr<VexaADDrive> other{online.factory.Make<VexaADDrive>()};
    encoder.Copy(other.get(), true);
    EXPECT_EQ(encoder.Attr("Encoder Output Ratio").GetAsString(), "1:1");

    encoder.Copy(brenn.get(), true);
    EXPECT_EQ(encoder.Attr("Encoder Output Ratio, Output Counts").GetAsString(), "4");
    EXPECT_EQ(encoder.Attr("Encoder Output Ratio, Motor Counts").GetAsString(), "7");
    EXPECT_EQ(encoder.Attr("Encoder Output Ratio").GetAsString(), "4:7");

    // A VexaA drive copied from the Brenn drive has its encoder page copy itself from it; a
    // VexaAB drive copies only a drive of its own family.
    std::unique_ptr<VexaADrive> copy{online.factory.Make<VexaADrive>()};
    copy->Copy(brenn.get(), true);
    EXPECT_EQ(copy->GetEncoder()->Attr("Encoder Output Ratio").GetAsString(), "4:7");
    std::unique_ptr<VexaABDrive> own{online.factory.Make<VexaABDrive>()};
    own->Copy(brenn.get(), true);
    EXPECT_EQ(own->GetEncoder()->Attr("Encoder Output Ratio").GetAsString(), "1:1");
}

}  // namespace
}  // namespace encoder_page_test
