#pragma once
// A page object of a drive whose page Part is not built yet: a child of the drive that the
// drive creates, initialises, attaches and copies, under its class id, with no parameters
// of its own.

#include "framework/model/TzObject.h"

template <int Id>
class TzDrivePage : public TzObject {
public:
    static constexpr int kClassId = Id;

    TzDrivePage() { SetClass(Id); }
    void Init() override
    {
        TzObject::Init();
        SetClass(Id);
    }
};
