#include "drives/models/FennMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/io/TzDNetFennNodeMgr.h"
#include "drives/io/TzDigInNodeMgrFenn.h"
#include "drives/io/TzDigOutNodeMgrFenn.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzSercosDriveNodeMgr.h"
#include "drives/scope/LegacyScopeNodeMgr.h"
#include "drives/service/TzFaults.h"
#include "drives/params/FennAnalog.h"
#include "framework/views/TzMenuTable.h"

#include <string>
#include <vector>

namespace {

using M = TzAppMenus;
using Node = TzDriveNodeMgr;
using Item = TzMenuTable::Item;

// The "Commands" sub-menu of a drive root (the node disables the indexing panel of a drive
// without indexing).
Item Commands()
{
    return M::SubMenu(M::kTitleCommands, {M::Command(Node::kVelocityPanel), M::Command(Node::kCurrentPanel),
                                          M::Command(Node::kIndexingPanel), M::Command(Node::kClearFaults),
                                          M::Command(Node::kResetDrive), M::Command(Node::kResetEeprom)});
}

std::vector<Item> DriveRoot()
{
    return M::WithEditEntries({M::Command(Node::kDriveReport), M::Command(Node::kExport),
                               M::Command(Node::kCopyToOffLineAndSave), M::Separator(),
                               M::Command(Node::kUpgradeFirmware), M::Separator(), M::Command(Node::kProperties),
                               Commands()});
}

// A drive that can run SERCOS: no "Copy to Offline and Save", its SERCOS activation.
std::vector<Item> SercosCapableRoot()
{
    return M::WithEditEntries({M::Command(Node::kDriveReport), M::Command(Node::kExport), M::Separator(),
                               M::Command(Node::kUpgradeFirmware), M::Command(Node::kSercosActivation),
                               M::Separator(), M::Command(Node::kProperties), Commands()});
}

std::vector<Item> SercosNode()
{
    using Sercos = TzSercosDriveNodeMgr;
    return {M::Command(Sercos::kUpgradeFirmware),
            M::Command(Sercos::kDeactivateSercos),
            M::Separator(),
            M::Command(Sercos::kProperties),
            M::SubMenu(M::kTitleCommands, {M::Command(Sercos::kClearFaults), M::Command(Sercos::kResetDrive),
                                           M::Command(Sercos::kResetEeprom)})};
}

} // namespace

void RegisterFennMenus()
{
    LegacyScopeNodeMgr::RegisterMenus();
    const std::string fenn = M::Title(M::kTitleFenn);
    TzMenuTable::SetPopup(Node::kMenu, Node::kMenuSub, {fenn, DriveRoot()});
    TzMenuTable::SetPopup(TzDNetFennNodeMgr::kMenu, TzDNetFennNodeMgr::kMenuSub,
                          {M::Title(M::kTitleDeviceNet), {M::Command(Node::kProperties)}});
    TzMenuTable::SetPopup(Node::kMenu, Node::kSercosCapableMenuSub, {fenn, SercosCapableRoot()});
    TzMenuTable::SetPopup(TzSercosDriveNodeMgr::kMenu, TzSercosDriveNodeMgr::kMenuSub, {fenn, SercosNode()});
    TzMenuTable::SetPopup(TzDigInNodeMgrFenn::kMenu, 12, {"DigitalInputs", {M::Command(Node::kProperties)}});
    TzMenuTable::SetPopup(TzFaultsNodeMgr::kMenu, TzFaultsNodeMgr::kMenuSub,
                          {"Faults",
                           {M::Command(Node::kProperties),
                            M::SubMenu(M::kTitleCommands, {M::Entry(TzFaultsNodeMgr::kFaultHistory, "Fault History..."),
                                                           M::Entry(TzFaultsNodeMgr::kClearFaults, "Clear Faults")})}});
    TzMenuTable::SetPopup(FennAnalogNodeMgr::kMenu, FennAnalogNodeMgr::kMenuSub,
                          {"Analog",
                           {M::Command(Node::kProperties),
                            M::SubMenu(M::kTitleCommands, {{"Remove Velocity Input Offset", FennAnalog::kRemoveVelocityOffset},
                                                           {"Remove Current Input Offset", FennAnalog::kRemoveCurrentOffset},
                                                           {"Remove Position Input Offset", FennAnalog::kRemovePositionOffset},
                                                           {"Define Home", FennAnalog::kDefineHome}})}});
    TzMenuTable::SetPopup(FennAnalogOutNodeMgr::kMenu, FennAnalogOutNodeMgr::kMenuSub,
                          {"AnalogOutputs",
                           {M::Command(Node::kProperties),
                            M::SubMenu(M::kTitleCommands, {{"Override Output...", FennAnalogOutNodeMgr::kOverrideOutput}})}});
    TzMenuTable::SetPopup(TzDigOutNodeMgrFenn::kMenu, 13,
                          {"DigitalOutputs",
                           {M::Command(Node::kProperties),
                            M::SubMenu(M::kTitleCommands, {{"Override Outputs ...", TzDigOutNodeMgrFenn::kOverrideOutputs}})}});
}
