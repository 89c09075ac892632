#pragma once
// The "Faults" node of every Vexa drive, one design over a family record: its properties
// show the fault settings, the current-fault list and the fault state; its commands read
// the fault history into a new report window each time, clear the faults, save the drive's
// parameters and open the one fault detail window, which reads the fault-time trace of the
// four channels. The node closes those windows when asked and keeps the detail window's
// title in step with the drive's name. `CloseWindows`, `OnUpdate` and `OnClearFaults` are
// the shared bodies that the fault nodes of the other lines use.

#include "drives/models/TzPageNodeMgr.h"

class CFaultDetailView;
class CSizableChildFrame;
class QTreeWidgetItem;
class TzReportView;
class VexaAFaults;

namespace fault_node {

// Which page design a node shows: the Vexa lines', the linear line's (the same, with the
// Enable and Disable All commands shown off) or the serial line's (no current-fault list, the
// trace set-up among the properties, the channels in the report).
enum class Pattern : unsigned char { Vexa, Linear, Serial };

struct NodeRecord {
    int pageClassId;
    unsigned menu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    unsigned detailHelpTopic;
    unsigned historyHelpTopic;
    unsigned saveId;
    unsigned detailId;
    unsigned menuDetailId; // the id the menu's "Fault Detail ..." carries
    bool network;          // the Enable command is shown disabled and unchecked
    bool detailRow;        // a "Fault Detail..." command row and the "Fault Detail Setup" group
    bool undervoltage;     // the two undervoltage settings in the group and the report
    unsigned subMenu = 13; // the family menu's "Faults" pop-up
    Pattern pattern = Pattern::Vexa;
};

// The node of a fault page of the engine; null for any other page.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);
// The "Faults" pop-up of each family's menu.
void RegisterMenus();

} // namespace fault_node

class VexaFaultsNodeMgr : public TzPageNodeMgr {
public:
    enum : unsigned {
        kProperties = 32782,
        kFaultHistory = 32837,
        kClearFaults = 32855,
        kEnableDrive = 42500,
        kDisableAll = 32850,
    };

    VexaFaultsNodeMgr(VexaAFaults* faults, QTreeWidgetItem* item, TzWorkspaceView* tree,
                      const fault_node::NodeRecord& record);
    ~VexaFaultsNodeMgr() override;

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    bool CloseWindows() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void Report(std::string& text) override;
    void ModbusReport(std::string& text) override;

    void ShowFaultHistory();
    void ShowFaultDetail();
    void OnClearFaults();

    VexaAFaults* GetFaults() const { return m_pFaults; }
    const fault_node::NodeRecord& GetRecord() const { return m_record; }
    CFaultDetailView* GetDetailView() const { return m_pDetailView; }
    CSizableChildFrame* GetDetailFrame() const { return m_pDetailFrame; }
    static constexpr std::uint16_t kDetailIcon = 19719;
    // The properties groups the node shows.
    TzPropertyGroup& GetCurrentFaultsGroup() { return *m_pCurrent; }
    TzPropertyGroup& GetFaultStateGroup() { return *m_pState; }

private:
    bool OnLine() const;
    void BuildDetailRows();

    CSizableChildFrame* m_pDetailFrame = nullptr;
    CFaultDetailView* m_pDetailView = nullptr;
    VexaAFaults* m_pFaults;
    const fault_node::NodeRecord& m_record;
    TzPropertyGroup* m_pCurrent = nullptr;
    TzPropertyGroup* m_pState = nullptr;
};

// The node classes of the fourteen families.
using VexaAFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaABFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaADFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaTFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaNFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaNBFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaNVFaultsNodeMgr = VexaFaultsNodeMgr;
using VexaNDFaultsNodeMgr = VexaFaultsNodeMgr;
using OstrelFaultsNodeMgr = VexaFaultsNodeMgr;
using TravexFaultsNodeMgr = VexaFaultsNodeMgr;
using QuenFaultsNodeMgr = VexaFaultsNodeMgr;
using SoltFaultsNodeMgr = VexaFaultsNodeMgr;
using BrennFaultsNodeMgr = VexaFaultsNodeMgr;
using PramoFaultsNodeMgr = VexaFaultsNodeMgr;
