#pragma once
// The fault page of a Brenn drive (a child of the drive object): the fault page engine with
// the Brenn record, whose flags, trace signals and limit follow the drive's firmware.

#include "drives/service/VexaAFaults.h"

class BrennFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -106;
    BrennFaults() : VexaAFaults(fault_page::Brenn()) {}
};
