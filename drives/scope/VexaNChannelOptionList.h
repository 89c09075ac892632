#pragma once
// The signal catalogue of a VexaN drive's scope channels, scope trigger and fault trace; which
// signals it offers is given by its masks (by firmware and edition) and its builder.

#include "drives/models/TzBootDrive.h"
#include "drives/scope/VexaChannelCatalog.h"

class VexaNChannelOptionList : public VexaChannelCatalog {
public:
    VexaNChannelOptionList(VexaNetworkDrive& drive, std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
        : VexaChannelCatalog(BindingsOf(drive), Family::VexaN, {mask1, mask2, mask3}, boot_mode::IsEngineeringMode())
    {
    }
};
