#pragma once
// The vibration suppression node engine: the page's groups, notice labels and command
// rows from the family's record, the copies of the calculated damping frequency and ratio
// into a damping set of the Tuning page (each checked against its target's range), and
// the clearing of the measurements. A family's node class is a thin subclass.

#include "drives/tuning/TzTuningNodeMgr.h"

class TzVibration;

namespace tuning {

// A damping set of the Tuning page: its frequency and ratio, by name.
struct DampingSet {
    const char* frequency;
    const char* ratio;
};

struct VibrationNodeCommands {
    unsigned copyTo1st;
    unsigned copyTo2nd;
    unsigned clear;
    DampingSet first;
    DampingSet second;
};

} // namespace tuning

class TzVibrationNodeMgr : public TzTuningNodeMgr {
public:
    TzVibrationNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record,
                       const tuning::VibrationNodeCommands& commands);

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void ModbusReport(std::string&) override {}
    void CopyCalculations(const tuning::DampingSet& set);
    void ClearMeasurements();
    TzVibration* GetVibration() const;

protected:
    bool RunCommand(unsigned commandId) override;

private:
    const tuning::VibrationNodeCommands& m_commands;
};
