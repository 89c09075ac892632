#pragma once
// The tree node of one VexaA drive, on line or off line: its nineteen page nodes (some
// only from a firmware version on), the drive's own property rows in collapsed groups,
// its status rows and monitor tree, its commands (reset, factory reset, save, the
// velocity control panel with jogging, copy to the off-line database, setup wizard) and
// its reports. The VexaAB, VexaAD and VexaT root nodes are the same node over their own
// drive with the family values of their Family record; the serial drives' root nodes (Solt,
// Brenn, Pramo) too, with their own page, property and jog records.

#include "drives/motion/JogAction.h"
#include "framework/views/TzNodeMgr.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DriveCommand;
class TzAttribute;
class TzReportView;

class VexaANodeMgr : public TzNodeMgr {
public:
    // Command ids of the analog root nodes.
    enum Command : unsigned {
        kResetSelectedDrive = 32844,
        kSetupWizard = 325,
        kDriveReport = 32888,
        kModbusReport = 32950,
        kCopyToOffLineAndSave = 32946,
        kExport = 32779,
        kProperties = 32782,
        kBatchDownload = 397,
        kUpgradeFirmware = 32848,
        kJogForward = jog::kJogForward,
        kJogReverse = jog::kJogReverse,
        kTestRun = jog::kTestRun,
        kJogEnable = jog::kJogEnable,
        kJogDisable = jog::kJogDisable,
        kContinuousJogForward = jog::kContinuousJogForward,
        kContinuousJogReverse = jog::kContinuousJogReverse,
    };
    static constexpr std::uint16_t kVelocityPanelIcon = 19731;
    static constexpr unsigned kServicesControl = 52514;

    // A child page node of the drive.
    struct Child {
        int captionId;
        const char* caption;
        int image;
        int pageClassId;  // 0: the drive has no object for it (the Monitor node)
        std::uint32_t fromVersion;  // 0: always
    };

    // A row of a property or monitor group: an attribute of the drive (page 0) or of the
    // page of that class id, shown from that firmware version on (0: always); `id` picks one
    // of several attributes of the name (-2: the first).
    struct Entry {
        const char* name;
        int page = 0;
        std::uint32_t from = 0;
        int id = -2;
    };
    struct Group {
        int nameId; // its text in the string table (0: the name)
        const char* name;
        std::vector<Entry> entries;
        std::uint32_t from = 0;
    };
    // The drive's property page of a family that gives its own: the rows after "Name", the
    // collapsed groups and the status rows.
    struct PropertyPage {
        std::vector<Entry> first;
        std::vector<Group> groups;
        std::vector<Entry> status;
    };

    // What differs between the analog families.
    struct Family {
        const char* word;  // "VexaA"
        unsigned menu;
        unsigned helpTopic;
        unsigned propsHelpTopic;
        unsigned velocityPanelCommand;
        unsigned factoryResetCommand;
        unsigned saveCommand;
        unsigned velocityPanelHelp;
        unsigned reportHelp;
        unsigned wizardHelp;
        std::vector<int> dropClasses;  // drives that may be dropped on an on-line node
        int pasteClass;
        bool firmwareGates;
        Child child16;
        bool currentLimitBand;          // "Current Limit Band" in "Current Limits"
        bool positionFunctionsOfPages;  // the hold time and monitoring method too
        bool shuntOffset;               // "Shunt Overload Fault Trip Level Offset"
        bool enabledDropTest;           // a drop onto an enabled drive is refused
        bool modbusMenu;                // the context menu keeps "Drive Modbus Report"
        bool engTextsFromTable;         // the engineering jog texts come from the string table
        // The monitor tree.
        enum class Linear { Gated, BiSS, AqBBiSSFullyClosed, Converter };
        Linear linear;
        bool angleSearchCurrent;  // "Current Signals" ends with the angle search current
        bool encoderLinear;       // "Encoder Signals" adds the linear scale data
        bool systemInertia;       // "System" adds the estimated inertia ratio
        // The node of the "Mode Configuration" child (null: a page node of its properties).
        TzNodeMgr* (*modeNode)(TzObject* mode, TzTreeItem* item, TzWorkspaceView* tree) = nullptr;
        // Runs the family's setup wizard over the drive (null: the family has none yet, and
        // "Setup Wizard..." stays disabled).
        void (*wizard)(TzObject* drive) = nullptr;

        // The families with pages and a property page of their own (none: the analog ones).
        const std::vector<Child>* children = nullptr;
        const PropertyPage* page = nullptr;
        // The velocity control panel and the jog.
        const char* jogVelocity = "Jog Velocity Command"; // the panel's one edit row
        bool panelAccelerationGroup = true; // in engineering mode the panel shows the ramps
        bool jogNeedsEnable = true;         // the jog buttons act only while the drive is enabled
        bool jogDisable = true;             // "Jog Disable" and the continuous jog (state 0 disables)
        bool testRunErrors = true;          // the test run shows its errors
        // The factory reset: after "ETC" "12" (only when it succeeded unless
        // `factoryResetAlways`) the re-attach, "ETC16" and 3000 ms, then "LIV" when
        // `factoryResetLive`.
        bool factoryResetAlways = false;
        bool factoryResetLive = true;
        bool kaddReport = true; // in Kadd mode the report lists what differs from the defaults
    };
    static const Family& VexaA();
    static const Family& VexaAB();
    static const Family& VexaAD();
    static const Family& VexaT();

    VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);
    ~VexaANodeMgr() override;

    void SetupNode() override;
    TzPropertyGroup* GetMonitorTree() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    void DragCopy(TzTreeItem* dragged) override;
    void Cleanup() override;
    bool CanClose(CSizableChildFrame* frame) override;
    QMenu* CreateContextMenu(QMenu*& menu) override;
    void DoCommand(unsigned) override {}
    void DoCommand2(unsigned commandId, unsigned phase) override;
    // "Jog Disable" of the velocity control panel is given as a stop.
    bool GivesStop(unsigned commandId) const override { return commandId == kJogDisable && m_family.jogDisable; }
    void BuildCommandRows(RowList& rows) override;
    TzModelDoc* BuildPropsDoc() override;
    void DefaultAction() override;
    std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                      const std::string& text) override;
    void ModbusReport(std::string& text) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Commands.
    void SendJogCommand();
    void ResetToFactorySettings();
    void ShowVelocityControlPanel();
    void OnCopyToOffLineAndSave();
    void OnDriveReport();
    void RunSetupWizard();
    // Whether the family has a setup wizard ("Setup Wizard..." of a VexaT drive shows nothing).
    bool HasSetupWizard() const { return m_family.wizard != nullptr; }
    void OnResetSelectedDrive();
    void OnSaveParameters();

    int GetJogState() const { return m_nJogState; }
    void SetJogState(int state) { m_nJogState = state; }
    CSizableChildFrame* GetVelocityPanelFrame() const { return m_pVelocityPanelFrame; }
    // The report window last opened for the node, and its text.
    TzReportView* GetReportView() const;
    std::string GetReportText() const;
    // The firmware version number the gates compare with.
    std::uint32_t FirmwareNumber() const;

    // Opens a report window titled `title` with the text.
    void ShowReport(const std::string& title, const std::string& text, unsigned helpTopic);
    // How the factory reset waits for the drive (a sleep unless set).
    void SetWait(std::function<void(int milliseconds)> wait) { m_wait = std::move(wait); }

protected:
    VexaANodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree, const Family& family);
    const Family& GetFamily() const { return m_family; }
    // A drive-level attribute by name, or one of the page of that class id (null if none).
    TzAttribute* Attr(const std::string& name, int pageClassId = 0) const;
    DriveCommand* Command(const std::string& mnemonic, const std::string& argument = "") const;

    // Any attribute the drive defines (composite fields and monitor values included); with
    // an id, the one of that name and id.
    virtual TzAttribute* DriveAttribute(const std::string& name) const;
    virtual TzAttribute* DriveAttribute(const std::string& name, int id) const;
    // The attribute of a group row, when its firmware gate lets it show.
    TzAttribute* Attr(const Entry& entry) const;
    // The drive's monitor object (the Monitor page node shows it).
    virtual TzObject* MonitorObject() const;
    // Attaches the drive to its device again after a factory reset.
    virtual void ReattachDrive();
    // A monitor group of those rows under `parent` (a row the drive lacks is left out).
    TzPropertyGroup& AddMonitorGroup(TzPropertyGroup& parent, const std::string& name,
                                     std::initializer_list<Entry> entries);
    void Wait(int milliseconds);
    // The family's auto-setup and tact-time windows close with the node.
    virtual void CloseTuningWindows();
    virtual void BuildMonitorTree(TzPropertyGroup& root);

    // The page nodes and the drive's property and status rows of the node.
    virtual void BuildChildren();
    virtual void BuildProperties();
    // What the report of the differences from the defaults adds after the node's own.
    virtual void AppendDiffReport(std::string&) {}
    bool Execute(DriveCommand* command, const std::string& data = {}, bool showErrors = true);
    TzObject* Page(int classId) const;
    // The attribute of that name among the object's properties, status and other values.
    static TzAttribute* FindAttributeIn(TzObject* object, const std::string& name);

private:
    void BuildFamilyProperties(const PropertyPage& page);
    bool Gate(std::uint32_t from) const;

    const Family& m_family;
    TzObject* m_pDrive;
    int m_nJogState = 0;
    CSizableChildFrame* m_pVelocityPanelFrame = nullptr;
    QPointer<TzReportView> m_pReportView;
    std::function<void(int)> m_wait;
};
