/*
 * Builds a tuning page's attributes and commands from a page record, fits them to the drive's
 * firmware and copies values between pages. PageBody::Build comes first, since the Apply methods
 * look up the attributes it makes; an attribute missing there raises std::out_of_range through
 * Find. The free functions reach the drive through the page's parent and hide the differences
 * between the analog, network and serial lines. CopyByRule decides whether a source may be copied
 * at all and passes drives of other classes on to CopyFromDrive, which works row by row.
 */
#include "drives/tuning/TzTuningPageBody.h"

// Before the Qt headers: a parameter of the units objects is named like a Qt keyword.
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "drives/units/UnitObjectSet.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaADrive.h"
#include "drives/tuning/Tuning.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tuning {

// Without application modes only Edition::All holds, so rows for special editions stay out.
bool InEdition(Edition edition)
{
    const TzAppModes* app = app_services::Modes();
    switch (edition) {
    case Edition::All: return true;
    case Edition::Wexo: return app && app->m_bWexo;
    case Edition::Eng: return app && app->IsEngMode();
    case Edition::Test: return app && app->IsTestMode();
    }
    return false;
}

bool IsTarsk()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bTarsk;
}

// False without application modes, so texts and rows then follow the non-linear choice.
bool IsLinearMode()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->IsLinearMode();
}

PageBody::PageBody(TzObject* owner, TzDevice*& device) : m_owner(owner), m_device(device), m_params(owner, device) {}

// The look-up functions are set before the table is built and the units are assigned, so they are
// in place when those steps need them. The lists are filled last, from attributes that already
// exist.
void PageBody::Build(const PageRecord& record)
{
    const TzObject* owner = m_owner;
    m_params.unitsObjectOf = [owner](const char* kind) { return DriveUnits(owner, kind); };
    m_params.scaleObjectOf = [owner](const char* kind) { return DriveScale(owner, kind); };
    m_params.compositeOf = [owner](const char* name) { return DriveAttribute(owner, name); };
    // A value whose default follows the drive's motor type ("Target Velocity") takes a default
    // object of its drive, of either Vexa line.
    if (VexaNetworkDrive* drive = NetworkDrive(owner))
        m_params.onMotorDefault = [drive](TzAttribute& attribute, const drive_param::Def& def) {
            // The drive makes the default object and release() hands it to the attribute, which
            // owns it from then on. Pages of serial drives get no such function.
            attribute.SetDefaultObject(drive->MakeMotorDefault(def.rotary, def.linear).release());
        };
    else if (VexaADrive* analog = AnalogDrive(owner))
        m_params.onMotorDefault = [analog](TzAttribute& attribute, const drive_param::Def& def) {
            attribute.SetDefaultObject(analog->MakeMotorDefault(def.rotary, def.linear).release());
        };
    m_params.Build(record.table);
    m_params.LinkRefreshPartners();
    m_params.AssignUnitObjects();
    // An attribute's register address is its own id unless the record's modbus table names
    // another. Id 256 without a table row gets address 256.
    if (record.modbusByNumber) {
        std::vector<drive_param::ModbusAddress> addresses;
        for (TzAttribute* attribute : m_params.All()) {
            const int id = attribute->GetAttribute();
            // Only ids from 0 to 65535 pass: 65535 >> 16 is 0, while 65536 >> 16 is 1 and is
            // skipped.
            if (id < 0 || (id >> 16) != 0)
                continue; // fields, page-only attributes and monitors have no register
            const auto other = std::find_if(record.modbus.begin(), record.modbus.end(),
                                            [id](const ModbusRegister& r) { return r.id == id; });
            addresses.push_back({id, other == record.modbus.end() ? static_cast<std::uint32_t>(id) : other->address});
        }
        m_params.SetModbusAddresses(addresses);
    }
    // All commands of the record are created, also those too new for the drive; the last loop
    // decides which are listed. Command() can therefore find one that the page does not show.
    for (const drive_param::Command& def : record.commands) {
        auto command = std::make_unique<DriveCommand>(m_device);
        command->SetObject(m_owner);
        command->Define(def.mnemonic, def.argument, def.kind);
        // This list owns the commands while the page gets plain pointers, so the body must live as
        // long as the page uses them.
        m_commands.push_back(std::move(command));
    }
    // Entries newer than the drive's firmware stay out of the lists (a page without a
    // drive lists everything).
    const std::uint32_t firmware = DriveFirmware(m_owner);
    // A limit of 0 means no limit, and firmware 0 means unknown and lists everything. With a limit
    // of 5, firmware 4 is left out while 5 and 0 are let in.
    const auto listed = [firmware](std::uint32_t from) { return from == 0 || firmware == 0 || firmware >= from; };
    for (const Ref& ref : record.properties)
        if (InEdition(ref.edition) && listed(ref.from)) {
            // A page made without its drive lists none of the drive's attributes.
            TzAttribute* attribute = Lookup(ref);
            if (!attribute && !m_owner->GetParent())
                continue;
            // With a drive present a failed look-up is an error in the record: Find repeats it and
            // throws with the attribute's name.
            m_owner->AddProperty(attribute ? attribute : Find(ref));
        }
    // Status entries get no exception for a page without a drive; a missing one throws.
    for (const Ref& ref : record.status)
        if (InEdition(ref.edition) && listed(ref.from))
            m_owner->AddStatus(Find(ref));
    for (auto& command : m_commands) {
        // The limit is matched by mnemonic alone, so commands that differ just in their argument
        // share it.
        const auto gate = std::find_if(record.commandsFrom.begin(), record.commandsFrom.end(),
                                       [&](const CommandFrom& c) { return command->GetMnemonic() == c.mnemonic; });
        if (gate == record.commandsFrom.end() || listed(gate->from))
            m_owner->AddCommand(command.get());
    }
}

// The page's own attributes come before the drive's. An entry with an id is never looked for on
// the drive, because that look-up knows names only.
TzAttribute* PageBody::Lookup(const Ref& ref) const
{
    TzAttribute* attribute = ref.id == kAnyId ? m_params.Find(ref.name) : m_params.Find(ref.name, ref.id);
    // A drive attribute that the page lists (a composite its fields are on).
    if (!attribute && ref.id == kAnyId)
        attribute = DriveAttribute(m_owner, ref.name);
    return attribute;
}

// For callers that cannot go on without the attribute; Lookup is the form that may return null.
TzAttribute* PageBody::Find(const Ref& ref) const
{
    TzAttribute* attribute = Lookup(ref);
    if (!attribute)
        throw std::out_of_range(std::string("no tuning attribute named ") + ref.name);
    return attribute;
}

// If two gates name the same attribute, the later one decides its flags.
void PageBody::ApplyGates(const PageRecord& record, std::uint32_t firmware, GateForm form) const
{
    for (const Gate& gate : record.gates) {
        TzAttribute* attribute = Find(gate.attribute);
        const bool current = GateHolds(gate, firmware);
        if (!gate.visibilityOnly) {
            // On firmware that has the attribute, a copy target can be written but not read, and a
            // copy source read but not written. Other forms allow both, and older firmware allows
            // neither.
            attribute->SetReadable(current && form != GateForm::CopyTarget);
            attribute->SetWritable(current && form != GateForm::CopySource);
        }
        // An edition named in shownIn keeps the row visible on firmware that lacks it.
        // Edition::All stands for no such exception, so there the firmware alone decides.
        const bool hidden = !current && !(gate.shownIn != Edition::All && InEdition(gate.shownIn));
        // SetHidden is called just for a real change of state.
        if (gate.hides && attribute->IsHidden() != hidden)
            attribute->SetHidden(hidden);
    }
}

// These are the attributes whose readable and writable flags ApplyGates sets. One with several
// such gates is listed once for each.
std::vector<TzAttribute*> PageBody::GatedAttributes(const PageRecord& record) const
{
    std::vector<TzAttribute*> gated;
    for (const Gate& gate : record.gates)
        if (!gate.visibilityOnly)
            gated.push_back(Find(gate.attribute));
    return gated;
}

// A page without a drive counts as ordinary firmware: the special rows are switched off and the
// ranges take their older limits.
void PageBody::ApplySpecialFirmware(const PageRecord& record) const
{
    const TzObject* drive = m_owner->GetParent();
    const bool special = drive && drive->IsDulanOhtV82SpecialFW();
    for (const Ref& ref : record.specialRows) {
        TzAttribute* attribute = Find(ref);
        attribute->SetEnabled(special);
        attribute->SetReadable(special);
        attribute->SetWritable(special);
    }
    for (const VersionRange& range : record.specialRanges)
        if (TzRangeValidation* check = Find(range.attribute)->GetRangeValidation()) {
            check->SetMin(special ? range.min : range.olderMin);
            check->SetMax(special ? range.max : range.olderMax);
        }
}

// Clears what the firmware does not have, for gates marked with zeroes. The value is set as the
// page's own, not as one the user gave.
void PageBody::ZeroAbsent(const PageRecord& record, std::uint32_t firmware) const
{
    for (const Gate& gate : record.gates)
        if (gate.zeroes && !GateHolds(gate, firmware))
            SetShown(Find(gate.attribute), 0, TzValueOrigin::Own);
}

void PageBody::ApplyRanges(std::span<const VersionRange> ranges, std::uint32_t firmware) const
{
    for (const VersionRange& range : ranges) {
        TzRangeValidation* check = Find(range.attribute)->GetRangeValidation();
        // An attribute without a range check is passed over, whereas an unknown attribute throws
        // in Find.
        if (!check)
            continue;
        // Each call sets the whole range, so a later one replaces what an earlier one set.
        const bool current = firmware >= range.from;
        check->SetMin(current ? range.min : range.olderMin);
        check->SetMax(current ? range.max : range.olderMax);
    }
}

namespace {

// The text of that firmware (the older one also under the "LINEAR" option where told).
const char* Chosen(const VersionText& text, std::uint32_t firmware)
{
    // A text marked olderWhenLinear uses its older form in linear mode even on firmware that is
    // new enough.
    const bool current = firmware >= text.from && !(text.olderWhenLinear && IsLinearMode());
    return current ? text.text : text.olderText;
}

} // namespace

void PageBody::ApplyTexts(std::span<const VersionText> texts, std::uint32_t firmware) const
{
    for (const VersionText& text : texts) {
        TzAttribute* attribute = Find(text.attribute);
        const char* chosen = Chosen(text, firmware);
        // A null text means that this firmware changes nothing, so value and default stay as they
        // are.
        if (!chosen)
            continue;
        // An empty text is different from a null one: it removes the default text and leaves the
        // value alone.
        if (!*chosen) {
            // No default text: an empty default object (the attribute owns it).
            attribute->SetDefaultObject(new TzDefault);
            continue;
        }
        // Where the record asks for it, the text becomes the current value as well as the default.
        if (text.value)
            attribute->SetAsString(chosen, TzValueOrigin::Own);
        attribute->SetDefaultValue(chosen);
    }
}

// Sets defaults and never values. Unlike in ApplyTexts, an empty text is passed on as the default
// instead of bringing in an empty default object.
void PageBody::ApplyDefaultTexts(std::span<const VersionText> texts, std::uint32_t firmware) const
{
    for (const VersionText& text : texts)
        if (const char* chosen = Chosen(text, firmware))
            Find(text.attribute)->SetDefaultValue(chosen);
}

void PageBody::ApplyNames(std::span<const VersionName> names, std::uint32_t firmware) const
{
    // Only older firmware causes a renaming; otherwise the attribute keeps the name it has.
    for (const VersionName& name : names)
        if (firmware < name.from)
            Find(name.attribute)->SetName(name.olderName);
}

// Prepares a composite's text for writing: the characters of fields this firmware lacks are
// replaced by those the target already holds. With a field at start 1 and length 1, text "1234"
// and target "9087" give "1034".
std::string PageBody::KeepUnwrittenFields(const PageRecord& record, TzAttribute* composite, std::string text,
                                          std::uint32_t firmware) const
{
    std::optional<std::string> kept;
    for (const Gate& gate : record.gates) {
        if (GateHolds(gate, firmware))
            continue;
        const drive_param::Def* def = m_params.DefOf(Find(gate.attribute));
        // Skips gates whose attribute is not a field of this composite.
        if (!def || !def->composite || composite->GetName() != def->composite)
            continue;
        // The characters are the target's own, as its drive (or file) holds them: the page
        // in memory may never have been read.
        if (!kept)
            kept = TzReadForCopy(*composite).GetAsString();
        const auto start = static_cast<std::size_t>(def->start);
        const auto length = static_cast<std::size_t>(def->length);
        // The field must lie inside both texts; if either is too short, the field's characters
        // stay unchanged.
        if (start + length <= text.size() && start + length <= kept->size())
            text.replace(start, length, *kept, start, length);
    }
    return text;
}

// An empty argument matches any, so the first command with that mnemonic is returned, in the
// record's order. Null when there is none.
DriveCommand* PageBody::Command(const std::string& mnemonic, const std::string& argument) const
{
    for (const auto& command : m_commands)
        if (command->GetMnemonic() == mnemonic && (argument.empty() || command->GetArgument() == argument))
            return command.get();
    return nullptr;
}

void SetIdentity(TzObject& page, const PageRecord& record)
{
    page.SetClass(record.classId);
    page.SetVersion(record.version);
    // A page without a name attribute still gets its class and version.
    if (page.GetName())
        page.GetName()->SetValue(record.name, TzValueOrigin::Own);
}

// The parent is the link to the drive, so a page not yet attached gives null, as does a page of
// another line.
VexaADrive* AnalogDrive(const TzObject* page)
{
    return page ? dynamic_cast<VexaADrive*>(page->GetParent()) : nullptr;
}

VexaNetworkDrive* NetworkDrive(const TzObject* page)
{
    return page ? dynamic_cast<VexaNetworkDrive*>(page->GetParent()) : nullptr;
}

namespace {

// Calls `use` with the page's drive of the serial line (Solt, Pramo or Brenn) and
// answers its result; `none` without one.
template <class R, class F>
R WithSerialDrive(const TzObject* page, R none, F use)
{
    // The three serial drive classes are tried one by one, and `use` is a generic callable that is
    // compiled for each. It must return something that converts to R in all three cases.
    TzObject* parent = page ? page->GetParent() : nullptr;
    if (auto* solt = dynamic_cast<SoltDrive*>(parent))
        return use(*solt);
    if (auto* pramo = dynamic_cast<PramoDrive*>(parent))
        return use(*pramo);
    if (auto* brenn = dynamic_cast<BrennDrive*>(parent))
        return use(*brenn);
    return none;
}

// For Solt and Pramo the firmware is reported as 0, which Build and CopyByRule treat as unknown
// and so leave nothing out for age.
std::uint32_t SerialFirmware(const SoltDrive&) { return 0; }
std::uint32_t SerialFirmware(const PramoDrive&) { return 0; }
std::uint32_t SerialFirmware(const BrennDrive& drive) { return drive.FirmwareVersion(); }

} // namespace

TzUnits* DriveUnits(const TzObject* page, const char* kind)
{
    if (VexaADrive* drive = AnalogDrive(page))
        return drive->UnitsObject(kind);
    if (VexaNetworkDrive* drive = NetworkDrive(page))
        return drive->GetUnitObjects().UnitsOf(kind);
    // The result type is written out because nullptr alone would not lead the template to
    // TzUnits*.
    return WithSerialDrive<TzUnits*>(page, nullptr, [kind](auto& drive) { return drive.UnitsObjectOf(kind); });
}

TzScale* DriveScale(const TzObject* page, const char* kind)
{
    if (VexaADrive* drive = AnalogDrive(page))
        return drive->ScaleObject(kind);
    if (VexaNetworkDrive* drive = NetworkDrive(page))
        return drive->GetUnitObjects().ScaleOf(kind);
    return WithSerialDrive<TzScale*>(page, nullptr, [kind](auto& drive) { return drive.ScaleObjectOf(kind); });
}

TzAttribute* DriveAttribute(const TzObject* page, const char* name)
{
    // Confirms that the parent is a known drive before it is searched, which also guarantees that
    // it is not null.
    const bool drive = AnalogDrive(page) || NetworkDrive(page) || WithSerialDrive(page, false, [](auto&) { return true; });
    return drive ? attribute_lookup::OnDriveItself(page->GetParent(), name) : nullptr;
}

// 0 means that there is no drive or that its firmware is not known. Callers must settle what that
// means: Build lists everything, while a plain comparison treats it as the oldest.
std::uint32_t DriveFirmware(const TzObject* page)
{
    if (VexaADrive* drive = AnalogDrive(page))
        return drive->FirmwareVersion();
    if (VexaNetworkDrive* drive = NetworkDrive(page))
        return drive->FirmwareVersion();
    return WithSerialDrive<std::uint32_t>(page, 0, [](auto& drive) { return SerialFirmware(drive); });
}

void ScheduleDriveReset(const TzObject* page)
{
    if (VexaADrive* drive = AnalogDrive(page))
        drive->ScheduleResetPrompt();
    else if (VexaNetworkDrive* drive = NetworkDrive(page))
        drive->ScheduleResetPrompt();
    else
        WithSerialDrive<bool>(page, false, [](auto& drive) {
            drive.ScheduleResetPrompt();
            // WithSerialDrive needs a result from its callable; this one is not used.
            return true;
        });
}

// SoltDrive is asked by its own class and the others through VexaDeviceTarget. A parent that is
// neither is left alone without a message.
void SaveDriveParameters(const TzObject* page)
{
    TzObject* parent = page ? page->GetParent() : nullptr;
    if (auto* solt = dynamic_cast<SoltDrive*>(parent))
        solt->SaveParameters();
    else if (auto* drive = dynamic_cast<VexaDeviceTarget*>(parent))
        drive->SaveParameters();
}

// A missing page or a page without a device counts as off line.
bool IsOnLine(const TzObject* page)
{
    TzObject* object = const_cast<TzObject*>(page);
    return object && object->GetDevice() && !object->GetDevice()->IsOffLine();
}

// A choice gives its position as a number. Any other kind of attribute gives 0, which cannot be
// told from a real 0.
double Shown(TzAttribute* attribute)
{
    if (auto* value = dynamic_cast<TzValAttribute*>(attribute))
        return value->GetValue();
    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
        return choice->GetValue();
    return 0;
}

bool SetShown(TzAttribute* attribute, double value, TzValueOrigin origin)
{
    if (auto* number = dynamic_cast<TzValAttribute*>(attribute))
        return number->SetValue(value, origin);
    // A choice takes whole positions, so the fraction is cut off: 2.9 selects 2. Attributes that
    // are neither number nor choice are refused with false.
    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
        return choice->SetValue(static_cast<int>(value), origin);
    return false;
}

bool SetChosen(TzAttribute* attribute, int position)
{
    TzObject* owner = attribute ? attribute->GetObject() : nullptr;
    TzDevice* device = owner ? owner->GetDevice() : nullptr;
    // For a field on a connected drive the drive is read first, and a failed read gives up the
    // change. Off line, or for an attribute that is not a field, the position is set at once. A
    // null attribute ends as false in SetShown.
    if (attribute && attribute->GetField() && device && !device->IsOffLine() && !TzReadDriveValuesOrSay({attribute}))
        return false;
    return SetShown(attribute, position, TzValueOrigin::Given);
}

// Numbers have a setter of their own for calculated values; other attributes are set as the page's
// own value.
bool SetComputed(TzAttribute* attribute, double value)
{
    if (auto* number = dynamic_cast<TzValAttribute*>(attribute))
        return number->SetComputedValue(value);
    return SetShown(attribute, value, TzValueOrigin::Own);
}

bool SetShownChecked(TzAttribute* attribute, double value)
{
    auto* number = dynamic_cast<TzValAttribute*>(attribute);
    if (!number)
        return SetShown(attribute, value, TzValueOrigin::Given);
    char text[64];
    // The check works on text, here with up to 11 significant digits, so 0.1 + 0.2 is checked as
    // "0.3". The value stored afterwards is the unrounded one.
    std::snprintf(text, sizeof text, "%.11g", value);
    if (!attribute->Validate(text))
        return false;
    return number->SetValue(value, TzValueOrigin::Given);
}

namespace {

// The attribute of that id, or of that name, among a page's lists (the source page of a
// copy is another family's: only its lists are known here).
TzAttribute* SourceAttribute(TzObject& page, const CopyRow& row)
{
    // Where two attributes share a parameter number (its meanings by firmware) the row
    // names the one it takes.
    for (auto* list : {&page.GetProperties(), &page.GetStatus(), &page.GetMiscAttributes()})
        for (TzAttribute* attribute : *list) {
            const bool named = row.sourceName && attribute->GetName() == row.sourceName;
            // A row with an id needs that id and, if it also gives a name, the name too. The name
            // serves alone just when the id is kAnyId.
            if (row.sourceId != kAnyId && attribute->GetAttribute() == row.sourceId && (!row.sourceName || named))
                return attribute;
            if (row.sourceId == kAnyId && named)
                return attribute;
        }
    return nullptr;
}

} // namespace

// Searches the commands listed on the drive. The argument must match exactly here, so an empty one
// finds just a command without an argument, unlike in PageBody::Command.
DriveCommand* DriveCommandOf(TzObject* drive, const std::string& mnemonic, const std::string& argument)
{
    if (!drive)
        return nullptr;
    for (TzCommand* command : drive->GetCommands())
        if (auto* own = dynamic_cast<DriveCommand*>(command))
            if (own->GetMnemonic() == mnemonic && own->GetArgument() == argument)
                return own;
    return nullptr;
}

// Reads the number at the start of a text and ignores what follows: " -12abc" gives -12, and "3.7"
// gives 3 as an integer or 3.7 otherwise. Text without a leading number gives 0.
double LeadingNumber(const std::string& text, bool integer)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    bool negative = false;
    // std::from_chars accepts no plus sign, so the sign is taken off here and applied at the end.
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    if (integer) {
        long long whole = 0;
        // A number too large for long long also fails here and gives 0.
        if (std::from_chars(begin, end, whole).ec != std::errc())
            return 0;
        // The fixed format used in the other branch reads no exponent, so "1e3" gives 1 there.
        value = static_cast<double>(whole);
    } else if (std::from_chars(begin, end, value, std::chars_format::fixed).ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

TzObject* ChildOfClass(TzObject& parent, int classId)
{
    for (TzObject* child : parent.GetChildren())
        if (child && child->GetClass() == classId)
            return child;
    return nullptr;
}

// The source may be a page of the same class or a whole drive of another class. For a source that
// is too old, just the rule's setting is written and no values are copied.
void CopyByRule(TzObject& page, const PageBody& body, TzObject* source, const CopyRule& rule)
{
    if (!source)
        return;
    // A source page's drive older than the rule asks (an unknown firmware counts as new).
    const auto older = [](const TzObject& from, std::uint32_t needed) {
        const std::uint32_t firmware = DriveFirmware(&from);
        return needed != 0 && firmware != 0 && firmware < needed;
    };
    if (source->GetClass() == page.GetClass()) {
        if (!rule.sameClass)
            return;
        // The copy names TzObject's version explicitly, so an override of Copy in the page's class
        // is not entered from here.
        if (older(*source, rule.sameClassFrom))
            body.Get(rule.setting).SetAsString(rule.olderSetting, TzValueOrigin::Held);
        else
            page.TzObject::Copy(source, false);
        return;
    }
    const auto listed = std::find_if(rule.sources.begin(), rule.sources.end(),
                                     [&](const CopySource& s) { return s.driveClassId == source->GetClass(); });
    if (listed == rule.sources.end())
        return;
    // The age is taken from the source drive's page, since DriveFirmware starts from a page and
    // goes to its parent. If the drive lacks that page, CopyFromDrive finds the same and copies
    // nothing.
    if (const TzObject* from = ChildOfClass(*source, listed->pageClassId); from && older(*from, rule.driveFrom)) {
        body.Get(rule.setting).SetAsString(rule.olderSetting, TzValueOrigin::Held);
        return;
    }
    CopyFromDrive(body, *source, rule.sources);
}

// False means that nothing was copied: the drive's class is not listed, its page is missing or its
// firmware is not below the limit. True means that the rows were worked through, though some may
// have been skipped.
bool CopyFromDrive(const PageBody& body, TzObject& drive, std::span<const CopySource> sources)
{
    const auto source = std::find_if(sources.begin(), sources.end(),
                                     [&](const CopySource& s) { return s.driveClassId == drive.GetClass(); });
    if (source == sources.end())
        return false;
    TzObject* page = ChildOfClass(drive, source->pageClassId);
    if (!page)
        return false;
    if (source->sourceFirmwareBelow && DriveFirmware(page) >= source->sourceFirmwareBelow)
        return false;
    // Brings the source page up to date before its values are read below.
    page->Refresh();
    const std::uint32_t firmware = DriveFirmware(body.Owner());
    for (const CopyRow& row : source->rows) {
        // The row limits apply to the target's firmware, not the source's. From 10 and below 20
        // admits 10 to 19; a below of 0 sets no upper limit.
        if (firmware < row.from || (row.below && firmware >= row.below))
            continue;
        TzAttribute* target = body.Find(row.target);
        // A row that names no source gives the target a fixed text or number.
        if (row.sourceId == kAnyId && !row.sourceName && !row.systemGain) {
            if (row.fixedText)
                target->SetAsString(row.fixedText, TzValueOrigin::Held);
            else
                SetShown(target, row.fixed, TzValueOrigin::Own);
            continue;
        }
        TzAttribute* from = nullptr;
        if (row.systemGain) {
            if (auto* tuning = dynamic_cast<Tuning*>(page))
                from = tuning->GetSystemGainAttribute();
        } else {
            from = SourceAttribute(row.fromDrive ? drive : *page, row);
        }
        // A source that lacks the attribute leaves the target's value as it was, and the remaining
        // rows still run.
        if (!from)
            continue;
        if (row.text || row.zeroChar >= 0) {
            std::string text = from->GetAsString();
            // Puts '0' at one position of the copied text: with zeroChar 1, "1234" becomes "1034".
            // A position past the end changes nothing.
            if (row.zeroChar >= 0 && static_cast<std::size_t>(row.zeroChar) < text.size())
                text[static_cast<std::size_t>(row.zeroChar)] = '0';
            target->SetAsString(text, TzValueOrigin::Held);
        } else if (row.internal) {
            // The internal text goes across as it is, without the row's factor.
            target->SetInternalAsString(from->GetInternalAsString());
        } else {
            // The factor is applied before the test for zero, so a source showing 50 with a factor
            // of 0.1 gives 5, and a source showing 0 may still become 1 below.
            double value = Shown(from) * row.factor;
            if (value == 0 && row.oneForZeroBelow && DriveFirmware(body.Owner()) < row.oneForZeroBelow)
                value = 1; // older firmware takes no 0 there
            // What the source holds, past the target's range too (the copy names it after).
            SetShown(target, value, TzValueOrigin::Held);
        }
    }
    return true;
}

} // namespace tuning
