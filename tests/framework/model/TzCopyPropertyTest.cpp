// The shared copy of an object's properties: between two objects of one class each numeric
// kind takes the value the source holds, so nothing is rounded to its text; into an object
// of another class the text goes over as before; what a scale object of the object itself
// follows is sent before everything else. A composite goes over once a copy, with the
// source's text as its storage holds it, whatever the target is thought to hold.

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tz_copy_property_test {
namespace {

// A factor that follows one attribute (the way a drive's user-unit scales follow theirs).
class FollowingScale : public TzScale {
public:
    explicit FollowingScale(TzAttribute& source) : m_source(source) { source.AddObserver(this); }
    ~FollowingScale() override { m_source.RemoveObserver(this); }
    int GetPrecision() override { return 3; }
    bool GetScaleFactor(double& factor) override
    {
        factor = 1;
        return true;
    }

private:
    TzAttribute& m_source;
};

// A page whose properties show fewer digits than they hold, its factor last in the list.
class Page : public TzObject {
public:
    // First, so that they outlive the attributes shown through them.
    TzFloatAttribute factor{GetDevice()};
    FollowingScale scale{factor};
    TzLongAttribute current{GetDevice(), 4};
    TzUlongAttribute inertia{GetDevice(), 4};
    TzFloatAttribute ratio{GetDevice()};
    TzDoubleAttribute gain{GetDevice()};
    Tz3232Attribute position{GetDevice()};
    TzGearAttribute gear{GetDevice()};

    explicit Page(int classId)
    {
        SetClass(classId);
        scale.SetObject(this);
        int id = 10;
        for (TzAttribute* attribute : std::vector<TzAttribute*>{&current, &inertia, &ratio, &gain, &position, &gear,
                                                                &factor}) {
            attribute->SetObject(this);
            attribute->Define(id++);
            AddProperty(attribute);
        }
        current.SetScale(128);
        current.SetPrecision(2);
        inertia.SetScale(65536);
        inertia.SetPrecision(3);
        inertia.SetScaleObject(&scale);
        current.SetName("Current");
        inertia.SetName("Inertia");
        ratio.SetName("Ratio");
        gain.SetName("Gain");
        position.SetName("Position");
        gear.SetName("Gear");
        factor.SetName("Factor");
    }
    void Fill()
    {
        current.SetInternalValue(999);
        inertia.SetInternalValue(12345);
        ratio.SetValue(1234.5678f, TzValueOrigin::Given);
        gain.SetValue(1.0 / 3.0, TzValueOrigin::Given);
        position.SetAsString("12.34567890123", TzValueOrigin::Given);
        gear.SetInternalValue(3 << 16 | 7);
        factor.SetValue(0.33333334f, TzValueOrigin::Given);
    }
};

TEST(TzCopyProperty, OneClassTakesTheHeldValuesAnotherClassTheTexts)
{
    Page source(-100);
    source.Fill();
    Page same(-100);
    same.Copy(&source, false);
    EXPECT_EQ(same.current.GetInternalValue(), 999);
    EXPECT_EQ(same.inertia.GetInternalValue(), 12345u);
    EXPECT_EQ(same.ratio.GetValue(), 1234.5678f);
    EXPECT_EQ(same.gain.GetValue(), 1.0 / 3.0);
    EXPECT_EQ(same.position.GetIntegerPart(), source.position.GetIntegerPart());
    EXPECT_EQ(same.position.GetFraction(), source.position.GetFraction());
    EXPECT_EQ(same.gear.GetInternalValue(), 3 << 16 | 7);
    EXPECT_EQ(same.factor.GetValue(), 0.33333334f);

    // Another class (another family's page, whose units may differ) reads the texts.
    Page other(-200);
    other.Copy(&source, false);
    EXPECT_EQ(other.current.GetInternalValue(), 998);  // "7.80"
    EXPECT_EQ(other.inertia.GetInternalValue(), 12321u); // "0.188"
    EXPECT_EQ(other.ratio.GetAsString(), "1234.57");
    EXPECT_NE(other.ratio.GetValue(), 1234.5678f);
    EXPECT_EQ(other.gear.GetAsString(), "7:3");
}

// A copy takes what its source holds past the target's range, by value within one class and
// by text into another, without a box; the step's notes name it once. A value a file could not
// give the source is none of the source's: the target keeps its own.
TEST(TzCopyProperty, AValuePastTheTargetsRangeIsTakenAndNamedOneTheSourceLacksIsLeft)
{
    tztest::MessageRecorder boxes;
    Page source(-100);
    source.Fill();
    ASSERT_TRUE(source.current.SetInternalValue(1280)); // 10.00
    for (int targetClass : {-100, -200}) {
        SCOPED_TRACE(targetClass);
        Page target(targetClass);
        auto* range = new TzRangeValidation;
        range->SetMin(0);
        range->SetMax(5);
        target.current.SetRangeValidation(range);
        ASSERT_TRUE(target.inertia.SetInternalValue(777));
        source.inertia.SetNotGiven(true);
        TzValueNotes notes;
        target.Copy(&source, false);
        EXPECT_EQ(target.current.GetInternalValue(), 1280);
        EXPECT_EQ(target.inertia.GetInternalValue(), 777u);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        EXPECT_EQ(notes.Lines(TzValueNotes::Kind::PastRange), std::vector<std::string>{"Current: 10.00 (Value cannot be more than 5)"});
    }
}

TEST(TzCopyProperty, WhatItsOwnScaleFollowsGoesFirstTheRestInListOrder)
{
    Page page(-100);
    // A scale of another object (a drive's, following its motor page's current) leaves the
    // value in its place.
    TzObject drive;
    FollowingScale driveScale(page.current);
    driveScale.SetObject(&drive);
    const std::vector<std::size_t> order = TzCopyOrder(page.GetProperties(), page.GetProperties());
    EXPECT_EQ(order, (std::vector<std::size_t>{6, 0, 1, 2, 3, 4, 5}));
    // Lists of different lengths pair only their common part.
    const std::vector<TzAttribute*> shorter(page.GetProperties().begin(), page.GetProperties().begin() + 2);
    EXPECT_EQ(TzCopyOrder(shorter, page.GetProperties()), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(TzCopyOrder(page.GetProperties(), shorter), (std::vector<std::size_t>{0, 1}));
}

constexpr int kSettings = 700;

// A page of a connected drive whose composite 700 is no property: its two settings are,
// each a field of two characters, and a plain number of the same parameter (the form another
// page shows it in) is one too.
class CompositePage : public TzObject {
public:
    TzCompositeAttribute settings{GetDevice(), true};
    TzUlongAttribute low{GetDevice(), 1};
    TzUlongAttribute high{GetDevice(), 1};
    TzUlongAttribute plain{GetDevice(), 2};

    CompositePage(TzDevice& device, tztest::MemoryStorage& storage)
    {
        SetClass(-100);
        int instance = 0;
        storage.Create(-100, instance);
        SetInstance(instance);
        SetDevice(&device);
        settings.SetObject(this);
        settings.Define(kSettings);
        settings.SetInternalAsString("0000");
        for (auto [member, start, name] : {std::tuple{&low, 2, "Low"}, std::tuple{&high, 0, "High"}}) {
            member->SetObject(this);
            member->Define(-1);
            member->SetName(name);
            member->AddRefreshAttribute(&settings);
            member->SetField(new TzAttributeField(member, &settings, start, 2));
            AddProperty(member);
        }
        plain.SetObject(this);
        plain.Define(kSettings);
        plain.SetName("Plain");
        AddProperty(&plain);
    }
};

// Neither page was read: the source's storage holds 1C2B, the target's 0000, while the
// target's page thinks it holds the source's text already. The copy reads the source and
// writes the composite once, by whichever field comes first; the plain form writes nothing.
// A copy within a copy shares the outer one's record; the next copy writes again.
TEST(TzCopyProperty, ACompositeGoesOverOnceACopyWhateverTheTargetIsThoughtToHold)
{
    tztest::MemoryStorage storage;
    tztest::TestDevice device(&storage, false);
    CompositePage source(device, storage);
    CompositePage target(device, storage);
    storage.objects[{-100, source.GetInstance()}][kSettings] = std::string("1C2B");
    storage.objects[{-100, target.GetInstance()}][kSettings] = std::string("0000");
    target.settings.SetInternalAsString("1C2B");
    const auto held = [&] { return std::get<std::string>(storage.objects[{-100, target.GetInstance()}][kSettings]); };

    storage.writes = 0;
    target.Copy(&source, false);
    EXPECT_EQ(held(), "1C2B");
    EXPECT_EQ(storage.writes, 1);
    EXPECT_EQ(target.low.GetInternalValue(), 0x2Bu);
    EXPECT_EQ(target.high.GetInternalValue(), 0x1Cu);

    storage.objects[{-100, target.GetInstance()}][kSettings] = std::string("0000");
    storage.writes = 0;
    {
        const TzCopyScope outer;
        target.Copy(&source, false);
        target.Copy(&source, false);
    }
    EXPECT_EQ(storage.writes, 1);
    storage.writes = 0;
    target.Copy(&source, false);
    EXPECT_EQ(storage.writes, 1);
    EXPECT_FALSE(TzCopyScope::Open());
}

}  // namespace
}  // namespace tz_copy_property_test
