#pragma once
// The fault page of a Brenn or Pramo drive (a child of the drive object) while it holds no
// fault table of its own: it owns the clear-faults command "RST" that the drive's index
// node runs.

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"

template <int Id>
class SerialFaultPage : public TzObject {
public:
    static constexpr int kClassId = Id;

    SerialFaultPage() { SetClass(kClassId); }
    void Init() override
    {
        TzObject::Init();
        SetClass(kClassId);
        m_clear.SetObject(this);
        m_clear.Define("RST", "", 0);
        AddCommand(&m_clear);
    }

    DriveCommand& GetClearFaultCommand() { return m_clear; }

private:
    DriveCommand m_clear{GetDevice()};
};
