/*
 * Builds the pages of the six parameter groups and writes their report lines. The folder node
 * makes a tree item and a node per group, then sets the groups up with one shared store of
 * attributes by number. A group node takes its drive and family record from the parent folder in
 * its constructor; set-up filters the family's rows by firmware, edition and specials, and
 * resolves them to attributes that other objects own. Reports later go through the same node,
 * which picks a column layout, a SORN record or a Modbus line by family and group number. A node
 * without a folder keeps null pointers, which the methods test for.
 */
#include "drives/params/GroupModeNodes.h"

#include "app/shell/TzAppMenus.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/AttributeLookup.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeOwners.h"
#include "drives/params/VexaAMotorCodes.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/tuning/Resonant.h"
#include "drives/tuning/Tuning.h"
#include "drives/tuning/Tuningless.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace group_mode {

namespace {

constexpr int kGroupNameId = 4676;       // "Group 0 : Basic" ... "Group 5 : Auxiliary"
constexpr int kSequenceNameId = 4696;    // "Group 5 : Sequence"
constexpr int kGroupTitleId = 4742;      // "%s - Group 0 : Basic" ...
constexpr int kFolderTitleId = 4741;     // "%s - Group"
constexpr std::uint16_t kFirstGroupIcon = 19739;
// First firmware number at which a family with sequenceBelow517 no longer calls its group 5
// "Sequence": 516 still gives that name, 517 gives "Auxiliary".
constexpr std::uint32_t kSequenceUntil = 517;

constexpr std::array<const char*, 6> kGroupNames = {"Group 0 : Basic",    "Group 1 : Gain",
                                                    "Group 2 : Velocity", "Group 3 : Position",
                                                    "Group 4 : Current",  "Group 5 : Auxiliary"};

std::string GroupName(int k)
{
    // The string ids run in step with the group number, so group 3 loads 4679. A k outside 0 to 5
    // makes at() throw.
    return TzAppStrings::LoadOr(kGroupNameId + k, kGroupNames.at(static_cast<std::size_t>(k)));
}

std::string Spaces(int count)
{
    // Callers pass differences that can fall below zero; unclamped, a negative count would turn
    // into a huge size.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// The attribute of a row that a shared tuning base hands out through its getter; null
// for any other row or owner.
TzAttribute* FromTuningBase(TzObject* owner, const Row& row)
{
    // A string_view must not be built from a null pointer; Find turns away rows without a number
    // before it calls this.
    const std::string_view ft(row.ft);
    // Both the object's class and the row's owner have to agree, since the same number may stand
    // in a row of another owner, which must go through the ordinary search.
    if (auto* tuning = dynamic_cast<Tuning*>(owner); tuning && row.owner == Owner::Tuning && ft == "1.01")
        return tuning->GetSystemGainAttribute();
    if (auto* tuningless = dynamic_cast<Tuningless*>(owner); tuningless && row.owner == Owner::Tuningless) {
        if (ft == "1.24")
            return tuningless->GetTuninglessGainAttribute();
        if (ft == "5.33")
            return tuningless->GetTargetPositionAttribute();
        if (ft == "5.34")
            return tuningless->GetTargetVelocityAttribute();
        if (ft == "5.35")
            return tuningless->GetAccDecTimeAttribute();
        if (ft == "5.36 D1")
            return tuningless->GetDirectionAttribute();
    }
    if (auto* resonant = dynamic_cast<Resonant*>(owner); resonant && row.owner == Owner::Resonant) {
        if (ft == "4.22 D0")
            return resonant->GetAnfFunctionAttribute();
        if (ft == "2.21")
            return resonant->GetDwellTimeAttribute();
    }
    return nullptr;
}

} // namespace

TzObject* NetworkOwner(TzObject* drive, Owner owner)
{
    auto* network = dynamic_cast<VexaNetworkDrive*>(drive);
    if (!network)
        return nullptr;
    using Page = VexaNetworkDrive::Page;
    switch (owner) {
    case Owner::Drive: return drive;
    case Owner::Homing: return network->GetPage(Page::Homing);
    case Owner::Index: return network->GetPage(Page::Index);
    case Owner::Tuning: return network->GetPage(Page::Tuning);
    case Owner::Tuningless: return network->GetPage(Page::Tuningless);
    case Owner::Resonant: return network->GetPage(Page::Resonant);
    case Owner::Vibration: return network->GetPage(Page::Vibration);
    case Owner::BodePlot: return network->GetPage(Page::BodePlot);
    case Owner::Motor: return network->GetPage(Page::Motor);
    case Owner::Encoder: return network->GetPage(Page::Encoder);
    case Owner::Linear: return network->GetPage(Page::Linear);
    case Owner::FullyClosed: return network->GetPage(Page::FullyClosed);
    case Owner::Rotary: return network->GetPage(Page::Rotary);
    case Owner::Travex: return network->GetPage(Page::Travex);
    case Owner::DigIn: return network->GetPage(Page::DigIn);
    case Owner::DigOut: return network->GetPage(Page::DigOut);
    case Owner::AnalogOut: return network->GetPage(Page::AnalogOut);
    case Owner::Faults: return network->GetPage(Page::Faults);
    case Owner::ServiceInfo: return network->GetPage(Page::ServiceInfo);
    // These owners have no page on a network drive. The null makes Find give up on the row, so
    // set-up leaves it off the page.
    case Owner::Analog:
    case Owner::Preset:
    case Owner::Follower: return nullptr;
    }
    return nullptr;
}

// ---- report lines ---------------------------------------------------------------------

std::string BuildLine(ReportLine kind, TzAttribute* attribute, short indent, short column, const std::string& text)
{
    // Tested before the text, so a hidden attribute stays out of the report even when the caller
    // supplies a label for it.
    if (attribute && attribute->IsHidden())
        return {};
    // From here on there is a text or an attribute, which is what lets the label below use the
    // attribute when the text is empty.
    if (!attribute && text.empty())
        return {};
    std::string line = Spaces(indent);
    const std::string label = !text.empty() ? text : attribute->GetFTNumber() + ": " + attribute->GetName();
    line += label;
    if (attribute) {
        attribute->Refresh(false);
        const int used = indent + static_cast<int>(label.size());
        int target = column;
        // A label that reaches the value column moves its value 15 further on. With column 40 and
        // 39 characters used, the gap is 1, so the target becomes 55 and 16 blanks follow.
        if (kind == ReportLine::Group0 && column - used <= 1)
            target = column + 15;
        // Group 4 starts 10 further right and falls back to 25. With column 40 the target is 50; a
        // label ending at 49 leaves a gap of 1, so the value goes to 65.
        if (kind == ReportLine::Group4) {
            target = column + 10;
            if (target - used <= 1)
                target = column + 25;
        }
        // The common kind has no second column, so a label that runs past its target still gets
        // one blank before the value.
        line += Spaces(std::max(1, target - used));
        line += attribute->GetShownString() + " " + attribute->GetUnits();
    }
    return line + "\r\n";
}

std::string AnalogModbusLine(TzNodeMgr& node, TzAttribute* attribute, short indent, short column,
                             const std::string& text)
{
    // The call names the base class on purpose: a virtual call would land in GroupNodeMgr's
    // override, which calls this function again for group 0, and never end.
    if (!attribute || (attribute->GetModbusAddress() != 0 && attribute->GetModbusAddress() != 1))
        return node.TzNodeMgr::BuildModbusReportLine(attribute, indent, column, text);
    // The drive's codes of the operating mode values 0 to 10; other values pass unmapped.
    static constexpr std::array<std::uint32_t, 11> kModeCodes = {3, 2, 1, 7, 8, 9, 10, 4, 5, 6, 12};
    attribute->Refresh(false);
    const std::uint32_t address = attribute->GetModbusAddress();
    char buffer[32];
    if (address == 0) {
        // The value serves as the index into the table: 0 is written as 3, 3 as 7 and 10 as 12,
        // while 11 is past the end and stays 11.
        std::uint32_t value = attribute->GetInternalAsUINT();
        if (value < kModeCodes.size())
            value = kModeCodes[value];
        // Only the low 16 bits are written, as four hexadecimal digits; mode value 10 gives "
        // 0:000C".
        std::snprintf(buffer, sizeof buffer, "%5d:%04X\r\n", static_cast<int>(address),
                      static_cast<unsigned>(value & 0xFFFFu));
    } else {
        // The motor of the text shown, or the code the drive holds where no motor of the list has it.
        auto* choice = dynamic_cast<TzIndexSelection*>(attribute);
        const std::uint32_t code = choice && choice->GetUnlisted()
                                       ? static_cast<std::uint32_t>(*choice->GetUnlisted())
                                       : MotorCodeOf(attribute->GetAsString());
        // The motor code takes eight digits where register 0 takes four; a code of 0x11 gives "
        // 1:00000011".
        std::snprintf(buffer, sizeof buffer, "%5d:%08X\r\n", static_cast<int>(address), static_cast<unsigned>(code));
    }
    return buffer;
}

// ---- folder node ----------------------------------------------------------------------

FolderNodeMgr::FolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, folder, tree)
{
}

void FolderNodeMgr::SetupNode()
{
    // With an object that is no Folder the six nodes are still made, over null groups; their
    // set-up then returns at once and their pages stay empty.
    auto* folder = dynamic_cast<Folder*>(GetObject());
    m_family = folder ? &folder->Record() : nullptr;
    m_totalProperties = 0;
    // Lives for the whole loop, so what one group has read of an owner's attributes serves the
    // groups after it.
    NumberedAttributes numbered;
    for (int k = 0; k < 6; ++k) {
        // Giving the parent item to the constructor both inserts the new item in the tree and
        // hands its ownership to that parent.
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(GroupName(k))});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, kFirstImage + k);
        TzNodeMgr* manager = MakeGroupNode(k, folder ? folder->GroupAt(k) : nullptr, item, GetTree());
        TzWorkspaceView::SetNodeMgr(item, manager);
        // Group nodes take the overload that shares the store; a manager of another class is set
        // up the plain way. The manager is used without a null test, so MakeGroupNode has to
        // return a node for k from 0 to 5.
        if (auto* group = dynamic_cast<GroupNodeMgr*>(manager))
            group->SetupNode(numbered);
        else
            manager->SetupNode();
        // Has to come after the set-up, which is what puts the properties on the page.
        m_totalProperties += manager->GetCountProperties();
    }
    TzObject* drive = folder ? folder->GetParent() : nullptr;
    if (drive && drive->GetName())
        SetViewTitle(TzAppStrings::LoadOr(kFolderTitleId, "%s - Group"), drive->GetName());
    if (folder) {
        SetIconID(static_cast<std::uint16_t>(folder->Record().folderIcon));
        SetHelpTopic(folder->Record().folderHelp);
    }
}

void FolderNodeMgr::Report(std::string& text)
{
    text += Spaces(s_Indent) + "Group Mode Configuration\r\n";
}

void FolderNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    Report(text);
}

namespace {

// Enable Drive shown off and greyed.
bool GreyEnableDrive(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != TzCommandId::kEnableDrive)
        return false;
    if (ui) {
        ui->Grey();
    }
    // True claims the command even when no ui was passed, so the callers return at once and the
    // base class does not get to handle it.
    return true;
}

} // namespace

bool FolderNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (m_family && m_family->greysFolderEnable && GreyEnableDrive(commandId, ui))
        return true;
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

// ---- group node -----------------------------------------------------------------------

GroupNodeMgr::GroupNodeMgr(TzObject* group, TzTreeItem* item, TzWorkspaceView* tree, int k)
    : TzNodeMgr(item, group, tree), m_k(k)
{
    // A null group, or one whose parent is no Folder, leaves m_family and m_drive null, the state
    // the other methods check before they work.
    auto* folder = group ? dynamic_cast<Folder*>(group->GetParent()) : nullptr;
    if (!folder)
        return;
    // Family and drive must be stored before the naming below, because Firmware() reads both and
    // would return 0 without them.
    m_family = &folder->Record();
    m_drive = folder->GetParent();
    if (m_family->headsByPage)
        SetTreeName(nullptr);
    group->SetClass(m_family->folderClassId + 1 + k);
    // Groups 0 to 4 take the family's version here. Group 5 takes it further down, and only when
    // it is not named "Sequence"; under that name it keeps the version it was made with.
    if (m_family->groupVersion && k < 5)
        group->SetVersion(m_family->groupVersion);
    std::string name = GroupName(k);
    // sequenceGroup5 settles the name for any firmware, while sequenceBelow517 also needs a
    // firmware under 517. The firmware is read only when the second case has to be decided.
    if (k == 5 && (m_family->sequenceGroup5 || (m_family->sequenceBelow517 && Firmware() < kSequenceUntil)))
        name = TzAppStrings::LoadOr(kSequenceNameId, "Group 5 : Sequence");
    else if (k == 5 && m_family->groupVersion)
        group->SetVersion(m_family->groupVersion);
    if (group->GetName())
        group->GetName()->SetValue(name, TzValueOrigin::Own);
}

std::uint32_t GroupNodeMgr::Firmware() const
{
    // Zero lies below any firmware limit, so an unknown version is treated as the oldest one.
    if (!m_drive || !m_family)
        return 0;
    // The attribute's number comes before the object's version. The cast drops a fraction, so
    // "516.9" counts as 516; text that does not start with a number makes stod throw and ends as
    // 0.
    if (TzAttribute* attribute = attribute_lookup::OnDriveItself(m_drive, m_family->firmwareAttribute)) {
        try {
            return static_cast<std::uint32_t>(std::stod(attribute->GetInternalAsString()));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return m_drive->GetVersion();
}

TzAttribute* GroupNodeMgr::Find(const Row& row) const
{
    // A store for this one call, so a lookup outside the set-up reads the owner's attributes
    // afresh.
    NumberedAttributes numbered;
    return Find(row, numbered);
}

TzAttribute* GroupNodeMgr::Find(const Row& row, NumberedAttributes& numbered) const
{
    if (!m_drive || !m_family || !row.ft)
        return nullptr;
    TzObject* owner = OwnerObject(*m_family, m_drive, row.owner);
    if (!owner)
        return nullptr;
    // What the shared tuning bases hand out.
    if (TzAttribute* given = FromTuningBase(owner, row))
        return given;
    TzAttribute* first = nullptr;
    // Several attributes of an owner may share a number, so the name decides, with blanks at the
    // ends ignored. If no name fits, the first one with the number is kept as the answer.
    for (TzAttribute* attribute : numbered.Of(owner, row.ft)) {
        if (Trimmed(attribute->GetName()) == Trimmed(row.name))
            return attribute;
        if (!first)
            first = attribute;
    }
    // A number found on the owner is accepted even under another name. The wider searches below
    // run only when the owner has nothing under that number and the row has a name to compare.
    if (first || Trimmed(row.name).empty())
        return first;
    // A page that keeps its attributes in a body of its own answers by name.
    if (auto* tuning = dynamic_cast<TzGainTuningBase*>(owner))
        if (TzAttribute* named = tuning->Find(row.name))
            return named;
    // The same parameter kept by another object of the drive: its number and name.
    for (TzAttribute* attribute : WithNumber(row.ft, numbered))
        if (Trimmed(attribute->GetName()) == Trimmed(row.name))
            return attribute;
    return nullptr;
}

void GroupNodeMgr::SetupNode()
{
    NumberedAttributes numbered;
    SetupNode(numbered);
}

void GroupNodeMgr::SetupNode(NumberedAttributes& numbered)
{
    // Nothing below works without the family record, so such a node keeps an empty page and no
    // commands.
    if (!m_family)
        return;
    SetMenu(m_family->menu, m_family->groupMenuSub);
    // The fallback is itself a format, such as "%s - Group 1 : Gain" for group 1, into which the
    // drive's name goes. The temporary string behind c_str() lasts until the end of this
    // statement.
    if (m_drive && m_drive->GetName())
        SetViewTitle(TzAppStrings::LoadOr(kGroupTitleId + m_k, ("%s - " + std::string(kGroupNames[m_k])).c_str()),
                     m_drive->GetName());
    SetIconID(static_cast<std::uint16_t>(kFirstGroupIcon + m_k));
    SetHelpTopic(m_family->groupHelp[static_cast<std::size_t>(m_k)]);
    SetPropsHelpTopic(m_family->groupPropsHelp[static_cast<std::size_t>(m_k)]);
    SetHasCommands(true);
    SetHasTooltips(true);

    TzPropertyGroup* main = GetProperties();
    if (m_k == 0)
        main->SetName("Group 0");
    else if (m_k == 5 && m_family->sequenceGroup5)
        main->SetName(TzAppStrings::LoadOr(kSequenceNameId, "Group 5 : Sequence"));
    else
        main->SetName(GroupName(m_k));
    const std::uint32_t firmware = Firmware();
    const bool hbr = vexa_drive::HbrEdition();
    const unsigned specials = m_drive ? SpecialsOf(*m_drive) : unsigned{kNoSpecial};
    std::vector<TzPropertyGroup*> subGroups;
    // The sub-group number of a shown row counts the headings from 0 in the order they are shown,
    // and a negative one means the main group. A heading must therefore come before its rows, or
    // at() throws. Rows for which Find gives null are left out without a message.
    for (const Shown& shown : ShownRows(m_family->groups[static_cast<std::size_t>(m_k)], firmware, hbr, specials)) {
        if (shown.row->place == Place::Heading) {
            auto* sub = new TzPropertyGroup;
            sub->SetName(HeadingText(*shown.row, firmware));
            sub->SetCollapsed(false);
            main->AddGroup(sub);
            subGroups.push_back(sub);
        } else if (TzAttribute* attribute = Find(*shown.row, numbered)) {
            (shown.subGroup < 0 ? main : subGroups.at(static_cast<std::size_t>(shown.subGroup)))->AddProperty(attribute);
        }
    }
    // Done in the set-up so that the types are in place before a report asks DataType for them.
    if (m_family->lines == Lines::SornRecords && vexa_drive::SornOption())
        SetSornReportTypes(numbered);
}

void GroupNodeMgr::BuildCommandRows(RowList& rows)
{
    if (m_family)
        rows.push_back(new TzCommandRow(TzAppStrings::LoadOr(4810, "Save Parameters"), m_family->saveCommand, this,
                                        kCommandIcon));
}

void GroupNodeMgr::DoCommand(unsigned commandId)
{
    // The command id comes from the family record, so the id that BuildCommandRows put on the row
    // is the one accepted here; others are ignored, as is a drive that is no VexaDeviceTarget.
    if (!m_family || commandId != m_family->saveCommand)
        return;
    if (auto* drive = dynamic_cast<VexaDeviceTarget*>(m_drive))
        drive->SaveParameters();
}

void GroupNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* GroupNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool GroupNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // The greying goes first: once it claims Enable Drive, neither the properties handler nor the
    // base class sees the command.
    if (m_family && m_family->greysGroupEnable && GreyEnableDrive(commandId, ui))
        return true;
    return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

std::string GroupNodeMgr::BuildReportLine(TzAttribute* attribute, short indent, short column, const std::string& text)
{
    // Without the SORN option such a family uses the group 0 layout for all six groups, so the
    // special columns of group 4 do not apply to it.
    if (m_family && m_family->lines == Lines::SornRecords) {
        if (vexa_drive::SornOption())
            return SornLine(attribute, text);
        return BuildLine(ReportLine::Group0, attribute, indent, column, text);
    }
    const ReportLine kind = m_k == 0 ? ReportLine::Group0 : m_k == 4 ? ReportLine::Group4 : ReportLine::Common;
    return BuildLine(kind, attribute, indent, column, text);
}

std::vector<TzAttribute*> GroupNodeMgr::WithNumber(const std::string& ft) const
{
    NumberedAttributes numbered;
    return WithNumber(ft, numbered);
}

std::vector<TzAttribute*> GroupNodeMgr::WithNumber(const std::string& ft, NumberedAttributes& numbered) const
{
    std::vector<TzAttribute*> found;
    if (!m_drive || !m_family)
        return found;
    std::vector<TzObject*> owners;
    // Different Owner values may lead to the same object. It is taken once, otherwise its
    // attributes would appear twice in the result.
    for (std::size_t k = 0; k < kOwnerCount; ++k)
        if (TzObject* object = OwnerObject(*m_family, m_drive, static_cast<Owner>(k));
            object && std::find(owners.begin(), owners.end(), object) == owners.end())
            owners.push_back(object);
    for (TzObject* owner : owners) {
        // The reference is used up before the next call to Of, so the result does not depend on
        // the store keeping earlier lists in place.
        const std::vector<TzAttribute*>& of = numbered.Of(owner, ft);
        found.insert(found.end(), of.begin(), of.end());
    }
    return found;
}

void GroupNodeMgr::SetSornReportTypes(NumberedAttributes& numbered)
{
    // An entry marked otherAxesOnly is skipped on axis 1, which includes families that do not
    // report by axis. The type goes to every attribute with the number, whichever object owns it.
    for (const SornType& typed : m_family->sornTypes)
        if (typed.group == m_k && (!typed.otherAxesOnly || Axis() != 1))
            for (TzAttribute* attribute : WithNumber(typed.ft, numbered))
                attribute->SetReportDataType(typed.type);
}

int GroupNodeMgr::Axis() const
{
    return m_family && m_family->sornByAxis && m_drive ? m_drive->GetNodeNum() : 1;
}

std::string GroupNodeMgr::DataType(TzAttribute& attribute)
{
    // A type set during the set-up wins over the one in the drive's dictionary.
    if (!attribute.GetReportDataType().empty())
        return attribute.GetReportDataType();
    // The type the axis' dictionary page (0x2000; by axis 0x3000 for axis 2, 0x4000 for
    // axis 3) gives for the object.
    const int axis = Axis();
    const char* range = axis == 2 ? "0x3000" : axis == 3 ? "0x4000" : "0x2000";
    auto* network = dynamic_cast<VexaNetworkDrive*>(m_drive);
    TzObject* objects = network ? network->GetPage(VexaNetworkDrive::Page::EcatObjects) : nullptr;
    // Without a network drive or its objects page the loop runs over an empty list, and the type
    // comes out as "UNKNOWN".
    for (TzObject* page : objects ? objects->GetChildren() : std::vector<TzObject*>{})
        if (auto* dictionary = dynamic_cast<TzDictionaryPage*>(page);
            dictionary && std::string_view(dictionary->Range().name) == range)
            return dictionary->FindDataType(attribute.GetReportString_ObjectIndex(axis));
    return "UNKNOWN";
}

std::string GroupNodeMgr::SornRecord(TzAttribute& attribute, const std::string& name, const std::string& index)
{
    // The mode is on just for this one read and is switched off before anything else uses the
    // attribute, DataType below included.
    attribute.SetDulanOhtMode(true);
    const std::string value = attribute.GetInternalAsString();
    attribute.SetDulanOhtMode(false);
    // The fields are joined without quoting, so a comma inside one of them adds a column; the
    // index "0x2206,-" fills two in this way.
    return name + "," + std::string(Trimmed(attribute.GetFTNumber())) + "," + index + "," + DataType(attribute) + "," +
           value + "\r\n";
}

TzAttribute* GroupNodeMgr::Component(Owner owner, const char* ft)
{
    // The empty name makes Find settle for the first attribute with the number and keeps it from
    // searching other objects of the drive.
    Row row{Place::Here, owner, ft, "", {}};
    return Find(row);
}

std::string GroupNodeMgr::SornLine(TzAttribute* attribute, const std::string& text)
{
    if (attribute && attribute->IsHidden())
        return {};
    if (!attribute)
        return text.empty() ? std::string() : text + "\r\n";
    // A text from the caller replaces the attribute's name and also bypasses the splitting and the
    // fixed indexes below, which go by that name.
    if (!text.empty()) {
        attribute->Refresh(false);
        return SornRecord(*attribute, text, attribute->GetReportString_Index(Axis()));
    }
    const std::string name = attribute->GetName();
    // The parameters reported as two records of their components.
    struct Split {
        int group;
        const char* name;
        Owner owner;
        const char* first;
        const char* second;
        bool compact; // the component names without blanks and with "-" for ","
    };
    static constexpr Split kSplits[] = {
        {3, "1st Gear Ratio", Owner::Drive, "3.05", "3.06", true},
        {3, "Encoder Output Ratio", Owner::Encoder, "3.11", "3.12", true},
        {5, "Monitor Variable", Owner::Drive, "5.10 D0", "5.10 D1", false},
    };
    // Group and name must both fit, and the name is compared as it stands, without trimming. The
    // attribute itself then gets no record; only its components do.
    for (const Split& split : kSplits) {
        if (split.group != m_k || name != split.name)
            continue;
        attribute->Refresh(false);
        std::string lines;
        for (const char* ft : {split.first, split.second}) {
            TzAttribute* component = Component(split.owner, ft);
            // A missing component costs its own record only; if both are missing, the result is an
            // empty string.
            if (!component)
                continue;
            std::string label = component->GetName();
            // A comma in the label would break the record's columns. "Ratio, Numerator" first
            // becomes "Ratio- Numerator" and then, without blanks, "Ratio-Numerator".
            if (split.compact) {
                std::replace(label.begin(), label.end(), ',', '-');
                label.erase(std::remove(label.begin(), label.end(), ' '), label.end());
            }
            lines += SornRecord(*component, label, component->GetReportString_Index(Axis()));
        }
        return lines;
    }
    attribute->Refresh(false);
    if (m_k == 2 && (name == "Acceleration" || name == "Deceleration")) {
        // Fixed indexes: the rates share their numbers with the ramp times.
        const int axis = Axis();
        char index[32];
        // The digit after "0x" is the axis plus 1 for axes 2 and 3, else 2: Acceleration on axis 1
        // gives "0x2206,-", Deceleration on axis 3 gives "0x4207,-".
        std::snprintf(index, sizeof index, "0x%d%s,-", axis == 2 || axis == 3 ? axis + 1 : 2,
                      name == "Acceleration" ? "206" : "207");
        return SornRecord(*attribute, name, index);
    }
    return SornRecord(*attribute, name, attribute->GetReportString_Index(Axis()));
}

std::string GroupNodeMgr::BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                                const std::string& text)
{
    // Only group 0 of a family with analogModbus takes the special line; that function itself
    // returns to the framework's line for registers other than 0 and 1.
    if (m_k == 0 && m_family && m_family->analogModbus)
        return AnalogModbusLine(*this, attribute, indent, column, text);
    return TzNodeMgr::BuildModbusReportLine(attribute, indent, column, text);
}

} // namespace group_mode

void RegisterGroupModeMenus()
{
    using namespace group_mode;
    // The pop-up is stored under the same menu and sub-menu pair that a group node passes to
    // SetMenu, so a family left out of this list would have no pop-up registered here for its
    // group pages.
    for (const Family* family : {&VexaA(), &VexaAB(), &VexaAD(), &VexaN(), &VexaNB(), &VexaNV(), &VexaND(), &VexaT(),
                                 &Ostrel(), &Travex(), &Quen()})
        TzMenuTable::SetPopup(family->menu, family->groupMenuSub,
                              {TzAppMenus::Title(TzAppMenus::kTitleGroup),
                               {TzAppMenus::Command(group_mode::GroupNodeMgr::kProperties)}});
}
