#include "drives/models/VexaNetworkMenus.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/VexaNetworkNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

namespace {

using Node = VexaNetworkNodeMgr;

std::string Text(int id, const char* english)
{
    const std::string text = TzAppStrings::Load(id);
    return text.empty() ? english : text;
}

// The root pop-up; its "Commands" follow after a separator.
std::vector<TzMenuTable::Item> RootItems(const Node::Family& family)
{
    return {
        {"Cut", TzCommandId::kCut},
        {"Copy", TzCommandId::kCopy},
        {"Paste", TzCommandId::kPaste},
        {"Delete", TzCommandId::kErase},
        {"", 0},
        {"Drive Report", Node::kDriveReport},
        {"Export", Node::kExport},
        {"Copy to Offline and Save", Node::kCopyToOffLineAndSave},
        {"", 0},
        {"Upgrade Firmware...", Node::kUpgradeFirmware},
        {"Batch Download...", Node::kBatchDownload},
        {"", 0},
        {"Properties...", Node::kProperties},
        {"", 0},
        {Text(4823, "Velocity Control Panel..."), Node::kVelocityControlPanel},
        {Text(4824, "Reset Drive"), Node::kResetSelectedDrive},
        {Text(4825, "Reset to Factory Settings"), Node::kResetToFactorySettings},
        {Text(4810, "Save Parameters"), family.saveCommand},
        {"Setup Wizard...", Node::kSetupWizard},
    };
}

} // namespace

void RegisterVexaNetworkMenus()
{
    for (const Node::Family* family : {&Node::VexaN(), &Node::VexaNB(), &Node::VexaNV(), &Node::VexaND()})
        TzMenuTable::Set(family->menu, {{family->word, RootItems(*family)}});
}
