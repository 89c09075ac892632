/*
 * Tracks one long operation at a time in a single shared instance and tells observers as it
 * advances. Show starts it, Increment and SetTotal move it, IsCancelled lets messages run and
 * answers whether to stop, and Cleanup ends it.
 */
#include "framework/model/TzProgress.h"

#include "framework/model/TzIdleController.h"
#include "platform/MessagePump.h"

#include <algorithm>
#include <utility>

TzProgress* TzProgress::s_pInstance = nullptr;

namespace {

TzProgress::MeterOpener& Opener()
{
    static TzProgress::MeterOpener s_opener;
    return s_opener;
}

std::function<void()>& MainWindowEnabler()
{
    static std::function<void()> s_enable;
    return s_enable;
}

// The step by which Cleanup runs the bar to its end.
constexpr double kFinishStep = 0.3;

} // namespace

TzProgress* TzProgress::Instance()
{
    if (!s_pInstance)
        s_pInstance = new TzProgress;
    return s_pInstance;
}

void TzProgress::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void TzProgress::SetMeterOpener(MeterOpener opener)
{
    Opener() = std::move(opener);
}

void TzProgress::SetMainWindowEnabler(std::function<void()> enable)
{
    MainWindowEnabler() = std::move(enable);
}

TzProgress::~TzProgress()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzProgress::Show(const std::string& caption, double total, bool cancellable, bool askOnCancel)
{
    m_total = total;
    m_done = 0;
    m_percent = total > 0 ? 0 : 100;
    m_bCancelled = false;
    m_bAskOnCancel = askOnCancel;
    const MeterOpener opener = Opener();
    m_bMeter = opener && opener(*this, caption, cancellable);
}

void TzProgress::Increment(double amount)
{
    // Capped at the total; 3 done of 8 then gives 37 percent, the fraction cut off.
    m_done = std::min(m_done + amount, m_total);
    // Nothing to divide by: an operation without a total is complete.
    m_percent = m_total > 0 ? static_cast<std::int16_t>(m_done / m_total * 100) : 100;
    UpdateAllObservers(TzUpdate::ValueChanged);
}

void TzProgress::SetTotal(double total)
{
    m_total = total;
    // Caps and recomputes: 50 done under a new total of 40 becomes 40, or 100 percent.
    Increment(0);
}

bool TzProgress::IsCancelled()
{
    if (m_bMeter) {
        // The operation is not the program being idle.
        const TzIdleController::Hold idle;
        platform::PumpPendingMessages();
    }
    // Read after the messages ran, so a Cancel pressed among them counts at once.
    return m_bCancelled;
}

void TzProgress::Cleanup()
{
    // From 0 of 1 this takes four steps (0.3, 0.6, 0.9, 1), each sent to the observers.
    while (m_done < m_total)
        Increment(kFinishStep);
    const std::function<void()> enable = MainWindowEnabler();
    if (enable)
        enable();
    UpdateAllObservers(TzUpdate::Destroying);
    m_bMeter = false;
    // A caller that needs the flag must read it before Cleanup.
    m_bCancelled = false;
}
