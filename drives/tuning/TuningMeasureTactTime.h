#pragma once
// The "Tuning with Programmed Run" window of every family with a tuningless page: the
// conditions of a run the drive makes by itself (target position and velocity,
// acceleration time, direction, dwell time, the system or tuningless gain, the adaptive
// notch filter) written from its edits, servo on, start and stop of the run, and every
// 800 ms the results the drive measures. It reaches the drive only through the page bases
// `Tuning`, `Tuningless` and `Resonant` and the drive base. Modeless and parentless; Enter
// commits the edit under way and Esc stops the run and switches the servo off, neither
// closes it; its close box ends the run, switches the servo off and hides it.

#include "app/shell/TzTuningWindow.h"

#include <QDialog>

#include <array>
#include <memory>

class Drive;
class DriveCommand;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Resonant;
class TzAttribute;
class TzObject;
class Tuning;
class Tuningless;
class VexaAScope;

class TuningMeasureTactTime final : public QDialog, public TzTuningWindow {
public:
    // The inputs, in the order of their not-being-edited flags.
    enum Input { kTargetPosition, kTargetVelocity, kAccDecTime, kGain, kDwellTime, kDirection, kAnf, kInputs };

    // `showUnits`: the gain's units are shown (the VexaAB and VexaNB drives).
    TuningMeasureTactTime(TzObject* drive, bool showUnits);
    ~TuningMeasureTactTime() override;

    QWidget* GetWidget() override { return this; }
    void SetTuningless(bool tuningless) override { m_tuningless = tuningless; }
    // The gain row of the mode, the values, then the refresh timer.
    int StartRefresh() override;
    void StopTimer() override;

    // One refresh tick (the timer's).
    void OnTimer();
    void OnServo();
    // The start keeps the run as a motion of the drive until a stop, Escape or the close
    // (motion::RunningMotions): Exit stops it too.
    void OnStart();
    void OnStop();
    static constexpr const char* kMotion = "Programmed run";
    // Gives the command as a stop (TzDriveStop): the run is no longer kept.
    void GiveStop(DriveCommand* stop);
    void Commit(Input input);
    bool IsTimerRunning() const;
    bool Refreshing(Input input) const { return m_refresh.at(input); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ShowGainRow();
    void ShowValues();
    void ShowServo(bool enabled);
    bool OnLine() const;
    TzAttribute* InputAttribute(Input input) const;
    TzAttribute* GainAttribute() const;
    QLineEdit* InputEdit(Input input) const;

    TzObject* m_driveObject;
    Drive* m_drive;
    bool m_showUnits;
    bool m_tuningless = false;
    Tuning* m_tuning = nullptr;
    Tuningless* m_tuninglessPage = nullptr;
    Resonant* m_resonant = nullptr;
    VexaAScope* m_scope = nullptr;
    std::unique_ptr<QTimer> m_timer;
    std::array<bool, kInputs> m_refresh{};
    // What each field showed as it took the keyboard, or as its edit was last taken.
    std::array<QString, kInputs> m_taken{};
    bool m_committing = false;  // an edit is being taken (its refusal's box may be up)

    QLineEdit* m_targetPosition = nullptr;
    QLineEdit* m_targetVelocity = nullptr;
    QLineEdit* m_accDecTime = nullptr;
    QLineEdit* m_gain = nullptr;
    QLineEdit* m_dwellTime = nullptr;
    QComboBox* m_direction = nullptr;
    QComboBox* m_anf = nullptr;
    QLabel* m_gainName = nullptr;
    QLabel* m_gainRange = nullptr;
    QLabel* m_gainUnits = nullptr;
    QPushButton* m_servo = nullptr;
    std::array<QLineEdit*, 5> m_results{};
};
