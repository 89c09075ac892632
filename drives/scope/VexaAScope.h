#pragma once
// Oscilloscope page of a VexaA drive: the drive's base sample interval "Sample Time"
// (monitor value 78) and the user's "Sample Period", re-scaled from that interval.

#include "app/factory/DriveCommand.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzUlongAttribute.h"

class VexaAScope : public TzObject {
public:
    static constexpr int kClassId = -591;

    VexaAScope();
    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;

    // Re-reads the base interval and gives "Sample Period" its scale, step and default.
    // Does nothing in the WEXO edition, whose sample period is fixed.
    virtual void UpdateSampleTimeBase();
    static void SetFixedSamplePeriod(bool fixed) { s_fixedSamplePeriod = fixed; }
    static bool IsFixedSamplePeriod() { return s_fixedSamplePeriod; }

    TzLongAttribute& GetSampleTime() { return m_sampleTime; }
    // While a capture reads the drive, the tuning windows leave it alone.
    bool IsReading() const { return m_reading; }
    void SetReading(bool reading) { m_reading = reading; }
    TzUlongAttribute& GetSamplePeriod() { return m_samplePeriod; }
    // "ESC": stops a capture in progress.
    DriveCommand& GetStopCaptureCommand() { return m_stopCapture; }

protected:
    // Refreshes "Sample Time" (0 counts as 125) and sets the scale 1000 / base (whole
    // number) and the step base / 1000 of "Sample Period", with its default text or not.
    void RescaleSamplePeriod(bool withDefault);

private:
    TzLongAttribute m_sampleTime{GetDevice(), 4};
    TzUlongAttribute m_samplePeriod{GetDevice(), 4};
    DriveCommand m_stopCapture{GetDevice()};
    static bool s_fixedSamplePeriod;
    bool m_reading = false;
};
