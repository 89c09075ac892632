#pragma once
// Fault object of a Galt drive, named "Faults", and its tree node: the fault limits of
// the drive's regulators, the drive's fault flags and count, the fault history report and
// Clear Faults.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzStringAttribute.h"

#include <string>

class TzLumeq;

class TzFaultsGalt : public TzDrivePage<-154, legacy::kGaltVersion> {
public:
    void Init() override
    {
        TzDrivePage::Init();
        GetName()->SetValue("Faults", TzValueOrigin::Own);
    }
};

class TzFaultsNodeMgrGalt : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMenu = 250,
        kMenuSub = 27,
        kFaultHistory = 32837,
        kClearFaults = 32855,
    };
    static constexpr unsigned kIcon = 19718;

    TzFaultsNodeMgrGalt(TzFaultsGalt* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // The drive's history in a report window; off line a message instead.
    void ShowFaultHistory();
    static void RegisterMenus();

private:
    TzLumeq* Root() const;
};
