// A drive copied into another drive of its class, over every family: each numeric property
// of the drive and its pages holds a value its text cannot show exactly (a scaled count
// between two shown steps, a floating value of more digits than "%G" shows), the two drives
// show their values in different units, and after the copy every held value is the
// source's, in the database and after the file is saved and opened again. The values that
// others are scaled by go over before the values scaled by them. The motor database holds
// the two drives' custom motor with other data: a motor page's copy, which writes the model
// again, keeps every value of the source.

#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/CText.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/HeldValues.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace same_class_copy_test {
namespace {

using namespace tztest;

// A value of the attribute's size that its text cannot show exactly (where it has a scale),
// different for each seed.
template <typename T>
T Unshowable(int size, int seed)
{
    if constexpr (std::is_signed_v<T>) {
        if (size == 1)
            return static_cast<T>(-51 - seed);
        if (size == 2)
            return static_cast<T>(-12345 - seed);
        return static_cast<T>(-1234567 - seed);
    } else {
        if (size == 1)
            return static_cast<T>(201 + seed);
        if (size == 2)
            return static_cast<T>(54321 + seed);
        if (size == 3)
            return static_cast<T>(1234567 + seed);
        return static_cast<T>(123456789 + seed);
    }
}

void SetUnshowable(TzAttribute& attribute, int seed)
{
    if (auto* value = dynamic_cast<TzLongAttribute*>(&attribute))
        value->SetInternalValue(Unshowable<std::int32_t>(value->GetDataSize(), seed));
    else if (auto* value = dynamic_cast<TzUlongAttribute*>(&attribute))
        value->SetInternalValue(Unshowable<std::uint32_t>(value->GetDataSize(), seed));
    else if (auto* value = dynamic_cast<TzFloatAttribute*>(&attribute))
        value->SetValue(1234.5678f + 0.0001f * static_cast<float>(seed), TzValueOrigin::Given);
    else if (auto* value = dynamic_cast<TzDoubleAttribute*>(&attribute))
        value->SetValue(1.0 / 3.0 + seed, TzValueOrigin::Given);
    else if (auto* value = dynamic_cast<Tz3232Attribute*>(&attribute))
        value->SetAsString(seed == 1 ? "12.34567890123" : "-7.000000001", TzValueOrigin::Given);
    else if (auto* value = dynamic_cast<TzGearAttribute*>(&attribute))
        value->SetInternalValue((seed + 2) << 16 | (3 + seed));
}

void SetAll(TzObject& object, int seed)
{
    for (TzAttribute* attribute : object.GetProperties())
        if (!IsVersion(*attribute))
            SetUnshowable(*attribute, seed);
    for (TzObject* child : object.GetChildren())
        SetAll(*child, seed);
}

// The drive's units selection ("Displayed Units"), or null for a family without one.
TzIndexSelection* UnitsOf(TzObject& drive)
{
    for (TzAttribute* attribute : drive.GetProperties())
        if (attribute->GetName() == "Displayed Units")
            return dynamic_cast<TzIndexSelection*>(attribute);
    return nullptr;
}
// The units a drive offers (its list's invalid entry is none of them).
int UnitsCount(TzObject& drive)
{
    TzIndexSelection* units = UnitsOf(drive);
    return units && units->GetOptions() ? units->GetOptions()->GetCount() - 1 : 1;
}
void SetUnits(TzObject& drive, int index)
{
    if (TzIndexSelection* units = UnitsOf(drive))
        units->SetValue(index, TzValueOrigin::Given);
}

// Whether a held value is the other one rounded (within a hundredth of it): what a copy
// by text gives. A constant a copy rule writes, or a value clamped to its range, is not.
bool Near(const std::string& value, const std::string& other)
{
    const auto number = [](const std::string& text) {
        const std::size_t plus = text.find('+', 1);
        return plus == std::string::npos || text.find('p') != std::string::npos
                   ? std::strtod(text.c_str(), nullptr)
                   : std::strtod(text.substr(0, plus).c_str(), nullptr) +
                         std::strtod(text.substr(plus + 1).c_str(), nullptr) / 4294967296.0;
    };
    const double a = number(value), b = number(other);
    return a != b && std::fabs(a - b) <= std::fabs(b) / 100;
}

// Every family: the thirteen of the serial scan, Solt, both Fenn types and Galt.
const int kFamilies[] = {VexaADrive::kClassId,  VexaABDrive::kClassId, VexaADDrive::kClassId, VexaTDrive::kClassId,
                         VexaNDrive::kClassId,  VexaNBDrive::kClassId, VexaNDDrive::kClassId, VexaNVDrive::kClassId,
                         OstrelDrive::kClassId, TravexDrive::kClassId, QuenDrive::kClassId,   BrennDrive::kClassId,
                         PramoDrive::kClassId,  SoltDrive::kClassId,   TzDrive::kClassId,     TzDrive::kIndexingClassId,
                         TzLumeq::kClassId};

// The custom motor both drives hold, whose record in the motor database has other data.
constexpr const char* kCustomMotor = "CUST-1BA";

// Each motor page of the drive (the pages of the motor page engine) given the custom motor;
// their places in the held values, "/drive/page/".
std::vector<std::string> HoldCustomMotor(TzObject& drive)
{
    std::vector<std::string> pages;
    for (TzObject* child : drive.GetChildren())
        if (auto* motor = dynamic_cast<TzMotorPage*>(child)) {
            motor->GetModelAttribute().SetAsString(kCustomMotor, TzValueOrigin::Given);
            pages.push_back("/" + std::to_string(drive.GetClass()) + "/" + std::to_string(child->GetClass()) + "/");
        }
    return pages;
}

struct SameClassCopy : MotorDatabaseTest {
    void SetUp() override
    {
        MotorDatabaseTest::SetUp();
        AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = kCustomMotor});
    }
    VexaAFactoryScope factory;
};

TEST_F(SameClassCopy, EveryHeldValueArrivesUnchangedInEveryFamilyAndUnits)
{
    for (int family : kFamilies) {
        std::unique_ptr<TzObject> probe(factory.factory.CreateObject(family));
        ASSERT_NE(probe, nullptr) << family;
        probe->Init();
        const int units = UnitsCount(*probe);
        for (int unit = 0; unit < units; ++unit) {
            SCOPED_TRACE(::testing::Message() << "family " << family << ", units " << unit);
            OffLineFile file;
            TzObject* from = factory.factory.CreateObject(family);
            TzObject* to = factory.factory.CreateObject(family);
            from->Init();
            to->Init();
            file.Add(from);
            file.Add(to);
            const std::vector<std::string> motorPages = HoldCustomMotor(*from);
            HoldCustomMotor(*to);
            // The two show their values in different units.
            SetUnits(*from, unit);
            SetUnits(*to, (unit + 1) % units);
            SetAll(*from, 1);
            SetAll(*to, 2);
            const HeldValues source = TakeHeld(*from);
            const HeldValues before = TakeHeld(*to);
            ASSERT_FALSE(source.empty());
            to->Copy(from, true);
            HeldValues copied = TakeHeld(*to);
            // Each value is the source's, or the destination's own where the family's copy
            // leaves it (the service information, the index lists), or a constant of its copy
            // rules; none is the source's rounded.
            std::vector<std::string> taken;
            for (const auto& [key, held] : source) {
                const std::string& now = copied[key];
                if (now == held && before.at(key) != held) {
                    taken.push_back(key);
                } else if (now != before.at(key)) {
                    EXPECT_FALSE(Near(now, held)) << key << ": " << now << " for the source's " << held;
                }
            }
            // A motor page takes every value of the source, none from the record of its model.
            for (const std::string& page : motorPages)
                for (const auto& [key, held] : source) {
                    if (key.rfind(page, 0) == 0) {
                        EXPECT_EQ(copied[key], held) << key;
                    }
                }
            // The drive's own values are taken in every family.
            const std::string own = "/" + std::to_string(family) + "/";
            EXPECT_NE(std::count_if(taken.begin(), taken.end(),
                                    [&](const std::string& key) {
                                        return key.rfind(own, 0) == 0 && key.find('/', own.size()) == std::string::npos;
                                    }),
                      0);

            // Saved and opened again, the copy holds what the source holds.
            TzKestFolder& root = file.SaveAndReopen();
            ASSERT_EQ(root.GetChildren().size(), 2u);
            TzObject* reread = root.GetChildren()[0];
            TzObject* destination = root.GetChildren()[1];
            HeldValues read = TakeHeld(*reread);
            HeldValues readCopy = TakeHeld(*destination);
            for (const std::string& key : taken)
                EXPECT_EQ(readCopy[key], read[key]) << "read back: " << key;
        }
    }
}

// The order of a Brenn drive's copy: its units and user-unit factors before the values shown
// in them.
TEST_F(SameClassCopy, WhatOthersAreScaledByGoesFirst)
{
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(BrennDrive::kClassId));
    drive->Init();
    const auto& properties = drive->GetProperties();
    const std::vector<std::size_t> order = TzCopyOrder(properties, properties);
    ASSERT_EQ(order.size(), properties.size());
    const auto at = [&](const std::string& name, int id = 0) {
        for (std::size_t k = 0; k < order.size(); ++k)
            if (properties[order[k]]->GetName() == name && (id == 0 || properties[order[k]]->GetAttribute() == id))
                return k;
        ADD_FAILURE() << name;
        return order.size();
    };
    for (const char* factor : {"Displayed Units", "Velocity Scale", "Position Scale", "Acceleration Scale"})
        for (const char* scaled : {"In Position Size", "Near Position Size", "Speed Window", "Up to Speed"})
            EXPECT_LT(at(factor), at(scaled)) << factor << " before " << scaled;
}

}  // namespace
}  // namespace same_class_copy_test
