#pragma once
// The fault page of a Pramo drive (a child of the drive object): it owns the clear-faults
// command "RST" that its index node runs, its fault history command "EHY" and the history
// text built from the drive's reply.

#include "app/factory/DriveCommand.h"
#include "drives/service/SerialFaultPage.h"

#include <string>

class PramoFaults final : public SerialFaultPage<-123> {
public:
    void Init() override;

    DriveCommand& GetFaultHistoryCommand() { return m_faultHistory; }
    // Asks the drive for its fault history ("EHY*") and appends the header and one line per
    // recorded fault, the most recent first: its number, six blanks and its name. A failed
    // exchange (shown by the command) appends nothing.
    void BuildFaultHistoryText(std::string& text);

private:
    DriveCommand m_faultHistory{GetDevice()};
};
