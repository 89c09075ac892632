#pragma once
// The linear motor module page of a VexaND drive: the set-up object engine with the module's
// record. It copies only from its own class, and only as a page of a drive.

#include "drives/motor/TzSetupObject.h"

class VexaNDTravex final : public TzSetupObject {
public:
    static constexpr int kClassId = -1228;

    VexaNDTravex() : TzSetupObject(setup_object::VexaNDTravex()) {}

    void Copy(TzObject* source, bool deep) override
    {
        if (GetParent())
            TzSetupObject::Copy(source, deep);
    }
};
