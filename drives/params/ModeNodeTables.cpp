// The records of the "Mode Configuration" and "Preset" tree nodes of each family.

#include "drives/io/BrennAnalog.h"
#include "drives/io/SoltAnalog.h"
#include "drives/io/VexaAAnalog.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/SoltFollower.h"
#include "drives/motion/VexaAFollower.h"
#include "drives/motion/VexaAHoming.h"
#include "drives/motion/VexaAIndex.h"
#include "drives/params/BrennPreset.h"
#include "drives/params/SoltPreset.h"
#include "drives/params/VexaAOperMode.h"
#include "drives/params/VexaAPreset.h"

namespace mode_tables {

namespace {

using mode_config::Child;
using mode_config::MakeNode;
using mode_config::ModeNodeChild;
using mode_config::ModeNodeRecord;
using mode_config::PresetNodeRecord;

// Each instantiation is a separate static array, so the span in a family's record stays valid for
// the whole run. The rows become tree items in this order. None sets pageClassId, which stays 0,
// so SetupNode looks the page up by its kind and makes no item when the mode object has no such
// page. The caption is what LoadOr gets as the fallback for the string id, for example "Indexing"
// for 40409.
template <class Analog, class Preset, class Follower, class Index, class Homing>
constexpr ModeNodeChild kVexaChildren[] = {
    {4440, "Analog", 9, Child::Analog, &MakeNode<Analog>},
    {40401, "Preset", 8, Child::Preset, &MakeNode<Preset>},
    {4442, "Follower", 10, Child::Follower, &MakeNode<Follower>},
    {40409, "Indexing", 26, Child::Index, &MakeNode<Index>},
    {40407, "Homing", 34, Child::Homing, &MakeNode<Homing>},
};

// Brenn and Pramo: the fixed captions.
template <class Analog, class Preset, class Follower, class Index, class Homing>
constexpr ModeNodeChild kSerialChildren[] = {
    {0, "Analog", 9, Child::Analog, &MakeNode<Analog>},
    {0, "Preset", 8, Child::Preset, &MakeNode<Preset>},
    {0, "Follower", 10, Child::Follower, &MakeNode<Follower>},
    {0, "Indexing", 26, Child::Index, &MakeNode<Index>},
    {0, "Homing", 34, Child::Homing, &MakeNode<Homing>},
};

// No rows for indexing and homing, in step with the three pages the Solt mode configuration makes.
// A page kind added there stays out of the tree until it has a row here.
constexpr ModeNodeChild kSoltChildren[] = {
    {0, "Analog", 9, Child::Analog, &MakeNode<SoltAnalogNodeMgr>},
    {0, "Preset", 8, Child::Preset, &MakeNode<SoltPresetNodeMgr>},
    {0, "Follower", 10, Child::Follower, &MakeNode<SoltFollowerNodeMgr>},
};

// SetupNode passes this to SetViewTitle together with the drive's name attribute, which belongs in
// the %s. With a title id of 0 it is used as it stands; otherwise it is the fallback text.
constexpr const char* kTitle = "%s - Mode Configuration";

} // namespace

// The node managers keep a reference to the record, not a copy, so it has to outlive every node.
// The function-local static gives it that lifetime and is built on the first call.
const ModeNodeRecord& VexaANode()
{
    // The values go by position: children, title id, title, help topic. The two numbers have types
    // that convert to each other, so a swap of them would not be a compile error for the reader to
    // rely on.
    static const ModeNodeRecord record = {
        kVexaChildren<VexaAAnalogNodeMgr, VexaAPresetNodeMgr, VexaAFollowerNodeMgr, VexaAIndexNodeMgr,
                      VexaAHomingNodeMgr>,
        4705, kTitle, 1301};
    return record;
}

const ModeNodeRecord& VexaABNode()
{
    static const ModeNodeRecord record = {
        kVexaChildren<VexaABAnalogNodeMgr, VexaABPresetNodeMgr, VexaABFollowerNodeMgr, VexaABIndexNodeMgr,
                      VexaABHomingNodeMgr>,
        4705, kTitle, 1601};
    return record;
}

const ModeNodeRecord& VexaADNode()
{
    static const ModeNodeRecord record = {
        kVexaChildren<VexaADAnalogNodeMgr, VexaADPresetNodeMgr, VexaADFollowerNodeMgr, VexaADIndexNodeMgr,
                      VexaADHomingNodeMgr>,
        4705, kTitle, 1883};
    return record;
}

const ModeNodeRecord& VexaTNode()
{
    // The help topic does not identify a family: 1501 is also the Pramo topic, and VexaAB and Solt
    // share 1601.
    static const ModeNodeRecord record = {
        kVexaChildren<VexaTAnalogNodeMgr, VexaTPresetNodeMgr, VexaTFollowerNodeMgr, VexaTIndexNodeMgr,
                      VexaTHomingNodeMgr>,
        4705, kTitle, 1501};
    return record;
}

const ModeNodeRecord& BrennNode()
{
    static const ModeNodeRecord record = {
        kSerialChildren<BrennAnalogNodeMgr, BrennPresetNodeMgr, BrennFollowerNodeMgr, BrennIndexNodeMgr,
                        BrennHomingNodeMgr>,
        0, kTitle, 1201};
    return record;
}

const ModeNodeRecord& PramoNode()
{
    // Title id 0 together with the caption ids of 0 keeps the whole branch on fixed texts.
    static const ModeNodeRecord record = {
        kSerialChildren<PramoAnalogNodeMgr, PramoPresetNodeMgr, PramoFollowerNodeMgr, PramoIndexNodeMgr,
                        PramoHomingNodeMgr>,
        0, kTitle, 1501};
    return record;
}

const ModeNodeRecord& SoltNode()
{
    static const ModeNodeRecord record = {kSoltChildren, 0, kTitle, 1601};
    return record;
}

const PresetNodeRecord& VexaAPresetNode()
{
    // The node puts saveCommand on its command row and compares the same field in DoCommand, so a
    // new number here changes both sides together.
    static const PresetNodeRecord record = {.saveCommand = 42530, .propsHelpTopic = 1352, .helpTopic = 1303,
                                            .tooltips = true, .showsProperties = true, .fixedTexts = false};
    return record;
}

const PresetNodeRecord& VexaABPresetNode()
{
    static const PresetNodeRecord record = {.saveCommand = 42800, .propsHelpTopic = 1652, .helpTopic = 1603,
                                            .tooltips = true, .showsProperties = true, .fixedTexts = false};
    return record;
}

const PresetNodeRecord& VexaADPresetNode()
{
    static const PresetNodeRecord record = {.saveCommand = 61529, .propsHelpTopic = 1918, .helpTopic = 1885,
                                            .tooltips = true, .showsProperties = true, .fixedTexts = false};
    return record;
}

const PresetNodeRecord& VexaTPresetNode()
{
    static const PresetNodeRecord record = {.saveCommand = 42701, .propsHelpTopic = 1552, .helpTopic = 1503,
                                            .tooltips = true, .showsProperties = true, .fixedTexts = false};
    return record;
}

const PresetNodeRecord& BrennPresetNode()
{
    // With fixedTexts set, the string ids in PresetNodeMgr are ignored and the English texts
    // beside them are shown.
    static const PresetNodeRecord record = {.saveCommand = 42510, .propsHelpTopic = 1252, .helpTopic = 1203,
                                            .tooltips = false, .showsProperties = true, .fixedTexts = true};
    return record;
}

const PresetNodeRecord& PramoPresetNode()
{
    static const PresetNodeRecord record = {.saveCommand = 33133, .propsHelpTopic = 1552, .helpTopic = 1503,
                                            .tooltips = false, .showsProperties = true, .fixedTexts = true};
    return record;
}

const PresetNodeRecord& SoltPresetNode()
{
    // With showsProperties off, a double-click runs the base class's default action. The
    // properties command still goes through OnCmdMsg, which does not look at this flag, so
    // propsHelpTopic is set all the same.
    static const PresetNodeRecord record = {.saveCommand = 42502, .propsHelpTopic = 1652, .helpTopic = 1603,
                                            .tooltips = false, .showsProperties = false, .fixedTexts = true};
    return record;
}

} // namespace mode_tables
