#pragma once
// The tree nodes of the Galt motion objects (jog, move, gear) as one engine over a table
// per object: the view title with the drive root's name, menu 250 with the object's
// pop-up, icon and help, the property and status groups (each with an optional
// collapsible sub-group), and commands that run one or more services of the object in
// order, the next only when the one before succeeded; a motion they start is kept until a
// stop, the window's close or Exit stops it. A start says its motion before its last service
// goes (the message of a lost line names it); a stop goes as a stop (TzDriveStop: kept while
// the line is lost or its question is open, sent first once it answers). The commands run with the drive
// on line only; off line their entries and rows are greyed and a row says "The Drive is
// Offline.".

#include "drives/models/TzPageNodeMgr.h"

#include <cstdint>
#include <span>

namespace legacy {
class TablePage;
}

namespace galt_motion {

struct NodeCommand {
    const char* text;  // the command row's text; null: no row (menu id or routed id only)
    unsigned id;
    int services[2];   // the services in order (0: none)
    // The motion the command starts or ends, kept on the page until it is stopped
    // (motion::RunningMotions); null: neither.
    const char* motion = nullptr;
    int stopService = 0;  // a start: the service that ends its motion; 0: the command ends it
};

struct Group {
    const char* name;
    std::span<const char* const> top;
    const char* subName = nullptr; // a sub-group of the rest, when named
    std::span<const char* const> sub = {};
};

struct NodeLook {
    const char* titleFormat; // "%s - Move", filled with the drive root's name
    int menuSub;             // the pop-up of menu 250
    std::uint16_t icon;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    Group properties;
    Group status;
    std::span<const NodeCommand> commands;
};

inline constexpr unsigned kMenu = 250;
inline constexpr unsigned kButtonControl = 52514;

class GaltMotionNodeMgr : public TzPageNodeMgr {
public:
    GaltMotionNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const NodeLook& look);
    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // Stop, Abort and Disable Gear: the commands that end their motion.
    bool GivesStop(unsigned commandId) const override;
    // A motion the node's commands started and nobody stopped since is stopped when its
    // window closes.
    bool CanClose(CSizableChildFrame* frame) override;

    const NodeLook& Look() const { return m_look; }

private:
    legacy::TablePage* Page() const;
    bool IsOnLine() const;
    const NodeCommand* CommandOf(unsigned commandId) const;

    const NodeLook& m_look;
};

} // namespace galt_motion
