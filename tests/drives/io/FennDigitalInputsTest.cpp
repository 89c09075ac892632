// The digital-input page of a Fenn drive and its tree node: the "Reset Drive" option by the
// firmware on line, the question before "Drive Enable" leaves an input, and the SERCOS
// drive's single input with its renamed states.

#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigInNodeMgrFenn.h"
#include "drives/models/TzKestDevice.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/MessageBox.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenn_digital_inputs_test {
namespace {

using Texts = std::vector<std::string>;

// The option is looked up by its bit value and not by its text, so the result is whatever wording
// the input holds for that bit at the moment.
std::string ResetDriveText(TzLongBitField& input)
{
    return input.GetIndexedString(input.GetIndex(TzDigInFenn::kResetDrive));
}

Texts Names(const std::vector<TzAttribute*>& attributes)
{
    Texts names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

TEST(FennDigitalInputs, OlderFirmwareOnLineCannotResetTheDriveFromAnInput)
{
    TzDigInFenn page;
    page.Init();
    EXPECT_EQ(ResetDriveText(page.GetInput(1)), "Reset Drive") << "off line";
    // Input 1 holds Drive Enable straight after Init; the test of the question below relies on
    // this default.
    EXPECT_EQ(page.GetInput(1).GetValue(), static_cast<std::int32_t>(TzDigInFenn::kDriveEnable));
    // The two versions are neighbours and so pin the boundary: 68870 keeps the plain text, while
    // 68869, one lower, gets the "Not Supported" wording.
    for (const auto& [version, text] :
         {std::pair{68870, "Reset Drive"}, std::pair{68869, "Not Supported (Reset Drive)"}}) {
        SCOPED_TRACE(version);
        TzDigInFenn attached;
        attached.Init();
        tztest::FennLine line;
        // The version goes onto the line before the device is made and the page attached, because
        // the texts are checked straight after attaching.
        line.objects[{0, 0}][1] = std::int32_t{version};
        TzKestDevice device(&line, false);
        attached.AttachToDrive(&device, 1);
        for (int n = 1; n <= TzDigInFenn::kInputs; ++n)
            EXPECT_EQ(ResetDriveText(attached.GetInput(n)), text) << n;
        // The device and the line are declared after the page and so are destroyed before it.
        // Attaching to null lets go of the device while it still exists.
        attached.AttachToDrive(nullptr, 1);
    }
}

TEST(FennDigitalInputs, TakingDriveEnableOffAnInputIsAsked)
{
    tztest::MessageRecorder boxes;
    TzDigInFenn page;
    page.Init();
    const std::string question = "Removing \"Drive Enable\" from selections. If this is the only input with this\n"
                                 "selection, this will cause the drive to ALWAYS be hardware enabled.";
    // The answer is set up first because the question is put inside Validate itself.
    boxes.Answer(platform::MsgAnswer::kCancel);
    // "0" clears every bit, and with them the Drive Enable that input 1 has from Init. Cancel
    // makes Validate return false and adds a second message naming the input; OK, further down,
    // leaves just the question.
    EXPECT_FALSE(page.GetInput(1).Validate("0"));
    EXPECT_EQ(boxes.Texts(), (Texts{question, "Input 1: Changes cancelled"}));
    boxes.Clear();
    boxes.Answer(platform::MsgAnswer::kOk);
    EXPECT_TRUE(page.GetInput(1).Validate("0"));
    EXPECT_EQ(boxes.Texts(), Texts{question});
    boxes.Clear();
    // Another input, or Drive Enable kept: no question.
    EXPECT_TRUE(page.GetInput(2).Validate("256"));
    // Validate takes the signed decimal text of the bits. The top bit is Drive Enable, so
    // 0x80000100 becomes "-2147483392": Drive Enable stays and Preset Select 0 joins it.
    EXPECT_TRUE(page.GetInput(1).Validate(std::to_string(static_cast<std::int32_t>(0x80000100u))));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(FennDigitalInputs, TheSercosNodeShowsInputOneAndReportsEveryInput)
{
    // Both nodes below are built over this one page, so the value given to input 3 reaches the
    // SERCOS node's report too.
    TzDigInFenn page;
    page.Init();
    page.GetInput(3).SetValue(0x00000100 | 0x00800000, TzValueOrigin::Given); // Preset Select 0 and Home Sensor

    TzDigInNodeMgrFenn fenn(&page, nullptr, nullptr, false);
    fenn.SetupNode();
    EXPECT_EQ(fenn.GetMenuID(), 251u);
    EXPECT_EQ(fenn.GetMenuSubIndex(), 12u);
    EXPECT_EQ(fenn.GetHelpTopic(), 1076u);
    EXPECT_EQ(fenn.GetPropsHelpTopic(), 1092u);
    EXPECT_EQ(Names(fenn.GetProperties()->GetProperties()),
              (Texts{"Input 1", "Input 2", "Input 3", "Input 4", "Input 5", "Input 6", "Input 7", "Input 8"}));
    EXPECT_EQ(fenn.GetStatuses()->GetProperties().size(), 8u);

    TzDigInNodeMgrFenn sercos(&page, nullptr, nullptr, true);
    sercos.SetupNode();
    // This has to stop the test on failure, since the next line takes the element at index 0.
    ASSERT_EQ(sercos.GetProperties()->GetProperties().size(), 1u);
    auto* input = static_cast<TzLongBitField*>(sercos.GetProperties()->GetProperties()[0]);
    EXPECT_EQ(input, &page.GetSercosInput());
    EXPECT_EQ(input->GetStrings(), (Texts{"Unassigned", "Drive Enable"}));
    EXPECT_EQ(Names(sercos.GetStatuses()->GetProperties()),
              (Texts{"Drive Enable (if assigned)", "Home Sensor", "Registration Sensor 1", "Registration Sensor 2",
                     "Positive Overtravel", "Negative Overtravel"}));

    std::string report;
    sercos.Report(report);
    // The report covers all eight inputs although the SERCOS node's properties show one. Input 3
    // lists Home Sensor (0x00800000) ahead of Preset Select 0 (0x00000100), and an input without a
    // bit set reads "Unassigned".
    std::string expected = "   Digital Inputs:\r\n      Input 1:\r\n         Drive Enable\r\n"
                           "      Input 2:\r\n         Unassigned\r\n"
                           "      Input 3:\r\n         Home Sensor\r\n         Preset Select 0\r\n";
    for (int n = 4; n <= 8; ++n)
        expected += "      Input " + std::to_string(n) + ":\r\n         Unassigned\r\n";
    EXPECT_EQ(report, expected + "\r\n");
}

}  // namespace
}  // namespace fenn_digital_inputs_test
