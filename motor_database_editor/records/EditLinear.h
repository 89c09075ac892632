#pragma once
// The linear motor editor: one linear motor's Motor and LinearMotor columns, with the
// encoder rule of the analog Hall encoder, the RMS and line-pitch companions of three
// fields, and one save at the end of loading.

#include "motor_database_editor/records/MotorEditor.h"

namespace kandor {

class EditLinear : public MotorEditor {
    Q_OBJECT
public:
    explicit EditLinear(MainWin& main);

    void UpdateIntermittentCurrent2();
    void UpdateContinuousCurrent2();
    void UpdateLinesPerMeter2();
    // Encoder type 7 takes its start-up from the Hall inputs, with no offset.
    void EncoderRule();

    // The companion texts: a peak current as RMS, cut to two decimals towards minus
    // infinity, and a quarter of the line pitch in micrometres. Empty for an empty or
    // unusable source.
    static QString RmsText(const QString& peak);
    static QString LinePitchText(const QString& linesPerMeter);

protected:
    void AfterLoad() override;
    bool CanSave() const override { return m_loadedFully; }

private:
    bool m_loadedFully = false;
};

} // namespace kandor
