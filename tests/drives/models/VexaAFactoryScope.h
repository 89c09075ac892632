#pragma once
// The program's master factory installed for the life of the scope, so that the drive
// tests create VexaA drives and load them from ".tdb" files as the program does.

#include "app/factory/TzMasterFactory.h"
#include "drives/models/VexaADrive.h"

namespace tztest {

struct VexaAFactoryScope {
    TzMasterFactory factory;
    VexaAFactoryScope() { TzObject::SetFactory(&factory); }
    ~VexaAFactoryScope() { TzObject::SetFactory(nullptr); }
    VexaAFactoryScope(const VexaAFactoryScope&) = delete;
    VexaAFactoryScope& operator=(const VexaAFactoryScope&) = delete;

    // A new drive from its type id, initialised.
    VexaADrive* Make()
    {
        auto* drive = dynamic_cast<VexaADrive*>(factory.CreateObject(VexaADrive::kClassId));
        if (drive)
            drive->Init();
        return drive;
    }
};

} // namespace tztest
