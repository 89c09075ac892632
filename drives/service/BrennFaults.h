#pragma once
// The fault page of a Brenn drive: owns the clear-faults command "RST" that the drive runs.

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"

class BrennFaults final : public TzObject {
public:
    static constexpr int kClassId = -106;

    BrennFaults() { SetClass(kClassId); }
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
