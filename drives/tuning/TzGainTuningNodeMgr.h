#pragma once
// The gain tuning node engine: the page's groups and command rows from the family's
// record, off-line autotuning with its checks and question, the gain set copies, the
// tact-time windows and the repeated autotuning test of the test mode (a 15 s timer).
// A family's node class (`VexaABTuningNodeMgr`) is a thin subclass.

#include "drives/tuning/TzTuningNodeMgr.h"

#include <memory>
#include <optional>

class QTimer;
class TzGainTuningBase;

namespace tuning {

// The command ids of a gain tuning node.
struct GainNodeCommands {
    const char* family; // the application's tuning windows of this family ("VexaAB")
    unsigned startAutotuning;
    unsigned copyTo2ndAlias; // an older id of the copy to set 2
    unsigned copyTo2nd;
    unsigned copyTo3rd;
    unsigned copyTo4th;
    unsigned copyToAll;
    unsigned autotuningTest;
    unsigned programmedRun;
    unsigned enableDrive;
    int testPeriodMs;
    // Off-line autotuning asks the tuning mode on drives of this firmware or later (0: any).
    std::uint32_t tuningModeFrom = 0;
    // The copy of the main gains into the alternate set (0: none).
    unsigned copyToAlternate = 0;
    // The question before autotuning (null: the off-line autotuning one).
    const char* autotuningQuestion = nullptr;
    // A page choice (the real-time gain optimization) that, set, asks `realTimeQuestion`
    // instead, and that the enable-drive command's state enables only while the drive is
    // disabled (null: none).
    const char* realTimeChoice = nullptr;
    const char* realTimeQuestion = nullptr;
};

} // namespace tuning

class TzGainTuningNodeMgr : public TzTuningNodeMgr {
public:
    TzGainTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const tuning::NodeRecord& record,
                        const tuning::GainNodeCommands& commands);
    ~TzGainTuningNodeMgr() override;

    void SetupNode() override;
    bool CanClose(CSizableChildFrame* frame) override;
    void ModbusReport(std::string&) override {}
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    void StartOffLineAutotuning();
    void ToggleAutotuningTest();
    // One tick of the autotuning test (the timer's).
    void RunAutotuningTest();
    void TuneWithProgrammedRun();
    bool IsTestRunning() const;
    TzGainTuningBase* GetTuning() const;

protected:
    bool RowShown(tuning::RowWhen when) const override;
    bool RunCommand(unsigned commandId) override;
    TzAttribute* OwnAttribute(const tuning::Entry& entry) const override;

private:
    void StopTest();
    // The enable-drive command's state, and the real-time choice enabled by it.
    void UpdateEnableDrive(TzCmdUI& ui);
    // The tuningless page's Tuning Mode, refreshed from the drive (-1 without one).
    int TuningMode() const;
    // The same for a step that decides by it: none (after saying so) when the connected
    // drive's could not be read.
    std::optional<int> DriveTuningMode() const;

    const tuning::GainNodeCommands& m_commands;
    std::unique_ptr<QTimer> m_testTimer;
};
