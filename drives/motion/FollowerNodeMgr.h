#pragma once
// The "Follower" node below a drive's "Mode Configuration": the page's rows in a "Follower"
// group and, where the family has filters, a sub-group of them; one "Save Parameters"
// command row (where the family has one) that runs the drive's Save Parameters operation
// (nothing off line). A family record gives the menu and its popup, the help topics, the
// save command and the rows.

#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <span>

class TzWorkspaceView;

namespace motion {

struct FollowerGroup {
    const char* name;
    std::span<const char* const> rows;
    bool mirrors = false; // the rows are the page's filter mirrors
    bool collapsed = false;
};

struct FollowerNodeRecord {
    unsigned menu;
    unsigned popup;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    unsigned saveCommand; // 0: no command row
    bool tooltips;
    FollowerGroup top;
    FollowerGroup sub; // no name: none
};

class FollowerNodeMgr : public TzNodeMgr {
public:
    static constexpr std::uint16_t kIcon = 19725;
    static constexpr unsigned kCommandIcon = 52514;
    static constexpr unsigned kProperties = 32782;

    FollowerNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const FollowerNodeRecord& record);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    // "Save Parameters": the drive's Save Parameters operation; other commands: nothing.
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // The follower adds nothing to the Modbus report.
    void ModbusReport(std::string& report) override;
    const FollowerNodeRecord& Record() const { return m_record; }

private:
    const FollowerNodeRecord& m_record;
};

const FollowerNodeRecord& VexaAFollowerNode();
const FollowerNodeRecord& VexaABFollowerNode();
const FollowerNodeRecord& VexaADFollowerNode();
const FollowerNodeRecord& VexaTFollowerNode();
const FollowerNodeRecord& SoltFollowerNode();
const FollowerNodeRecord& BrennFollowerNode();
const FollowerNodeRecord& FennFollowerNode();
const FollowerNodeRecord& PramoFollowerNode();
// Every family's record (the menus the program registers).
std::span<const FollowerNodeRecord* const> FollowerNodes();

} // namespace motion

#define TZ_FOLLOWER_NODE(NAME, RECORD)                                                               \
    class NAME : public motion::FollowerNodeMgr {                                                    \
    public:                                                                                          \
        NAME(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)                                \
            : FollowerNodeMgr(page, item, tree, motion::RECORD())                                    \
        {                                                                                            \
        }                                                                                            \
    }
