#pragma once
// The analog command inputs of a drive (velocity and current), below its "Mode
// Configuration": the two scales and offsets, the offsets the drive measured, the present
// input voltages, and the commands that remove or step an input offset. One page and one
// node for every family; a family record gives ids, names, copy sources and node data.

#include "drives/models/TzPageNodeMgr.h"
#include "drives/params/ModePage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class DriveCommand;
class TzValAttribute;

namespace analog_in {

// The page's attributes, in the order of a family's parameter table.
enum Member : int {
    VelocityScale,
    CurrentScale,
    VelocityOffset,
    CurrentOffset,
    VelocityOffsetMonitor,
    CurrentOffsetMonitor,
    CommandVelocity,
    CommandCurrent,
    kMembers
};

// The page's drive commands, in list order.
enum CommandIndex : int {
    RemoveVelocityOffset,
    RemoveCurrentOffset,
    VelocityOffsetUp,
    VelocityOffsetDown,
    CurrentOffsetUp,
    CurrentOffsetDown,
    VelocityOffsetEnd,
    CurrentOffsetEnd,
    kCommands
};

constexpr unsigned kRemoveVelocityOffset = 32822;
constexpr unsigned kRemoveCurrentOffset = 32823;
constexpr unsigned kVelocityOffsetUp = 307;
constexpr unsigned kVelocityOffsetDown = 308;
constexpr unsigned kCurrentOffsetUp = 309;
constexpr unsigned kCurrentOffsetDown = 310;

// What a page takes from a copy source.
enum class CopyRule : std::uint8_t {
    Vexa,    // own class (offsets held on a connected drive), VexaN reset, Brenn page
    OwnHeld, // own class only, offsets held on a connected drive
    Brenn,   // own class as it is, a Pramo drive's page
    Own,     // own class as it is
};

struct Row {
    int textId; // 0: the text as it stands
    const char* text;
    unsigned command; // 0: the family's save command
};

struct Family {
    std::span<const drive_param::Def> parameters; // in Member order
    std::span<const int> properties;               // Members in property-list order
    CopyRule copy;
    std::span<const drive_param::ModbusAddress> modbus;
    // The node.
    unsigned menu;
    int subMenu;
    int titleId; // 0: "%s - Analog"
    unsigned helpTopic;
    unsigned propsHelpTopic;
    bool vexaNode; // tooltips, the language on a double-click and an empty Modbus report
    int groupNameId;
    unsigned save;
    std::span<const Row> rows;
};

const Family& VexaA();
const Family& VexaAB();
const Family& VexaAD();
const Family& VexaT();
const Family& Solt();
const Family& Brenn();
const Family& Pramo();

// The nodes' context menus: "Properties..." and the offset commands.
void RegisterMenus();

class Page : public mode_config::ModePage {
public:
    Page(const mode_config::PageRecord& record, const Family& family);
    ~Page() override;

    void Init() override;
    void Copy(TzObject* source, bool deep) override;

    TzValAttribute& Attr(Member member) const;
    using ModePage::Attr;
    DriveCommand& Command(CommandIndex index) const { return *m_commands.at(static_cast<std::size_t>(index)); }
    const Family& Lines() const { return m_family; }
    // Carries out an offset command (307 to 310, 32822, 32823) or the family's save; false
    // for any other id. The second command of a step is sent whatever the first returned.
    bool Run(unsigned commandId);
    bool IsOnLine() const;

protected:
    std::span<const drive_param::Def> Definitions() const override { return m_family.parameters; }
    void List() override;

private:
    // Velocity scale by its stored value, the other three by their shown values.
    void TakeFrom(Page& other);
    void CopyOwn(TzObject* source, bool holdOffsets);

    const Family& m_family;
    std::vector<std::unique_ptr<DriveCommand>> m_commands;
};

class NodeMgr : public TzPageNodeMgr {
public:
    NodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void DefaultAction() override;
    void DoModbusReport(std::string& text) override;

private:
    Page* m_pAnalog;
};

} // namespace analog_in

// A family's page and node under their own class names.
#define TZ_ANALOG_INPUT(PAGE, NODE, FAMILY, ID)                                                      \
    class PAGE : public analog_in::Page {                                                           \
    public:                                                                                         \
        static constexpr int kClassId = ID;                                                         \
        PAGE() : analog_in::Page(mode_tables::FAMILY().analog, analog_in::FAMILY()) {}              \
    };                                                                                              \
    class NODE : public analog_in::NodeMgr {                                                        \
    public:                                                                                         \
        using analog_in::NodeMgr::NodeMgr;                                                          \
    }
