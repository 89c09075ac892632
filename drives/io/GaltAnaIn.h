#pragma once
// One analog input of a Galt drive (the drive's "ADC" class): its scale and offset, the
// voltages it reads and puts out, and the drive's trim values.

#include "drives/models/LegacyPage.h"

namespace galt_analog {

// A value of an analog pin, in volts or without units; none set when `value` is null.
constexpr drive_param::Def Volts(int id, const char* name, const char* units, const char* value, unsigned flags = 0,
                                 std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Float, .units = units,
            .valueKind = value ? drive_param::Value::Shown : drive_param::Value::None, .value = value,
            .flags = flags, .firstVersion = firstVersion};
}

} // namespace galt_analog

class GaltAnaIn : public legacy::TablePage {
public:
    static constexpr int kClassId = 22;
    static constexpr std::uint32_t kObjectVersion = 4;
    // The inputs are instances 6 and 7 of the drive's class.
    static constexpr int kFirstInstance = 6;

    GaltAnaIn();
    void Init() override;
    // An analog pin keeps the attribute names of Init and the name the drive gives it.
    void NameAs(int);
    void NameIfEmpty(int) {}
    void AttachPin(TzDevice* device, int instance) { Attach(device, instance, 0); }
};
