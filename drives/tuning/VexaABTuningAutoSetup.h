#pragma once
// The smart tuning auto-setup window of a drive of the Vexa analog line: the conditions of
// the drive's automatic tuning run (target position, velocity, acceleration time,
// direction, load type, in-position size, target tact time) written from its edits, the
// start and emergency stop of the run, and every 800 ms the run's phase, verdict and
// results as the drive reports them. The window is parentless and modeless; Enter commits
// the edits and Esc stops the run, neither closes it; its close box stops the refresh and
// hides it. Named after the VexaAB family, it serves every family through its record; a
// family's window is a thin subclass.

#include "app/shell/TzTuningWindow.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;
class TzAttribute;
class TzObject;
class TzTuningless;
class VexaAScope;

namespace tuning {

// What a family's auto-setup window shows beside the tuningless page's accessors.
struct AutoSetupRecord {
    const char* loadType;         // tuningless page
    const char* targetTactTime;   // tuningless page
    const char* estimatedInertia; // tuningless page
    const char* state;            // tuningless page: the run's state code
    const char* inPositionSize;   // drive
    const char* currentFeedback;  // drive monitor
    const char* notches[9];       // resonance page: frequency, width, depth of filters 1 to 3
    bool accDecReal = false;      // "Acc/Dec Time" read as a real number (else its whole part)
};

} // namespace tuning

class VexaABTuningAutoSetup : public QDialog, public TzTuningWindow {
public:
    // The looks of the three state labels.
    enum class Look { Initial, Normal, Highlighted, Failed };
    // The condition controls, in the order of their refresh flags.
    enum Condition { kTargetPosition, kTargetVelocity, kAccDecTime, kLoadType, kInPosition, kTactTime, kDirection,
                     kConditions };

    VexaABTuningAutoSetup(TzObject* drive, const tuning::AutoSetupRecord& record);
    ~VexaABTuningAutoSetup() override;

    QWidget* GetWidget() override { return this; }
    int StartRefresh() override;
    void StopTimer() override;

    // One refresh tick (the timer's).
    void OnTimer();
    // The start keeps the procedure as a motion of the drive until a stop or a final state
    // (motion::RunningMotions): the window's close and Exit stop it too.
    void OnStartAutosetup();
    void OnEmergencyStop();
    static constexpr const char* kMotion = "Auto-setup";
    // Commits every edit that is being edited, as Enter does.
    virtual void CommitPendingEdits();
    bool IsTimerRunning() const;
    Look LabelLook(int label) const { return m_looks.at(static_cast<std::size_t>(label)); }
    QString FinalText() const;
    QString MessageText() const;
    bool Refreshing(Condition condition) const { return m_refresh.at(condition); }

protected:
    // A window of another layout: the subclass builds its controls and shows its values.
    struct OwnLayout {};
    VexaABTuningAutoSetup(TzObject* drive, const tuning::AutoSetupRecord& record, OwnLayout);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The layout's parts: the first display, what a tick re-reads before the state, the
    // condition controls' lock, and Enter.
    virtual void ShowValues();
    virtual void RefreshValues();
    virtual void EnableConditions(bool enable);
    virtual void OnEnter();
    // The shared parts of every layout: the start and stop buttons, the state box.
    QHBoxLayout* BuildButtons();
    QGroupBox* BuildStateBox();
    TzAttribute* Own(const char* name) const;

    const tuning::AutoSetupRecord& m_record;
    TzObject* m_drive;
    TzTuningless* m_tuningless = nullptr;
    TzObject* m_resonant = nullptr;
    VexaAScope* m_scope = nullptr;

private:
    void Build();
    void UpdateStateDisplay();
    void SetLook(int label, Look look);
    void Toggle(int label);
    void Commit(Condition condition);
    TzAttribute* ConditionAttribute(Condition condition) const;
    QLineEdit* ConditionEdit(Condition condition) const;

    std::unique_ptr<QTimer> m_timer;
    std::array<bool, kConditions> m_refresh{};
    std::array<Look, 3> m_looks{Look::Initial, Look::Initial, Look::Initial};
    int m_lastState = -1;

    QLineEdit* m_targetPosition = nullptr;
    QLineEdit* m_targetVelocity = nullptr;
    QLineEdit* m_accDecTime = nullptr;
    QLineEdit* m_inPosition = nullptr;
    QLineEdit* m_tactTime = nullptr;
    QComboBox* m_direction = nullptr;
    QComboBox* m_loadType = nullptr;
    QLabel* m_positionUnits = nullptr;
    QLabel* m_distance = nullptr;
    std::array<QLabel*, 3> m_states{};
    QLabel* m_message = nullptr;
    QLineEdit* m_inertia = nullptr;
    QLineEdit* m_gain = nullptr;
    QLineEdit* m_tactTarget = nullptr;
    QLineEdit* m_tactResult = nullptr;
    QLineEdit* m_overshootTarget = nullptr;
    QLineEdit* m_overshootResult = nullptr;
    QLineEdit* m_velocityPeak = nullptr;
    QLineEdit* m_loadRms = nullptr;
    QLineEdit* m_loadPeak = nullptr;
    std::array<QLineEdit*, 9> m_notches{};
};
