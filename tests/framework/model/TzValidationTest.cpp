/*
 * Runs the validation rules in two ways. Check binds a rule to an attribute, sets test texts and
 * compares verdict and message directly. Validate on the attribute goes the whole way, where a
 * refusal becomes a message box with the attribute's name in front, or uses up an answer queued in
 * the test harness. The fixture supplies the object, the storage and the recorders for boxes and
 * warnings.
 */
#include "AttributeFixture.h"

#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/model/TzValIllegalChars.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace tz_validation_test {
namespace {

using tztest::AttributeFixture;

struct Entry {
    const char* text;
    const char* message; // null: accepted
};

// Runs the validation on each entry through the attribute's test text.
void Check(TzAttribute& attribute, TzValidation& validation, std::initializer_list<Entry> entries)
{
    // The rule finds the text through its attribute, so it has to be bound before the first Test.
    validation.SetAttribute(&attribute);
    for (const Entry& entry : entries) {
        attribute.SetTestString(entry.text);
        std::string message;
        const bool accepted = validation.Test(message);
        // The null message doubles as the expected verdict. For an accepted text nothing is
        // checked about what the rule left in the message.
        EXPECT_EQ(accepted, entry.message == nullptr) << '"' << entry.text << '"';
        if (entry.message) {
            EXPECT_EQ(message, entry.message) << '"' << entry.text << '"';
        }
    }
}

TEST_F(AttributeFixture, RangeValidationReadsTheFirstNumber)
{
    TzStringAttribute text(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    TzRangeValidation range;
    range.SetMin(0);
    range.SetMax(100);
    // Reading stops where the number ends: "5x" counts as 5 and passes, while "x5" and the empty
    // text have no number at the start and are refused before the limits matter.
    Check(text, range, {
        {"0", nullptr}, {"100", nullptr}, {"5x", nullptr},
        {"-0.5", "Value cannot be less than 0"},
        {"100.5", "Value cannot be more than 100"},
        {"x5", "Invalid Entry"}, {"", "Invalid Entry"},
    });

    TzRangeValidation open;
    open.SetMin(0);
    open.SetInclusiveMin(false);
    open.SetMax(10);
    open.SetInclusiveMax(false);
    // An exclusive limit refuses the limit itself and changes the wording, so 10 and 11 get the
    // same message while 9.99 passes.
    Check(text, open, {
        {"0", "Value must be greater than 0"},
        {"10", "Value must be less than 10"},
        {"11", "Value must be less than 10"},
        {"9.99", nullptr}, {"0.001", nullptr},
    });

    TzRangeValidation anything;
    // A limit that was not set does not apply, however large the number.
    Check(text, anything, {{"-1e300", nullptr}, {"1e300", nullptr}});
}

TEST_F(AttributeFixture, ScaledRangeComparesStoredUnitsAndShowsDisplayedOnes)
{
    TzLongAttribute position(object.GetDevice(), 4);
    position.SetScale(2000.0 / 3.0); // stored 1000 is 1.5 displayed
    TzValRangeValidation range;
    range.SetMax(1000);
    range.SetMin(-1000);
    // The typed number is converted to stored units before it is compared: 1.6 times 2000/3 is
    // about 1066.7, which is over 1000. The message converts the limit back, so it names 1.5 and
    // not 1000.
    Check(position, range, {
        {"1.5", nullptr},
        {"1.6", "Value cannot be more than 1.5"},
        {"-1.6", "Value cannot be less than -1.5"},
        {"abc", "Invalid Entry"},
    });
    // 2000/3 has no exact binary form, yet 1.5 has to meet the limit exactly: accepted while the
    // maximum is inclusive, refused as soon as it is not.
    range.SetInclusiveMax(false);
    Check(position, range, {{"1.5", "Value must be less than 1.5"}});
}

TEST_F(AttributeFixture, LengthAndCharacterRulesOfNames)
{
    TzStringAttribute name(object.GetDevice(), 0, TzStringAttribute::NoPadding, ' ');
    // The maximum comes first, then the minimum.
    TzValStringLength length(16, 1);
    // Spaces around the name do not count towards its length: 17 letters are refused, but 16
    // letters with three spaces on each side pass.
    Check(name, length, {
        {"", "Cannot be less than 1 characters"},
        {"abcdefghijklmnopq", "Cannot be more than 16 characters"},
        {"   abcdefghijklmnop   ", nullptr},
        {"\xC3\xA4", nullptr}, // one character of two bytes
    });

    TzValIllegalChars chars;
    const char* refused = "Spaces and the following characters are not allowed: \\/:*?\"<>|";
    Check(name, chars, {{"Axis 1", refused}, {"Axis_1", nullptr}, {"a/b", refused}, {"c:d", refused},
                        {"what?", refused}, {"pipe|", refused}, {"back\\", refused}});
}

TEST_F(AttributeFixture, ValidationAnswersComeFromTheTestQueueAndUnexpectedBoxesAreLogged)
{
    tztest::TempDir install;
    // Test.log is written under this path, so the path is set before the harness is fetched.
    TzTestEx::SetInstallPath(install.Path().string());
    TzTestEx* harness = TzTestEx::Instance();

    TzLongAttribute gain(object.GetDevice(), 2);
    gain.SetObject(&object);
    gain.Define(123);
    gain.SetName("Gain");
    auto* range = new TzValRangeValidation;
    range->SetMin(0);
    range->SetMax(100);
    gain.SetRangeValidation(range);
    ASSERT_TRUE(gain.SetAsString("40", TzValueOrigin::Given));

    // One queued answer serves one box. The first refusal uses it up and shows nothing; the next
    // two find the queue empty, so they reach the box recorder and are logged as unexpected.
    harness->AddResponseToQue(platform::MsgAnswer::kOk);
    EXPECT_FALSE(gain.Validate("100.5"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(harness->IsRespQueEmpty());

    EXPECT_FALSE(gain.Validate("100.5"));
    EXPECT_FALSE(gain.Validate("x5"));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Gain: Value cannot be more than 100", "Gain: Invalid Entry"}));
    std::ifstream logFile(install.Path() / "Test.log");
    std::string line1, line2;
    std::getline(logFile, line1);
    std::getline(logFile, line2);
    EXPECT_EQ(line1, "Unexpected MsgBox: Gain: Value cannot be more than 100");
    EXPECT_EQ(line2, "Unexpected MsgBox: Gain: Invalid Entry");
    // The instance and the path are shared by the whole process, so both are reset here and later
    // tests do not inherit a folder that is gone.
    TzTestEx::DestroyInstance();
    TzTestEx::SetInstallPath("");

    EXPECT_TRUE(gain.Validate("99"));
    // 99 passes the range rule, so this refusal comes from the write. The storage's text arrives
    // as a warning, and both the attribute and the stored value keep 40.
    storage.failWrites = true;
    storage.failText = "Value out of range";
    EXPECT_FALSE(gain.SetAsString("99", TzValueOrigin::Given));
    EXPECT_EQ(warnings, std::vector<std::string>{"Gain: Value out of range"});
    EXPECT_EQ(gain.GetAsString(), "40");
    EXPECT_EQ(Stored<std::int32_t>(123), 40);
}

TEST(TzValUniqueName, SiblingsOfTheSameClassMayNotShareAName)
{
    tztest::MessageRecorder boxes;
    auto child = [](TzObject& parent, int classId, const char* name) {
        auto* object = new TzObject;
        object->SetClass(classId);
        object->Init();
        object->GetName()->SetAsString(name, TzValueOrigin::Given);
        parent.AddChild(object, false);
        return object;
    };
    TzObject online, offline;
    child(online, -500, "Drive A");
    TzObject* b = child(online, -500, "Drive B");
    child(online, -600, "Drive C");
    child(offline, -500, "Drive D");
    TzObject* root = child(offline, -181, "Root");
    root->SetParent(nullptr);

    TzStringAttribute* name = b->GetName();
    auto* unique = new TzValUniqueName;
    name->AddValidation(unique);
    // A clash needs the same parent, the same class and the same spelling. "drive a" differs in
    // case, "Drive B" is the object's own name, "Drive C" has another class and "Drive D" another
    // parent.
    Check(*name, *unique, {{"Drive A", "Must be unique"}, {"drive a", nullptr}, {"Drive B", nullptr},
                           {"Drive C", nullptr}, {"Drive D", nullptr}});
    // Spaces around the text do not make it a different name, so this still clashes with "Drive
    // A".
    EXPECT_FALSE(name->Validate(" Drive A "));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Name: Must be unique"});

    // An object without a parent has nothing to clash with.
    TzValUniqueName alone;
    Check(*root->GetName(), alone, {{"Drive D", nullptr}});
}

}  // namespace
}  // namespace tz_validation_test
