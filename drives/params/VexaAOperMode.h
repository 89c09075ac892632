#pragma once
// The "Mode Configuration" object of a VexaA drive and its tree node: the mode engine
// (ModeConfiguration) under the VexaA records. The VexaAB, VexaAD and VexaT objects are
// this class under their own records.

#include "drives/params/ModeNodes.h"
#include "drives/params/ModeTables.h"

class VexaAOperMode : public mode_config::ModeConfiguration {
public:
    static constexpr int kClassId = -599;

    VexaAOperMode() : ModeConfiguration(mode_tables::VexaA().mode) {}

protected:
    explicit VexaAOperMode(const mode_tables::ModeFamily& family) : ModeConfiguration(family.mode) {}
};

namespace mode_tables {
// The branch nodes of the Vexa analog variants; their help topic differs.
const mode_config::ModeNodeRecord& VexaANode();
const mode_config::ModeNodeRecord& VexaABNode();
const mode_config::ModeNodeRecord& VexaADNode();
const mode_config::ModeNodeRecord& VexaTNode();
const mode_config::ModeNodeRecord& SoltNode();
const mode_config::ModeNodeRecord& BrennNode();
const mode_config::ModeNodeRecord& PramoNode();
const mode_config::PresetNodeRecord& VexaAPresetNode();
const mode_config::PresetNodeRecord& VexaABPresetNode();
const mode_config::PresetNodeRecord& VexaADPresetNode();
const mode_config::PresetNodeRecord& VexaTPresetNode();
const mode_config::PresetNodeRecord& SoltPresetNode();
const mode_config::PresetNodeRecord& BrennPresetNode();
const mode_config::PresetNodeRecord& PramoPresetNode();
} // namespace mode_tables

// A node class of a family: the node engine under the family's record.
#define TZ_MODE_NODE(NAME, ENGINE, RECORD)                                               \
    class NAME : public ENGINE {                                                         \
    public:                                                                              \
        NAME(TzObject* object, TzTreeItem* item, TzWorkspaceView* tree)                  \
            : ENGINE(object, item, tree, mode_tables::RECORD())                          \
        {                                                                                \
        }                                                                                \
    }

TZ_MODE_NODE(VexaAOperModeNodeMgr, mode_config::ModeConfigurationNodeMgr, VexaANode);
