/*
 * Builds the fault page of one drive family: a limit setting plus flags that decode the drive's
 * status texts. A fixed record supplies the class id, version, initial limit and naming rule. Init
 * runs the base page first, builds the setting, then finds the drive and takes its status tables.
 * BuildFlags turns the usable table rows into definitions, builds them, and afterwards gives each
 * flag its own true and false strings.
 */
#include "drives/service/VexaAnalogFaults.h"

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStatusText.h"
#include "drives/models/VexaAnalogFamily.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"

#include <cstdio>
#include <cstdlib>

namespace fault_page {

const Record& VexaAB()
{
    // A function-local static lives until the program ends, which the page relies on: it keeps a
    // reference to the record, not a copy.
    static const Record record{.classId = -886, .version = 260, .followingErrorLimit = "2147483647"};
    return record;
}

const Record& VexaAD()
{
    static const Record record{.classId = -1286, .version = 258, .followingErrorLimit = "655360"};
    return record;
}

const Record& Quen()
{
    static const Record record{
        .classId = -986, .version = 260, .followingErrorLimit = "2147483647", .namedByText = true};
    return record;
}

} // namespace fault_page

namespace {

using drive_param::Def;
using drive_param::Kind;
using drive_param::Range;
using drive_param::Value;

// Also the length of the warning text, read with the highest bit first: bit 0 sits at position 15,
// bit 15 at position 0.
constexpr int kWarningBits = 16;

} // namespace

VexaAnalogFaults::VexaAnalogFaults(const fault_page::Record& record) : m_record(record), m_params(this, GetDevice())
{
    SetClass(record.classId);
}

VexaAnalogFaults::~VexaAnalogFaults() = default;

void VexaAnalogFaults::Init()
{
    VexaAFaults::Init();
    // Set again after the base Init, so the record's class id is the one in force whatever the
    // base does with it.
    SetClass(m_record.classId);
    SetVersion(m_record.version);
    // The hooks are set before Build, and the limit can be fetched by name for AddProperty only
    // after it.
    m_params.compositeOf = [this](const char* name) { return tuning::DriveAttribute(this, name); };
    m_params.unitsObjectOf = [this](const char* kind) { return tuning::DriveUnits(this, kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return tuning::DriveScale(this, kind); };
    // The stored value is given before the scale object comes, so it is the drive's own.
    m_defs.push_back(Def{.id = 320, .name = "Following Error Limit", .kind = Kind::Ulong,
                         .unitsObject = "PositionUnits", .scaleObject = "PositionScale", .range = Range::Shown,
                         .min = 0, .max = 2147483647, .valueKind = Value::Internal,
                         .value = m_record.followingErrorLimit});
    m_params.Build(m_defs);
    m_params.AssignUnitObjects();
    AddProperty(&GetFollowingErrorLimit());
    const vexaa::StatusTables* tables = nullptr;
    if (VexaADrive* drive = tuning::AnalogDrive(this))
        tables = drive->Family().statusTables;
    else if (VexaNetworkDrive* network = tuning::NetworkDrive(this))
        tables = network->Family().statusTables;
    if (tables)
        BuildFlags(*tables);
}

void VexaAnalogFaults::BuildFlags(const vexaa::StatusTables& tables)
{
    struct Binding {
        const char* trueText;
        const char* falseText;
        std::string tips;
    };
    std::vector<Binding> bindings;
    std::vector<Def> flags;
    const auto add = [&](std::string name, const char* composite, int start, int length, Binding binding) {
        // The definition keeps a bare pointer to the name. A deque does not move its existing
        // elements on push_back, so earlier names stay valid.
        m_names.push_back(std::move(name));
        flags.push_back(Def{.id = -1, .name = m_names.back().c_str(), .kind = Kind::Bool, .composite = composite,
                            .start = start, .length = length, .falseText = "False", .trueText = "True"});
        bindings.push_back(std::move(binding));
    };
    char tips[32];
    for (const vexaa::FaultCode& fault : tables.faults) {
        if (m_record.namedByText) {
            add(fault.text, "Statuses", fault_page::kCodeStart, fault_page::kCodeLength,
                {fault.code, fault_page::kReady, std::string()});
            continue;
        }
        if (!fault.number)
            continue;
        // Pads the number to three digits: "4" gives Faults\E004.htm and "100" gives
        // Faults\E100.htm.
        std::snprintf(tips, sizeof tips, "Faults\\E%03d.htm", std::atoi(fault.number));
        add(std::string(fault.number) + ": " + fault.text, "Statuses", fault_page::kCodeStart,
            fault_page::kCodeLength, {fault.code, fault_page::kReady, tips});
    }
    // A bit without a row of its own gets no flag; the next row waits for its own bit.
    std::size_t next = 0;
    // Rows must come in rising bit order with one row per bit. With masks 0x0001 and 0x0004, bit 0
    // takes the first row at position 15, bit 1 matches nothing, and bit 2 takes the second at
    // position 13.
    for (int bit = 0; bit < kWarningBits && next < tables.warnings.size(); ++bit) {
        const vexaa::Warning& warning = tables.warnings[next];
        if (warning.mask != (1u << bit))
            continue;
        ++next;
        if (!warning.mnemonic)
            continue;
        add(std::string(warning.mnemonic) + ": " + warning.text, "Warning Status", kWarningBits - 1 - bit, 1,
            {"1", "0", std::string("Faults\\") + warning.mnemonic + ".htm"});
    }
    // The builder keeps the records: they go where they stay.
    m_flagDefs = std::move(flags);
    m_params.Build(m_flagDefs);
    for (std::size_t i = 0; i < m_flagDefs.size(); ++i) {
        // The new flags are the last ones in the builder, behind the limit built earlier: with 60
        // flags, All() holds 61 and flag 0 is at 61 - 60 + 0 = 1. Flags and bindings share one
        // order, so index i fits both.
        auto* flag = static_cast<TzBoolAttribute*>(m_params.All()[m_params.All().size() - m_flagDefs.size() + i]);
        if (TzAttributeField* field = flag->GetField()) {
            field->SetTrueString(bindings[i].trueText);
            field->SetFalseString(bindings[i].falseText);
        }
        flag->SetDefaultValue("False");
        flag->SetTipsFileName(bindings[i].tips);
        m_flags.push_back(flag);
    }
}

void VexaAnalogFaults::Copy(TzObject* source, bool)
{
    if (source && source->GetClass() == GetClass())
        TzObject::Copy(source, false);
}
