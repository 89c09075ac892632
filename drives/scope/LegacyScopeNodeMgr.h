#pragma once
// The "Oscilloscope" node of the legacy drives (Fenn, Galt): it opens the scope window on
// the drive's parameter scope with the channel, sweep and trigger groups and, beside them,
// the drive's regulator gains; only "Channel A" and "Sweep Parameters" open expanded. Its
// commands arm a capture, run continuously and stop (on line only). The families differ
// in their record (menu, help topics, whether the commands check the line themselves,
// whether closing the window saves the drive's power-up values, the grid's columns) and
// in the rows of their groups.

#include "drives/scope/VexaScopeWindowNodeMgr.h"
#include "framework/views/TzScopeServicesView.h"

#include <string>
#include <utility>
#include <vector>

class ParameterScope;
class QTreeWidgetItem;
class TzGridRow;
class TzGroupRow;
class TzPropertiesGrid;

class LegacyScopeNodeMgr : public VexaScopeWindowNodeMgr {
public:
    enum : unsigned {
        kArmTrigger = TzScopeServicesView::kArm,
        kRunContinuous = TzScopeServicesView::kRun,
        kStopTriggering = TzScopeServicesView::kStop,
        kProperties = 32782,
    };

    struct Record {
        unsigned menu;
        int popup;
        unsigned helpTopic;
        unsigned propsHelpTopic;
        // DoCommand itself does nothing off line (else only the menu is greyed).
        bool commandsCheckLine;
        // Closing the window runs the device's operation after Save.
        bool saveOnClose;
        // Columns 3, 5 and 6 of the grid hidden.
        bool hideExtraColumns;
    };

    LegacyScopeNodeMgr(ParameterScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree, const Record& record);

    // The "Oscilloscope" pop-ups of the Fenn and Galt menus.
    static void RegisterMenus();

    void SetupNode() override;
    void DefaultAction() override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    ParameterScope* GetScope() const { return m_pScope; }

protected:
    // Adds the family's groups; groups made with collapsed true start collapsed.
    virtual void BuildGroups() = 0;
    TzGroupRow* Group(const std::string& header, bool collapsed);
    void Add(TzGroupRow* group, TzGridRow* row);
    void OnWindowGone() override;

private:
    // The window raised when open, else made anew over the scope and filled.
    void ShowScopeWindow();
    void FillGrid();

    ParameterScope* m_pScope;
    const Record& m_record;
    TzPropertiesGrid* m_pGrid = nullptr; // while the grid is filled
    std::vector<TzGroupRow*> m_collapsed;
};
