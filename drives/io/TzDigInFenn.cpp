/*
 * Builds the eight input function fields and their state bits, adapts one option text to the
 * attached drive, and converts input assignments from an older parameter file. Init must run
 * first, because it gives the fields the options that AttachToDrive later modifies. The SERCOS
 * field is a second view of input 1's parameter with a reduced option list. Imported codes are
 * translated into this page's codes before they are stored.
 */
#include "drives/io/TzDigInFenn.h"

#include "app/shell/TzValEnableInput.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/CText.h"

#include <string>

namespace {

struct Option {
    std::uint32_t code;
    const char* text;
};

// The input functions in list order.
constexpr Option kOptions[] = {
    {0, "Unassigned"},
    {0x04000000, "Define Home"},
    {0x00010000, "Define Position"},
    {0x00000001, "Disable Serial Communications"},
    {0x80000000, "Drive Enable"},
    {0x40000000, "Fault Reset"},
    {0x00040000, "Follower Enable"},
    {0x00080000, "Forward Enable"},
    {0x00800000, "Home Sensor"},
    {0x00020000, "Integrator Inhibit"},
    {0x00000080, "Negative Overtravel"},
    {0x00200000, "Operation Mode Override"},
    {0x00000008, "Pause Homing"},
    {0x00000002, "Pause Index"},
    {0x00400000, "Position Strobe"},
    {0x00000040, "Positive Overtravel"},
    {0x00000100, "Preset Select 0"},
    {0x00000200, "Preset Select 1"},
    {0x00000400, "Preset Select 2"},
    {0x00000800, "Preset Select 3"},
    {0x00001000, "Preset Select 4"},
    {0x00002000, "Preset Select 5"},
    {0x08000000, "Registration Sensor"},
    {0x10000000, "Remove Command Offset"},
    {0x01000000, "Reset Drive"},
    {0x00100000, "Reverse Enable"},
    {0x20000000, "Start Homing"},
    {0x02000000, "Start Indexing"},
    {0x00000010, "Stop Homing"},
    {0x00000004, "Stop Indexing"},
};

// The index is added to the low half, so input 3 is defined as 0x690002. The state parameter gets
// no index: all eight states share it and differ only in their bit, 0 to 7.
constexpr int kFunctionParameter = 0x690000;
constexpr int kStateParameter = 0x76FFFF;

// The fields take signed values. The bits stay the same, so Drive Enable, 0x80000000, becomes
// -2147483648.
std::int32_t Code(std::uint32_t code)
{
    return static_cast<std::int32_t>(code);
}

} // namespace

TzDigInFenn::TzDigInFenn()
    : m_inputs{TzLongBitField{GetDevice(), 30, 4}, TzLongBitField{GetDevice(), 30, 4}, TzLongBitField{GetDevice(), 30, 4},
               TzLongBitField{GetDevice(), 30, 4}, TzLongBitField{GetDevice(), 30, 4}, TzLongBitField{GetDevice(), 30, 4},
               TzLongBitField{GetDevice(), 30, 4}, TzLongBitField{GetDevice(), 30, 4}},
      m_states{TzBoolAttribute{GetDevice(), 2, 0}, TzBoolAttribute{GetDevice(), 2, 1}, TzBoolAttribute{GetDevice(), 2, 2},
               TzBoolAttribute{GetDevice(), 2, 3}, TzBoolAttribute{GetDevice(), 2, 4}, TzBoolAttribute{GetDevice(), 2, 5},
               TzBoolAttribute{GetDevice(), 2, 6}, TzBoolAttribute{GetDevice(), 2, 7}}
{
}

void TzDigInFenn::Init()
{
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Digital Inputs", TzValueOrigin::Own);
    for (int n = 1; n <= kInputs; ++n) {
        TzLongBitField& input = GetInput(n);
        input.SetObject(this);
        input.Define(kFunctionParameter + n - 1);
        input.SetName("Input " + std::to_string(n));
        for (const Option& option : kOptions)
            input.Add(Code(option.code), option.text);
        // The zero goes in before the validation is added, so the default is set without that
        // check.
        input.SetValue(0, TzValueOrigin::Own);
        input.AddValidation(new TzValEnableInput);
        AddProperty(&input);
        TzBoolAttribute& state = GetInputState(n);
        state.SetObject(this);
        state.Define(kStateParameter);
        state.SetName(input.GetName() + " State");
        state.SetValue(false, TzValueOrigin::Own);
        state.SetWritable(false);
        AddStatus(&state);
    }
    m_sercosInput.SetObject(this);
    // This is the same parameter id as input 1, which is why both fields get the same Drive Enable
    // default below. The field is not added to the page's properties here; the node shows it
    // itself.
    m_sercosInput.Define(kFunctionParameter);
    m_sercosInput.SetName("Input 1");
    m_sercosInput.Add(0, "Unassigned");
    m_sercosInput.Add(Code(kDriveEnable), "Drive Enable");
    GetInput(1).SetValue(Code(kDriveEnable), TzValueOrigin::Own);
    m_sercosInput.SetValue(Code(kDriveEnable), TzValueOrigin::Own);
}

void TzDigInFenn::AttachToDrive(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    // With no device, off line, or from firmware 68870 on, the option texts stay as Init set them.
    // The SERCOS field needs no change, as it has no Reset Drive option.
    if (!device || device->IsOffLine() || GetVersion() >= kResetDriveFrom)
        return;
    for (TzLongBitField& input : m_inputs)
        input.Modify(kResetDrive, "Not Supported (Reset Drive)");
}

void TzDigInFenn::ImportIvoParameters(TzIvoConverter& converter)
{
    const int version = converter.GetValues().formatVersion;
    const bool ivo = converter.GetModelBit0() != 0;
    // The file counts from zero, so j is input j + 1 and the loop starts at input 2.
    for (int j = 1; j <= 5; ++j) {
        if (j == 5 && ivo)
            continue; // an Ivo drive has no sixth input
        // Newer Ivo files keep inputs 3 to 6 in full words; the others in the high half.
        const bool fullWord = version >= 8 && j > 1 && ivo;
        std::uint32_t value = 0;
        // Before format 7 input 2 has no entry to read and gets 0x4000, which the shift below
        // turns into 0x40000000, Fault Reset.
        if (j == 1)
            value = version < 7 ? 0x4000u : static_cast<std::uint32_t>(converter.GetEntry(252));
        else
            value = static_cast<std::uint32_t>(converter.GetEntry(fullWord ? j + 259 : j));
        // A half-word code moves to the high half: entry 0x0080 becomes 0x800000, which the switch
        // maps to 0x200. The value is unsigned, so 0x8000 shifts to 0x80000000 without signed
        // overflow.
        if (!fullWord)
            value <<= 16;
        // These older codes mean something else on this page: 0x10000 would select Define Position
        // and 0x800000 Home Sensor. They must be replaced before the value is stored; other values
        // pass unchanged.
        switch (value) {
        case 0x10000u:
            converter.AddResultLine(platform::FormatC(
                "Warning: Digital input #%d: Drive Mode Select setting is not supported, using default.", j + 1));
            value = 0;
            break;
        case 0x400000u: value = 0x100; break;  // Preset Select 0
        case 0x800000u: value = 0x200; break;  // Preset Select 1
        case 0x1000000u: value = 0x400; break; // Preset Select 2
        default: break;
        }
        GetInput(j + 1).SetValue(static_cast<std::int32_t>(value), TzValueOrigin::Held);
    }
}
