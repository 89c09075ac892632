/*
 * Fills the fault node from objects other than its page, which holds no limits or flags of its
 * own. The node reaches the drive as the page's parent, takes the limits from the three regulators
 * of the drive's axis and the flags from the drive itself. Menu and command rows use the same two
 * command ids, which pass through OnCmdMsg or DoCommand to the drive. The drive is looked up again
 * on each use and not stored.
 */
#include "drives/service/TzFaultsGalt.h"

#include "app/shell/TzAppMenus.h"
#include "app/views/TzReportDoc.h"
#include "drives/models/TzLumeq.h"
#include "drives/motion/GaltAxis.h"
#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzPropertyGroup.h"

#include <utility>

namespace {

constexpr unsigned kServicesControl = 52514;
constexpr unsigned kPropertiesCommand = 32782;
constexpr int kHistoryHelpTopic = 1108;

// Looked up on the drive by exact text, so spelling and number prefix must match the drive's
// attribute names. The last entry is a count and not a flag, which is why SetupNode handles them
// all as plain TzAttribute.
constexpr const char* kFlags[] = {
    "4:Motor Overtemp",         "5:IPM Fault",           "9:Bus Undervoltage",
    "10:Bus Overvoltage",       "11:Illegal Hall State", "17:User Current",
    "18:Overspeed",             "19:Following Error",    "20:Motor Encoder State",
    "21:Auxiliary Encoder State", "22:Motor Filter",     "23:Thermal Protect Filter",
    "24:Velocity Error",        "26:User Velocity",      "29:Excessive Output Frequency",
    "34:Ground Short Circuit",  "35:Soft-Starting Fault", "36:Power Module Overtemperature",
    "37:AC Input Phase Loss",   "39:Self Sensing Startup Error", "58:Excessive CPU Load",
    "Fault Count"};

// A null object or one without a device counts as off line. The cast is there because GetDevice is
// called on a non-const object.
bool OnLine(const TzObject* object)
{
    TzDevice* device = object ? const_cast<TzObject*>(object)->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

} // namespace

TzFaultsNodeMgrGalt::TzFaultsNodeMgrGalt(TzFaultsGalt* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree)
{
}

// Null if the node has no page or the page's parent is not a TzLumeq; callers have to test for it.
TzLumeq* TzFaultsNodeMgrGalt::Root() const
{
    TzObject* page = const_cast<TzFaultsNodeMgrGalt*>(this)->GetObject();
    return page ? dynamic_cast<TzLumeq*>(page->GetParent()) : nullptr;
}

// Stores the popup under the pair kMenu and kMenuSub. SetupNode selects its menu by the same pair,
// so the two must change together.
void TzFaultsNodeMgrGalt::RegisterMenus()
{
    TzMenuTable::SetPopup(kMenu, kMenuSub,
                          {"Faults",
                           {TzAppMenus::Entry(kPropertiesCommand, "Properties..."),
                            TzMenuTable::Item{"Commands",
                                              {TzAppMenus::Entry(kClearFaults, "Clear Faults"),
                                               TzAppMenus::Entry(kFaultHistory, "Fault History...")}}}});
}

void TzFaultsNodeMgrGalt::SetupNode()
{
    TzLumeq* root = Root();
    SetMenu(kMenu, kMenuSub);
    SetTreeName(nullptr);
    SetViewTitle("%s - Faults", root ? root->GetName() : nullptr);
    SetIconID(static_cast<std::uint16_t>(kIcon));
    SetHelpTopic(1115);
    SetPropsHelpTopic(1116);
    SetHasCommands(true);
    // Without a drive the node keeps its menu, icon and help topics but gets no attributes.
    if (!root)
        return;
    TzPropertyGroup* page = GetProperties();
    page->SetName("Faults");
    // A drive without an axis shows no limits, while its flags below are still listed.
    if (GaltAxis* axis = root->GetAxis()) {
        // Each limit is paired with the regulator that owns it, and the order here is the order
        // shown. A name its owner does not have is left out without a message.
        const std::pair<TzObject*, const char*> limits[] = {
            {axis->GetIReg(), "User Current Fault"},     {axis->GetIReg(), "User Current Fault Enable"},
            {axis->GetVReg(), "User Velocity Fault"},    {axis->GetVReg(), "User Velocity Fault Enable"},
            {axis->GetVReg(), "Velocity Error Limit"},   {axis->GetVReg(), "Velocity Error Time"},
            {axis->GetPReg(), "Following Error Limit"}, {axis->GetPReg(), "Following Error Time"}};
        for (const auto& [owner, name] : limits)
            if (TzAttribute* attribute = legacy::AttributeNamed(owner, name))
                page->AddProperty(attribute);
    }
    TzPropertyGroup* status = GetStatuses();
    status->SetName("Faults");
    for (const char* name : kFlags)
        if (TzAttribute* flag = root->Find(name))
            status->AddProperty(flag);
}

void TzFaultsNodeMgrGalt::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Fault History", kFaultHistory, this, kServicesControl));
    rows.push_back(new TzCommandRow("Clear Faults", kClearFaults, this, kServicesControl));
}

// Nothing runs without a drive, and ids other than these two are ignored.
void TzFaultsNodeMgrGalt::DoCommand(unsigned commandId)
{
    TzLumeq* root = Root();
    if (!root)
        return;
    if (commandId == kFaultHistory)
        ShowFaultHistory();
    else if (commandId == kClearFaults)
        root->GetClearFaultsCommand().Execute(true);
}

// A non-null `ui` asks for the command's state, a null one runs it. True tells the caller that the
// command was handled here; other ids go on to the base class.
bool TzFaultsNodeMgrGalt::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != kFaultHistory && commandId != kClearFaults)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(true);
    else
        DoCommand(commandId);
    return true;
}

void TzFaultsNodeMgrGalt::ShowFaultHistory()
{
    TzLumeq* root = Root();
    if (!root)
        return;
    // Tested before the history is requested, so an off-line drive brings up the message and no
    // empty report.
    if (!OnLine(root)) {
        TzMsgBox().Show("No fault history available for off-line drive.");
        return;
    }
    std::string text;
    root->GetFaultHistoryText(text);
    TzAppServices* services = TzAppServices::Instance();
    TzReportDoc::OpenReport(this, root->GetName()->GetValue() + " - Fault History", text, kHistoryHelpTopic,
                            services ? services->GetMdiArea() : nullptr);
}
