// The encoder pages of the VexaA and VexaT drives: the output ratio typed as a text and
// its counts' range, the absolute encoder options by firmware, the copies between pages
// of two firmware versions, and the VexaT page's hidden counts with their registers.

#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motor/TzEncoderPage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace analog_encoder_page_test {
namespace {

using namespace tztest;

using VexaAOnLine = AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;

TzEncoderPage& EncoderOf(VexaADrive& drive)
{
    return *drive.GetEncoder();
}

TzEncoderPage& AttachedAt(VexaAOnLine& online, std::uint32_t firmware)
{
    static_cast<TzUlongAttribute&>(online.drive->Attr("VexaA Current Firmware Version")).SetInternalValue(firmware);
    online.drive->Attach(&online.device, 1, 0);
    online.link.Clear();
    return EncoderOf(*online.drive);
}

struct AnalogEncoderPages : MotorDatabaseTest {};

TEST_F(AnalogEncoderPages, TheRatioTextSetsBothCountsOrKeepsThemWhenTheyCannotHoldIt)
{
    VexaAOnLine online;
    TzEncoderPage& encoder = AttachedAt(online, 526);
    TzAttribute& ratio = encoder.Attr("Encoder Output Ratio");
    ASSERT_TRUE(ratio.SetAsString("4:1", TzValueOrigin::Given));
    EXPECT_EQ(online.Sent({"CHP311", "CHP312"}), (std::vector<std::string>{"CHP3114", "CHP3121"}));
    EXPECT_EQ(ratio.GetAsString(), "4:1");

    // Refused texts: the counts and the text stay; a text that is not two numbers says so.
    struct Case {
        const char* text;
        bool told;
    };
    for (const Case& c : {Case{"4:0", false}, Case{"abc", true}, Case{"8388609:1", false}}) {
        online.link.Clear();
        m_messages.Clear();
        ratio.SetAsString(c.text, TzValueOrigin::Given);
        EXPECT_EQ(ratio.GetAsString(), "4:1") << c.text;
        EXPECT_TRUE(online.Sent({"CHP311", "CHP312"}).empty()) << c.text;
        const auto texts = m_messages.Texts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "Invalid Ratio Format") != texts.end(), c.told) << c.text;
    }

    // Each count holds 1 to 8388608.
    TzAttribute& output = encoder.Attr("Encoder Output Ratio, Output Counts");
    for (const auto& [text, accepted] :
         {std::pair{"8388608", true}, std::pair{"0", false}, std::pair{"8388609", false}, std::pair{"1", true}})
        EXPECT_EQ(output.Validate(text), accepted) << text;
}

TEST_F(AnalogEncoderPages, TheAbsoluteOptionsAreEnabledFromFirmware259)
{
    VexaAOnLine online;
    for (const auto& [firmware, enabled] : {std::pair{258u, false}, std::pair{259u, true}, std::pair{526u, true}}) {
        TzEncoderPage& encoder = AttachedAt(online, firmware);
        for (const char* name : {"Encoder Backup Battery", "Absolute Single Turn Reset"})
            EXPECT_EQ(encoder.Attr(name).GetEnabled(), enabled) << firmware << " " << name;
    }
}

TEST_F(AnalogEncoderPages, ACopyFromADriveWithoutTheOptionsTakesTheCountsAndTheFirstOptions)
{
    struct Case {
        std::uint32_t source;
        std::uint32_t target;
        const char* battery; // what the target's drive is given (none: not written)
    };
    for (const Case& c : {Case{258, 259, "CHP005"}, Case{259, 258, nullptr}}) {
        auto from = std::make_unique<VexaADrive>();
        from->SetVersion(c.source);
        from->Init();
        TzEncoderPage& source = EncoderOf(*from);
        ASSERT_TRUE(source.Attr("Encoder Output Ratio, Output Counts").SetAsString("7", TzValueOrigin::Given));
        ASSERT_TRUE(source.Attr("Encoder Output Ratio, Motor Counts").SetAsString("3", TzValueOrigin::Given));
        VexaAOnLine online;
        TzEncoderPage& target = AttachedAt(online, c.target);
        target.Copy(&source, true);
        EXPECT_EQ(online.Sent({"CHP311", "CHP312"}), (std::vector<std::string>{"CHP3117", "CHP3123"}))
            << c.source << " -> " << c.target;
        if (c.battery) {
            EXPECT_EQ(target.Attr("Encoder Backup Battery").GetAsString(), "Not Installed");
            EXPECT_EQ(target.Attr("Absolute Single Turn Reset").GetAsString(), "Enable");
        } else {
            EXPECT_TRUE(online.Sent({"CHP005"}).empty()) << "the target keeps its own options";
        }
    }
}

TEST(AnalogEncoderPageTables, TheVexaTPageHidesItsCountsAndGivesThemRegisters)
{
    VexaAFactoryScope factory;
    struct Case {
        int driveClass;
        int pageClass;
        const char* name;
        bool countsHidden;
        std::uint32_t outputRegister;
        const char* singleTurnReset;
    };
    for (const Case& c : {Case{-600, -589, "Encoder", false, static_cast<std::uint32_t>(-1), "Enable"},
                          Case{VexaTDrive::kClassId, -689, "Encoders", true, 317, "Disable"}}) {
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(c.driveClass));
        made->Init();
        TzEncoderPage& encoder = EncoderOf(dynamic_cast<VexaADrive&>(*made));
        EXPECT_EQ(encoder.GetClass(), c.pageClass);
        EXPECT_EQ(encoder.GetName()->GetAsString(), c.name);
        TzAttribute& output = encoder.Attr("Encoder Output Ratio, Output Counts");
        TzAttribute& motor = encoder.Attr("Encoder Output Ratio, Motor Counts");
        EXPECT_EQ(output.IsHidden(), c.countsHidden) << c.pageClass;
        EXPECT_EQ(motor.IsHidden(), c.countsHidden) << c.pageClass;
        EXPECT_EQ(output.GetModbusAddress(), c.outputRegister) << c.pageClass;
        if (c.countsHidden) {
            EXPECT_EQ(motor.GetModbusAddress(), 319u);
            EXPECT_EQ(output.GetModbusByteSize(), 4);
            EXPECT_EQ(motor.GetModbusByteSize(), 4);
        }
        EXPECT_EQ(encoder.Attr("Absolute Single Turn Reset").GetAsString(), c.singleTurnReset) << c.pageClass;
    }
}

}  // namespace
}  // namespace analog_encoder_page_test
