#pragma once
// The signal catalogue of a Ostrel drive's scope channels and scope trigger on the linear line's
// table; which signals it offers is given by its masks and its builders.

#include "drives/models/TzBootDrive.h"
#include "drives/scope/VexaChannelCatalog.h"

class OstrelChannelOptionList : public VexaChannelCatalog {
public:
    OstrelChannelOptionList(VexaNetworkDrive& drive, std::uint32_t mask1, std::uint32_t mask2, std::uint32_t mask3)
        : VexaChannelCatalog(BindingsOf(drive), Family::Ostrel, {mask1, mask2, mask3}, boot_mode::IsEngineeringMode())
    {
    }
};
