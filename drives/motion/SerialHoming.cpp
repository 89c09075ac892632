/*
 * Runs the homing page of two serial drive families, whose differences come from a variant row
 * chosen by class id. List orders the properties and observes the acceleration or automatic start
 * parameter, as the variant asks; OnUpdate answers with a recomputed rate or a reset prompt.
 * Attach and Copy fit the method list to the drive's firmware before they pass on to the base
 * class, so the choice is settled against the right list.
 */
#include "drives/motion/SerialHoming.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/motion/AnalogHoming.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzKeptAccess.h"
#include "framework/model/TzUlongOptions.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzUlongAttribute.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace motion {

namespace {

const SerialHomingVariant kVariants[] = {
    {.classId = SerialHoming::kBrennClassId, .longListFirmware = SerialHoming::kLongList, .resetPrompt = true,
     .rateFromTime = false},
    {.classId = SerialHoming::kPramoClassId, .longListFirmware = 0, .resetPrompt = false, .rateFromTime = true},
};

// An unknown class id throws, so a page cannot be built without a variant. The result refers to
// the static table, which lets the page keep it as a reference.
const SerialHomingVariant& VariantOf(int classId)
{
    for (const SerialHomingVariant& v : kVariants)
        if (v.classId == classId)
            return v;
    throw std::out_of_range("no serial homing page of class " + std::to_string(classId));
}

// The short method list stops before the last two (9 and 10).
constexpr std::size_t kShortCount = 9;

constexpr const char* kAccel = "Homing Acceleration/Deceleration";
constexpr const char* kAutoStart = "Auto Start Homing on Enable";
constexpr const char* kFinal = "Homing Final Velocity";

} // namespace

SerialHoming::SerialHoming(const mode_config::PageRecord& record)
    : ModePage(record), m_variant(VariantOf(record.classId))
{
}

// Find may give null, as on a page whose parameters were never made, so both lookups are checked.
// Both names are tried whichever one the variant observes.
SerialHoming::~SerialHoming()
{
    if (TzAttribute* autoStart = Find(kAutoStart))
        autoStart->RemoveObserver(this);
    if (TzAttribute* time = Find(kAccel))
        time->RemoveObserver(this);
}

std::span<const drive_param::Def> SerialHoming::Definitions() const
{
    return Record().parameters;
}

// Lets go of the parameters observed since an earlier Init before the base sets the page up; List
// registers the observers.
void SerialHoming::Init()
{
    if (TzAttribute* autoStart = Find(kAutoStart))
        autoStart->RemoveObserver(this);
    if (TzAttribute* time = Find(kAccel))
        time->RemoveObserver(this);
    ModePage::Init();
}

void SerialHoming::TakeShownDefaults()
{
    // Only parameters with a scale object, an internal start value and no default text of their
    // own are refreshed; the others keep the default they were defined with.
    for (TzAttribute* a : Parameters().All())
        if (const drive_param::Def* def = Parameters().DefOf(a);
            def && def->scaleObject && def->valueKind == drive_param::Value::Internal && !def->defaultText)
            a->UpdateDefaultValue();
}

// The rate has the same name as the time: a lookup by name alone gives the time, and the added -1
// picks the rate.
TzAttribute* SerialHoming::Rate() const
{
    return m_variant.rateFromTime ? Parameters().Find(kAccel, -1) : nullptr;
}

void SerialHoming::List()
{
    const bool tarsk = tuning::IsTarsk();
    std::vector<TzAttribute*> properties;
    for (TzAttribute* a : Parameters().All()) {
        if (a->GetAttribute() == drive_param::Id(4, 30))
            continue;
        if (a->GetName() == kFinal && !tarsk)
            continue;
        properties.push_back(a);
    }
    // The polarity is listed right after the two choices, wherever the page holds it.
    const auto polarity = std::find(properties.begin(), properties.end(), &Attr("Home Sensor Polarity"));
    // With the polarity at index 6, the entries at 2 to 5 move to 3 to 6 and it lands at 2. At
    // index 2 or below nothing moves.
    if (polarity != properties.end() && polarity - properties.begin() > 2)
        std::rotate(properties.begin() + 2, polarity, polarity + 1);
    for (TzAttribute* a : properties)
        AddProperty(a);
    for (const char* name : {"In Motion", "In Dwell", "Axis Homed"})
        AddStatus(&Attr(name));
    if (m_variant.resetPrompt)
        Attr(kAutoStart).AddObserver(this);
    if (m_variant.rateFromTime)
        Attr(kAccel).AddObserver(this);
}

// Gives 0 when no Brenn drive is found, which counts as older than any list threshold above 0.
std::uint32_t SerialHoming::DriveFirmware() const
{
    auto* drive = dynamic_cast<BrennDrive*>(mode_config::DriveOf(*this));
    return drive ? drive->FirmwareVersion() : 0;
}

void SerialHoming::UseShortList(bool shortList)
{
    if (m_variant.longListFirmware == 0)
        return;
    auto& type = static_cast<TzIndexSelection&>(Attr("Homing Type"));
    // Read before the options are replaced, because the selection is restored by this drive value
    // and not by its position in the list.
    const long long value = OptionValue(type);
    const drive_param::Def* def = Parameters().DefOf(&type);
    if (!def || !def->options)
        return;
    const std::span<const drive_param::Option> methods = def->options->entries;
    const std::size_t count = shortList ? std::min(kShortCount, methods.size()) : methods.size();
    auto* options = new TzUlongOptions(this, def->options->dataSize);
    options->Reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i)
        options->Add(static_cast<std::uint32_t>(methods[i].value), methods[i].text);
    type.SetOptions(options);
    // Another list is no other value: the choice is the one it held, not written again (a
    // page never read holds the program's value, no value of the drive's).
    const TzKeptAccess kept{&type};
    type.SetWritable(false);
    // A method the new list lacks falls back to 5: a page holding 10 finds no such entry in the
    // short list, so SelectValue fails and 5 is chosen. A negative value, meaning no usable
    // choice, ends the same way.
    if (value < 0 || !SelectValue(type, value))
        SelectValue(type, 5);
}

void SerialHoming::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    if (m_variant.longListFirmware != 0) {
        const bool onLine = device && !device->IsOffLine();
        // A version passed in wins over the one the drive reports. With the Brenn threshold of
        // 70656, an on-line drive at 70655 gets the short list and one at 70656 the full list; off
        // line the list is full whatever the version.
        const std::uint32_t firmware = version != 0 ? version : DriveFirmware();
        UseShortList(onLine && firmware < m_variant.longListFirmware);
    }
    ModePage::Attach(device, instance, version);
}

std::vector<TzAttribute*> SerialHoming::Rows() const
{
    std::vector<const char*> names;
    // The null entry marks the place of the rate, directly after its time; the loop below turns it
    // into Rate(). Names the page does not have are skipped, so the rows hold no null.
    if (m_variant.rateFromTime)
        names = {"Homing Type", kAutoStart, "Homing Velocity", kAccel, nullptr, "Offset Move Distance",
                 "Home Sensor Polarity", "Home Position", "Creep Velocity", "Home Current", "Home Current Time",
                 "Moving Distance After Home Sensor", "Homing Offset", "Homing Timeout"};
    else
        names = {"Homing Type", kAutoStart, "Homing Velocity", kAccel, "Offset Move Distance",
                 "Stop Home Deceleration", "Home Sensor Polarity", "Home Position", "Creep Velocity",
                 "Home Current", "Moving Distance After Home Sensor", "Home Current Time", "Homing Timeout"};
    if (!m_variant.rateFromTime && tuning::IsTarsk())
        names.push_back(kFinal);
    std::vector<TzAttribute*> rows;
    for (const char* name : names)
        if (TzAttribute* a = name ? Find(name) : Rate())
            rows.push_back(a);
    return rows;
}

void SerialHoming::Copy(TzObject* source, bool)
{
    // A variant without a firmware threshold has no method list to fit and takes values only from
    // a page of its own class.
    if (!source || m_variant.longListFirmware == 0) {
        if (source && source->GetClass() == GetClass())
            TzObject::Copy(source, false);
        return;
    }
    // Only shortens the list, and does so before values arrive. A page without a drive above it
    // keeps the list it has.
    if (mode_config::DriveOf(*this) && DriveFirmware() < m_variant.longListFirmware)
        UseShortList(true);
    // This source is recognised by the class id of the Pramo drive itself, not by that of its
    // homing page. A source of any other foreign class changes nothing.
    if (source->GetClass() == PramoDrive::kClassId)
        CopyFromPramo();
    else if (source->GetClass() == GetClass())
        TzObject::Copy(source, false);
}

// A Pramo drive's homing works otherwise: the page starts from the values of a new setup,
// in drive units (as shown values they would leave the ranges on a linear motor or in
// English or User units; on a rotary Metric drive they show 100, 62.50, 20...).
void SerialHoming::CopyFromPramo()
{
    SelectValue(static_cast<TzIndexSelection&>(Attr("Homing Type")), 5);
    SelectValue(static_cast<TzIndexSelection&>(Attr(kAutoStart)), 2);
    static_cast<TzBoolAttribute&>(Attr("Home Sensor Polarity")).SetValue(false, TzValueOrigin::Own);
    std::vector<std::pair<const char*, const char*>> values = {
        {"Homing Velocity", "100"},   {kAccel, "6250"},
        {"Offset Move Distance", "0"}, {"Home Position", "0"},
        {"Creep Velocity", "20"},     {"Home Current", "100"},
        {"Moving Distance After Home Sensor", "0"}, {"Home Current Time", "0"},
        {"Homing Timeout", "60"},     {"Stop Home Deceleration", "6250"},
    };
    if (tuning::IsTarsk())
        values.emplace_back(kFinal, "0");
    for (const auto& [name, value] : values)
        Attr(name).SetInternalAsString(value);
}

void SerialHoming::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // Reacts to ValueWritten and not to ValueChanged, so a mere change of the value on the page
    // does not schedule the prompt.
    if (m_variant.resetPrompt && reason == TzUpdate::ValueWritten && subject == Find(kAutoStart)) {
        if (auto* drive = dynamic_cast<BrennDrive*>(mode_config::DriveOf(*this)))
            drive->ScheduleResetPrompt();
        return;
    }
    if (m_variant.rateFromTime && reason == TzUpdate::ValueChanged && subject == Find(kAccel) &&
        mode_config::DriveOf(*this)) {
        const std::uint32_t ms = static_cast<TzUlongAttribute&>(Attr(kAccel)).GetInternalValue();
        // Integer division: a time of 250 gives a rate of 400, and a time above 100000 gives 0. A
        // time of 0 is answered with 0 to avoid dividing by zero.
        if (auto* rate = dynamic_cast<TzUlongAttribute*>(Rate()))
            rate->SetInternalValue(ms == 0 ? 0 : 100000 / ms);
    }
}

} // namespace motion
