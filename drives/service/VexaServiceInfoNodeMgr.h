#pragma once
// The "ServiceInfo" node of the Vexa, linear and serial drives, one design over a family
// record and its layout: its page shows who the drive is and, in the service modes (the
// "mfg" and "eng" options, the ZYN and Dravo editions), a "Calibration" sub-group; its
// commands reset the fault history, remove the current-feedback offset, clear the power-on
// time and open the one "Edit Service Info" window, whose "Apply Changes" writes the
// edited identity and calibration values back to the drive. The modes are options read
// once when the node is set up; they shape what is offered, nothing more.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTreeWidgetItem;
class TzDevice;
class TzPropertiesView;
class VexaAServiceInfo;

namespace service_node {

// When a row, command or group is offered: by mode and option, or while on line.
enum class Gate : std::uint8_t { Always, Mfg, Eng, MfgZyn, EngZyn, Zyn, MfgOrEng, AnyOption, OnLine };

struct Row {
    const char* name;
    Gate gate = Gate::Always;
};

struct CommandRow {
    unsigned command;
    int textId;
    const char* text;
    Gate gate;
    bool onLineOnly = false;
};

// A write of Apply Changes: behind the service write (which only the manufacturing mode
// sends where the apply is gated), or in the engineering mode whatever the service write
// gave.
enum class When : std::uint8_t { Gated, Eng };

struct Write {
    const char* name; // "Serial Number": the two serial words
    When when;
};

// What a family's node offers, in order.
struct Layout {
    std::vector<Row> page = {}; // the "Service Info" group
    Gate calibration;      // the "Calibration" sub-group (on line, or off line where the record allows)
    std::vector<Row> calibrationRows = {};
    Gate hasCommands;
    std::vector<CommandRow> commands = {};
    bool moveToMarker = false;      // command 313 is served
    std::vector<const char*> copies = {}; // the edit copies, in definition order
    bool ftNumbers = true;          // the copies carry the parameters' FT numbers
    std::vector<Row> edit = {};          // the edit group's rows
    // Load order of the edit window: each page value refreshed, then copied (a name
    // without a copy is only refreshed).
    std::vector<const char*> load = {};
    std::vector<Write> writes = {};
    // Gated: the service write goes only in the manufacturing mode and the gated writes
    // need it; the reset question follows. Otherwise the service write goes first and every
    // write follows whatever it answered; no question.
    bool gatedApply = true;
    std::vector<Row> report = {}; // empty: the page group's report
    unsigned mfgSubMenu = 15;
    unsigned subMenu = 17;
    std::vector<unsigned> mfgMenu = {}; // the "Commands" of the manufacturing pop-up
    std::vector<unsigned> menu = {};    // ...of the other pop-up (none: "Properties..." alone)
};

struct NodeRecord {
    int pageClassId;
    unsigned menu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    bool network;             // "Enable" and "Disable All" greyed; the Modbus report block
    bool calibrationOffLine;  // the "Calibration" sub-group also off line
    Gate bissCalibration;     // when the BiSS status is in "Calibration"
    bool productCodeFirst;    // "Calibration": Product Code before the BiSS status
    bool bissEditLast;        // the edit window's BiSS row after the Serial Number
    bool reportBuildDate;     // the report's Firmware Build Date (engineering mode)
    bool markerMenu;          // the menu outside manufacturing mode offers "Move To Marker"
    // The family's layout; null: the Vexa layout of the flags above.
    const Layout* (*layout)() = nullptr;
};

// The layout of a node record.
const Layout& LayoutOf(const NodeRecord& record);

// The options read when a node is set up.
struct Modes {
    bool mfg = false;
    bool eng = false;
    bool zyn = false;
    bool dravo = false;
};
Modes CurrentModes();

// The node of a Vexa service page; null for any other page.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);
// The service node's pop-ups (sub-menus 15 and 17) of the Vexa menus.
void RegisterMenus();

} // namespace service_node

class VexaServiceInfoNodeMgr : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMoveToMarker = 313,
        kRemoveOffset = 314,
        kClearPowerTime = 453,
        kResetHistory = 32841,
        kEditServiceInfo = 32906,
        kApplyChanges = 32907,
        kEnableDrive = 42500,
        kDisableAll = 32850,
        kProperties = 32782,
    };
    static constexpr std::uint16_t kIcon = 256;
    static constexpr const char* kInvalidSerial = "Error : Invalid Serial Number";

    VexaServiceInfoNodeMgr(VexaAServiceInfo* page, QTreeWidgetItem* item, TzWorkspaceView* tree,
                           const service_node::NodeRecord& record);
    ~VexaServiceInfoNodeMgr() override;

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void Report(std::string& text) override;
    void ModbusReport(std::string& text) override;

    // Opens the edit window with the copies loaded from the drive, or brings the open one
    // forward as it is.
    void EditServiceInfo();
    // Writes the copies to the drive after the serial number check and the question.
    void ApplyChanges();

    VexaAServiceInfo* GetPage() const { return m_pPage; }
    const service_node::NodeRecord& GetRecord() const { return m_record; }
    const service_node::Modes& GetModes() const { return m_modes; }
    TzPropertyGroup& GetEditGroup() { return m_editGroup; }
    // The "Calibration" sub-group; null when the page has none.
    TzPropertyGroup* GetCalibration() const { return m_pCalibration; }
    TzPropertiesView* GetEditView() const;
    // The edit copy of that name; null where the family has none.
    TzAttribute* FindCopy(const std::string& name) const { return m_copies ? m_copies->Find(name) : nullptr; }
    const service_node::Layout& GetLayout() const { return m_layout; }

private:
    bool OnLine() const;
    bool Allowed(service_node::Gate gate) const;
    void BuildCopies();
    void LoadCopies();

    VexaAServiceInfo* m_pPage;
    const service_node::NodeRecord& m_record;
    const service_node::Layout& m_layout;
    service_node::Modes m_modes;
    std::string m_loadedSerial;
    // The rows whose copy could not take the page's value at the load (a choice holding a
    // value its list does not name), with the text the copy showed then: unchanged, such a
    // row holds nothing of the drive's and is not written.
    std::map<std::string, std::string> m_notLoaded;
    TzDevice* m_editDevice = nullptr;
    std::vector<drive_param::Def> m_copyDefs; // filled once, before the copies are built
    std::deque<std::string> m_ftNumbers;
    std::unique_ptr<drive_param::Builder> m_copies;
    TzPropertyGroup m_editGroup;
    TzPropertyGroup* m_pCalibration = nullptr;
};

// The node classes of the eight families.
using VexaAServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaABServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaADServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaTServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaNServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaNBServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaNVServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using VexaNDServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using OstrelServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using QuenServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using TravexServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using SoltServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using BrennServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
using PramoServiceInfoNodeMgr = VexaServiceInfoNodeMgr;
