/*
 * Supplies the constant data that makes the shared GaltMotionNodeMgr engine act as a move, jog or
 * gear node, and registers the matching pop-ups. Each kLook ties attribute names, a command table
 * and a pop-up number together; SetupNode fills the groups from it, and DoCommand looks a command
 * id up in its table. The engine keeps a reference to the look, and the look keeps spans over the
 * arrays, so all of them need static storage.
 */
#include "drives/motion/GaltMotionNodes.h"

#include "app/shell/TzAppMenus.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotionNodeMgr.h"
#include "drives/motion/TzMoveGalt.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzMenuTable.h"

using namespace galt_motion;

namespace {

// No command table lists this id, so GaltMotionNodeMgr::OnCmdMsg passes it on to TzPageNodeMgr.
constexpr unsigned kProperties = 32782;

using Move = TzMoveNodeMgrGalt;
// Each string is a key given to the page's Attr, not just a label, and the rows are added in this
// order.
constexpr const char* kMoveProperties[] = {"Profile Distance", "Velocity", "Acceleration", "Deceleration"};
constexpr const char* kMoveStatus[] = {"State",           "Floating Zero",        "Current Position",
                                       "Current Velocity", "Current Acceleration", "Current Jerk"};
// Start sends kPrepare, then kStart only if kPrepare succeeded; the motion is announced just
// before kStart, the last nonzero service. Stop and Abort leave stopService at 0, which marks them
// as ending "Move", so the motion name must be the same in all three. The kFifth entry has neither
// text nor motion: it gets no row and is simply executed.
constexpr NodeCommand kMoveCommands[] = {
    {"Start", Move::kStart, {TzMoveGalt::kPrepare, TzMoveGalt::kStart}, "Move", TzMoveGalt::kStop},
    {"Stop", Move::kStop, {TzMoveGalt::kStop}, "Move"},
    {"Abort", Move::kAbort, {TzMoveGalt::kAbort}, "Move"},
    {nullptr, Move::kFifth, {TzMoveGalt::kFifth}},
};

using Jog = TzJogNodeMgrGalt;
constexpr const char* kJogProperties[] = {"Program Velocity", "Program Acceleration", "Program Deceleration"};
constexpr const char* kJogStatus[] = {"State", "Mode", "Current Position", "Current Velocity",
                                      "Current Acceleration"};
// Both directions share the motion name "Jog" and the same stop service, so one Stop or Abort ends
// either. The unused second service is 0 and is skipped.
constexpr NodeCommand kJogCommands[] = {
    {"Jog Forward", Jog::kJogForward, {TzJogGalt::kForward}, "Jog", TzJogGalt::kStop},
    {"Jog Reverse", Jog::kJogReverse, {TzJogGalt::kReverse}, "Jog", TzJogGalt::kStop},
    {"Stop", Jog::kStop, {TzJogGalt::kStop}, "Jog"},
    {"Abort", Jog::kAbort, {TzJogGalt::kAbort}, "Jog"},
};

using Gear = TzGearNodeMgrGalt;
constexpr const char* kGearProperties[] = {"Gear Ratio"};
constexpr const char* kGearSlew[] = {"Gear Slew", "Acceleration", "Deceleration"};
constexpr const char* kGearStatus[] = {"Gear Enabled", "Offset", "Current Position", "Current Velocity",
                                       "Current Acceleration"};
constexpr const char* kGearSlewStatus[] = {"State", "Current Gear Ratio"};
// Disable Gear doubles as the stop kept for Enable Gear, so closing the window with the gear still
// enabled gives kDisable.
constexpr NodeCommand kGearCommands[] = {
    {"Enable Gear", Gear::kEnableGear, {TzGearGalt::kEnable}, "Gear", TzGearGalt::kDisable},
    {"Disable Gear", Gear::kDisableGear, {TzGearGalt::kDisable}, "Gear"},
};

// The pop-up of a motion object: "Properties..." and its "Commands".
TzMenuTable::Popup ObjectMenu(const char* title, std::vector<TzMenuTable::Item> commands)
{
    return {title, {{"Properties...", kProperties}, {"Commands", std::move(commands)}}};
}

} // namespace

// The second value, 9 here, must equal the pop-up number registered below, since SetupNode passes
// it to SetMenu.
const NodeLook TzMoveNodeMgrGalt::kLook{"%s - Move", 9, 19714, 1030, 1055, {"Move", kMoveProperties},
                                        {"Move", kMoveStatus}, kMoveCommands};
const NodeLook TzJogNodeMgrGalt::kLook{"%s - Jog", 8, 19720, 1027, 1053, {"Jog", kJogProperties},
                                       {"Jog", kJogStatus}, kJogCommands};
const NodeLook TzGearNodeMgrGalt::kLook{"%s - Gear",
                                        11,
                                        19725,
                                        1024,
                                        1050,
                                        {"Gear", kGearProperties, "Slew", kGearSlew},
                                        {"Gear", kGearStatus, "Slew", kGearSlewStatus},
                                        kGearCommands};

void RegisterGaltMotionMenus()
{
    TzMenuTable::SetPopup(kMenu, TzMotionNodeMgr::kMenuSub, {"Motion", {{"Paste", TzCommandId::kPaste}}});
    TzMenuTable::SetPopup(kMenu, 9,
                          ObjectMenu("Move", {{"Start", Move::kStart}, {"Stop", Move::kStop}, {"Abort", Move::kAbort}}));
    TzMenuTable::SetPopup(kMenu, 8,
                          ObjectMenu("Jog", {{"Jog Forward", Jog::kJogForward},
                                             {"Jog Reverse", Jog::kJogReverse},
                                             {"Test Run", Jog::kTestRun},
                                             {"Stop", Jog::kStop},
                                             {"Abort", Jog::kAbort}}));
    TzMenuTable::SetPopup(kMenu, 11,
                          ObjectMenu("Gear", {{"Enable Gear", Gear::kEnableGear}, {"Disable Gear", Gear::kDisableGear}}));
}
