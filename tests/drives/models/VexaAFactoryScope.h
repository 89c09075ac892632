#pragma once
// The program's master factory installed for the life of the scope, so that the drive
// tests create the analog drives and load them from ".tdb" files as the program does.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/VexaADrive.h"

namespace tztest {

struct VexaAFactoryScope {
    TzMasterFactory factory;
    VexaAFactoryScope() { TzObject::SetFactory(&factory); }
    ~VexaAFactoryScope() { TzObject::SetFactory(nullptr); }
    VexaAFactoryScope(const VexaAFactoryScope&) = delete;
    VexaAFactoryScope& operator=(const VexaAFactoryScope&) = delete;

    // A new drive from its type id, initialised (a VexaA drive, or one of the variants).
    template <class Drive = VexaADrive>
    Drive* Make()
    {
        auto* drive = dynamic_cast<Drive*>(factory.CreateObject(Drive::kClassId));
        if (drive)
            drive->Init();
        return drive;
    }
};

} // namespace tztest
