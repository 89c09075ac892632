#pragma once
// Makes the VexaA drive by its type id, as the master factory will: enough for the drive
// tests to create drives and to load them from a ".tdb" file.

#include "drives/models/VexaADrive.h"
#include "framework/model/TzFactory.h"

namespace tztest {

class VexaATestFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        return classId == VexaADrive::kClassId ? new VexaADrive : nullptr;
    }
};

struct VexaAFactoryScope {
    VexaATestFactory factory;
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
