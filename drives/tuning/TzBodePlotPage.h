#pragma once
// The Bode plot test page engine: a family's test settings made from its record, and the
// frequency-response measurement: the adaptive notch filter switched off, the drive's
// excitation started, safe test gains written in place of the user's (or the user's kept,
// in the engineering mode), the drive polled until it is done (bounded), the gains put
// back, and the samples read block by block into the excitation and response buffers;
// "Draw BodePlot" hands the pairs to the Bode plot window. Waits go through one waiter,
// so tests run them at once. A family's class (`VexaABBodePlot`) is a thin subclass.

#include "drives/tuning/TzBodeResponse.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "drives/tuning/TzTuningRecord.h"
#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tuning {

struct BodePlotRecord {
    PageRecord page;
    const char* enable; // the function switch
    const char* status; // the progress shown while measuring
    const char* startCommand;
    const char* armCommand;
    const char* pollCommand; // also reads the blocks
    const char* servoOff;    // the drive's command after the run
    // The Tuning page's gains saved, set and restored: P, I, Kp, current LPF.
    std::span<const char* const> gains;
    double rotaryGains[3]; // P, I, Kp for a rotary motor...
    double otherGains[3];  // ...and any other
    double lpfTest;
    // The Resonant page's filters (frequency, width, depth in turn), those of the WEXO edition apart.
    std::span<const char* const> filters;
    std::span<const char* const> wexoFilters;
    double filterTest[3];
    // A current filter of another page (the tuningless one), kept last and set to lpfTest.
    const char* otherFilter = nullptr;
    int samples;   // a complete measurement: more than samples - 1 second values
    int plotFirst; // the plot takes plotPairs pairs from this index on
    int plotPairs;
    int maxBlocks; // blocks 0 .. maxBlocks - 1
    int firstProgress;
    int lastProgress;
    int pollLimitMs; // the longest the drive is polled for the end of its run
    CopyRule copy = {};
};

// How the measurement waits (milliseconds); tests make it return at once.
using Waiter = std::function<void(int)>;
void SetWaiter(Waiter waiter);
void Wait(int ms);

} // namespace tuning

class TzBodePlot;
class TzIndexSelection;

class TzBodePlotPage : public TzObject, public platform::Observer {
public:
    explicit TzBodePlotPage(const tuning::BodePlotRecord& record);
    ~TzBodePlotPage() override;

    void Init() override;
    void Copy(TzObject* source, bool withChildren) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // A measurement's excitation is kept as a motion of the drive from its start until the
    // servo goes off (motion::RunningMotions).
    static constexpr const char* kMotion = "Frequency response test";
    void MeasureWithTestGains();
    void MeasureWithUserGains();
    // Reads the blocks; true when the measurement is complete.
    bool ReadMeasuredData();
    // While the run is pending: polls once; true when the drive no longer answers "BSY".
    bool IsMeasurementDone();
    // Hands the record's pairs and the scope's sample period to the response; false
    // before a complete read.
    bool PreparePlot();
    TzBodePlot& MakeWindow();
    // "Draw BodePlot": prepares and shows the window modally.
    void ShowPlot();
    // "System FRF(Simulation)", for the pages that model their drive's loop.
    virtual void ShowSystemFrf() {}
    // How many reads have completed on this page.
    int CompletedReads() const { return m_completedReads; }
    // The record's pairs for the plot; empty unless complete.
    std::vector<double> PlotPairs() const;
    void SetPollLimit(int ms) { m_pollLimitMs = ms; }
    // What a run with test gains saves, sets and restores: the Tuning page's gains, then
    // frequency, width and depth of each of the record's filters (null where missing).
    std::vector<TzAttribute*> SavedAttributes() const;

    // The first and the second value of each pair the drive sent; the plot divides the
    // spectrum of the first by that of the second.
    const std::vector<double>& Excitation() const { return m_excitation; }
    const std::vector<double>& Response() const { return m_response; }
    bool IsComplete() const { return m_complete; }
    bool IsPending() const { return m_pending; }
    TzBodeResponse& Plot() { return m_frequencyResponse; }
    // The window, once "Draw BodePlot" made it; kept for the page's life.
    TzBodePlot* Window() const { return m_window.get(); }
    TzAttribute* Find(const std::string& name) const { return m_body.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_body.Get(name); }

private:
    void Measure(bool testGains);
    void SetStatus(int status);
    TzAttribute* AnfAttribute() const;
    TzIndexSelection* MotorTypeAttribute() const;
    // Reads from the drive what the run keeps and decides by: the filter's switch, and for
    // a run with test gains the saved attributes and the motor type; false when a read failed.
    bool ReadHeldValues(bool testGains);
    // Switches the adaptive notch filter off, keeping its option; false when refused.
    bool SwitchAnfOff();
    // Put back what the run changed and say what the drive did not take: the filter alone,
    // or the gains and filters and then the filter.
    void RestoreAnf();
    void SaveAndSetTestGains();
    void RestoreGains();
    void Fail(const char* message, bool restore);
    void WatchIdle(bool on);

protected:
    // Re-reads the drive's sample period (microseconds, whole); 0 without a scope page.
    int ReadSamplePeriod();

    const tuning::BodePlotRecord& m_record;
    tuning::PageBody m_body;

private:
    TzBodeResponse m_frequencyResponse;
    std::unique_ptr<TzBodePlot> m_window;
    std::vector<double> m_excitation;
    std::vector<double> m_response;
    bool m_complete = false;
    bool m_pending = false;
    bool m_watchingIdle = false;
    int m_completedReads = 0;
    int m_pollLimitMs;
    TzDriveRestore m_anfKept;   // the filter as it was before the run switched it off
    TzDriveRestore m_gainsKept; // the saved attributes as they held their values
};
