/*
 * Shows a drive's index table as a tree node and opens its control and teaching panels, with one
 * record for each drive family choosing ids, texts and features. SetupNode builds one property
 * group per index entry and the status bits. DoCommand opens the panels, saves through the drive's
 * hook or hands the command to the shared motion code, while DoCommand2 carries the jog commands.
 * The record's teaching flag is tested in each place that offers or runs teaching, and these tests
 * have to agree.
 */
#include "drives/motion/IndexNodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/motion/IndexTable.h"
#include "drives/params/ModePage.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzChoiceAsStringRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"

#include "framework/views/TzCommandRow.h"
#include "framework/views/TzServicesGrid.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace motion {

namespace {

const IndexNodeRecord kVexaA{.menu = 370, .popup = IndexNodeMgr::kPopup, .helpTopic = 1305, .propsHelpTopic = 1354, .saveCommand = 42530,
                             .teachingRowTextId = 40096, .teachingRowText = "Indexing Teaching Pannel",
                             .controlFrameHelp = 1371, .teachingFrameHelp = 1372};
const IndexNodeRecord kVexaAB{.menu = 500, .popup = IndexNodeMgr::kPopup, .helpTopic = 1605, .propsHelpTopic = 1654, .saveCommand = 42800,
                              .teachingRowTextId = 40096, .teachingRowText = "Indexing Teaching Pannel",
                              .controlFrameHelp = 1671, .teachingFrameHelp = 1672};
const IndexNodeRecord kVexaAD{.menu = 61500, .popup = IndexNodeMgr::kPopup, .helpTopic = 1887, .propsHelpTopic = 1920, .saveCommand = 61529,
                              .teachingRowTextId = 40096, .teachingRowText = "Indexing Teaching Pannel",
                              .controlFrameHelp = 1937, .teachingFrameHelp = 1938};
// extraOptions makes SetupNode use the fixed status group name instead of the loaded string 40097.
const IndexNodeRecord kVexaT{.menu = 450, .popup = IndexNodeMgr::kPopup, .helpTopic = 1505, .propsHelpTopic = 1554, .saveCommand = 42701,
                             .teachingRowTextId = 4467, .teachingRowText = "Indexing Teaching",
                             .controlFrameHelp = 1571, .teachingFrameHelp = 1572, .extraOptions = true};

// The Pramo control window: no "Stop Index", and "Define Home" last. Four of its rows
// have no drive command yet; they are shown greyed.
constexpr CommandText kPramoControlRows[] = {
    {4866, "Start Index", MotionNodeMgr::kStartIndex},   {4868, "Start Homing", MotionNodeMgr::kStartHoming},
    {4869, "Stop Homing", MotionNodeMgr::kStopHoming},   {4870, "Enable Drive", MotionNodeMgr::kEnableDrive},
    {4871, "Disable Drive", MotionNodeMgr::kDisableDrive}, {4812, "Clear Faults", MotionNodeMgr::kClearFaults},
    {0, "Define Home", IndexNodeMgr::kDefineHome},
};
// DoCommand drops these ids as well, so a greyed command does nothing even if it arrives another
// way. An id must leave this list before its row can work.
constexpr unsigned kPramoUnbound[] = {MotionNodeMgr::kStartIndex, MotionNodeMgr::kStartHoming,
                                      MotionNodeMgr::kStopHoming, IndexNodeMgr::kDefineHome};

// Menu 306 is shared with the Solt drive, whose follower node has its pop-up 3: the Brenn
// "Indexing" pop-up is the menu's second.
const IndexNodeRecord kBrenn{.menu = 306, .popup = 2, .helpTopic = 1205, .propsHelpTopic = 1254, .saveCommand = 42510,
                             .teachingRowTextId = 0, .teachingRowText = "Indexing Teaching Panel...",
                             .controlFrameHelp = 1270, .teachingFrameHelp = 1271, .statusInSubGroup = false,
                             .stopIndexFirmware = IndexTable::kUserDistanceFirmware,
                             .teachingVelocity = "Velocity Command"};
// With teaching off, the node has only the "Save Parameters" row and ignores the teaching and jog
// commands. With disablesOnClose off, closing a window leaves the drive enabled.
const IndexNodeRecord kPramo{.menu = 342, .popup = IndexNodeMgr::kPopup, .helpTopic = 1505, .propsHelpTopic = 1554, .saveCommand = 33133,
                             .teachingRowTextId = 0, .teachingRowText = nullptr, .controlFrameHelp = 1570,
                             .teachingFrameHelp = 0, .teaching = false, .statusInSubGroup = false,
                             .disablesOnClose = false, .controlRows = kPramoControlRows, .unbound = kPramoUnbound};

// BuildModbusReportLine gives this register a line of its own, because its stored value is not the
// number to be shown.
constexpr std::uint32_t kGainBankRegister = 5017;

bool Among(std::span<const unsigned> ids, unsigned id)
{
    // An empty list gives false, so a record without unbound commands blocks nothing.
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

const IndexNodeRecord& VexaAIndexNode() { return kVexaA; }
const IndexNodeRecord& VexaABIndexNode() { return kVexaAB; }
const IndexNodeRecord& VexaADIndexNode() { return kVexaAD; }
const IndexNodeRecord& VexaTIndexNode() { return kVexaT; }
const IndexNodeRecord& BrennIndexNode() { return kBrenn; }
const IndexNodeRecord& PramoIndexNode() { return kPramo; }

// DriveOf needs an object, so a null index gives a null drive. m_pIndex is null for a null index
// and also for an object that is not an IndexTable, which is why the methods below test it.
IndexNodeMgr::IndexNodeMgr(TzObject* index, TzTreeItem* item, TzWorkspaceView* tree, const IndexNodeRecord& record)
    : MotionPageNodeMgr(item, index, tree, index ? mode_config::DriveOf(*index) : nullptr), m_record(record),
      m_pIndex(dynamic_cast<IndexTable*>(index))
{
    SetHasIndexing(true);
}

void IndexNodeMgr::SetupNode()
{
    SetMenu(m_record.menu, m_record.popup);
    if (m_pDrive)
        SetViewTitle(TzAppStrings::LoadOr(4709, "%s - Indexing"), m_pDrive->GetName());
    SetIconID(19714);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHelpTopic(m_record.helpTopic);
    SetHasCommands(true);
    SetHasTooltips(true);
    // An object that is not an index table still gets its menu, icon and help, but no rows or
    // status bits.
    if (!m_pIndex)
        return;
    TzPropertyGroup* group = GetProperties();
    for (TzAttribute* a : m_pIndex->NodeOptions())
        group->AddProperty(a);
    // Entries count from 0, so a table of three shows "Index 0 Setup" to "Index 2 Setup" with the
    // default text.
    for (int i = 0; i < m_pIndex->EntryCount(); ++i) {
        auto* entry = new TzPropertyGroup;
        char name[64];
        // The loaded text is the printf format itself, so each translation must keep exactly one
        // %d. A name longer than 63 bytes is cut.
        std::snprintf(name, sizeof name, TzAppStrings::LoadOr(40070, "Index %d Setup").c_str(), i);
        entry->SetName(name);
        for (TzAttribute* a : m_pIndex->NodeRows(i))
            entry->AddProperty(a);
        entry->SetCollapsed(true);
        entry->SetDynamicLoad(true);
        group->AddGroup(entry);
    }
    auto* status = new TzPropertyGroup;
    status->SetName(m_record.extraOptions ? std::string("Index Status") : TzAppStrings::LoadOr(40097, "Index Status"));
    // The bits sit in the group, or below the empty group in the status pane itself.
    TzPropertyGroup* bits = m_record.statusInSubGroup ? status : GetStatuses();
    // These names are the keys for Attr, not just labels, so they must match the table's own
    // names.
    for (const char* name : {"In Motion", "In Dwell", "Axis Homed"})
        bits->AddProperty(&m_pIndex->Attr(name));
    GetStatuses()->AddGroup(status);
}

void IndexNodeMgr::BuildCommandRows(RowList& rows)
{
    // "Save Parameters" has to stay last: a drive without teaching gets only the last entry of
    // this array.
    const CommandText texts[] = {
        {4821, "Indexing Control Panel...", kIndexingControlPanel},
        {m_record.teachingRowTextId, m_record.teachingRowText, kIndexingTeachingPanel},
        {4810, "Save Parameters", m_record.saveCommand},
    };
    if (m_record.teaching)
        AppendCommandRows(rows, texts);
    else
        AppendCommandRows(rows, std::span<const CommandText>(texts).last(1));
}

void IndexNodeMgr::DoCommand(unsigned commandId)
{
    // The unbound ids are refused ahead of every other case, so no later branch can run one.
    if (!m_pIndex || !m_pDrive || Among(m_record.unbound, commandId))
        return;
    // Without this test kTeachPositions would still reach TeachPositions on a drive that has no
    // teaching panel.
    if (!m_record.teaching && (commandId == kIndexingTeachingPanel || commandId == kTeachPositions))
        return;
    if (commandId == kIndexingControlPanel)
        OpenIndexingControlPanel();
    else if (commandId == kIndexingTeachingPanel)
        OpenIndexingTeachingPanel();
    else if (commandId == m_record.saveCommand) {
        // Saving goes through the hooks of the table's record; a drive without a save hook does
        // nothing here.
        if (const mode_config::DriveHooks* hooks = m_pIndex->Record().drive; hooks && hooks->save)
            hooks->save(*m_pDrive);
    }
    else if (commandId == kTeachPositions)
        TeachPositions(*m_pIndex);
    else
        RunIndexCommand(commandId, m_pIndex);
}

void IndexNodeMgr::DoCommand2(unsigned commandId, unsigned phase)
{
    // Jogging belongs to the teaching panel, so a record without teaching ignores both the command
    // and its phase.
    if (m_record.teaching)
        JogBy(jog::IndexNodeRules(), commandId, phase);
}

bool IndexNodeMgr::CanClose(CSizableChildFrame* frame)
{
    // The drive is disabled before the base class handles the closing, and only on line. The
    // result is true whatever the base class returns, so this node never holds a window open.
    if (m_record.disablesOnClose && IsOnLine())
        DisableDrive();
    TzNodeMgr::CanClose(frame);
    return true;
}

std::span<const unsigned> IndexNodeMgr::ListedCommands() const
{
    // The lists are static because the returned span only points at them.
    static constexpr unsigned kListed[] = {
        kStartIndex,       kStopIndex,           kStartHoming,          kStopHoming,
        kEnableDrive,      kDisableDrive,        kIndexingControlPanel, kIndexingTeachingPanel,
        kTeachPositions,   jog::kJogForward,     jog::kJogReverse,      jog::kTestRun,
        jog::kJogEnable,
    };
    // The serial drives clear their faults through the node, with the fault page's command.
    static constexpr unsigned kBrennListed[] = {
        kStartIndex,       kStopIndex,           kStartHoming,          kStopHoming,
        kEnableDrive,      kDisableDrive,        kIndexingControlPanel, kIndexingTeachingPanel,
        kTeachPositions,   jog::kJogForward,     jog::kJogReverse,      jog::kTestRun,
        jog::kJogEnable,   kClearFaults,
    };
    // The ids in kPramoUnbound are absent here, and so are the teaching and jog commands.
    static constexpr unsigned kPramoListed[] = {kIndexingControlPanel, kEnableDrive, kDisableDrive, kClearFaults};
    if (!m_record.teaching)
        return kPramoListed;
    // statusInSubGroup doubles as the family test: false selects the Brenn list, which adds
    // kClearFaults. Changing that flag for the look of the status pane would therefore also change
    // the commands.
    return m_record.statusInSubGroup ? std::span<const unsigned>(kListed) : std::span<const unsigned>(kBrennListed);
}

std::string IndexNodeMgr::BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                                const std::string& text)
{
    // Other registers, and a null attribute, take the base class's line; only this one ignores
    // indent, column and text.
    if (!attribute || attribute->GetModbusAddress() != kGainBankRegister)
        return TzNodeMgr::BuildModbusReportLine(attribute, indent, column, text);
    // The value is refreshed before it is read below.
    attribute->Refresh(false);
    // The selection's internal value is the option's position (0 for the 1st bank); the
    // report shows it plus one, which is the bank's number.
    char line[32];
    // An internal value of 0 gives " 5017:0001" and 3 gives " 5017:0004". The mask keeps the
    // number to four hex digits, so 0xFFFF plus one shows as 0000.
    std::snprintf(line, sizeof line, "%5u:%04X\r\n", static_cast<unsigned>(kGainBankRegister),
                  static_cast<unsigned>((attribute->GetInternalAsUINT() + 1) & 0xFFFF));
    return line;
}

void IndexNodeMgr::OpenIndexingControlPanel()
{
    // When ActivateToolView finds the panel it returns true and the method ends, so a second one
    // is not opened.
    if (!m_pIndex || !m_pDrive || ActivateToolView(kControlIcon))
        return;
    TzPropertiesView* view = OpenToolView(kControlIcon, "%s - Indexing Control Panel", false, m_record.controlFrameHelp);
    if (!view)
        return;
    TzWaitCursor wait;
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        // The row is added before UpdateRows and Backup, so both already work on the filled grid.
        grid->GetRows().push_back(new TzEditRow(&m_pIndex->IndexNumber(), nullptr));
        grid->UpdateRows();
        grid->Backup();
    }
    std::vector<CommandText> rows;
    // A stopIndexFirmware of 0 means no limit. The Brenn record sets kUserDistanceFirmware, so on
    // older firmware the loop below leaves "Stop Index" out.
    const bool stopIndex = m_record.stopIndexFirmware == 0 || m_pIndex->DriveFirmware() >= m_record.stopIndexFirmware;
    for (const CommandText& row : m_record.controlRows)
        if (row.command != kStopIndex || stopIndex)
            rows.push_back(row);
    // The unbound ids go along with the rows so that these can be shown greyed.
    AddCommandRows(view->GetServicesGrid(), rows, m_record.unbound);
    ShowToolView(view);
}

void IndexNodeMgr::OpenIndexingTeachingPanel()
{
    // The teaching flag is tested here too, so the panel stays shut even when this is called
    // without DoCommand.
    if (!m_record.teaching || !m_pIndex || !m_pDrive || ActivateToolView(kTeachingIcon))
        return;
    TzPropertiesView* view = OpenToolView(kTeachingIcon, "%s - Indexing Teaching Panel", true, m_record.teachingFrameHelp);
    if (!view)
        return;
    TzWaitCursor wait;
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        // The velocity is looked up by name on the drive first, and the drive's hook is asked only
        // if that finds nothing. If both fail the panel opens without a velocity row.
        TzAttribute* velocity = DriveAttribute(m_pDrive, m_record.teachingVelocity);
        if (const mode_config::DriveHooks* hooks = m_pIndex->Record().drive; !velocity && hooks && hooks->attribute)
            velocity = hooks->attribute(*m_pDrive, m_record.teachingVelocity);
        if (velocity)
            grid->GetRows().push_back(new TzEditRow(velocity, nullptr));
        for (int i = 0; i < m_pIndex->EntryCount(); ++i) {
            const IndexTable::Entry& e = m_pIndex->At(i);
            // The row shows positionDisplay, the text form of the entry's position, and not the
            // position attribute itself.
            grid->GetRows().push_back(new TzChoiceAsStringRow(e.positionDisplay, nullptr));
            // The position is refreshed before ShowPosition, so that the text is made from the new
            // value. The display is then disabled, as it only mirrors the position and is not for
            // typing.
            e.position->Refresh(true);
            m_pIndex->ShowPosition(e);
            e.positionDisplay->SetEnabled(false);
        }
        grid->UpdateRows();
        grid->Backup();
    }
    if (TzPropertiesGrid* status = view->GetStatusGrid()) {
        // A table may have no follower position; the status grid is then updated without that row.
        if (TzAttribute* follower = m_pIndex->FollowerPosition())
            status->GetRows().push_back(new TzAsStringRow(follower, nullptr));
        status->UpdateRows();
    }
    AddCommandRows(view->GetServicesGrid(), kIndexTeachingRows);
    // The panel is shown last, once its grids and command rows are filled.
    ShowToolView(view);
}

} // namespace motion
