#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzObject.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tz_drive_restore_test {
namespace {

using tztest::MemoryStorage;

constexpr int kClass = -181;
constexpr int kGain = 102;
constexpr int kWidth = 414;
constexpr int kFilter = 422;

// How the storage answers the write of an attribute.
enum class Answer { Takes, Refuses, Silent };

// A drive's storage that records the writes and answers each as told: refused as a drive
// refuses a value (an error), or false without a word as a storage whose line was given up.
class DriveStorage : public MemoryStorage {
public:
    bool WriteLong(int c, int i, int a, std::int32_t v, int size) override
    {
        written.push_back(a);
        switch (answers[a]) {
        case Answer::Refuses: throw TzError(11, "Command disabled when drive is enabled.");
        case Answer::Silent: return false;
        case Answer::Takes: break;
        }
        return MemoryStorage::WriteLong(c, i, a, v, size);
    }
    std::map<int, Answer> answers;
    std::vector<int> written;
};

// A page of a connected drive: a gain in "Hz", a filter width without units, a filter switch.
class DriveRestore : public ::testing::Test {
protected:
    DriveRestore()
    {
        object.SetClass(kClass);
        int instance = 0;
        storage.Create(kClass, instance);
        object.SetInstance(instance);
        object.SetDevice(&device);
        Bind(gain, kGain, "1st Velocity Regulator P Gain");
        gain.SetUnits("Hz");
        Bind(width, kWidth, "1st Resonant Frequency Suppression Filter Width");
        auto* options = new TzLongOptions(&object, 4);
        options->Add(0, "Disable");
        options->Add(1, "Enable");
        filter.SetOptions(options);
        Bind(filter, kFilter, "ANF Function");
        // What the drive held when the step read it.
        gain.SetInternalValue(333);
        width.SetInternalValue(7);
        filter.SetValue(1, TzValueOrigin::Given);
        storage.written.clear();
        TzDriveRestore::SetOutput([this](const std::string& line) { output.push_back(line); });
    }
    ~DriveRestore() override { TzDriveRestore::SetOutput({}); }

    void Bind(TzAttribute& attribute, int id, const char* name)
    {
        attribute.SetObject(&object);
        attribute.Define(id);
        attribute.SetName(name);
    }
    // The step's own values over the drive's.
    void SetTestValues()
    {
        gain.SetInternalValue(60);
        width.SetInternalValue(10);
        filter.SetValue(0, TzValueOrigin::Given);
        storage.written.clear();
    }
    std::int32_t Stored(int attribute)
    {
        return std::get<std::int32_t>(storage.objects[{kClass, object.GetInstance()}].at(attribute));
    }

    DriveStorage storage;
    tztest::TestDevice device{&storage, false};
    TzObject object;
    TzLongAttribute gain{object.GetDevice(), 4};
    TzLongAttribute width{object.GetDevice(), 4};
    TzIndexSelection filter{object.GetDevice()};
    tztest::MessageRecorder boxes;
    std::vector<std::string> output;
};

TEST_F(DriveRestore, EveryKeptValueGoesBackOnceInTheOrderKeptAndNothingIsSaid)
{
    // The filter is kept before the gains but goes back after them.
    TzDriveRestore filterKept;
    filterKept.Keep(&filter);
    TzDriveRestore kept;
    kept.Keep(&gain);
    kept.Keep(nullptr);
    kept.Keep(&width);
    SetTestValues();

    kept.Append(filterKept);
    EXPECT_TRUE(filterKept.IsEmpty());
    EXPECT_TRUE(kept.PutBackOrSay());
    EXPECT_EQ(storage.written, (std::vector<int>{kGain, kWidth, kFilter}));
    EXPECT_EQ(Stored(kGain), 333);
    EXPECT_EQ(Stored(kWidth), 7);
    EXPECT_EQ(Stored(kFilter), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(output.empty());
    // Put back once: nothing is kept any more.
    EXPECT_TRUE(kept.IsEmpty());
    EXPECT_TRUE(kept.PutBackOrSay());
    EXPECT_EQ(storage.written.size(), 3u);
}

TEST_F(DriveRestore, TheValuesTheDriveDidNotTakeAreSaidOnceAsTheirRowsShowedThem)
{
    struct Case {
        const char* name;
        std::map<int, Answer> answers;
        std::vector<std::string> said; // the lines after the heading
    };
    const Case cases[] = {
        {"a refusal of one value", {{kWidth, Answer::Refuses}},
         {"1st Resonant Frequency Suppression Filter Width: 7"}},
        {"a line given up and a refusal",
         {{kGain, Answer::Silent}, {kWidth, Answer::Takes}, {kFilter, Answer::Refuses}},
         {"1st Velocity Regulator P Gain: 333 Hz", "ANF Function: Enable"}},
        {"every write after the line was given up",
         {{kGain, Answer::Silent}, {kWidth, Answer::Silent}, {kFilter, Answer::Silent}},
         {"1st Velocity Regulator P Gain: 333 Hz", "1st Resonant Frequency Suppression Filter Width: 7",
          "ANF Function: Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TzDriveRestore kept;
        for (TzAttribute* value : std::vector<TzAttribute*>{&gain, &width, &filter})
            kept.Keep(value);
        SetTestValues();
        boxes.Clear();
        output.clear();
        storage.answers = c.answers;

        EXPECT_FALSE(kept.PutBackOrSay());
        // Every value is tried once, whatever came of the others.
        EXPECT_EQ(storage.written, (std::vector<int>{kGain, kWidth, kFilter}));
        std::vector<std::string> lines{"These values could not be put back into the drive. It held them before:"};
        lines.insert(lines.end(), c.said.begin(), c.said.end());
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : "\n") + line;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{text});
        EXPECT_EQ(output, lines);
        // What the drive took holds the drive's value again.
        for (const auto& [attribute, held] : std::map<int, std::int32_t>{{kGain, 333}, {kWidth, 7}, {kFilter, 1}})
            if (storage.answers[attribute] == Answer::Takes) {
                EXPECT_EQ(Stored(attribute), held) << attribute;
            }

        storage.answers.clear();
        gain.SetInternalValue(333);
        width.SetInternalValue(7);
        filter.SetValue(1, TzValueOrigin::Given);
    }
}

// A value kept while it was no value of the drive (never read since the attach) is not put
// back: it is said once, in the step's own message and its lines, and by no other line.
TEST_F(DriveRestore, AValueKeptUnreadIsSaidOnlyInTheStepsMessage)
{
    object.SetDevice(&device); // attached again: nothing of the drive is known
    TzDriveRestore kept;
    kept.Keep(&width);
    width.SetInternalValue(10);
    storage.written.clear();
    boxes.Clear();
    output.clear();

    EXPECT_FALSE(kept.PutBackOrSay());
    EXPECT_TRUE(storage.written.empty());
    const std::vector<std::string> lines{"These values could not be put back into the drive. It held them before:",
                                         "1st Resonant Frequency Suppression Filter Width: 7"};
    EXPECT_EQ(output, lines);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{lines[0] + "\n" + lines[1]});
}

} // namespace
} // namespace tz_drive_restore_test
