#pragma once
// The tree nodes of a Fenn drive as data: the page nodes, the property, status and
// monitor groups (each entry an attribute of the drive or of one of its pages), the
// command rows, with the builder that turns them into the node's groups (the context
// menus are in FennMenus). The full drive node (TzDriveNodeMgr) and the SERCOS node
// (TzSercosDriveNodeMgr) read their own tables; an entry whose attribute the drive's
// pages do not have is left out, as the grid leaves out attributes the firmware does not
// support.

#include <functional>
#include <span>
#include <vector>

class QTreeWidgetItem;
class TzAttribute;
class TzDrive;
class TzNodeMgr;
class TzPropertyGroup;
class TzWorkspaceView;

namespace fenn_node {

enum class Source {
    Drive, Analog, Preset, Follower, Indexing, Homing, Motor, Tuning, Encoders, DigIn, DigOut, AnalogOut, Faults,
    ServiceInfo
};

struct Entry {
    const char* name;
    Source source = Source::Drive;
    int id = 0;       // 0: the first attribute of the name
    bool eng = false; // only in engineering mode
    const char* caption = nullptr; // the name the attribute takes where this entry shows it
};

struct Group {
    const char* name;
    std::vector<Entry> entries = {};
    std::vector<Group> groups = {};
    bool indexingOnly = false; // only on the indexing drive (-178)
    bool collapsed = false;
};

// A page node of the drive.
enum class Page { OperMode, Motor, Tuning, Encoders, DigIn, DigOut, AnalogOut, Monitor, Scope, Faults, DeviceNet,
                  ServiceInfo };
struct Child {
    const char* caption;
    int image;
    const char* nodeClass; // the node manager the page kind gives it
    Page page;
    bool sercos = false; // the page node of the SERCOS drive node
};

struct CommandRow {
    const char* text;
    unsigned command;
    bool indexingOnly = false;
};

// The drive node.
std::span<const Child> DriveChildren();
const Group& DriveProperties();
std::span<const Entry> DriveStatus();
const Group& DriveMonitorTree();
std::span<const CommandRow> DriveCommandRows();
// The SERCOS node.
std::span<const Child> SercosChildren();
const Group& SercosProperties();
std::span<const Entry> SercosStatus();
const Group& SercosMonitorTree();
std::span<const CommandRow> SercosCommandRows();

// The attribute of the entry; null when the drive or its page has none.
TzAttribute* Resolve(TzDrive& drive, const Entry& entry);
// Fills the group from the table (the table's name is not copied; sub-groups are).
void Fill(TzPropertyGroup& group, const Group& table, TzDrive& drive, bool engineering);

// The node manager of a page node, for its new tree item (not set up yet).
TzNodeMgr* NewPageNode(TzDrive& drive, const Child& child, QTreeWidgetItem* item, TzWorkspaceView* tree);
// Inserts the page nodes under the item, each set up; `wanted` leaves out the others.
void AddPageNodes(TzDrive& drive, std::span<const Child> children, QTreeWidgetItem* item, TzWorkspaceView* tree,
                  const std::function<bool(const Child&)>& wanted);
// The monitor tree of the table, built for the drive.
TzPropertyGroup* NewMonitorTree(TzDrive& drive, const Group& table);

} // namespace fenn_node
