#pragma once
// The fault page of a Pramo drive (a child of the drive object): the fault page engine with
// the Pramo record. Its index node runs the clear-faults command "RST".

#include "drives/service/VexaAFaults.h"

#include <string>

class PramoFaults final : public VexaAFaults {
public:
    static constexpr int kClassId = -123;
    PramoFaults() : VexaAFaults(fault_page::Pramo()) {}

    // Asks the drive for its fault history ("EHY*") and appends the header and one line per
    // recorded fault, the most recent first: its number, six blanks and its name. A failed
    // exchange (shown by the command) appends nothing. The history of every serial page.
    void BuildFaultHistoryText(std::string& text);
};
