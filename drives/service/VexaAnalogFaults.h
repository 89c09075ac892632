#pragma once
// The fault page of the VexaAB and VexaAD drives and of the Quen axis, written once and fed
// by a family record: the clear-fault command of the VexaA page, the "Following Error Limit"
// setting and the fault state, one flag per row of the drive's fault table and one per row
// of its warning table, each bound to its field of the drive's status texts. The drive is
// of the analog line or of the network (and linear) line.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/service/VexaAFaults.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class TzBoolAttribute;

namespace vexaa {
struct StatusTables;
}

namespace fault_page {

struct Record {
    int classId;
    std::uint32_t version;
    const char* followingErrorLimit; // its initial drive value
    // Every fault row gets a flag named by its text alone (the linear line's tables number
    // no row); otherwise only numbered rows get one, named "number: text".
    bool namedByText = false;
};

const Record& VexaAB();
const Record& VexaAD();
const Record& Quen();

// A fault flag reads the status text's five characters from position 7 ("E0038" or "READY").
inline constexpr int kCodeStart = 7;
inline constexpr int kCodeLength = 5;
inline constexpr const char* kReady = "READY";

} // namespace fault_page

class VexaAnalogFaults : public VexaAFaults {
public:
    ~VexaAnalogFaults() override;

    void Init() override;
    // From a page of its own class only: the properties as text, no children.
    void Copy(TzObject* source, bool deep) override;

    TzAttribute& GetFollowingErrorLimit() const { return m_params.Get("Following Error Limit"); }
    // The fault flags in table order, then the warning flags in bit order. None when the
    // page was made without its drive.
    const std::vector<TzBoolAttribute*>& GetFaultFlags() const { return m_flags; }

protected:
    explicit VexaAnalogFaults(const fault_page::Record& record);

private:
    void BuildFlags(const vexaa::StatusTables& tables);

    const fault_page::Record& m_record;
    // The records outlive the builder's attributes; the flags' names outlive their records.
    std::vector<drive_param::Def> m_defs;
    std::vector<drive_param::Def> m_flagDefs;
    std::deque<std::string> m_names;
    drive_param::Builder m_params;
    std::vector<TzBoolAttribute*> m_flags;
};
