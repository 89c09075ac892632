#pragma once
// The pages a drive of the analog line (VexaA, VexaAB, VexaAD, VexaT) asks to copy
// themselves, in order, for each kind of source drive. A drive of the own family gives
// each page its own page of the same kind; a VexaN or Brenn drive is given whole to
// every page, which takes what its own copy rules say. Each family names its lists in its
// record (`VexaAnalogFamily::copies`); a kind of source with no list changes nothing.

#include <cstdint>
#include <span>

enum class VexaAnalogCopyPage : unsigned char {
    OperMode,
    DigIn,
    DigOut,
    Motor,
    Linear,
    ExtraPage, // the fully closed page (VexaA, VexaAD) or the rotary set-up page (VexaAB, VexaT)
    Encoder,
    Tuning,
    Tuningless,
    Resonant,
    Vibration,
    AnalogOut,
    Scope,
    BodePlot,
    Faults,
    ServiceInfo, // from the own family after the source's page is read again
    GainBank,    // the VexaT index page's "Gain Bank Select" given its own value once more
};

struct VexaAnalogCopyStep {
    VexaAnalogCopyPage page;
    // The firmware version from which a drive with firmware gates (VexaA) has the page.
    std::uint32_t since = 0;
};

struct VexaAnalogCopies {
    std::span<const VexaAnalogCopyStep> ownFamily;
    std::span<const VexaAnalogCopyStep> vexaN = {};
    std::span<const VexaAnalogCopyStep> brenn = {};
};

namespace vexa_analog_copy {

using enum VexaAnalogCopyPage;

// A drive of the own family: after the Motor page and the drive's parameters.
inline constexpr VexaAnalogCopyStep kOwnFamily[] = {
    {OperMode}, {DigIn},    {DigOut}, {Motor},      {Linear, 259},   {ExtraPage, 259},
    {Encoder},  {Tuning},   {Tuningless, 276},      {Resonant},      {Vibration, 276},
    {AnalogOut}, {Scope},   {BodePlot, 259},        {Faults},        {ServiceInfo},
};
// VexaT sets its gain bank again after the tuningless page.
inline constexpr VexaAnalogCopyStep kOwnFamilyVexaT[] = {
    {OperMode}, {DigIn},     {DigOut},   {Motor},     {Linear}, {ExtraPage}, {Encoder}, {Tuning}, {Tuningless},
    {GainBank}, {Resonant},  {Vibration}, {AnalogOut}, {Scope},  {BodePlot},  {Faults},  {ServiceInfo},
};
// A VexaN drive, after its parameters are mapped: no fully closed page.
inline constexpr VexaAnalogCopyStep kFromVexaN[] = {
    {OperMode},   {DigIn},  {DigOut},         {Motor},     {Linear, 259}, {Encoder},        {Tuning},
    {Tuningless, 276},      {Resonant},       {Vibration, 276},           {AnalogOut},      {Scope},
    {BodePlot, 259},        {Faults},         {ServiceInfo},
};
// A Brenn drive: no tuningless or vibration page, the Bode plot before the analog outputs.
inline constexpr VexaAnalogCopyStep kFromBrenn[] = {
    {OperMode}, {DigIn},          {DigOut},    {Motor}, {Linear, 259}, {Encoder}, {Tuning},
    {Resonant}, {BodePlot, 259},  {AnalogOut}, {Scope}, {Faults},      {ServiceInfo},
};

} // namespace vexa_analog_copy
