#pragma once
// Makes the drives of the Vexa analog line by their type ids, as the master factory
// does: enough for the drive tests to create drives and to load them from a ".tdb" file.

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzFactory.h"

namespace tztest {

class VexaAnalogTestFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        switch (classId) {
        case VexaADrive::kClassId:
            return new VexaADrive;
        case VexaABDrive::kClassId:
            return new VexaABDrive;
        case VexaADDrive::kClassId:
            return new VexaADDrive;
        case VexaTDrive::kClassId:
            return new VexaTDrive;
        default:
            return nullptr;
        }
    }
};

struct VexaAnalogFactoryScope {
    VexaAnalogTestFactory factory;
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
