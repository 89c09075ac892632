#pragma once
// An object whose parameter set depends on settings of the drive it was read from (the
// firmware-variant flags of a drive family). A copy of such an object takes those
// settings from its source before it is initialised, so that it gets the same parameters.

#include "framework/views/TzViewsExport.h"

class TzObject;

class TZTOOLS_API TzVariantCarrier {
public:
    virtual ~TzVariantCarrier() = default;
    // Called on the new object with the on-line source of the copy.
    virtual void CopyVariantFrom(TzObject* source) = 0;
};
