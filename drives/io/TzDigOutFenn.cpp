/*
 * Builds the output page, carries out the override switch, and converts output assignments from an
 * older parameter file. Each output has a stored override mode and an unstored mode control; the
 * page observes only the control and passes its changes on to the stored mode. One flag,
 * m_stopping, marks the changes the page makes to the controls itself, so that they do not count
 * as a user's switch. On line, the present state or modes are read from the drive before anything
 * is derived from them.
 */
#include "drives/io/TzDigOutFenn.h"

#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValRangeValidation.h"
#include "platform/CText.h"

#include <vector>

namespace {

struct Option {
    std::uint32_t code;
    const char* text;
};

// The output conditions in list order.
constexpr Option kOptions[] = {
    {0, "Not Assigned"},
    {0x00000001, "At Home"},
    {0x00001000, "At Index 0 Position"},
    {0x00002000, "At Index 1 Position"},
    {0x00000020, "Axis Homed"},
    {0x40000000, "Brake"},
    {0x01000000, "DC Bus Charged"},
    {0x00800000, "Drive Enabled"},
    {0x00000002, "End of Sequence"},
    {0x02000000, "Fault Disable"},
    {0x00000400, "Forward Overtravel"},
    {0x00000008, "In Dwell"},
    {0x00000004, "In Motion"},
    {0x00010000, "In-Position"},
    {0x00000200, "Neg HW Overtravel Input"},
    {0x00200000, "Negative Current Limit"},
    {0x00000100, "Pos HW Overtravel Input"},
    {0x00004000, "Posn Compare 1"},
    {0x00008000, "Posn Compare 2"},
    {0x00100000, "Positive Current Limit"},
    {0x80000000, "Ready"},
    {0x00000010, "Registered"},
    {0x00000800, "Reverse Overtravel"},
    {0x00000080, "Startup Commutation Done"},
    {0x00000040, "Tracking"},
    {0x00400000, "Up to Speed"},
    {0x00020000, "Within Position Window"},
    {0x00080000, "Within Speed Window"},
    {0x00040000, "Zero Speed"},
};

constexpr int kFunctionParameter = 0xCE0000;
constexpr int kStateParameter = 0x77FFFF;
constexpr int kOverrideParameter = 0x440200; // parameter 0x044, written with function code 1
// The range is symmetric, so -32768 is excluded although it fits in 16 bits. It is in place before
// the initial zero is set.
void DefineDelay(TzLongAttribute& delay, TzObject* page, int id, const char* name)
{
    auto* range = new TzValRangeValidation();
    range->SetMin(-32767);
    range->SetMax(32767);
    delay.SetRangeValidation(range);
    delay.SetObject(page);
    delay.Define(id);
    delay.SetName(name);
    delay.SetUnits("milliseconds");
    delay.SetValue(0, TzValueOrigin::Own);
}

} // namespace

// Mode and forced level share one parameter: output k uses bit k for the mode and bit k + 8 for
// the level, so the relay, k = 4, has bits 4 and 12.
TzDigOutFenn::Pin::Pin(TzDevice*& device, int k)
    : function(device, 33, 4), state(device, 2, k), overrideState(device, 2, k + 8), overrideMode(device, 2, k),
      modeControl(device, 2, k)
{
}

// The pins must exist before Init or any accessor runs, since Output dereferences the pointer
// unchecked.
TzDigOutFenn::TzDigOutFenn()
{
    for (int k = 0; k < kOutputs; ++k)
        m_outputs[static_cast<std::size_t>(k)] = std::make_unique<Pin>(GetDevice(), k);
}

// The controls still exist here, because members are destroyed after this body; each one lets go
// of the page before the page is gone.
TzDigOutFenn::~TzDigOutFenn()
{
    for (auto& pin : m_outputs)
        pin->modeControl.RemoveObserver(this);
}

void TzDigOutFenn::Init()
{
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Digital Outputs", TzValueOrigin::Own);
    for (int k = 0; k < kOutputs; ++k) {
        Pin& pin = Output(k);
        // Index 0 to 3 gives "Output 1" to "Output 4"; index 4 is the relay.
        const std::string name = k < 4 ? "Output " + std::to_string(k + 1) : std::string("Relay");
        pin.function.SetObject(this);
        pin.function.Define(kFunctionParameter + k);
        pin.function.SetName(name);
        for (const Option& option : kOptions)
            pin.function.Add(static_cast<std::int32_t>(option.code), option.text);
        pin.function.SetValue(0, TzValueOrigin::Own);
        pin.state.SetObject(this);
        pin.state.Define(kStateParameter);
        pin.state.SetName(name + " State");
        pin.state.SetWritable(false);
        pin.overrideState.SetObject(this);
        pin.overrideState.Define(kOverrideParameter);
        pin.overrideState.SetName(name + " Override State");
        pin.overrideState.SetStrings("Off", "On");
        // Both attributes carry the same name and texts, but the control is defined with -1
        // instead of the override parameter. It is also not added to the page's properties below.
        for (TzBoolAttribute* mode : {&pin.overrideMode, &pin.modeControl}) {
            mode->SetObject(this);
            mode->Define(mode == &pin.overrideMode ? kOverrideParameter : -1);
            mode->SetName(name + " Mode");
            mode->SetStrings("Normal", "Override");
        }
        // Only the control is observed. OnUpdate writes overrideMode and overrideState, and those
        // writes do not call it again.
        pin.modeControl.AddObserver(this);
    }
    DefineDelay(m_brakeActive, this, 0x45FFFF, "Brake Active Delay");
    DefineDelay(m_brakeInactive, this, 0x46FFFF, "Brake Inactive Delay");
    AddProperty(&m_brakeActive);
    AddProperty(&m_brakeInactive);
    for (int k = 0; k < kOutputs; ++k) {
        AddProperty(&Output(k).function);
        AddProperty(&Output(k).overrideMode);
        AddProperty(&Output(k).overrideState);
    }
    for (int k = 0; k < kOutputs; ++k)
        AddStatus(&Output(k).state);
    for (int k = 0; k < kOutputs; ++k)
        AddStatus(&Output(k).overrideState);
}

void TzDigOutFenn::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Changes made while m_stopping is set come from the page itself and must not start another
    // switch.
    if (TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged || m_stopping)
        return;
    for (auto& pin : m_outputs) {
        if (static_cast<platform::Subject*>(&pin->modeControl) != subject)
            continue;
        const bool override = pin->modeControl.GetValue();
        // The forced level starts at the output's present state, read now: a level from an
        // earlier read may be stale, and without one the drive would force whatever level
        // it held, so an output that is on could drop.
        if (override) {
            // Nothing has been written yet, so a failed read only has to put the control back to
            // Normal.
            if (!ReadState(*pin)) {
                // The switch stops: the output stays as the drive drives it.
                m_stopping = true;
                pin->modeControl.SetValue(false, TzValueOrigin::Own);
                m_stopping = false;
                return;
            }
            const TzDerivedWrite fromState{&pin->state};
            pin->overrideState.SetValue(pin->state.GetValue(), TzValueOrigin::Own);
        }
        // The mode is written last: when the override takes effect, the level is already set.
        // Switching back to Normal writes only the mode and leaves the level as it was.
        pin->overrideMode.SetValue(override, TzValueOrigin::Own);
        return;
    }
}

bool TzDigOutFenn::ReadState(Pin& pin)
{
    // Off line the page holds the state the file gives.
    const TzDevice* device = GetDevice();
    // The order matters: the read is tried only with a device that is on line, and in the other
    // cases the state counts as available.
    return !device || device->IsOffLine() || TzReadDriveValuesOrSay({&pin.state});
}

bool TzDigOutFenn::ShowDriveModes()
{
    // All five modes are read in one call before a control changes, so a failure leaves every
    // control untouched.
    std::vector<TzAttribute*> modes;
    for (auto& pin : m_outputs)
        modes.push_back(&pin->overrideMode);
    // Off line the modes are the file's.
    if (const TzDevice* device = GetDevice(); device && !device->IsOffLine() && !TzReadDriveValuesOrSay(modes))
        return false;
    // Without the flag, each control set here would run OnUpdate, which would write the mode back
    // and, for an overridden output, replace the forced level with the present state.
    m_stopping = true;
    for (auto& pin : m_outputs)
        pin->modeControl.SetValue(pin->overrideMode.GetValue(), TzValueOrigin::Own);
    m_stopping = false;
    return true;
}

void TzDigOutFenn::ImportIvoParameters(TzIvoConverter& converter)
{
    constexpr std::uint32_t kBrake = 0x40000000u, kReady = 0x80000000u, kFaultDisable = 0x2000000u;
    const int version = converter.GetValues().formatVersion;
    const bool ivo = converter.GetModelBit0() != 0;
    GetFunction(4).SetValue(static_cast<std::int32_t>(kBrake), TzValueOrigin::Held);
    const int outputs = ivo ? 2 : 4;
    for (int k = 0; k < outputs; ++k) {
        // From format 6 the entries start at 228, before that at 6: output 2 comes from entry 229
        // or 7.
        auto value = static_cast<std::uint32_t>(converter.GetEntry(version >= 6 ? 228 + k : 6 + k));
        // These three codes have no option on this page, so they become Fault Disable and the
        // change is reported.
        if (value == 0x4000000u || value == 0x8000000u || value == 0x10000000u) {
            converter.AddResultLine(
                platform::FormatC("Warning: Output #%d assignment has been changed to Fault Disable.", k + 1));
            value = kFaultDisable;
        }
        GetFunction(k).SetValue(static_cast<std::int32_t>(value), TzValueOrigin::Held);
    }
    // This follows the loop because the search needs the imported functions. With 0x1, 0, 0x8 and
    // 0 the first free output is index 1, so output 2 gets Ready. The relay is not searched, as it
    // already holds the brake. On an Ivo drive output 3 is not touched by the import.
    if (ivo) {
        GetFunction(3).SetValue(static_cast<std::int32_t>(kReady), TzValueOrigin::Held);
    } else {
        int free = -1;
        for (int k = 0; k < 4 && free < 0; ++k)
            if (GetFunction(k).GetValue() == 0)
                free = k;
        if (free >= 0)
            GetFunction(free).SetValue(static_cast<std::int32_t>(kReady), TzValueOrigin::Held);
        else
            converter.AddResultLine("Warning: Failed to assign Ready to an output; Jorn has more outputs assigned than "
                                    "are available on an Fenn");
    }
    // The conversion's delays as the file gives them.
    m_brakeActive.SetValue(converter.GetEntry(12), TzValueOrigin::Own);
    m_brakeInactive.SetValue(converter.GetEntry(13), TzValueOrigin::Own);
}
