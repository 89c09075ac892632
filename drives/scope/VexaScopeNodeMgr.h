#pragma once
// The "Oscilloscope" node of the Vexa drives (both lines) and of the serial line's two-channel
// scopes (Solt, Pramo, Brenn): opening it aborts a capture on line ("ESC") and opens the
// oscilloscope window with the channel, sweep and trigger groups and the drive's main tuning
// parameters; its commands arm, run continuously, stop, arm a tact-time capture, read the
// capture the drive still holds once more and load the setting presets. Closing the window
// stops a capture and saves the drive's parameters where the family's record says so. The
// families differ only in their record (menu, help topics, the name of parameter 101's row,
// presets, tuning groups, the commands they have, the save on closing).

#include "drives/scope/VexaScopeWindowNodeMgr.h"
#include "framework/views/TzScopeServicesView.h"

#include <cstdint>
#include <vector>

class CSizableChildFrame;
class QTreeWidgetItem;
class TzScopeView;
class VexaAScope;

namespace vexa_scope {

// Which "Short Angle" presets a family's node loads: none (greyed), the analog line's, the
// VexaNB ones (also Quen's), Ostrel's, or buttons that do nothing (VexaNV, VexaT, Travex).
enum class ShortAngle { None, Analog, Network, Ostrel, Inert };

// A row of a tuning group: the attribute of the drive's pages by name and, where a name
// repeats, by parameter number (0: the first of the name); shown from that firmware on.
struct TuningRow {
    constexpr TuningRow(const char* rowName, int rowParameter = 0, std::uint32_t fromFirmware = 0)
        : name(rowName), parameter(rowParameter), from(fromFirmware)
    {
    }
    const char* name; // "*" is parameter 101, the tuning page's system gain
    int parameter;
    std::uint32_t from;
};

struct TuningGroup {
    const char* header;
    std::vector<TuningRow> rows;
    bool collapsed;
    bool main = true;                // also where only the main groups are shown
    std::uint32_t from = 0;          // the group from that firmware on
    std::uint32_t collapsedBelow = 0; // also collapsed below that firmware
};

struct NodeRecord {
    int scopeClassId;
    unsigned menu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
    const char* systemGainName; // the row of parameter 101
    bool tuningModeFrom276;     // "Tuning Mode" is refreshed from firmware 276 only
    ShortAngle shortAngle;
    bool enableCommandsGreyed = false; // "Enable Drive" and "Disable All" greyed here
    bool tuningModeNotInHbr = false;   // and never in the HBR edition
    bool mainTuningGroupsOnly = false; // no "2nd" to "4th Regulator Gains" groups
    bool enableDriveGreyed = false;    // "Enable Drive" alone greyed here
    unsigned subMenu = 14;
    // The tuning groups of the window; null: the Vexa drives'.
    const std::vector<TuningGroup>& (*tuningGroups)() = nullptr;
    bool snapShot = true;    // "Snap Shot" in the menu and on the pane
    bool tuningTools = true; // "Tact Time" and the three presets
    bool ioTypeRows = true;  // each channel's "I/O Monitoring Type" row
    // The serial line's window: Sample Period an edit row, no progress row, no re-collection.
    bool serial = false;
    bool plxFourthGains = false; // parameters 1.20 to 1.22 are the Plx settings
    // Closing the window on line has the drive save its parameters ("Save Powerup"); where
    // not, the close only stops the capture and nothing goes into the drive's non-volatile
    // memory that the user did not ask for.
    bool savesOnClose = true;
};

// The serial line's tuning groups (drives/scope/SerialScopeNodeTables.cpp).
const std::vector<TuningGroup>& SoltTuningGroups();
const std::vector<TuningGroup>& PramoTuningGroups();
const std::vector<TuningGroup>& BrennTuningGroups();

// The node of a Vexa scope page with a family, or of a black-box recorder; null for any other page.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);
// The "Oscilloscope" pop-up (sub-menu 14) of the families' menus.
void RegisterMenus();

} // namespace vexa_scope

class VexaScopeNodeMgr : public VexaScopeWindowNodeMgr {
public:
    // The commands: the services pane's button ids, and "Properties...".
    enum : unsigned {
        kArmTrigger = TzScopeServicesView::kArm,
        kRunContinuous = TzScopeServicesView::kRun,
        kStopTriggering = TzScopeServicesView::kStop,
        kSnapShot = TzScopeServicesView::kSnapShot,
        kTactTime = TzScopeServicesView::kTactTime,
        kPositionControl = TzScopeServicesView::kPositionControl,
        kVelocityControl = TzScopeServicesView::kVelocityControl,
        kCurrentControl = TzScopeServicesView::kCurrentControl,
        kShortAngle1 = TzScopeServicesView::kShortAngle1,
        kShortAngle2 = TzScopeServicesView::kShortAngle2,
        kReCollection = TzScopeServicesView::kReCollection,
        kProperties = 32782,
        kDisableAll = 32850,
    };

    VexaScopeNodeMgr(VexaAScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree,
                     const vexa_scope::NodeRecord& record);

    void SetupNode() override;
    void DefaultAction() override;
    bool CanClose(CSizableChildFrame* frame) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    VexaAScope* GetScope() const { return m_pScope; }

private:
    void OpenScopeView();
    void BuildRows();
    void OnWindowGone() override;
    void OnArmTrigger(bool tuning);
    void OnRunContinuous();
    void OnStopTriggering();
    void OnReCollection();
    void ApplyPreset(unsigned commandId);
    // The drive's "Save Powerup" written back (on line).
    void SaveParameters();

    VexaAScope* m_pScope;
    const vexa_scope::NodeRecord& m_record;
    bool m_saved = false; // saved by the close of the window
};

// The node classes of the families.
using VexaABScopeNodeMgr = VexaScopeNodeMgr;
using VexaADScopeNodeMgr = VexaScopeNodeMgr;
using VexaAScopeNodeMgr = VexaScopeNodeMgr;
using VexaNBScopeNodeMgr = VexaScopeNodeMgr;
using VexaNVScopeNodeMgr = VexaScopeNodeMgr;
using VexaNDScopeNodeMgr = VexaScopeNodeMgr;
using VexaNScopeNodeMgr = VexaScopeNodeMgr;
using VexaTScopeNodeMgr = VexaScopeNodeMgr;
using OstrelScopeNodeMgr = VexaScopeNodeMgr;
using QuenScopeNodeMgr = VexaScopeNodeMgr;
using TravexScopeNodeMgr = VexaScopeNodeMgr;
using SoltScopeNodeMgr = VexaScopeNodeMgr;
using PramoScopeNodeMgr = VexaScopeNodeMgr;
using BrennScopeNodeMgr = VexaScopeNodeMgr;
