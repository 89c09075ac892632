#pragma once
// Fault page of a Fenn drive and its tree node. The page holds the drive's fault limits
// (user current and velocity faults, velocity error, following error) and one read-only
// flag per fault of the drive's two fault registers; the flags of the newer faults exist
// from the firmware that reports them. The node shows them, lists the drive's stored faults
// with their power-on times in a report window and clears the faults through the drive.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"

#include <string>
#include <vector>

class QTreeWidgetItem;
class TzBoolAttribute;

class TzFaults : public TzDrivePage<-165, legacy::kFennVersion, legacy::TablePage> {
public:
    void Init() override;
    void ConvertFromIvo(class TzIvoConverter& converter);

    // Appends one line per stored fault of the connected drive, at most 20, ending at the
    // first request the drive does not answer. A TzError of the storage (a reply of the
    // wrong length) passes to the caller.
    void GetHistoryText(std::string& text);

    // The flags of faults 1 to 41 in fault order (none for 38) that the page's firmware
    // version reports.
    std::vector<TzBoolAttribute*> FaultFlags() const;
};

class TzFaultsNodeMgr : public TzPageNodeMgr {
public:
    enum : unsigned {
        kMenu = 251,
        kMenuSub = 15,
        kFaultHistory = 32837,
        kClearFaults = 32855,
    };

    // `sercos`: the node of a SERCOS drive, which shows only the velocity error limits.
    TzFaultsNodeMgr(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree, bool sercos);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Off line a message; else the history in a new report window. A storage error ends the
    // command in one message box, before any window opens.
    void ShowFaultHistory();

private:
    TzFaults* m_pFaults;
    bool m_sercos;
};
