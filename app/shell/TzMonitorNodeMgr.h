#pragma once
// The "Monitor" node under each drive: its help topics and the registry value under which
// the family's last monitor set-up is remembered follow the class of the drive root, and
// it greys Enable Drive and Disable All for the families whose monitor may not enable.
// Its default action opens a monitor window on the whole drive; one node may have several
// monitor windows open at once.

#include "framework/views/TzNodeMgr.h"

#include <string>
#include <vector>

class TzMonitorView;

class TzMonitorNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kDisableAll = 32850;

    TzMonitorNodeMgr(TzObject* monitor, TzTreeItem* item, TzWorkspaceView* tree);
    // Stops observing the windows still open and leaves them without a controller.
    ~TzMonitorNodeMgr() override;

    // Help topics by the drive's class; no menu, no view title.
    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // Opens a new monitor window on the drive and makes it show the family's last set-up.
    void DefaultAction() override;
    // Closes every monitor window this node opened.
    bool CloseWindows() override;
    // A destroyed monitor window leaves the list.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The monitor windows this node opened that are still open, oldest first.
    const std::vector<TzMonitorView*>& GetMonitorViews() const { return m_views; }

    // The drive root that owns the monitor object; null when it has none.
    TzObject* GetDrive() const;
    // The value name in section "Monitor" of the drive family's last set-up.
    std::string GetRegistryValueName() const;

    struct HelpTopics {
        unsigned node;
        unsigned properties;
    };
    // By the class id of the drive root; the last row's topics for any other class.
    static HelpTopics HelpTopicsOf(int driveClass);
    static std::string RegistryValueNameOf(int driveClass);
    // VexaN, VexaNB, Quen and Travex: their monitor greys Enable Drive and Disable All.
    static bool GreysEnableCommands(int driveClass);

private:
    int DriveClass() const;

    std::vector<TzMonitorView*> m_views;
};
