#pragma once
// The tree nodes of a drive's "Group Mode Configuration" folder: the folder node, which
// makes the six group nodes, and the group node, whose page lists the attributes that its
// family's list names (GroupModeTables), owned by the drive and its pages, with the
// "Save Parameters" command and the group pages' report lines. A family's node classes
// are the thin classes of TZ_GROUP_MODE_NODES.

#include "drives/params/GroupModeTables.h"
#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <string>
#include <vector>

class TzWorkspaceView;

namespace group_mode {

class Folder;
class NumberedAttributes;

// The report line kinds of the group pages.
enum class ReportLine : std::uint8_t { Group0, Common, Group4 };
// One report line: blanks to the indentation, the label (the text, else FT number, ": "
// and name), blanks to the value column of the kind (at least one), value and units,
// CR LF. Empty for a hidden attribute, and for neither attribute nor text.
std::string BuildLine(ReportLine kind, TzAttribute* attribute, short indent, short column, const std::string& text);

class FolderNodeMgr : public TzNodeMgr {
public:
    static constexpr int kFirstImage = 53;

    FolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void Report(std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override;
    // Enable Drive is greyed and unchecked where the family record says so.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // The properties the six group pages list, counted when the node was set up.
    int TotalProperties() const { return m_totalProperties; }

protected:
    virtual TzNodeMgr* MakeGroupNode(int k, TzObject* group, TzTreeItem* item, TzWorkspaceView* tree) = 0;

private:
    const Family* m_family = nullptr;
    int m_totalProperties = 0;
};

class GroupNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kProperties = 32782;
    static constexpr unsigned kCommandIcon = 52514;

    // Stamps the group object with its family's class id, version and name; a family whose
    // report heads the blocks with the page's group name keeps the tree item's caption.
    GroupNodeMgr(TzObject* group, TzTreeItem* item, TzWorkspaceView* tree, int k);

    void SetupNode() override;
    // The set-up with the owners' attributes by number that the folder reads once for its six
    // groups.
    void SetupNode(NumberedAttributes& numbered);
    void BuildCommandRows(RowList& rows) override;
    // The family's Save Parameters command runs the drive's Save Parameters.
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    std::string BuildReportLine(TzAttribute* attribute, short indent, short column, const std::string& text) override;
    std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                      const std::string& text) override;

    int Number() const { return m_k; }
    TzObject* Drive() const { return m_drive; }
    const Family* Record() const { return m_family; }
    // The drive's firmware version as the lists compare it.
    std::uint32_t Firmware() const;
    // The attribute of a list row on this node's drive; null when its owner has none.
    TzAttribute* Find(const Row& row) const;
    // The attributes of that FT number on the drive and its pages.
    std::vector<TzAttribute*> WithNumber(const std::string& ft) const;
    // With the SORN option, a comma-separated record: name, FT number, object index, data
    // type and internal value (the ratios and the monitor variable as two records of their
    // components).
    std::string SornLine(TzAttribute* attribute, const std::string& text);

private:
    // Find and WithNumber over the owners' attributes by number, which the set-up reads once
    // for all its rows.
    TzAttribute* Find(const Row& row, NumberedAttributes& numbered) const;
    std::vector<TzAttribute*> WithNumber(const std::string& ft, NumberedAttributes& numbered) const;
    void SetSornReportTypes(NumberedAttributes& numbered);
    // The axis of the SORN records (1 unless the family reports by axis).
    int Axis() const;
    std::string SornRecord(TzAttribute& attribute, const std::string& name, const std::string& index);
    std::string DataType(TzAttribute& attribute);
    TzAttribute* Component(Owner owner, const char* ft);

    int m_k;
    TzObject* m_drive = nullptr;
    const Family* m_family = nullptr;
};

// The group-0 Modbus line of the analog drives (an attribute with register 0 or 1), else
// the framework's line.
std::string AnalogModbusLine(TzNodeMgr& node, TzAttribute* attribute, short indent, short column,
                             const std::string& text);

// The node of a drive's "Group" child: its family's folder node class over the folder;
// null when the object is no group mode folder.
TzNodeMgr* MakeFolderNode(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);

template <class... Nodes>
TzNodeMgr* MakeNth(int k, TzObject* group, TzTreeItem* item, TzWorkspaceView* tree)
{
    TzNodeMgr* made = nullptr;
    int i = 0;
    ((made = (i++ == k && !made) ? static_cast<TzNodeMgr*>(new Nodes(group, item, tree)) : made), ...);
    return made;
}

} // namespace group_mode

// The context menus' "Group" pop-up (sub-menu 18) of the analog families' group pages.
void RegisterGroupModeMenus();

#define TZ_GROUP_NODE(Name, K) \
    class Name final : public group_mode::GroupNodeMgr { \
    public: \
        Name(TzObject* group, TzTreeItem* item, TzWorkspaceView* tree) : GroupNodeMgr(group, item, tree, K) {} \
    }

// The folder node P##GroupModeNodeMgr and the group nodes P##Group0NodeMgr to P##Group5NodeMgr.
#define TZ_GROUP_MODE_NODES(P) \
    TZ_GROUP_NODE(P##Group0NodeMgr, 0); \
    TZ_GROUP_NODE(P##Group1NodeMgr, 1); \
    TZ_GROUP_NODE(P##Group2NodeMgr, 2); \
    TZ_GROUP_NODE(P##Group3NodeMgr, 3); \
    TZ_GROUP_NODE(P##Group4NodeMgr, 4); \
    TZ_GROUP_NODE(P##Group5NodeMgr, 5); \
    class P##GroupModeNodeMgr final : public group_mode::FolderNodeMgr { \
    public: \
        using FolderNodeMgr::FolderNodeMgr; \
\
    protected: \
        TzNodeMgr* MakeGroupNode(int k, TzObject* group, TzTreeItem* item, TzWorkspaceView* tree) override \
        { \
            return group_mode::MakeNth<P##Group0NodeMgr, P##Group1NodeMgr, P##Group2NodeMgr, P##Group3NodeMgr, \
                                       P##Group4NodeMgr, P##Group5NodeMgr>(k, group, item, tree); \
        } \
    }
