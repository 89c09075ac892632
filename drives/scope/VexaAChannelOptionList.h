#pragma once
// The signal catalogue of a VexaA drive's scope channels, scope trigger, fault trace and
// analog monitor outputs; which signals it offers is given by its masks and its builder.

#include "drives/scope/VexaChannelCatalog.h"
#include "drives/models/TzBootDrive.h"

class VexaAChannelOptionList : public VexaChannelCatalog {
public:
    VexaAChannelOptionList(VexaADrive& drive, std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
        : VexaChannelCatalog(BindingsOf(drive), Family::VexaA, {mask1, mask2, mask3}, boot_mode::IsEngineeringMode())
    {
    }
};
