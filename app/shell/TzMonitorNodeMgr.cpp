#include "app/shell/TzMonitorNodeMgr.h"

#include "framework/model/TzObject.h"

namespace {

struct HelpRow {
    int driveClass;
    TzMonitorNodeMgr::HelpTopics topics;
};
constexpr HelpRow kHelpTopics[] = {
    {-600, {1315, 1365}},  // VexaA
    {-559, {1407, 1463}},  // VexaN
    {-700, {1515, 1565}},  // VexaT
    {-900, {1615, 1665}},  // VexaAB
    {-859, {1707, 1763}},  // VexaNB
    {-797, {2040, 2084}},  // Travex
    {-1000, {1407, 1463}}, // Quen
    {-1300, {1315, 1365}}, // VexaAD
    {-1259, {1407, 1463}}, // VexaND
    {-119, {1213, 1263}},  // Brenn
};
constexpr TzMonitorNodeMgr::HelpTopics kOtherHelpTopics = {1513, 1563};

struct ValueNameRow {
    int driveClass;
    const char* name;
};
constexpr ValueNameRow kValueNames[] = {
    {-600, "MonitorVexaA"},    {-559, "MonitorVexaN"},     {-1500, "MonitorVexaN_V"},   {-700, "MonitorVexaT"},
    {-900, "MonitorVexaA_L"},  {-859, "MonitorVexaN_L"},   {-797, "MonitorTravex"},     {-1000, "MonitorOs"},
    {-1200, "MonitorOs_Travex"}, {-1300, "MonitorVexaA_D"}, {-1259, "MonitorVexaN_D"}, {16, "MonitorGalt"},
    {-177, "MonitorFenn"},     {-178, "MonitorFenn"},      {-151, "MonitorSolt"},       {-119, "MonitorBrenn"},
};
constexpr const char* kOtherValueName = "MonitorPramo";

constexpr int kGreyingClasses[] = {-559, -859, -1000, -797}; // VexaN, VexaNB, Quen, Travex

} // namespace

TzMonitorNodeMgr::TzMonitorNodeMgr(TzObject* monitor, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, monitor, tree)
{
}

TzObject* TzMonitorNodeMgr::GetDrive() const
{
    return GetObject() ? GetObject()->GetParent() : nullptr;
}

int TzMonitorNodeMgr::DriveClass() const
{
    const TzObject* drive = GetDrive();
    return drive ? drive->GetClass() : 0;
}

TzMonitorNodeMgr::HelpTopics TzMonitorNodeMgr::HelpTopicsOf(int driveClass)
{
    for (const HelpRow& row : kHelpTopics)
        if (row.driveClass == driveClass)
            return row.topics;
    return kOtherHelpTopics;
}

std::string TzMonitorNodeMgr::RegistryValueNameOf(int driveClass)
{
    for (const ValueNameRow& row : kValueNames)
        if (row.driveClass == driveClass)
            return row.name;
    return kOtherValueName;
}

bool TzMonitorNodeMgr::GreysEnableCommands(int driveClass)
{
    for (int id : kGreyingClasses)
        if (id == driveClass)
            return true;
    return false;
}

void TzMonitorNodeMgr::SetupNode()
{
    const HelpTopics topics = HelpTopicsOf(DriveClass());
    SetHelpTopic(topics.node);
    SetPropsHelpTopic(topics.properties);
}

std::string TzMonitorNodeMgr::GetRegistryValueName() const
{
    return RegistryValueNameOf(DriveClass());
}

bool TzMonitorNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (ui && (commandId == TzCommandId::kEnableDrive || commandId == kDisableAll)
        && GreysEnableCommands(DriveClass())) {
        ui->Enable(false);
        ui->SetCheck(false);
        return true;
    }
    // Disable All of the other families is the application's to decide.
    if (commandId == kDisableAll)
        return false;
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}
