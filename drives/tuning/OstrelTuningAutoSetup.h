#pragma once
// The smart tuning auto-setup window of an Ostrel axis: the shared auto-setup window (its
// start, stop, keys, timer and state display) over a layout of its own, described by a
// table: the conditions (tuning mode, target position, velocity, acceleration time, dwell
// time, direction, in-position size, current filter, PVC enable), the results, five notch
// filters, the input shaper and the persistent vibration compensation. A tick re-reads the
// results, the notch filters, the Filter 2 list and the input shaper, never a condition.

#include "drives/tuning/VexaABTuningAutoSetup.h"

#include <span>
#include <vector>

class QWidget;
class TzGainTuningBase;
class TzResonantBase;
class TzVibration;

namespace tuning {

// Where a control's value lives.
enum class AutoSetupPage { Tuningless, Resonant, Vibration, GainTuning, Drive };
// The box the control sits in.
enum class AutoSetupGroup { Condition, Monitoring, Notch, InputShaper, Pvc };
// How an edit or list writes its value: not at all, the number checked against the
// attribute's range (whole part or as typed), the list's position.
enum class AutoSetupWrite { None, Whole, Real, Index };

struct AutoSetupField {
    int id;
    AutoSetupGroup group;
    AutoSetupPage page;
    const char* attribute;
    int parameter;       // 0: the first attribute of the name; else that parameter's
    AutoSetupWrite write;
    bool ticked;         // re-read by every tick
    bool locked;         // one of the condition controls locked during a run
    const char* label;
    const char* units;   // fixed units text
    int unitsId;         // non-zero: a label of that id shows the attribute's units (`units` without them)
    const char* const* items = nullptr; // a list's items (three at most), null for an edit
};

} // namespace tuning

class OstrelTuningAutoSetup : public VexaABTuningAutoSetup {
public:
    explicit OstrelTuningAutoSetup(TzObject* drive);

    // The window's controls, in the order a tick reads them.
    static std::span<const tuning::AutoSetupField> Layout();

    void CommitPendingEdits() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowValues() override;
    void RefreshValues() override;
    void EnableConditions(bool enable) override;
    void OnEnter() override;

private:
    struct Control {
        const tuning::AutoSetupField* field;
        QWidget* widget;
        bool editing = false; // the edit has the focus and a value not yet written
    };

    void Build();
    TzAttribute* Source(const tuning::AutoSetupField& field) const;
    void Show(Control& control);
    void Commit(Control& control);

    TzResonantBase* m_resonantPage = nullptr;
    TzVibration* m_vibration = nullptr;
    TzGainTuningBase* m_gainTuning = nullptr;
    std::vector<Control> m_controls;
};
