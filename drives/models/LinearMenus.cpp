#include "drives/models/LinearMenus.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/LinearNodeMgr.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

namespace {

using Node = LinearNodeMgr;

std::string Text(int id, const char* english)
{
    const std::string text = TzAppStrings::Load(id);
    return text.empty() ? english : text;
}

// The root pop-up; its "Commands" follow after a separator.
std::vector<TzMenuTable::Item> RootItems(const VexaANodeMgr::Family& family)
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
        {Text(4823, "Velocity Control Panel..."), family.velocityPanelCommand},
        {Text(4824, "Reset Drive"), Node::kResetSelectedDrive},
        {Text(4825, "Reset to Factory Settings"), family.factoryResetCommand},
        {Text(4810, "Save Parameters"), family.saveCommand},
        {"Setup Wizard...", Node::kSetupWizard},
    };
}

} // namespace

void RegisterLinearMenus()
{
    for (const Node::Family* family : {&Node::Ostrel(), &Node::Quen(), &Node::Travex()})
        TzMenuTable::Set(family->node.menu, {{family->node.word, RootItems(family->node)}});
}
