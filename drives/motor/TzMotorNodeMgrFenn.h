#pragma once
// The tree node of a Fenn drive's motor page: its property group and five status
// sub-groups, "Refresh Data", and (without the SERCOS option) the three motor feedback
// diagnostics of the drive's "Encoders" node.

#include "drives/motor/TzLegacyMotorNodeMgr.h"

class TzEncodersNodeMgrFenn;
class TzMotorFenn;

class TzMotorNodeMgrFenn : public TzLegacyMotorNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 9;
    static constexpr unsigned kSercosMenu = 301;
    static constexpr int kSercosMenuSub = 2;
    static constexpr unsigned kCommutationDiagnostics = 33093;
    static constexpr unsigned kMotorFeedbackDiagnostics = 33094;
    static constexpr unsigned kMotorMarkerDiagnostics = 33095;

    TzMotorNodeMgrFenn(TzMotorFenn* motor, TzTreeItem* item, TzWorkspaceView* tree, bool sercos);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void DoCommand(unsigned commandId) override;

    // The diagnostics windows of the drive's "Encoders" node (nothing without that node).
    void OpenCommutationDiagnostics();
    void OpenMotorFeedbackDiagnostics();
    void OpenMotorMarkerDiagnostics();

    bool IsSercos() const { return m_bSercos; }

private:
    TzEncodersNodeMgrFenn* EncodersNode() const;

    const bool m_bSercos;
};
