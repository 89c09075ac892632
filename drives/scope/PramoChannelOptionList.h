#pragma once
// The signals a Pramo drive offers for a scope channel, an analog monitor output or a
// fault-time trace channel: the serial line's rows of the signal catalogue without Brenn's
// extra signals, chosen by the page's category mask. The currents always read in amperes.
// The owning page fills the list once with AddOptions.

#include "drives/scope/VexaChannelCatalog.h"

#include <cstdint>

class PramoDrive;

class PramoChannelOptionList : public VexaChannelCatalog {
public:

    PramoChannelOptionList(const PramoDrive& drive, std::uint32_t mask);
    PramoChannelOptionList(const Bindings& bindings, std::uint32_t mask)
        : VexaChannelCatalog(bindings, Family::Pramo, {mask, 0, 0}, false)
    {
    }

    void AddOptions() { BuildOptions(); }
};
