#pragma once
// The tree node of a legacy drive's motor page (Fenn, Galt), written once: the property
// group and the status sub-groups from the family's tables, the "Refresh Data" command
// (the motor database copy of the current model again, unless the drive identifies its
// motor itself), and the motor report (the property block, then every status sub-group
// one step in).

#include "drives/models/TzPageNodeMgr.h"
#include "drives/motor/TzLegacyMotor.h"

#include <span>

namespace legacy_motor_node {
// Status rows the legacy and serial motor nodes show alike: the thermal model, and the
// feedback rows in the order of all but the Galt node.
inline constexpr legacy_motor::Named kThermal[] = {{"Integral Thermostat"}, {"Software Protection"}, {"Rth(w-e)"},
                                                   {"Cth(w-e)"},            {"Rth(w-a)"},            {"Cth(w-a)"}};
inline constexpr legacy_motor::Named kFeedback[] = {{"Encoder"},           {"Commutation"},      {"Sinusoidal Startup"},
                                                    {"Hall Input Offset"}, {"Lines/Revolution"}, {"Lines/Meter"}};
} // namespace legacy_motor_node

class TzLegacyMotorNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kRefreshData = 32929;
    static constexpr unsigned kServicesControl = 52514;

    struct StatusGroup {
        const char* name;
        std::span<const legacy_motor::Named> entries;
    };

    TzLegacyMotorNodeMgr(TzLegacyMotor* motor, TzTreeItem* item, TzWorkspaceView* tree);

    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void Report(std::string& text) override;
    void OnRefreshData();

    TzLegacyMotor* GetMotor() const { return m_pMotor; }

protected:
    // The status group "Motor" with its sub-groups, in order; entries the page lacks are
    // left out.
    void AddStatusGroups(std::span<const StatusGroup> groups);
    // The view title "<drive> - Motor".
    void SetMotorTitle();

private:
    TzLegacyMotor* m_pMotor;
};
