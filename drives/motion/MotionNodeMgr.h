#pragma once
// What the tree nodes of the motion pages share: the drive above their page, the index
// table of its mode configuration, the index, homing and enable commands (nothing while
// the drive is off line), the teaching of a jogged position, the pending jog action, and
// the tool windows that exist once each and come forward on a second request.

#include "drives/motion/JogAction.h"
#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <span>
#include <string>

class TzPropertiesView;
class TzServicesGrid;

namespace motion {

class IndexTable;

// A command row of a tool window: its text and command id.
struct CommandText {
    int textId;
    const char* text;
    unsigned command;
};

class MotionNodeMgr : public TzNodeMgr {
public:
    enum : unsigned {
        kStartIndex = 32881,
        kStopIndex = 32878,
        kStartHoming = 32879,
        kStopHoming = 32871,
        kEnableDrive = 32858,
        kDisableDrive = 32859,
        kClearFaults = 32855,
        kIndexingControlPanel = 32825,
        kIndexingTeachingPanel = 32948,
        kTeachPositions = 32949,
        kProperties = 32782,
        kEnableToggle = 42500,
        kDisableAll = 32850,
    };
    static constexpr unsigned kServicesControl = 52514;
    // The names under which a started index and homing are kept until they are stopped.
    static constexpr const char* kIndexMotion = "Index";
    static constexpr const char* kHomingMotion = "Homing";
    // The commands RunIndexCommand runs.
    static constexpr unsigned kIndexCommands[] = {kStartIndex,  kStopIndex,    kStartHoming, kStopHoming,
                                                  kEnableDrive, kDisableDrive, kClearFaults};

    MotionNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree, TzObject* drive);

    TzObject* GetDrive() const { return m_pDrive; }
    // Stop Index, Stop Homing, Disable Drive and Jog Disable: each is given as a stop.
    bool GivesStop(unsigned commandId) const override;
    int GetJogState() const { return m_nJogState; }
    // The drive's device is on line; it is on line and reports itself enabled.
    bool IsOnLine() const;
    bool IsDriveEnabled() const;

    // The index table of a drive's mode configuration; null when it has none.
    static IndexTable* IndexOf(TzObject* drive);
    // A drive-level attribute by name ("Jog Velocity Command"); null when there is none.
    static TzAttribute* DriveAttribute(TzObject* drive, const std::string& name);

protected:
    // The index, homing, enable and clear-fault commands by id, on line only; false for
    // any other id.
    bool RunIndexCommand(unsigned commandId, IndexTable* table);
    // The drive's disable, given as a stop (TzDriveStop); it ends every motion kept for it.
    void DisableDrive();
    // Copies the tuning page's "Follower Position" (as last read) into every unlocked entry;
    // the display copy shows what the entry holds after the write, so a refused write does
    // not show as taught.
    void TeachPositions(IndexTable& table);
    // Sets the pending jog action and sends it (nothing off line).
    void Jog(int action);
    void SendJogCommand();
    // Runs the rule of the table for a button or row phase; false when no rule applies.
    bool JogBy(std::span<const jog::Rule> rules, unsigned commandId, unsigned phase);

    // Brings the tool window of that icon forward (restored when minimised); false when the
    // node has none open.
    bool ActivateToolView(std::uint16_t icon);
    // A new tool window of the node, registered under the icon, with a services pane and,
    // when asked, a status pane, its grids in the drive's off-line state, this node as its
    // frame's controller; null when no view was made.
    TzPropertiesView* OpenToolView(std::uint16_t icon, const std::string& titleFormat, bool statusPane,
                                   unsigned frameHelp);
    // Appends the command rows to the services grid (on line only) and lays them out; the
    // rows of the commands in `greyed` show disabled.
    void AddCommandRows(TzServicesGrid* services, std::span<const CommandText> rows,
                        std::span<const unsigned> greyed = {});
    void ShowToolView(TzPropertiesView* view);
    void AppendCommandRows(RowList& rows, std::span<const CommandText> texts, std::span<const unsigned> greyed = {});

    TzObject* m_pDrive;
    int m_nJogState = jog::ServoOff;
};

// The command rows of the indexing control window and node, and of the teaching window
// and node.
inline constexpr CommandText kIndexControlRows[] = {
    {4866, "Start Index", MotionNodeMgr::kStartIndex},     {4867, "Stop Index", MotionNodeMgr::kStopIndex},
    {4868, "Start Homing", MotionNodeMgr::kStartHoming},   {4869, "Stop Homing", MotionNodeMgr::kStopHoming},
    {4870, "Enable Drive", MotionNodeMgr::kEnableDrive},   {4871, "Disable Drive", MotionNodeMgr::kDisableDrive},
    {4812, "Clear Faults", MotionNodeMgr::kClearFaults},
};
inline constexpr CommandText kIndexTeachingRows[] = {
    {4873, "Jog Forward", jog::kJogForward},
    {4874, "Jog Reverse", jog::kJogReverse},
    {4875, "Jog Enable", jog::kJogEnable},
    {4876, "Jog Disable", jog::kJogDisable},
    {4810, "Save Parameters", MotionNodeMgr::kTeachPositions},
};

// A motion node whose rows show in the properties window (the index node and the two
// indexing panel nodes): the drive nodes' default action and document; the commands it
// lists are enabled and, chosen from the menu, run through MenuCommand; any other goes to
// the properties commands, then the common handling.
class MotionPageNodeMgr : public MotionNodeMgr {
public:
    using MotionNodeMgr::MotionNodeMgr;

    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    virtual std::span<const unsigned> ListedCommands() const = 0;
    // The menu's jogs act at once, without the enable test of a held row; every other
    // command goes to DoCommand.
    void MenuCommand(unsigned commandId);
};

} // namespace motion
