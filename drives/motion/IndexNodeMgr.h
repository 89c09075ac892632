#pragma once
// The "Indexing" node of an analog Vexa, a Brenn or a Pramo drive: the index table's
// options and entries in a properties grid (one collapsed group per entry), and its tool
// windows on a connected drive: the indexing control window (start and stop an index or
// homing, enable and disable the drive, clear faults) and, but on Pramo, the teaching
// window (jog, watch the position and copy it into unlocked entries). One engine; each
// family is a record.

#include "drives/motion/MotionNodeMgr.h"

namespace motion {

struct IndexNodeRecord {
    unsigned menu;
    unsigned popup;               // the node's pop-up of the menu
    unsigned helpTopic;
    unsigned propsHelpTopic;
    unsigned saveCommand;         // the family's "Save Parameters"
    int teachingRowTextId;        // the text of the teaching window's row
    const char* teachingRowText;
    unsigned controlFrameHelp;
    unsigned teachingFrameHelp;
    bool extraOptions = false;    // gain bank and collision detection in the main group
    bool teaching = true;         // the teaching window, its rows and the jog rows
    bool statusInSubGroup = true; // the status bits in "Index Status", else below it
    bool disablesOnClose = true;  // closing one of the node's windows disables a connected drive
    std::uint32_t stopIndexFirmware = 0; // the first firmware with "Stop Index" (0: every one)
    const char* teachingVelocity = "Jog Velocity Command"; // the drive's jog speed
    std::span<const CommandText> controlRows = kIndexControlRows;
    std::span<const unsigned> unbound = {}; // control rows shown disabled: no drive command
};

const IndexNodeRecord& VexaAIndexNode();
const IndexNodeRecord& VexaABIndexNode();
const IndexNodeRecord& VexaADIndexNode();
const IndexNodeRecord& VexaTIndexNode();
const IndexNodeRecord& BrennIndexNode();
const IndexNodeRecord& PramoIndexNode();

class IndexNodeMgr : public MotionPageNodeMgr {
public:
    static constexpr std::uint16_t kControlIcon = 19731;
    static constexpr std::uint16_t kTeachingIcon = 19732;
    static constexpr unsigned kPopup = 3;
    static constexpr unsigned kDefineHome = 32890;

    IndexNodeMgr(TzObject* index, TzTreeItem* item, TzWorkspaceView* tree, const IndexNodeRecord& record);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void DoCommand2(unsigned commandId, unsigned phase) override;
    bool CanClose(CSizableChildFrame* frame) override;
    std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                      const std::string& text) override;

    IndexTable* GetIndex() const { return m_pIndex; }
    void OpenIndexingControlPanel();
    void OpenIndexingTeachingPanel();

protected:
    std::span<const unsigned> ListedCommands() const override;

private:
    const IndexNodeRecord& m_record;
    IndexTable* m_pIndex;
};

} // namespace motion

// A family's index node class: the engine under its record.
#define TZ_INDEX_NODE(NAME, RECORD)                                                                  \
    class NAME : public motion::IndexNodeMgr {                                                       \
    public:                                                                                          \
        NAME(TzObject* index, TzTreeItem* item, TzWorkspaceView* tree)                               \
            : IndexNodeMgr(index, item, tree, motion::RECORD())                                      \
        {                                                                                            \
        }                                                                                            \
    }
