#pragma once
// Service information object of a Galt drive, named "Service Info", and its tree node:
// the drive's identity, run time and sequencer loads from the drive root, its analog trims
// and DeviceNet identity in the manufacturing mode, and the service commands.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "framework/model/TzStringAttribute.h"

class TzLumeq;

class TzServiceInfoGalt : public TzDrivePage<-153, legacy::kGaltVersion> {
public:
    void Init() override
    {
        TzDrivePage::Init();
        GetName()->SetValue("Service Info");
    }
};

class TzServiceInfoNodeMgrGalt : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMenu = 250,
        kMenuSub = 28,
        kResetServiceClock = 32840,
        kResetFaultHistory = 32841,
        kEditServiceInfo = 32906, // greyed: the boot-flash edit window is not offered
        kResetPeakLoads = 32930,
    };

    TzServiceInfoNodeMgrGalt(TzServiceInfoGalt* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    static void RegisterMenus();

private:
    TzLumeq* Root() const;
    bool OnLine() const;
    bool PeaksSupported() const;

    bool m_mfg = false;
};
