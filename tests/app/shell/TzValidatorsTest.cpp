// The program's own checks of entered values: automatic motor identification, the
// "Drive Enable" input function and the length of file names.
#include "app/shell/TzValAutoMotorIden.h"
#include "app/shell/TzValEnableInput.h"
#include "app/shell/TzValFileNameLength.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace tz_validators_test {
namespace {

using Texts = std::vector<std::string>;

// Each test runs on a fresh fixture, but the rows of one test share it: attributes made by Text
// pile up until the test ends, and recorded messages stay until Clear.
class ValidatorFixture : public ::testing::Test {
protected:
    // The fixture keeps ownership and hands out a plain pointer. That pointer stays valid when the
    // vector grows, because only the unique_ptr moves and not the attribute. The value is set
    // here, before a test attaches its check.
    TzStringAttribute* Text(const std::string& name, const std::string& value = "")
    {
        auto attribute = std::make_unique<TzStringAttribute>(owner.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
        attribute->SetObject(&owner);
        attribute->SetName(name);
        attribute->SetAsString(value, TzValueOrigin::Given);
        strings.push_back(std::move(attribute));
        return strings.back().get();
    }

    tztest::MessageRecorder boxes;
    TzObject owner;
    // Declared after owner and so destroyed before it: the attributes hold a pointer to owner and
    // must not outlive it.
    std::vector<std::unique_ptr<TzStringAttribute>> strings;
};

constexpr const char* kNoDisable =
    "Auto Motor Iden: Can't disable Auto Motor Iden when a motor with SRS/SRM or SKS/SKM \nencoder type is selected.";

TEST_F(ValidatorFixture, AutoMotorIdenStaysOnForIntelligentEncoders)
{
    // A refusal needs both conditions: one of the two named encoder types and the text "Disabled".
    // The last two rows each change one of them and pass.
    const struct {
        const char* encoder;
        const char* entered;
        bool accepted;
    } cases[] = {
        {"SRS/SRM", "Disabled", false},
        {"SKS/SKM", "Disabled", false},
        {"SKS/SKM", "Enabled", true},
        {"Incremental", "Disabled", true},
    };
    for (const auto& c : cases) {
        // Without this the message of an earlier row would be counted for the next one.
        boxes.Clear();
        TzStringAttribute* encoder = Text("Encoder", c.encoder);
        TzStringAttribute* iden = Text("Auto Motor Iden", "Enabled");
        iden->AddValidation(new TzValAutoMotorIden(encoder, iden));
        EXPECT_EQ(iden->Validate(c.entered), c.accepted) << c.encoder << " " << c.entered;
        EXPECT_EQ(boxes.Texts(), c.accepted ? Texts{} : Texts{kNoDisable}) << c.encoder;
    }
}

constexpr const char* kRemovingEnable =
    "Removing \"Drive Enable\" from selections. If this is the only input with this\n"
    "selection, this will cause the drive to ALWAYS be hardware enabled.";

TEST_F(ValidatorFixture, RemovingDriveEnableWarnsAndMayBeCancelled)
{
    // As 32 bits, -1073741824 is 0xC0000000 (bits 31 and 30), 1073741824 is 0x40000000 (bit 30)
    // and -2147483648 is 0x80000000 (bit 31). The first two rows therefore take bit 31 away and
    // bring the warning, and so does an empty entry. The fourth row gains bit 31 and passes
    // silently. "12abc" passes on its leading digits, while "abc" has none and is refused.
    const struct {
        std::int32_t old;
        const char* entered;
        int answer; // 0: no warning expected
        bool accepted;
        Texts refusal;
    } cases[] = {
        {-1073741824, "1073741824", platform::MsgAnswer::kOk, true, {}},
        {-1073741824, "1073741824", platform::MsgAnswer::kCancel, false, {"Input 1: Changes cancelled"}},
        {-1073741824, "", platform::MsgAnswer::kOk, true, {}},
        {1073741824, "-2147483648", 0, true, {}},
        {-2147483648, "Skip", 0, true, {}},
        {0, "12abc", 0, true, {}},
        {0, "abc", 0, false, {"Input 1: Internal error processing selections"}},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        TzLongBitField input(owner.GetDevice(), 32, 4);
        input.SetObject(&owner);
        input.SetName("Input 1");
        input.SetValue(c.old, TzValueOrigin::Given);
        input.AddValidation(new TzValEnableInput);
        // An answer is queued just for rows that expect the warning; 0 stands for no box at all.
        if (c.answer)
            boxes.Answer(c.answer);
        EXPECT_EQ(input.Validate(c.entered), c.accepted) << c.old << " to " << c.entered;
        Texts expected;
        // The order matters in the comparison: the warning comes first, and the refusal follows
        // when the user cancels.
        if (c.answer)
            expected.push_back(kRemovingEnable);
        expected.insert(expected.end(), c.refusal.begin(), c.refusal.end());
        EXPECT_EQ(boxes.Texts(), expected) << c.old << " to " << c.entered;
        if (c.answer) {
            // The type packs buttons and icon into one number, so each part is masked out before
            // it is compared. The first box is the warning.
            const unsigned type = boxes.Boxes().front().type;
            EXPECT_EQ(type & platform::MsgType::kButtonMask, platform::MsgType::kOkCancel);
            EXPECT_EQ(type & platform::MsgType::kIconMask, platform::MsgType::kIconWarning);
        }
    }
}

TEST_F(ValidatorFixture, FileNamesAreMeasuredWithoutTheirOwnExtension)
{
    // The length counts neither the folder nor a matching extension: "src/motor.c" has 11
    // characters but measures 5. "motor12.h" does not end in the extension "c", so all 9
    // characters count and exceed 8. "profile1.cam" measures 8 and just fits, and ".c" leaves 0,
    // below the minimum of 1.
    const struct {
        const char* extension;
        const char* entered;
        const char* refusal; // empty: accepted
    } cases[] = {
        {"c", "motor.c", ""},
        {"c", "longername.c", "Name: Cannot be more than 8 characters"},
        {"c", ".c", "Name: Cannot be less than 1 characters"},
        {"c", "motor12.h", "Name: Cannot be more than 8 characters"},
        {"c", "src/motor.c", ""},
        {"cam", "profile1.cam", ""},
        {"cam", "PROFILE1.CAM", "Name: Cannot be more than 8 characters"}, // the extension is compared exactly
        {"", "makefile", ""},
        {"", "makefile1", "Name: Cannot be more than 8 characters"},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        TzStringAttribute* name = Text("Name");
        // The arguments are the extension without its dot, the greatest length and the least
        // length.
        name->AddValidation(new TzValFileNameLength(c.extension, 8, 1));
        const bool accepted = *c.refusal == '\0';
        EXPECT_EQ(name->Validate(c.entered), accepted) << c.entered;
        EXPECT_EQ(boxes.Texts(), accepted ? Texts{} : Texts{c.refusal}) << c.entered;
    }
}

}  // namespace
}  // namespace tz_validators_test
