#include "drives/models/GaltMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/io/TzDeviceNetNodeMgrGalt.h"
#include "drives/io/TzDigInNodeMgrGalt.h"
#include "drives/io/TzDigOutNodeMgrGalt.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "drives/motion/GaltAxisNodeMgr.h"
#include "drives/scope/LegacyScopeNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

#include <string>

namespace {

using M = TzAppMenus;
using Node = TzLumeqNodeMgr;

std::vector<TzMenuTable::Item> DriveRoot()
{
    return M::WithEditEntries({
        M::Command(Node::kDriveReport),
        M::Command(Node::kExport),
        M::Command(Node::kCopyToOffLineAndSave),
        M::Separator(),
        M::Command(TzCommandId::kEnableDrive),
        M::Command(Node::kUpgradeFirmware),
        M::Command(Node::kDrivers),
        M::Separator(),
        M::Command(Node::kProperties),
        M::SubMenu(M::kTitleCommands,
                   {
                       M::Command(Node::kSavePowerUp),
                       M::Command(Node::kClearFaults),
                       M::Command(Node::kResetDrive),
                       M::Command(Node::kEnableLimits),
                       M::Command(Node::kDisableLimits),
                       M::Command(Node::kResetLimits),
                       M::Command(Node::kFactoryReset),
                   }),
    });
}

} // namespace

void RegisterGaltMenus()
{
    LegacyScopeNodeMgr::RegisterMenus();
    TzMenuTable::SetPopup(Node::kMenu, Node::kMenuSub, {M::Title(M::kTitleLumeq), DriveRoot()});
    TzMenuTable::SetPopup(TzDeviceNetNodeMgrGalt::kMenu, TzDeviceNetNodeMgrGalt::kMenuSub,
                          {M::Title(M::kTitleDeviceNetGalt), {M::Command(Node::kProperties)}});
    RegisterGaltAxisMenu();
    using Outputs = TzDigOutNodeMgrGalt;
    TzMenuTable::SetPopup(TzDigInNodeMgrGalt::kMenu, TzDigInNodeMgrGalt::kMenuSub,
                          {"DigitalInputs", {M::Command(Node::kProperties)}});
    TzMenuTable::SetPopup(GaltAnaInNodeMgr::kMenu, GaltAnaInNodeMgr::kMenuSub,
                          {"AnalogInputs", {M::Command(Node::kProperties)}});
    TzMenuTable::SetPopup(GaltAnaOutNodeMgr::kMenu, GaltAnaOutNodeMgr::kMenuSub,
                          {"AnalogOutputs", {M::Command(Node::kProperties)}});
    std::vector<TzMenuTable::Item> commands;
    for (int i = 1; i <= 8; ++i)
        commands.push_back({"Toggle Output " + std::to_string(i), Outputs::ToggleCommand(i)});
    commands.push_back({"Turn All On", Outputs::kTurnAllOn});
    commands.push_back({"Turn All Off", Outputs::kTurnAllOff});
    TzMenuTable::SetPopup(Outputs::kMenu, Outputs::kMenuSub,
                          {"DigitalOutputs", {M::Command(Node::kProperties), M::SubMenu(M::kTitleCommands, commands)}});
}
