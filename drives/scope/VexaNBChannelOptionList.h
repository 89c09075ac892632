#pragma once
// The signal catalogue of a VexaNB drive's scope channels, scope trigger and fault trace; which signals it offers is given by its masks and its builder.

#include "drives/models/TzBootDrive.h"
#include "drives/scope/VexaChannelCatalog.h"

class VexaNBChannelOptionList : public VexaChannelCatalog {
public:
    VexaNBChannelOptionList(VexaNetworkDrive& drive, std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
        : VexaChannelCatalog(BindingsOf(drive), Family::VexaNB, {mask1, mask2, mask3}, boot_mode::IsEngineeringMode())
    {
    }
};
