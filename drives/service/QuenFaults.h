#pragma once
// The fault page of a Quen axis: a child of the drive object, created, initialised, attached
// and copied by it; the fault page engine with the Quen record (the clear-fault command the
// drive runs, "Following Error Limit", one flag per fault of the drive's table).

#include "drives/service/VexaAnalogFaults.h"

class QuenFaults final : public VexaAnalogFaults {
public:
    static constexpr int kClassId = -986;
    QuenFaults() : VexaAnalogFaults(fault_page::Quen()) {}
};
