#pragma once
// The signals a Solt drive offers for a scope channel or trigger, an analog monitor output
// or a fault-time trace channel: the Solt rows of the signal catalogue, chosen by the page's
// category mask. "Digital I/O", the "Digital Inputs" and "Digital Outputs" sub-lists and
// "Fault" (code 268) each have a bit of their own. The owning page fills the list once with
// AddOptions.
//
// Masks of the pages: scope channels 0x7F8F7FFF (every analog signal), scope trigger
// 0x7FFF7FFF (also both sub-lists and "Fault"), analog outputs and fault trace 0x7F8FFFFF
// (every analog signal and "Digital I/O").

#include "drives/scope/VexaChannelCatalog.h"

#include <cstdint>

class SoltDrive;

class SoltChannelOptionList : public VexaChannelCatalog {
public:
    static constexpr std::uint32_t kScopeChannelMask = 0x7F8F7FFF;
    static constexpr std::uint32_t kScopeTriggerMask = 0x7FFF7FFF;
    static constexpr std::uint32_t kOutputAndTraceMask = 0x7F8FFFFF;

    // Shown through the drive's position, velocity and current objects.
    SoltChannelOptionList(const SoltDrive& drive, std::uint32_t mask);
    SoltChannelOptionList(const Bindings& bindings, std::uint32_t mask)
        : VexaChannelCatalog(bindings, Family::Solt, {mask, 0, 0}, false)
    {
    }

    // The analog signals of the mask in list order, then "Digital I/O", the sub-lists and
    // "Fault" as their bits say.
    void AddOptions() { BuildOptions(); }
};
