#pragma once
// The master object factory installed for the life of a test, with a helper that makes
// and initialises a drive of the Vexa analog line by its type id.

#include "app/factory/TzMasterFactory.h"
#include "framework/model/TzObject.h"

namespace tztest {

struct VexaAnalogFactoryScope {
    TzMasterFactory factory;
    VexaAnalogFactoryScope() { TzObject::SetFactory(&factory); }
    ~VexaAnalogFactoryScope() { TzObject::SetFactory(nullptr); }
    VexaAnalogFactoryScope(const VexaAnalogFactoryScope&) = delete;
    VexaAnalogFactoryScope& operator=(const VexaAnalogFactoryScope&) = delete;

    // A new drive of that type id, initialised.
    template <class Drive>
    Drive* Make()
    {
        auto* drive = dynamic_cast<Drive*>(factory.CreateObject(Drive::kClassId));
        if (drive)
            drive->Init();
        return drive;
    }
};

} // namespace tztest
