/*
 * Covers a gear ratio kept as two stored numbers and held as one packed 32-bit value, with the
 * follower in the upper 16 bits and the master in the lower. SetAsString takes a text and corrects
 * what is out of range, while Validate judges a text and is the stricter of the two. Saving writes
 * both ids, and a save that fails is followed by a refresh, so the ratio shown matches the store
 * where that can be read.
 */
#include "AttributeFixture.h"

#include "framework/model/TzGearAttribute.h"

namespace tz_gear_attribute_test {
namespace {

using tztest::AttributeFixture;

constexpr int kMaster = 401;
constexpr int kFollower = 402;

struct GearFixture : AttributeFixture {
    std::unique_ptr<TzGearAttribute> Make()
    {
        auto gear = std::make_unique<TzGearAttribute>(object.GetDevice());
        gear->SetObject(&object);
        gear->Define(kMaster, kFollower);
        return gear;
    }
    // The pair as stored: master and follower.
    std::pair<std::int32_t, std::int32_t> Pair() { return {Stored<std::int32_t>(kMaster), Stored<std::int32_t>(kFollower)}; }
};

TEST_F(GearFixture, EnteredRatiosAreReadAndClamped)
{
    auto gear = Make();
    // Before any write the packed value reads as -9999. The master is printed unsigned, 4294967296
    // - 9999 = 4294957297, and the upper half 0xFFFF is -1 as a follower.
    EXPECT_EQ(gear->GetAsString(), "4294957297:-1");
    // Colon, slash and blank all separate the halves, and a minus belongs to the follower. The
    // master is brought into 1 to 32767 and the follower into -32767 to 32767, with 0 turned into
    // 1, so -5:40000 becomes 1:32767.
    struct Case { const char* text; const char* shown; } cases[] = {
        {"3:4", "3:4"}, {"3/4", "3:4"}, {"3 4", "3:4"}, {"3 : 4", "3:4"}, {"3-4", "3:-4"},
        {"0:0", "1:1"}, {"40000:-40000", "32767:-32767"}, {"-5:40000", "1:32767"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gear->SetAsString(c.text, TzValueOrigin::Given)) << c.text;
        EXPECT_EQ(gear->GetAsString(), c.shown) << c.text;
    }
    ASSERT_TRUE(gear->SetAsString("3/4", TzValueOrigin::Given));
    EXPECT_EQ(Pair(), std::make_pair(3, 4));
    // 4 * 65536 + 3 = 262147.
    EXPECT_EQ(gear->GetInternalAsString(), "262147");

    // 131077 is 2 * 65536 + 5, so the follower is 2 and the master 5.
    ASSERT_TRUE(gear->SetInternalAsString("131077"));
    EXPECT_EQ(gear->GetAsString(), "5:2");
    EXPECT_TRUE(boxes.Texts().empty());

    gear->SetName("Ratio");
    EXPECT_FALSE(gear->SetAsString("three", TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Ratio: Invalid Entry"});
}

TEST_F(GearFixture, ValidateNamesTheFirstBadHalf)
{
    auto gear = Make();
    // A null message marks a text that passes. A blank is allowed after the colon but not before
    // it, though SetAsString takes "3 : 4". The master is read as unsigned, so -1 becomes
    // 4294967295 and is reported as too great, not too small.
    struct Case { const char* text; const char* message; } cases[] = {
        {"3: 4", nullptr},
        {"3 : 4", "Gear ratios must be in <unsigned integer>:<integer> format"},
        {"5:0", "Follower cannot be zero"},
        {"5:32768", "Follower cannot be greater than 32767"},
        {"5:-32768", "Follower cannot be less than -32767"},
        {"0:5", "Master cannot be less than 1"},
        {"-1:5", "Master cannot be greater than 32767"},
        {"32768:5", "Master cannot be greater than 32767"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(gear->Validate(c.text), c.message == nullptr) << c.text;
        EXPECT_EQ(boxes.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.text;
    }
}

TEST_F(GearFixture, SaveCorrectsHalvesThatAreZero)
{
    auto gear = Make();
    ASSERT_TRUE(gear->SetInternalAsString("3")); // follower 0
    ASSERT_TRUE(gear->Save());
    EXPECT_EQ(Pair(), std::make_pair(3, 1));
    EXPECT_EQ(gear->GetAsString(), "3:1");

    // The lower half 0x8000 is -32768 as a signed 16-bit number. That is below the least master,
    // so 1 is saved in its place and the follower 2 is kept.
    ASSERT_TRUE(gear->SetInternalAsString(std::to_string((2 << 16) | 0x8000)));
    ASSERT_TRUE(gear->Save());
    EXPECT_EQ(Pair(), std::make_pair(1, 2));
}

TEST_F(GearFixture, AFailedFollowerWriteShowsWhatTheDriveHolds)
{
    struct HalfWriting : tztest::MemoryStorage {
        // Every WriteLong throws, yet the master gets stored, so the two halves go through
        // different storage calls and the follower's is this one.
        bool WriteLong(int, int, int, std::int32_t, int) override { throw TzError(0, "Time out"); }
    } drive;
    drive.objects = storage.objects;
    device.SetStorage(&drive);
    auto gear = Make();
    gear->SetName("Ratio");
    // 7 differs from the 4 entered below, so it can reach the shown text only by a read from the
    // drive.
    drive.objects[{object.GetClass(), object.GetInstance()}][kFollower] = std::int32_t{7};

    EXPECT_FALSE(gear->SetAsString("3:4", TzValueOrigin::Given));
    EXPECT_EQ(warnings, std::vector<std::string>{"Ratio: Time out"});
    // The master went through, the follower did not: the attribute re-read both.
    EXPECT_EQ(gear->GetAsString(), "3:7");
    // The drive is local to this test and the device outlives it.
    device.SetStorage(&storage);
}

TEST_F(GearFixture, RefreshAndExistenceUseBothIds)
{
    auto gear = Make();
    EXPECT_FALSE(gear->Exists());
    Store<std::int32_t>(kMaster, 10);
    Store<std::int32_t>(kFollower, -3);
    EXPECT_TRUE(gear->Exists());
    gear->AddObserver(&log);
    ASSERT_TRUE(gear->Refresh(false));
    EXPECT_EQ(gear->GetAsString(), "10:-3");
    ASSERT_TRUE(gear->Refresh(false));
    // The second refresh read the same pair and announced nothing, so one entry stands for both
    // calls.
    EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::ValueChanged});
}

TEST_F(GearFixture, AnOffLineStoreThatRefusesReadAndWriteEndsTheRefresh)
{
    // A failed save refreshes (the ratio is read again): an off-line read that fails keeps
    // the ratio held and writes nothing, so with both refused the refresh comes back at once.
    auto gear = Make();
    gear->SetName("Ratio");
    ASSERT_TRUE(gear->SetAsString("3:4", TzValueOrigin::Given));
    storage.failReads = true;
    storage.failWrites = true;
    // Taken after the first entry was stored, so one further write would show.
    const int writes = storage.writes;
    EXPECT_TRUE(gear->Refresh(true));
    EXPECT_EQ(gear->GetAsString(), "3:4");
    EXPECT_EQ(storage.writes, writes);
    EXPECT_TRUE(warnings.empty());
    // A save that the store refuses: its warning, the refresh after it ends too.
    EXPECT_FALSE(gear->Save());
    EXPECT_EQ(gear->GetAsString(), "3:4");
    // The refused write gives the one warning; the failed read in the refresh adds none of its
    // own.
    EXPECT_EQ(warnings, std::vector<std::string>{"Ratio: " + storage.failText});
}

}  // namespace
}  // namespace tz_gear_attribute_test
