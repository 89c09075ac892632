/*
 * Builds a drive's follower node from one constant record per family, which holds the menu, help
 * topics, save command and the names of the rows to show. SetupNode turns the record's two groups
 * into property groups through GroupOf, which fetches the page's attributes by name.
 * BuildCommandRows offers the save command and DoCommand carries it out through the drive entry of
 * the page's own record. The manager holds its record by reference, so a record must outlive the
 * nodes built on it; the namespace-scope constants here do.
 */
#include "drives/motion/FollowerNodeMgr.h"

#include "drives/models/BrennNodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/SoltNodeMgr.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/motion/FollowerPage.h"
#include "drives/params/ModePage.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"

namespace motion {

namespace {

// The row names are lookup keys into the page's parameter table as well as captions, so a change
// of spelling in one place needs the same change in the other. GroupOf adds the rows in the order
// given here.
constexpr const char* kVexaRows[] = {"Command Type",   "Controller Output Type", "Gear Ratio Change",
                                     "1st Gear Ratio", "2nd Gear Ratio",         "3rd Gear Ratio"};
constexpr const char* kVexaFilters[] = {"Low Speed Line Drive Input", "Open Collector Input",
                                        "High Speed Line Drive Input", "Position Command Pulse On-Duty"};
constexpr const char* kSoltRows[] = {"Command Type", "Controller Output Type", "Gear Ratio"};
constexpr const char* kBrennRows[] = {"Command Type", "Controller Output Type", "Gear Ratio Change", "1st Gear Ratio",
                                      "2nd Gear Ratio"};
constexpr const char* kBrennFilters[] = {"Line Drive Input", "Open Collector Input",
                                         "High Frequency Line Drive Input"};
constexpr const char* kPramoRows[] = {"Command Type", "Controller Output Type", "1st Gear Ratio Change",
                                      "1st Gear Ratio", "2nd Gear Ratio"};
// "Hi Speed" follows the Pramo parameter table; the "High Speed" of the Vexa rows would not match
// that page's attribute.
constexpr const char* kPramoFilters[] = {"Low Speed Line Drive Input", "Open Collector Input",
                                         "Hi Speed Line Drive Input"};
constexpr const char* kFilterGroup = "Digital Filter Cut-off Frequency";

// The analog Vexa families share rows, popup and tooltips and differ only in these four numbers.
// The groups hold spans, which do not own their names, so the arrays behind them have to be static
// as well.
constexpr FollowerNodeRecord Vexa(unsigned menu, unsigned help, unsigned propsHelp, unsigned save)
{
    return {.menu = menu, .popup = 5, .helpTopic = help, .propsHelpTopic = propsHelp, .saveCommand = save,
            .tooltips = true, .top = {"Follower", kVexaRows}, .sub = {kFilterGroup, kVexaFilters}};
}

const FollowerNodeRecord kVexaA = Vexa(370, 1304, 1353, 42530);
const FollowerNodeRecord kVexaAB = Vexa(500, 1604, 1653, 42800);
const FollowerNodeRecord kVexaAD = Vexa(61500, 1886, 1919, 61529);
const FollowerNodeRecord kVexaT = Vexa(450, 1504, 1553, 42701);
// The empty sub has a null name, which SetupNode takes as the sign to add no sub-group.
const FollowerNodeRecord kSolt = {.menu = SoltNodeMgr::kMenu, .popup = 3, .helpTopic = 1604, .propsHelpTopic = 1653,
                                  .saveCommand = 42502, .tooltips = false, .top = {"Follower", kSoltRows},
                                  .sub = {}};
// The closing true sets mirrors: the Brenn page holds two attributes under each filter name, and
// the rows must show the mirror, not the field behind it.
const FollowerNodeRecord kBrenn = {.menu = BrennNodeMgr::kMenu, .popup = 5, .helpTopic = 1204, .propsHelpTopic = 1253,
                                   .saveCommand = BrennNodeMgr::kSaveParameters, .tooltips = false,
                                   .top = {"Follower", kBrennRows}, .sub = {kFilterGroup, kBrennFilters, true}};

constexpr const char* kFennRows[] = {"Slew Limit Enable", "Slew Limit"};
constexpr const char* kFennPresets[] = {"Preset 0", "Preset 1", "Preset 2", "Preset 3",
                                        "Preset 4", "Preset 5", "Preset 6", "Preset 7"};
// Save command 0 switches the commands off in three places: SetupNode reports none,
// BuildCommandRows adds no row, and DoCommand returns at once.
const FollowerNodeRecord kFenn = {.menu = TzDriveNodeMgr::kMenu, .popup = 6, .helpTopic = 1070,
                                  .propsHelpTopic = 1086, .saveCommand = 0, .tooltips = false,
                                  .top = {"Follower", kFennRows}, .sub = {"Gear Ratios (Master:Follower)", kFennPresets}};

// The closing pair is mirrors false and collapsed true: the filters are ordinary attributes, and
// their group starts closed.
const FollowerNodeRecord kPramo = {.menu = PramoNodeMgr::kMenu, .popup = 5, .helpTopic = 1504, .propsHelpTopic = 1553,
                                   .saveCommand = PramoNodeMgr::kSaveParameters, .tooltips = false,
                                   .top = {"Follower", kPramoRows},
                                   .sub = {kFilterGroup, kPramoFilters, false, true}};

// FollowerNodes hands out exactly this list, so a record for a further family has to be entered
// here too.
const FollowerNodeRecord* const kAll[] = {&kVexaA, &kVexaAB, &kVexaAD, &kVexaT, &kSolt, &kBrenn, &kFenn, &kPramo};

TzPropertyGroup* GroupOf(const FollowerGroup& record, TzObject* object)
{
    auto* group = new TzPropertyGroup;
    group->SetName(record.name);
    group->SetCollapsed(record.collapsed);
    auto* page = dynamic_cast<FollowerPage*>(object);
    // A null object or one of another class fails the cast and gives an empty group that still has
    // its name, so SetupNode can add the result without a check.
    if (!page)
        return group;
    for (const char* name : record.rows)
        group->AddProperty(record.mirrors ? &page->Mirror(name) : &page->Attr(name));
    return group;
}

} // namespace

const FollowerNodeRecord& VexaAFollowerNode() { return kVexaA; }
const FollowerNodeRecord& VexaABFollowerNode() { return kVexaAB; }
const FollowerNodeRecord& VexaADFollowerNode() { return kVexaAD; }
const FollowerNodeRecord& VexaTFollowerNode() { return kVexaT; }
const FollowerNodeRecord& SoltFollowerNode() { return kSolt; }
const FollowerNodeRecord& BrennFollowerNode() { return kBrenn; }
const FollowerNodeRecord& FennFollowerNode() { return kFenn; }
const FollowerNodeRecord& PramoFollowerNode() { return kPramo; }

std::span<const FollowerNodeRecord* const> FollowerNodes()
{
    return kAll;
}

FollowerNodeMgr::FollowerNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                 const FollowerNodeRecord& record)
    : TzNodeMgr(item, page, tree), m_record(record)
{
}

void FollowerNodeMgr::SetupNode()
{
    SetMenu(m_record.menu, static_cast<int>(m_record.popup));
    TzObject* page = GetObject();
    // DriveOf takes a reference, so a missing page has to be caught before the call. Without a
    // drive, or with a nameless one, the title is left as it was.
    TzObject* drive = page ? mode_config::DriveOf(*page) : nullptr;
    if (drive && drive->GetName())
        SetViewTitle("%s - Follower", drive->GetName());
    SetIconID(kIcon);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHasCommands(m_record.saveCommand != 0);
    SetHasTooltips(m_record.tooltips);
    TzPropertyGroup* top = GroupOf(m_record.top, page);
    if (m_record.sub.name)
        top->AddGroup(GroupOf(m_record.sub, page));
    GetProperties()->AddGroup(top);
}

void FollowerNodeMgr::BuildCommandRows(RowList& rows)
{
    if (m_record.saveCommand != 0)
        rows.push_back(new TzCommandRow("Save Parameters", m_record.saveCommand, this, kCommandIcon));
}

void FollowerNodeMgr::DoCommand(unsigned commandId)
{
    auto* page = dynamic_cast<mode_config::ModePage*>(GetObject());
    // The test against 0 is needed beside the comparison: for a family without a save command, an
    // id of 0 would otherwise match its record.
    if (commandId != m_record.saveCommand || m_record.saveCommand == 0 || !page)
        return;
    TzObject* drive = mode_config::DriveOf(*page);
    if (drive && page->Record().drive && page->Record().drive->save)
        page->Record().drive->save(*drive);
}

void FollowerNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* FollowerNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool FollowerNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // The properties command gets the first chance; the base class sees a message only when that
    // handler returns false.
    return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

void FollowerNodeMgr::ModbusReport(std::string&) {}

} // namespace motion
