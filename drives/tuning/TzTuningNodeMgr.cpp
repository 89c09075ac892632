/*
 * Fills the tree node of a tuning page from its node record. SetupNode sets the menu, title, icon
 * and help topics, then AddGroups filters the record's entries by edition, firmware and linear
 * mode, and Resolve finds the attribute behind an entry on the page, its drive or a sibling page.
 * BuildCommandRows makes the command pane in the same way. A command comes back through DoCommand,
 * which saves the drive's parameters itself and leaves the rest to the derived class's RunCommand.
 */
#include "drives/tuning/TzTuningNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/tuning/TzBodePlotPage.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzResonant.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzVibration.h"
#include "drives/service/VexaAFaults.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"

using namespace tuning;

namespace {

// With kAnyId the name alone decides; otherwise name and id must both match, which tells apart two
// attributes that share a name. The first match wins.
TzAttribute* FindInLists(TzObject* object, const Entry& entry)
{
    // Resolve passes on the results of its sibling, motor and fault look-ups without testing them,
    // so a missing page ends here as a missing attribute.
    if (!object)
        return nullptr;
    // The lists are searched before the engines' own look-ups, so a listed attribute takes
    // precedence over one the engine keeps aside.
    for (auto* list : {&object->GetProperties(), &object->GetStatus(), &object->GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute && attribute->GetName() == entry.name &&
                (entry.id == kAnyId || attribute->GetAttribute() == entry.id))
                return attribute;
    // The attributes a page engine keeps outside its lists (fields, monitors).
    if (auto* tuning = dynamic_cast<TzGainTuningBase*>(object))
        return entry.id == kAnyId ? tuning->Find(entry.name) : tuning->Find(Ref{entry.name, entry.id});
    if (auto* tuningless = dynamic_cast<TzTuningless*>(object))
        return entry.id == kAnyId ? tuningless->Find(entry.name) : tuningless->Find(entry.name, entry.id);
    // From here on the engines are asked by name alone; the entry's id takes no part.
    if (auto* resonant = dynamic_cast<TzResonantBase*>(object))
        return resonant->Find(entry.name);
    if (auto* vibration = dynamic_cast<TzVibration*>(object))
        return vibration->Find(entry.name);
    if (auto* bode = dynamic_cast<TzBodePlotPage*>(object))
        return bode->Find(entry.name);
    return nullptr;
}

} // namespace

// The record is held by reference, so it must outlive the node.
TzTuningNodeMgr::TzTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const NodeRecord& record)
    : TzPageNodeMgr(item, page, tree), m_record(record)
{
}

// Id 0 skips the string table, and an empty table text falls back to the English one. With no
// English text either, the result is an empty string and not a null pointer.
std::string TzTuningNodeMgr::Text(int id, const char* english)
{
    const std::string text = id ? TzAppStrings::Load(id) : std::string();
    return text.empty() ? std::string(english ? english : "") : text;
}

// Returns the button pressed, for comparison with kYes. No is the default button, so confirming
// without choosing declines.
int TzTuningNodeMgr::Ask(const std::string& question)
{
    return TzMsgBox().Show(question, kQuestion);
}

void TzTuningNodeMgr::Tell(const std::string& message)
{
    TzMsgBox().Show(message, 0);
}

// Null when the page's parent is not a VexaADrive; callers then try the network drive or give up.
VexaADrive* TzTuningNodeMgr::Drive() const
{
    return AnalogDrive(Page());
}

TzObject* TzTuningNodeMgr::DriveObject() const
{
    TzObject* page = Page();
    return page ? page->GetParent() : nullptr;
}

// Without gating the largest value is returned, so a lower firmware limit is met and a group with
// collapsedBelow starts open. With gating, a page without a known drive gives 0, which counts as
// the oldest here.
std::uint32_t TzTuningNodeMgr::Firmware() const
{
    return m_record.firmwareGates ? DriveFirmware(Page()) : UINT32_MAX;
}

bool TzTuningNodeMgr::OnLine() const
{
    return IsOnLine(Page());
}

// Shows the message itself, so callers just return on false and add no message of their own.
bool TzTuningNodeMgr::CheckOnLine() const
{
    if (OnLine())
        return true;
    Tell(Text(45505, "The drive is off-line."));
    return false;
}

// Turns an entry's source into the object to search. Both Vexa lines are tried for drive, motor
// and faults, because their drive classes are reached through different casts.
TzAttribute* TzTuningNodeMgr::Resolve(const Entry& entry) const
{
    VexaADrive* drive = Drive();
    switch (entry.source) {
    case Source::Own: return OwnAttribute(entry);
    case Source::Drive:
        if (drive)
            return entry.id == kAnyId ? drive->Find(entry.name) : drive->Find(entry.name, entry.id);
        // Drives other than VexaADrive are searched by name alone, so the entry's id has no effect
        // here.
        return DriveAttribute(Page(), entry.name);
    case Source::Tuning:
        // The gain tuning engine, when present, settles the answer: if it lacks the attribute the
        // result is null and the network drive's page is not tried.
        if (TzGainTuningBase* gains = Sibling<TzGainTuningBase>())
            return FindInLists(gains, entry);
        // A network drive whose tuning page is not the gain tuning engine yet.
        if (auto* network = dynamic_cast<VexaNetworkDrive*>(DriveObject()))
            return FindInLists(network->GetPage(VexaNetworkDrive::Page::Tuning), entry);
        return nullptr;
    case Source::Tuningless: return FindInLists(Sibling<TzTuningless>(), entry);
    case Source::Resonant: return FindInLists(Sibling<TzResonantBase>(), entry);
    case Source::Motor:
        if (drive)
            return FindInLists(drive->GetMotor(), entry);
        if (auto* network = dynamic_cast<VexaNetworkDrive*>(DriveObject()))
            return FindInLists(network->GetMotor(), entry);
        return nullptr;
    case Source::Faults:
        if (drive)
            return FindInLists(drive->GetFaults(), entry);
        if (auto* network = dynamic_cast<VexaNetworkDrive*>(DriveObject()))
            return FindInLists(network->GetFaults(), entry);
        return nullptr;
    // Labels have no attribute; AddGroups turns them into headers before it gets to Resolve.
    case Source::Label: return nullptr;
    }
    return nullptr;
}

// A derived node can override this to change how Source::Own entries are found; the other sources
// do not pass through it.
TzAttribute* TzTuningNodeMgr::OwnAttribute(const Entry& entry) const
{
    return FindInLists(Page(), entry);
}

void TzTuningNodeMgr::AddGroups(TzPropertyGroup* root, std::span<const Group> groups)
{
    const std::uint32_t firmware = Firmware();
    const bool linear = IsLinearMode();
    for (const Group& rows : groups) {
        // A rejected group takes all its entries with it, whatever their own conditions say.
        if (!rows.versions.Has(firmware, linear) || !InEdition(rows.edition))
            continue;
        // A group with neither a name id nor a name gets no sub-group; its rows go straight into
        // the root.
        TzPropertyGroup* group = root;
        if (rows.nameId || rows.name) {
            group = new TzPropertyGroup;
            group->SetName(Text(rows.nameId, rows.name));
            // A collapsedBelow limit overrides the fixed flag. With a limit of 20, firmware 19
            // starts collapsed and firmware 20 starts open.
            group->SetCollapsed(rows.collapsedBelow ? firmware < rows.collapsedBelow : rows.collapsed);
            root->AddGroup(group);
        }
        for (const Entry& entry : rows.entries) {
            if (!InEdition(entry.edition) || !entry.versions.Has(firmware, linear))
                continue;
            // These rows need the drive's special firmware; without a drive they are left out.
            if (entry.specialFirmware && !(DriveObject() && DriveObject()->IsDulanOhtV82SpecialFW()))
                continue;
            if (entry.source == Source::Label) {
                // For a label the id is a string table id, not an attribute id. kAnyId becomes 0,
                // which makes Text use the entry's own name.
                group->AddLebel(new TzStaticHeader(Text(entry.id == kAnyId ? 0 : entry.id, entry.name), ""));
                continue;
            }
            // An attribute that cannot be found drops its row without a message, so a wrong name
            // in a record shows up as a missing row.
            if (TzAttribute* attribute = Resolve(entry))
                group->AddProperty(attribute);
        }
    }
}

void TzTuningNodeMgr::SetupNode()
{
    SetMenu(m_record.menu, m_record.subMenu);
    // The title includes the drive's name, so a page without a parent gets no title from here.
    if (TzObject* drive = DriveObject())
        SetViewTitle(Text(m_record.titleId, m_record.title), drive->GetName());
    SetTreeName(nullptr);
    SetIconID(m_record.icon);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHasCommands(true);
    SetHasTooltips(true);
    SetHasLabels(m_record.labels);
    if (m_record.rootName)
        GetProperties()->SetName(m_record.rootName);
    AddGroups(GetProperties(), m_record.properties);
    if (m_record.statusName)
        GetStatuses()->SetName(m_record.statusName);
    AddGroups(GetStatuses(), m_record.status);
}

// Idle rows are shown like Always rows here; a page that must hide them while it is busy overrides
// this.
bool TzTuningNodeMgr::RowShown(RowWhen when) const
{
    switch (when) {
    case RowWhen::Always:
    case RowWhen::Idle: return true;
    case RowWhen::Test: return InEdition(Edition::Test);
    case RowWhen::Eng: return InEdition(Edition::Eng);
    }
    return false;
}

void TzTuningNodeMgr::BuildCommandRows(RowList& rows)
{
    const std::uint32_t firmware = Firmware();
    for (const CommandRow& row : m_record.rows)
        if (RowShown(row.when) && row.versions.Has(firmware, IsLinearMode())) {
            auto* commandRow = new TzCommandRow(Text(row.textId, row.text), row.command, this, kServicesControl);
            // The enabled state is taken when the row is built. DoCommand asks CommandAvailable
            // again, so a command that has become unavailable since then does not run.
            commandRow->SetEnabled(CommandAvailable(row.command));
            rows.push_back(commandRow);
        }
}

void TzTuningNodeMgr::DoCommand(unsigned commandId)
{
    // Saving is settled first, so it neither depends on CommandAvailable nor reaches RunCommand.
    if (commandId == m_record.saveCommand) {
        SaveDriveParameters(Page());
        return;
    }
    if (CommandAvailable(commandId))
        RunCommand(commandId);
}

bool TzTuningNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    constexpr unsigned kDisableAll = 32850;
    // Enable Drive is in the set in either case; Disable All joins it unless the record sets
    // greysEnableOnly.
    const bool greyed = commandId == TzCommandId::kEnableDrive
                        || (commandId == kDisableAll && !m_record.greysEnableOnly);
    // Returning true marks the command as handled, so the base class does not see it. This holds
    // without a TzCmdUI too, when there is nothing to grey.
    if (m_record.greysDriveCommands && greyed) {
        if (ui) {
            ui->Grey();
        }
        return true; // greyed: nothing runs
    }
    return TzPageNodeMgr::OnCmdMsg(commandId, ui);
}

void TzTuningNodeMgr::ModbusReport(std::string& text)
{
    // Without a Modbus line in the record the node adds nothing, not even the block of its groups.
    if (!m_record.modbusLine)
        return;
    std::string block;
    if (TzAttribute* attribute = FindInLists(Page(), Entry{Source::Own, m_record.modbusLine}))
        block = BuildModbusReportLine(attribute, s_Indent, 20, "");
    // The composite's line is already in the block that is handed on, and both reach the report
    // together or, when the call returns false, not at all.
    if (BuildModbusReportBlock(GetProperties(), block))
        text += block;
}

void TzTuningNodeMgr::ResetNotchFilter()
{
    // A resonance node resets its own page; the tuningless node its drive's.
    auto* resonant = dynamic_cast<TzResonantBase*>(Page());
    if (!resonant)
        resonant = Sibling<TzResonantBase>();
    // The page is tested before the connection, so a drive without a resonance page returns
    // silently and the off-line message appears just where a reset would be possible.
    if (!resonant || !CheckOnLine())
        return;
    if (Ask("Caution! Do you want to Reset the Notch Filter parameters?") != kYes)
        return;
    TzWaitCursor wait;
    if (DriveCommand* command = resonant->GetNotchResetCommand())
        command->Execute(true);
}
