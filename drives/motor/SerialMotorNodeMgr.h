#pragma once
// The tree node of a Solt, Brenn or Pramo motor page: the identification switch, the model
// and the inertia ratio as properties (Pramo's two model rows in a collapsed sub-group,
// Brenn's hidden catalogue model after them), the five status sub-groups, "Refresh Data"
// (refused while the page identifies its motor itself; on Brenn only below firmware
// 0x11400) and "Save Parameters" of the drive.

#include "drives/motor/TzLegacyMotorNodeMgr.h"

#include <cstdint>

class SoltMotor;

class SerialMotorNodeMgr : public TzLegacyMotorNodeMgr {
public:
    struct Family {
        unsigned menu;
        int popup;
        unsigned help;
        unsigned propsHelp;
        unsigned save;
        // Below this firmware the switch is shown and a refresh with it on is refused;
        // 0: no firmware step, a refresh with it on is always refused.
        std::uint32_t showsIdenBelow;
        std::uint32_t refusesRefreshBelow;
    };

    // The family's row, by the page's class; null for another page.
    static const Family* FamilyOf(const TzObject* page);

    SerialMotorNodeMgr(SoltMotor* motor, TzTreeItem* item, TzWorkspaceView* tree, const Family& family);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void OnRefreshData();

private:
    SoltMotor* m_pSolt;
    const Family& m_family;
};

namespace serial_motor {
// The node of a serial drive's motor page; null for any other page.
TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
} // namespace serial_motor
