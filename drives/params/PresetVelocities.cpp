/*
 * Turns a family's preset record into seven velocity parameters and fills them from another object
 * on request. The constructor builds the definitions that Definitions() hands to the page base,
 * Init adds Modbus registers, and Copy picks a transfer rule by the source's class. Definitions
 * and lookups share the same name table, so an attribute is found by the name it was defined with.
 */
#include "drives/params/PresetVelocities.h"

#include "drives/params/ModeConfiguration.h"
#include "framework/model/TzAttribute.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mode_config {

namespace {

constexpr const char* kNames[PresetVelocities::kCount] = {"Preset Velocity 1", "Preset Velocity 2",
                                                           "Preset Velocity 3", "Preset Velocity 4",
                                                           "Preset Velocity 5", "Preset Velocity 6",
                                                           "Preset Velocity 7"};

} // namespace

// The record is held by reference, so it must outlive the page.
PresetVelocities::PresetVelocities(const PresetRecord& record) : ModePage(record.page), m_presets(record)
{
    using namespace drive_param;
    for (int k = 0; k < kCount; ++k) {
        Def def{.id = record.firstId + k, .name = kNames[k], .kind = Kind::Long};
        def.unitsObject = "VelocityUnits";
        def.scaleObject = "VelocityScale";
        def.range = Range::Drive;
        def.min = -record.limit;
        def.max = record.limit;
        def.valueKind = Value::Internal;
        def.value = "0";
        if (record.motorDefault) {
            def.rotary = "0";
            def.linear = "0.000";
        }
        // 0 has to stay 0 for all seven; adding k to it would produce the text ids 1 to 6.
        def.nameId = record.firstNameId ? record.firstNameId + k : 0;
        m_defs.push_back(def);
    }
}

void PresetVelocities::Init()
{
    ModePage::Init();
    // With a first register of 200, velocity 1 gets 200 and velocity 7 gets 206.
    if (m_presets.firstModbus)
        for (int k = 1; k <= kCount; ++k)
            Velocity(k).SetModbusAddress(static_cast<std::uint32_t>(m_presets.firstModbus + k - 1));
}

TzAttribute& PresetVelocities::Velocity(int number) const
{
    if (number < 1 || number > kCount)
        throw std::out_of_range("no preset velocity " + std::to_string(number));
    return Attr(kNames[number - 1]);
}

void PresetVelocities::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    // The source is either a page of this same class or a whole drive, which the table below
    // matches by class.
    if (source->GetClass() == Record().classId) {
        ModePage::Copy(source, deep);
        return;
    }
    const auto other = std::find_if(m_presets.otherDrives.begin(), m_presets.otherDrives.end(),
                                    [&](const PresetSource& row) { return row.driveClassId == source->GetClass(); });
    // A drive class without a row leaves the presets unchanged.
    if (other == m_presets.otherDrives.end())
        return;
    if (other->presetClassId == 0) {
        for (int k = 1; k <= kCount; ++k)
            Velocity(k).SetInternalAsString("0");
        return;
    }
    TzObject* mode = source->GetChild(other->modeClassId);
    auto* theirs = mode ? dynamic_cast<PresetVelocities*>(mode->GetChild(other->presetClassId)) : nullptr;
    if (!theirs)
        return; // a drive without its presets page has nothing to give
    theirs->Refresh();
    for (int k = 1; k <= kCount; ++k) {
        TzAttribute& value = theirs->Velocity(k);
        // The internal string bypasses units and scale, so it suits only drives that share an
        // internal velocity unit.
        if (other->displayed)
            Velocity(k).SetAsString(value.GetAsString(), TzValueOrigin::Held);
        else
            Velocity(k).SetInternalAsString(value.GetInternalAsString());
    }
}

} // namespace mode_config
