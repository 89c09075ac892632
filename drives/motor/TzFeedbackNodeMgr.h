#pragma once
// The tree nodes of the motor and feedback pages of the analog line, written once and fed
// by a record per node: the tuning nodes' record (menu, title, icon, help, groups, command
// rows, save row) plus what these pages add: the action of each command row, the fault
// flags a page shows (by the texts their names contain), whether closing the page resets
// "Converter EEPROM Write Enable", and for a branch root the pages it puts below itself.

#include "drives/tuning/TzTuningNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <span>
#include <string_view>

class DriveCommand;
class QTreeWidgetItem;
class TzPropertiesGrid;
class TzPropertiesView;
class TzSetupObject;

namespace feedback_node {

enum class Action : std::uint8_t {
    RefreshData,     // re-applies the motor record of the current model
    Protection,      // "LPS" after the question
    InitEeprom,      // the converter EEPROM actions of the VexaAD AqB and fully closed pages
    WriteEeprom,
    ReadEeprom,
    CheckChecksum,
    ResetConverter,  // "ETC24"
    FinishConverter, // "CFF"
    LoadProtection,  // "FPS" at once
    SearchDirection, // the BiSS page's searches: "CPD", "BAS", and the save "BVF"
    BissAngleSearch,
    SaveBissAngle,
    ClearDirectionFinish, // the hall sensorless pages: "MEP", "CPD", "MLF"
    CheckDirection,
    FinishDirection,
    AbsoluteReset,   // the encoder page's "ETC" "10"
    ProgramEncoder,  // opens the Program Encoder window
    StartProgram,    // its "Start"
    ViewTooltips,    // the tips pane, then the set-up help page
    ShowSideWindow,  // the node's window of its own (Record::side)
};

struct Command {
    unsigned id;
    Action action;
    const char* help = nullptr; // shown in the help pane, when it is open, before the action
};

struct Record;

// A page below a branch root: its caption, tree image and record; `onLinear` makes it on
// the drive's linear set-up object instead of the root's object.
struct Child {
    const char* caption;
    int image;
    const Record* record;
    bool onLinear = false;
    std::uint32_t from = 0; // only on a drive of this firmware or later (0: any)
};

// A second window of a node on its own groups, opened by a command of the node: it has no
// status pane and its services pane holds its rows.
struct SideWindow {
    unsigned icon;
    const char* title; // "%s - ...", filled with the drive's name
    unsigned helpTopic;
    std::span<const tuning::Group> groups;
    const char* name; // the window's property group
    std::span<const tuning::CommandRow> rows;
};

struct Record {
    tuning::NodeRecord node;
    std::span<const Command> commands = {};
    // The fault flags of the drive's fault object whose names contain one of these, in
    // the fault list's order, each once, under this group of the property group.
    std::span<const char* const> faults = {};
    bool closeDisablesEepromWrite = false;
    std::span<const Child> children = {}; // a branch root's pages
    const char* report = nullptr;         // a branch root's report line
    unsigned blobRow = 0;                 // "Program Encoder..." with the "Blob" option
    // Opening the grid shows the set-up help page in the help pane when it is open; with
    // `readBack` the status grid's value and units columns are captioned "Write Value" and
    // "Read Value" (the converter bytes to write and read back).
    bool setupHelp = false;
    bool readBack = false;
    // The Program Encoder window's help topic (an encoder page).
    unsigned programHelp = 0;
    // "Check Checksum" finds the checksum wrong when a fault flag of this name is set.
    const char* checksumFault = "Encoder Data Parameter Fault";
    // The direction set-up commands neither warn about "Encoder Direction Setup Enable" nor
    // leave the page's view as it was: they refresh it after the command.
    bool plainDirection = false;
    const SideWindow* side = nullptr;
    // In the HBR edition the node is made with this record instead (null: the same).
    const Record* hbr = nullptr;
    // A page with a title alone: no command pane and no tooltips.
    bool titleOnly = false;
    // Opening the node gives the properties pane this share of the frame (0: the
    // framework's) and, with `helpOnOpen`, shows the set-up help page when the help pane is open.
    float openHeight = 0.0f;
    bool helpOnOpen = false;
};

// Entry ids that pick what a name alone cannot: the motor page's second "Encoder type",
// and the converter image's byte k (kImageByte + k) or composed text j (kImageComposed + j);
// 0 and 1 pick the first or second attribute of a name a set-up object has twice.
inline constexpr int kStandardEncoder = -907;
inline constexpr int kImageByte = 1000;
inline constexpr int kImageComposed = 2000;
// An own entry of the drive's linear set-up object or of its rotary set-up object, shown on
// a page of another object.
inline constexpr int kOnLinear = 3000;
inline constexpr int kOnRotary = 3001;

inline constexpr const char* kSetupHelp = "Linear\\LinearSetup_001.htm";
inline constexpr unsigned kProgramWindow = 300;
inline constexpr unsigned kStartProgram = 32893;

extern const Record kVexaABMotor;
extern const Record kVexaAMotor;
extern const Record kVexaTMotor;
extern const Record kVexaNVMotor;
extern const Record kVexaNBMotor;
extern const Record kVexaNDMotor;
extern const Record kOstrelMotor;
extern const Record kQuenMotor;
extern const Record kOstrelEncoder;
extern const Record kQuenEncoder;
extern const Record kTravexMotor;
extern const Record kTravexEncoder;
extern const Record kSoltEncoder;
extern const Record kBrennEncoder;
extern const Record kPramoEncoder;
extern const Record kVexaAEncoder;
extern const Record kVexaTEncoder;
extern const Record kVexaNVEncoder;
extern const Record kVexaNBEncoder;
extern const Record kVexaNDEncoder;
extern const Record kVexaADMotor;
extern const Record kVexaABLinearRoot;
extern const Record kVexaADLinearRoot;
extern const Record kVexaABEncoder;
extern const Record kVexaADEncoder;
extern const Record kVexaABRotaryRoot;
extern const Record kVexaADFullyClosedRoot;
extern const Record kVexaNVFullyClosedRoot;
extern const Record kVexaNDFullyClosedRoot;
extern const Record kVexaAFullyClosedRoot;
extern const Record kQuenLinearRoot;
extern const Record kQuenRotaryRoot;
extern const Record kVexaALinearRoot;
extern const Record kVexaTLinearRoot;
extern const Record kVexaNVLinearRoot;
extern const Record kVexaNBLinearRoot;
extern const Record kVexaNDLinearRoot;
extern const Record kVexaNBRotaryRoot;
extern const Record kVexaNMotor;
extern const Record kVexaNEncoder;
extern const Record kVexaNLinearRoot;
extern const Record kVexaNFullyClosedRoot;
extern const Record kVexaTRotaryRoot;
extern const Record kVexaNDTravex;

inline constexpr const char* kOffLine = "The drive is off-line.";
inline constexpr const char* kProtectionQuestion = "Caution!\n\nDo you want to set the optimal protection level";
inline constexpr const char* kSearchDisabled =
    "Please Check a flag of 'BiSS Commutation Angle Search Enable' or Driver Enabled status";
inline constexpr const char* kDirectionDisabled =
    "Please Check a flag 'Encoder Direction Write Enable' or Drive Enabled Status.";
inline constexpr const char* kChecksumRefused = "Please Check a Converter or a Driver";
inline constexpr const char* kChecksumWrong = "Caution!\n\nThe Checksum is incorrect.";
inline constexpr const char* kChecksumRight = "The Checksum is correct.";

// The record of a node class of these pages ("VexaABLinear2NodeMgr"...); null for another name.
const Record* RecordOf(std::string_view nodeClass);
// The record a node is made with in the running edition.
const Record& InEdition(const Record& record);

// The node of a page made with the motor page engines; null for any other page.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

} // namespace feedback_node

class TzFeedbackNodeMgr : public TzTuningNodeMgr {
public:
    TzFeedbackNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const feedback_node::Record& record);

    void SetupNode() override;
    // A folder of set-up pages (its record has pages and no groups of its own) opens or
    // closes its branch; a page opens its window.
    void DefaultAction() override;
    bool IsFolder() const;
    void BuildCommandRows(RowList& rows) override;
    bool CanClose(CSizableChildFrame* frame) override;
    // The page's commands from its menu: enabled as their state allows, run as from its rows.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void Report(std::string& text) override;
    void BuildPropertyRows(RowList& rows) override;
    // The Motor nodes: the property group's block, then one block per status sub-group.
    void ModbusReport(std::string& text) override;
    std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                      const std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override;
    bool IsBusy() const { return m_busy; }
    const feedback_node::Record& FeedbackRecord() const { return m_feedback; }

protected:
    bool RowShown(tuning::RowWhen when) const override;
    bool RunCommand(unsigned commandId) override;
    TzAttribute* OwnAttribute(const tuning::Entry& entry) const override;

private:
    DriveCommand* PageCommand(const char* mnemonic) const;
    // The set-up object whose converter image the page shows and fills: its own, or for a
    // page without one the drive's linear set-up object's; null when neither has one.
    TzSetupObject* ImageOwner() const;
    // Off line, the question, then the command under a wait cursor and the pause.
    void AskAndRun(const char* question, const char* mnemonic, int pause);
    void BissAction(const char* question, const char* mnemonic, int pause, bool promptReset);
    void DirectionAction(const char* question, const char* mnemonic);
    void CheckChecksum();
    void ConverterAction(feedback_node::Action action);
    void StartProgram();
    void OpenProgramEncoderView();
    void OpenSideWindow();
    // The page's help page in its help pane, when the pane is there.
    void ShowHelp(const char* page);
    void ShowTips();
    // The grid cells and the status pane after the converter image changed under them.
    void RefreshView();
    bool MenuEnabled(feedback_node::Action action) const;
    void AddFaults();
    void AddChildren();

    const feedback_node::Record& m_feedback;
    bool m_busy = false;
    // The Program Encoder window's two groups: "Tef File" and "Serial Number", and "Status".
    TzPropertyGroup m_program;
    TzPropertyGroup m_programStatus;
    TzPropertyGroup m_side; // the groups of the window of its own
};
