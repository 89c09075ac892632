#pragma once
// The tree nodes of a drive's "Mode Configuration" branch: the branch node, which makes
// one child node per page of the mode configuration object, and the presets node with its
// properties page and "Save Parameters" command. What differs between the families is a
// record (the thin node classes beside each page class name theirs).

#include "drives/params/ModeConfiguration.h"
#include "framework/views/TzNodeMgr.h"

#include <span>

class TzWorkspaceView;

namespace mode_config {

struct ModeNodeChild {
    int captionId; // 0: the fixed text
    const char* caption;
    int image;
    Child kind;
    TzNodeMgr* (*make)(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
    // The page's class id for a mode object that is no ModeConfiguration (its GetChild
    // finds the page; 0: the page of that kind).
    int pageClassId = 0;
};

struct ModeNodeRecord {
    std::span<const ModeNodeChild> children;
    int titleId; // 0: the fixed text
    const char* title;
    unsigned helpTopic;
};

class ModeConfigurationNodeMgr : public TzNodeMgr {
public:
    static constexpr std::uint16_t kIcon = 19730;

    ModeConfigurationNodeMgr(TzObject* mode, TzTreeItem* item, TzWorkspaceView* tree, const ModeNodeRecord& record);

    void SetupNode() override;
    void Report(std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override;
    // The mode node adds no lines of its own to a Modbus report (its pages add theirs).
    void ModbusReport(std::string&) override {}

private:
    const ModeNodeRecord& m_record;
};

struct PresetNodeRecord {
    unsigned saveCommand;
    unsigned propsHelpTopic;
    unsigned helpTopic;
    bool tooltips;
    // A double-click shows the properties (else the base default action).
    bool showsProperties;
    bool fixedTexts; // the English texts, not the string table's
};

class PresetNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 5;
    static constexpr unsigned kProperties = 32782;
    static constexpr std::uint16_t kIcon = 19720;
    static constexpr unsigned kCommandIcon = 52514;

    PresetNodeMgr(TzObject* presets, TzTreeItem* item, TzWorkspaceView* tree, const PresetNodeRecord& record);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    // "Save Parameters": the drive's Save Parameters operation; other commands: nothing.
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // The presets' registers are reported by the group page that lists them, not here.
    void ModbusReport(std::string&) override {}
    const PresetNodeRecord& Record() const { return m_record; }

private:
    std::string Text(int id, const char* english) const;

    const PresetNodeRecord& m_record;
};

// The page node of a mode page the program shows by its properties only.
template <class Node>
TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    return new Node(page, item, tree);
}

} // namespace mode_config

// The context menu of the presets nodes (registered at start-up with the other menus).
void RegisterModeMenus();
