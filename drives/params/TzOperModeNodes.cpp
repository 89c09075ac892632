/*
 * Builds the tree nodes for the Fenn mode page and its preset page. The mode node passes a record
 * with a child table to the node engine, each row tying a child slot to the function that makes
 * its node. The preset node does its own setup in SetupNode: menu, title and help first, then a
 * property tree taken from its TzPreset.
 */
#include "drives/params/TzOperModeNodes.h"

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/FollowerNodeMgr.h"
#include "drives/motion/HomingNodeMgr.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzIndexingNodeMgr.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzPreset.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/CText.h"

namespace {

TZ_FOLLOWER_NODE(TzFollowerNodeMgr, FennFollowerNode);
TZ_HOMING_NODE(TzHomingNodeMgr, FennHomingNode);

using mode_config::Child;
using mode_config::MakeNode;
using mode_config::ModeNodeChild;

// Indexing and homing exist on the drive with indexing only: their GetChild is null else.
const ModeNodeChild kChildren[] = {
    {0, "Analog", 9, Child::Analog, &MakeNode<FennAnalogNodeMgr>, FennAnalog::kClassId},
    {0, "Preset", 8, Child::Preset, &MakeNode<TzPresetNodeMgr>, TzPreset::kClassId},
    {0, "Follower", 10, Child::Follower, &MakeNode<TzFollowerNodeMgr>, TzFollower::kClassId},
    {0, "Indexing", 26, Child::Index, &MakeNode<TzIndexingNodeMgr>, TzIndexing::kClassId},
    {0, "Homing", 34, Child::Homing, &MakeNode<TzHomingNodeMgr>, TzHoming::kClassId},
};

const mode_config::ModeNodeRecord kMode = {kChildren, 0, "%s - Mode Configuration", 1067};
const mode_config::PresetNodeRecord kPreset = {.saveCommand = 0, .propsHelpTopic = 1085, .helpTopic = 1069,
                                               .tooltips = false, .showsProperties = true, .fixedTexts = true};

// Returns a raw pointer that the caller has to hand on, as SetupNode does with AddGroup. An empty
// list gives a named group to be filled later.
TzPropertyGroup* Group(const std::string& name, std::initializer_list<TzAttribute*> attributes)
{
    auto* group = new TzPropertyGroup;
    group->SetName(name);
    for (TzAttribute* attribute : attributes)
        group->AddProperty(attribute);
    return group;
}

} // namespace

TzOperModeNodeMgr::TzOperModeNodeMgr(TzObject* mode, TzTreeItem* item, TzWorkspaceView* tree)
    : ModeConfigurationNodeMgr(mode, item, tree, kMode)
{
}

TzPresetNodeMgr::TzPresetNodeMgr(TzObject* presets, TzTreeItem* item, TzWorkspaceView* tree)
    : PresetNodeMgr(presets, item, tree, kPreset)
{
}

void TzPresetNodeMgr::SetupNode()
{
    SetMenu(kMenu, kMenuSub);
    auto* presets = dynamic_cast<TzPreset*>(GetObject());
    TzObject* mode = presets ? presets->GetParent() : nullptr;
    // The drive is two levels up, above the mode page. If a link is missing, the title is not set
    // here.
    if (TzObject* drive = mode ? mode->GetParent() : nullptr)
        SetViewTitle("%s - Preset", drive->GetName());
    SetIconID(kIcon);
    SetHelpTopic(1069);
    SetPropsHelpTopic(1085);
    SetHasCommands(false);
    // Without a TzPreset the node still has its menu, icon and help topics, but no properties are
    // added.
    if (!presets)
        return;
    auto* root = new TzPropertyGroup;
    root->SetName("Preset");
    auto* velocities = Group("Preset Velocities", {});
    auto* currents = Group("Preset Currents", {});
    // One pass fills both groups, so entry k stands at the same place in each.
    for (int k = 0; k < TzPreset::kEntries; ++k) {
        velocities->AddProperty(presets->GetEntry(k).velocity);
        currents->AddProperty(presets->GetEntry(k).current);
    }
    root->AddGroup(velocities);
    root->AddGroup(Group("Preset Velocity Input Limits", {&presets->GetAccelDecelLimits(), &presets->GetAcceleration(),
                                                          &presets->GetDeceleration()}));
    root->AddGroup(currents);
    // With indexing there is one more group per entry, counted from 0: "Preset Position 0 Setup"
    // comes first.
    if (presets->HasIndexing())
        for (int k = 0; k < TzPreset::kEntries; ++k) {
            const TzPreset::Entry& entry = presets->GetEntry(k);
            root->AddGroup(Group(platform::FormatC("Preset Position %d Setup", k),
                                 {entry.position, entry.moveVelocity, entry.acceleration, entry.deceleration}));
        }
    GetProperties()->AddGroup(root);
}
