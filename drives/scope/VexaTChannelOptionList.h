#pragma once
// The signal catalogue of a VexaT drive's scope channels, scope trigger, fault trace and
// analog monitor outputs; which signals it offers is given by its masks and its builder.

#include "drives/models/TzBootDrive.h"
#include "drives/scope/VexaChannelCatalog.h"

class VexaTChannelOptionList : public VexaChannelCatalog {
public:
    VexaTChannelOptionList(VexaADrive& drive, std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
        : VexaChannelCatalog(BindingsOf(drive), Family::VexaT, {mask1, mask2, mask3}, boot_mode::IsEngineeringMode())
    {
    }
};
