#pragma once
// The signals a Brenn drive offers for a scope channel, an analog monitor output or a
// fault-time trace channel: the serial line's rows of the signal catalogue, chosen by the
// page's category mask and Brenn's extra mask (Absolute Single - Turn, Absolute Maximum
// Current Command, Dwell Time). The owning page fills the list once with AddOptions.

#include "drives/scope/VexaChannelCatalog.h"

#include <cstdint>

class BrennDrive;

class BrennChannelOptionList : public VexaChannelCatalog {
public:
    // Shown through the drive's position, velocity and current objects; in engineering mode
    // the current signals read in amperes.
    BrennChannelOptionList(const BrennDrive& drive, std::uint32_t mask, std::uint32_t extraMask);
    BrennChannelOptionList(const Bindings& bindings, std::uint32_t mask, std::uint32_t extraMask, bool engineering)
        : VexaChannelCatalog(bindings, Family::Brenn, {mask, extraMask, 0}, engineering)
    {
    }

    // The analog signals of the mask in list order, then (bit 0x8000) "Digital I/O", the
    // "Digital Inputs" and "Digital Outputs" sub-lists and "Fault".
    void AddOptions() { BuildOptions(); }
    // The scope channels: the same signals up to "Digital I/O", without its sub-lists and
    // "Fault".
    void AddSignalOptions() { BuildScopeOptions(); }
};
