#include "AttributeFixture.h"

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace tz_drive_value_test {
namespace {

constexpr int kGain = 102;
constexpr int kComposite = 422;
constexpr auto kYes = platform::MsgAnswer::kYes;

// An object of a connected drive whose attributes hold the program's values while the
// storage holds the drive's.
struct DriveValueFixture : tztest::AttributeFixture {
    DriveValueFixture()
    {
        device.SetOffLine(false);
        gain.SetObject(&object);
        gain.Define(kGain);
        gain.SetInternalValue(215);
        composite.SetObject(&object);
        composite.Define(kComposite);
        composite.SetAsString("0000", TzValueOrigin::Given);
        // A field of the composite, read through it, as the page objects bind them.
        anf.SetObject(&object);
        anf.Define(-1);
        anf.SetField(new TzAttributeField(&anf, &composite, 3, 1));
        anf.AddRefreshAttribute(&composite);
        Store<std::int32_t>(kGain, 333);
        Store<std::string>(kComposite, "1101");
    }

    TzLongAttribute gain{object.GetDevice(), 4};
    TzCompositeAttribute composite{object.GetDevice(), true};
    TzUlongAttribute anf{object.GetDevice(), 1};
};

TEST_F(DriveValueFixture, APlainValueAndACompositesFieldAreReadFromTheDrive)
{
    EXPECT_TRUE(TzReadDriveValue(gain));
    EXPECT_EQ(gain.GetInternalValue(), 333);
    EXPECT_TRUE(TzReadDriveValue(anf));
    EXPECT_EQ(anf.GetInternalValue(), 1u);
    EXPECT_EQ(composite.GetAsString(), "1101") << "the composite the field lives in";
    // A read that finds the value unchanged reads it all the same.
    Store<std::int32_t>(kGain, 444);
    EXPECT_TRUE(TzReadDriveValues({&gain, nullptr, &anf}));
    EXPECT_EQ(gain.GetInternalValue(), 444);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DriveValueFixture, AnUnreadableValueIsNoValueOfTheDriveAndTheListStopsThere)
{
    gain.SetReadable(false);
    EXPECT_FALSE(TzReadDriveValue(gain));
    EXPECT_EQ(gain.GetInternalValue(), 215);
    // A field read through an unreadable composite is not read either.
    composite.SetReadable(false);
    EXPECT_FALSE(TzReadDriveValue(anf));
    EXPECT_EQ(anf.GetInternalValue(), 0u);
    composite.SetReadable(true);

    // The first read that fails ends the list: what follows keeps what it held.
    TzLongAttribute after{object.GetDevice(), 4};
    after.SetObject(&object);
    after.Define(103);
    after.SetInternalValue(125);
    Store<std::int32_t>(103, 111);
    EXPECT_FALSE(TzReadDriveValues({&anf, &gain, &after}));
    EXPECT_EQ(anf.GetInternalValue(), 1u) << "read before the failure";
    EXPECT_EQ(after.GetInternalValue(), 125);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DriveValueFixture, AFailedReadOnLineIsNoValueOfTheDrive)
{
    storage.failReads = true;
    storage.failText = "Time out";
    boxes.Answer(kYes);
    boxes.Answer(kYes);
    EXPECT_FALSE(TzReadDriveValue(gain));
    EXPECT_EQ(gain.GetInternalValue(), 215);
    EXPECT_FALSE(TzReadDriveValues({&anf, &gain}));
    EXPECT_EQ(anf.GetInternalValue(), 0u);
    // The user was asked once for each read, and kept the values readable.
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_TRUE(gain.IsReadable());
}

} // namespace
} // namespace tz_drive_value_test
