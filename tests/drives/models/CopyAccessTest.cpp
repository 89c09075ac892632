// The access a page's own copy rule gives values for the copy (the source's read only, the
// target's write only: the analog homing polarity forms, the tuning gates, the motor page's
// PWM frequency, the Brenn firmware and CPLD versions) is the copy's only: however the copy
// ends, at an error on the way too, both sides' values have the access they had before. A
// file's page left read only would take nothing from the next copy into it.

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/tuning/TuningTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace copy_access_test {
namespace {

using namespace tztest;

// A file's storage whose writes, once cut, end in an error that no layer of the copy takes
// for a refusal of the storage: the copy stops there and leaves by its way out.
class CuttingStorage : public MemoryStorage {
public:
    int cutAt = 0; // the attribute whose write fails; 0: none, -1: any

    bool WriteBinary(int c, int i, int a, const Bytes& v) override
    {
        return Cut(a) && MemoryStorage::WriteBinary(c, i, a, v);
    }
    bool WriteBool(int c, int i, int a, bool v) override { return Cut(a) && MemoryStorage::WriteBool(c, i, a, v); }
    bool WriteDouble(int c, int i, int a, double v) override
    {
        return Cut(a) && MemoryStorage::WriteDouble(c, i, a, v);
    }
    bool WriteFloat(int c, int i, int a, float v) override { return Cut(a) && MemoryStorage::WriteFloat(c, i, a, v); }
    bool WriteLong(int c, int i, int a, std::int32_t v, int s) override
    {
        return Cut(a) && MemoryStorage::WriteLong(c, i, a, v, s);
    }
    bool WriteString(int c, int i, int a, const std::string& v) override
    {
        return Cut(a) && MemoryStorage::WriteString(c, i, a, v);
    }
    bool WriteUlong(int c, int i, int a, std::uint32_t v, int s) override
    {
        return Cut(a) && MemoryStorage::WriteUlong(c, i, a, v, s);
    }

private:
    bool Cut(int attribute) const
    {
        if (cutAt == -1 || (cutAt != 0 && attribute == cutAt))
            throw std::runtime_error("the copy was cut");
        return true;
    }
};

// The readable and writable flags of the attributes, in order.
std::vector<std::pair<bool, bool>> AccessOf(const std::vector<TzAttribute*>& attributes)
{
    std::vector<std::pair<bool, bool>> access;
    for (const TzAttribute* attribute : attributes)
        access.emplace_back(attribute->IsReadable(), attribute->IsWritable());
    return access;
}

std::vector<TzAttribute*> ValuesOf(TzObject& object)
{
    std::vector<TzAttribute*> values = object.GetProperties();
    values.insert(values.end(), object.GetStatus().begin(), object.GetStatus().end());
    return values;
}

// One copy of a page kind: the two drives, the pages the copy runs between, the values whose
// access its rule sets, and the copy itself.
struct Pair {
    std::unique_ptr<TzObject> sourceDrive, targetDrive;
    TzObject* source = nullptr;
    TzObject* target = nullptr;
    std::vector<TzAttribute*> gated;
    std::function<void()> copy;
};

void SetFirmware(VexaADrive& drive, std::uint32_t firmware)
{
    ASSERT_TRUE(drive.Attr(drive.Family().firmwareName).SetInternalAsString(std::to_string(firmware)));
}

template <class Drive>
std::pair<Drive*, Drive*> AnalogDrives(VexaAFactoryScope& factory, Pair& pair, std::uint32_t firmware)
{
    auto* source = factory.Make<Drive>();
    auto* target = factory.Make<Drive>();
    pair.sourceDrive.reset(source);
    pair.targetDrive.reset(target);
    SetFirmware(*source, firmware);
    SetFirmware(*target, firmware);
    return {source, target};
}

// The page as a file holds it: stored as instance 1 of the device's storage.
void AttachStored(TzObject& page, TzDevice& device)
{
    auto& storage = static_cast<MemoryStorage&>(*device.GetStorage());
    storage.objects[{page.GetClass(), 1}];
    page.Attach(&device, 1, 0);
}

motion::AnalogHoming& HomingOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* homing = dynamic_cast<motion::AnalogHoming*>(page))
                return *homing;
    throw std::logic_error("no homing page");
}

// The VexaA drives' tuning pages of that engine at 515, where their gates hold; each gated
// value is a property of its page.
template <class Page>
void TuningPages(VexaAFactoryScope& factory, Pair& pair, TzDevice& sourceDevice, TzDevice& device, CuttingStorage&)
{
    const auto [source, target] = AnalogDrives<VexaADrive>(factory, pair, 515);
    auto& from = PageOf<Page>(*source);
    auto& to = PageOf<Page>(*target);
    AttachStored(from, sourceDevice);
    AttachStored(to, device);
    pair.source = &from;
    pair.target = &to;
    pair.copy = [to = &to, from = &from] { to->Copy(from, false); };
}

struct Kind {
    const char* name;
    // Makes the pair, the source page attached to its file and the target page (or the part
    // the cut write is in) to the device whose storage the test cuts.
    std::function<void(VexaAFactoryScope&, Pair&, TzDevice& sourceDevice, TzDevice& device, CuttingStorage&)> make;
};

const Kind kKinds[] = {
    {"analog homing at 515",
     [](VexaAFactoryScope& factory, Pair& pair, TzDevice& sourceDevice, TzDevice& device, CuttingStorage&) {
         const auto [source, target] = AnalogDrives<VexaADrive>(factory, pair, 515);
         motion::AnalogHoming& from = HomingOf(*source);
         motion::AnalogHoming& to = HomingOf(*target);
         AttachStored(from, sourceDevice);
         AttachStored(to, device);
         ASSERT_TRUE(from.Attr("Homing Velocity").SetInternalAsString("321"));
         pair.source = &from;
         pair.target = &to;
         for (motion::AnalogHoming* page : {&from, &to})
             for (TzAttribute* form : {&page->Flag(), &page->Control(), &page->PolarityField(), &page->Reverse()})
                 pair.gated.push_back(form);
         pair.copy = [to = &to, from = &from] { to->Copy(from, false); };
     }},
    {"gated tuning at 515", &TuningPages<TzGainTuning>},
    {"gated tuningless at 515", &TuningPages<TzTuningless>},
    {"VexaT motor page with the PWM frequency",
     [](VexaAFactoryScope& factory, Pair& pair, TzDevice& sourceDevice, TzDevice& device, CuttingStorage&) {
         const auto [source, target] = AnalogDrives<VexaTDrive>(factory, pair, 515);
         auto* from = dynamic_cast<TzMotorPage*>(source->GetMotor());
         auto* to = dynamic_cast<TzMotorPage*>(target->GetMotor());
         ASSERT_TRUE(from && to);
         AttachStored(*from, sourceDevice);
         AttachStored(*to, device);
         pair.source = from;
         pair.target = to;
         pair.gated = {&from->Attr("PWM Switching Frequency"), &to->Attr("PWM Switching Frequency")};
         pair.copy = [to, from] { to->Copy(from, false); };
     }},
    {"Brenn drive's versions",
     [](VexaAFactoryScope& factory, Pair& pair, TzDevice& sourceDevice, TzDevice& device, CuttingStorage& storage) {
         auto* source = factory.Make<BrennDrive>();
         auto* target = factory.Make<BrennDrive>();
         pair.sourceDrive.reset(source);
         pair.targetDrive.reset(target);
         pair.source = source;
         pair.target = target;
         // The versions as a file may hold their access: the source's not writable.
         for (BrennDrive* drive : {source, target})
             for (const char* name : {"Brenn Current Firmware Version", "CPLD Version"})
                 pair.gated.push_back(&drive->Attr(name));
         source->Attr("Brenn Current Firmware Version").SetWritable(false);
         // The cut write: the motor type, which the drive's own copy gives first.
         AttachStored(*source->GetMotor(), sourceDevice);
         AttachStored(*target->GetMotor(), device);
         storage.cutAt = target->GetMotor()->GetMotorType().GetAttribute();
         auto& type = static_cast<TzIndexSelection&>(source->GetMotor()->GetMotorType());
         ASSERT_TRUE(type.SetValue(type.GetValue() == 0 ? 1 : 0, TzValueOrigin::Given));
         pair.copy = [target, source] { target->Copy(source, true); };
     }},
};

TEST(CopyAccess, EachPageKindPutsBackTheAccessItHadOnEveryWayOut)
{
    MessageRecorder boxes;
    for (const Kind& kind : kKinds) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (cut ? ", cut by an error" : ", whole"));
            VexaAFactoryScope factory;
            MemoryStorage file;
            TestDevice sourceDevice(&file, true);
            CuttingStorage storage;
            TestDevice device(&storage, true);
            Pair pair;
            kind.make(factory, pair, sourceDevice, device, storage);
            ASSERT_TRUE(pair.source && pair.target && pair.copy);
            std::vector<TzAttribute*> watched = pair.gated;
            for (TzObject* page : {pair.source, pair.target})
                for (TzAttribute* value : ValuesOf(*page))
                    watched.push_back(value);
            const auto before = AccessOf(watched);
            if (cut) {
                if (storage.cutAt == 0)
                    storage.cutAt = -1;
                EXPECT_THROW(pair.copy(), std::runtime_error);
            } else {
                const int cutAt = storage.cutAt;
                storage.cutAt = 0;
                pair.copy();
                storage.cutAt = cutAt;
            }
            const auto after = AccessOf(watched);
            for (std::size_t i = 0; i < watched.size(); ++i)
                EXPECT_EQ(after[i], before[i]) << watched[i]->GetName() << " of "
                                               << (watched[i]->GetObject() ? watched[i]->GetObject()->GetClass() : 0);
            storage.cutAt = 0;
        }
    }
}

} // namespace
} // namespace copy_access_test
