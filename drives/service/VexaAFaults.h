#pragma once
// Fault page of a VexaA drive: owns the clear-fault command "RST" that the drive runs.

#include "app/factory/DriveCommand.h"
#include "framework/model/TzObject.h"

class VexaAFaults : public TzObject {
public:
    static constexpr int kClassId = -586;

    VexaAFaults();
    void Init() override;

    DriveCommand& GetClearFaultCommand() { return m_clear; }

private:
    DriveCommand m_clear{GetDevice()};
};
