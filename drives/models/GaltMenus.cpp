#include "drives/models/GaltMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/TzDeviceNetNodeMgrGalt.h"
#include "drives/models/TzLumeqNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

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
    TzMenuTable::SetPopup(Node::kMenu, Node::kMenuSub, {M::Title(M::kTitleLumeq), DriveRoot()});
    TzMenuTable::SetPopup(TzDeviceNetNodeMgrGalt::kMenu, TzDeviceNetNodeMgrGalt::kMenuSub,
                          {M::Title(M::kTitleDeviceNetGalt), {M::Command(Node::kProperties)}});
}
