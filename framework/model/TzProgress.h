#pragma once
// The one progress model of long operations (copying objects, reports, downloads): a
// total, the amount done, a percentage and a cancelled flag. The progress meter dialog
// (views) observes it; while the operation runs on the user-interface thread,
// IsCancelled lets waiting window messages run so the meter stays live and its Cancel
// button can be pressed. Guard every operation with a TzCleanup on the instance.

#include "framework/model/TzCleanable.h"
#include "framework/model/TzModelExport.h"
#include "framework/model/TzMvcModel.h"

#include <cstdint>
#include <functional>
#include <string>

class TZTOOLS_API TzProgress : public TzMvcModel, public TzCleanable {
public:
    // Opens the meter dialog for the model; true when a meter is shown. The views install it.
    using MeterOpener = std::function<bool(TzProgress& model, const std::string& caption, bool cancellable)>;

    static TzProgress* Instance();
    static void DestroyInstance();
    static void SetMeterOpener(MeterOpener opener);
    // Enables the application's main window again at the end of an operation.
    static void SetMainWindowEnabler(std::function<void()> enable);

    // Starts a new operation and opens the meter. A total of 0 or less counts as done.
    // The meter's Cancel asks first, unless the operation leaves nothing half done when it
    // stops (`askOnCancel` false: it is cancelled at once).
    void Show(const std::string& caption, double total, bool cancellable, bool askOnCancel = true);
    // Advances the operation (never past the total) and sends reason 0.
    void Increment(double amount);
    // A total learnt once the operation is under way: what is done stays done; sends reason 0.
    void SetTotal(double total);
    std::int16_t GetPercentDone() const { return m_percent; }
    double GetTotal() const { return m_total; }
    double GetDone() const { return m_done; }
    bool IsMeterShown() const { return m_bMeter; }
    bool AsksOnCancel() const { return m_bAskOnCancel; }
    // While a meter is shown lets waiting window messages run; then the flag.
    bool IsCancelled();
    void SetCancelled(bool cancelled) { m_bCancelled = cancelled; }
    // Runs the bar to its end, enables the main window, sends reason 3 (the meter
    // closes) and clears the cancelled flag.
    void Cleanup() override;

    TzProgress(const TzProgress&) = delete;
    TzProgress& operator=(const TzProgress&) = delete;

protected:
    TzProgress() = default;
    // Sends reason 3.
    ~TzProgress() override;

private:
    static TzProgress* s_pInstance;

    std::int16_t m_percent = 0;
    double m_total = 0;
    double m_done = 0;
    bool m_bCancelled = false;
    bool m_bAskOnCancel = true;
    bool m_bMeter = false;
};
