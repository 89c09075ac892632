#pragma once
// The "Homing" and "ECAT Homing" nodes: the page's rows in one "Homing" group, its status
// values in a status group, and one "Save Parameters" command row that runs the drive's
// Save Parameters operation (nothing off line). A family record gives the menu, the help
// topics, the save command and the drive's save operation.

#include "drives/motion/EcatHoming.h"
#include "framework/views/TzNodeMgr.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TzWorkspaceView;

namespace motion {

struct HomingNodeRecord {
    unsigned menu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    unsigned saveCommand;
    const char* title;       // the view title format ("%s - Homing")
    const char* statusGroup; // the status sub-group's name
    // The page's rows in their order for the drive (firmware, edition).
    std::vector<TzAttribute*> (*rows)(TzObject& page);
    // The drive's Save Parameters operation.
    void (*save)(TzObject& page);
    // The register line that starts the Modbus report (null: none, no report).
    TzAttribute* (*modbusFirst)(TzObject& page) = nullptr;
    int popup = 4;
    // Start Homing: the command id the node runs with the page's homing command, enabled
    // while the drive is on line (0: none).
    unsigned startHoming = 0;
    TzCommand* (*homingCommand)(TzObject& page) = nullptr;
    // The status values go into the status sub-group.
    bool statusInGroup = false;
};

class HomingNodeMgr : public TzNodeMgr {
public:
    static constexpr int kPopup = 4;
    static constexpr std::uint16_t kIcon = 255;
    static constexpr unsigned kCommandIcon = 52514;
    static constexpr unsigned kProperties = 32782;

    HomingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const HomingNodeRecord& record);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    // "Save Parameters": the drive's Save Parameters operation; other commands: nothing.
    void DoCommand(unsigned commandId) override;
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void ModbusReport(std::string& report) override;
    const HomingNodeRecord& Record() const { return m_record; }

private:
    const HomingNodeRecord& m_record;
};

const HomingNodeRecord& VexaAHomingNode();
const HomingNodeRecord& VexaABHomingNode();
const HomingNodeRecord& VexaADHomingNode();
const HomingNodeRecord& VexaTHomingNode();
const HomingNodeRecord& BrennHomingNode();
const HomingNodeRecord& PramoHomingNode();
// The "Homing" node of the Fenn indexing drive: no command rows, Start Homing (32879).
const HomingNodeRecord& FennHomingNode();
// The "ECAT Homing" node of a network, Ostrel or Quen homing page class.
const HomingNodeRecord& EcatHomingNode(int classId);
// The menus whose popup 4 is the "ECAT Homing" nodes'.
std::span<const unsigned> EcatHomingMenus();
// The node of an EtherCAT homing page; null for any other object and for a page without
// a node (Travex).
TzNodeMgr* MakeHomingNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

} // namespace motion

#define TZ_HOMING_NODE(NAME, RECORD)                                                                 \
    class NAME : public motion::HomingNodeMgr {                                                      \
    public:                                                                                          \
        NAME(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)                                \
            : HomingNodeMgr(page, item, tree, motion::RECORD())                                      \
        {                                                                                            \
        }                                                                                            \
    }

// An EtherCAT homing page class of a family and its node: the engine and node under the
// class's records.
#define TZ_ECAT_HOMING(NAME, ID)                                                                     \
    class NAME final : public motion::EcatHoming {                                                   \
    public:                                                                                          \
        static constexpr int kClassId = ID;                                                          \
        NAME() : EcatHoming(kClassId) {}                                                             \
    };                                                                                               \
    class NAME##NodeMgr final : public motion::HomingNodeMgr {                                       \
    public:                                                                                          \
        NAME##NodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)                       \
            : HomingNodeMgr(page, item, tree, motion::EcatHomingNode(ID))                            \
        {                                                                                            \
        }                                                                                            \
    }
