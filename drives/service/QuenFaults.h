#pragma once
// The fault page of a Quen axis: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the Quen record.

#include "drives/service/VexaAFaults.h"

class QuenFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -986;
    QuenFaults() : VexaAFaults(fault_page::Quen()) {}
};
