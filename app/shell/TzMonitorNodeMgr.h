#pragma once
// The "Monitor" node under each drive: its help topics and the registry value under which
// the family's last monitor set-up is remembered follow the class of the drive root, and
// it greys Enable Drive and Disable All for the families whose monitor may not enable.

#include "framework/views/TzNodeMgr.h"

#include <string>

class TzMonitorNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kDisableAll = 32850;

    TzMonitorNodeMgr(TzObject* monitor, TzTreeItem* item, TzWorkspaceView* tree);

    // Help topics by the drive's class; no menu, no view title.
    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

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
};
