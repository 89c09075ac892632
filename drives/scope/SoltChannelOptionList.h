#pragma once
// The signals a Solt drive offers for an analog monitor output: the Solt rows of the
// signal catalogue, chosen by the page's category mask (the digital sub-lists and "Fault"
// have bits of their own). The owning page fills the list once with AddOptions.

#include "drives/scope/VexaChannelCatalog.h"

#include <cstdint>

class SoltDrive;

class SoltChannelOptionList : public VexaChannelCatalog {
public:
    // Shown through the drive's position, velocity and current objects.
    SoltChannelOptionList(const SoltDrive& drive, std::uint32_t mask);
    SoltChannelOptionList(const Bindings& bindings, std::uint32_t mask)
        : VexaChannelCatalog(bindings, Family::Solt, {mask, 0, 0}, false)
    {
    }

    void AddOptions() { BuildOptions(); }
};
