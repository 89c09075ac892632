#pragma once
// The linear motor module page of a Quen drive: the small form of the set-up object table
// that the VexaND drive also holds, under the Quen class and version. An attach re-reads the
// page from its current storage first; it copies only from its own class, and only as a
// page of a drive.

#include "drives/motor/TzSetupObject.h"

class QuenTravex final : public TzSetupObject {
public:
    static constexpr int kClassId = -970;

    QuenTravex() : TzSetupObject(setup_object::QuenTravex()) {}

    void Attach(TzDevice* device, int instance, std::uint32_t version) override
    {
        TzObject::Refresh();
        TzSetupObject::Attach(device, instance, version);
    }
    void Copy(TzObject* source, bool deep) override
    {
        if (GetParent())
            TzSetupObject::Copy(source, deep);
    }
};
