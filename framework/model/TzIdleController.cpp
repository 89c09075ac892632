/*
 * Creates one shared instance on demand and turns each idle call into a notification round, which
 * waiting input can cut short and a Hold suppresses.
 */
#include "framework/model/TzIdleController.h"

#include "framework/model/TzUpdate.h"

#include <utility>

TzIdleController* TzIdleController::m_pInstance = nullptr;
bool TzIdleController::m_bFinish = false;
int TzIdleController::s_holds = 0;
std::function<bool()> TzIdleController::s_inputWaiting;

TzIdleController::Hold::Hold()
{
    ++s_holds;
}

TzIdleController::Hold::~Hold()
{
    --s_holds;
}

TzIdleController* TzIdleController::Instance()
{
    // SetFinish(true) blocks only creation; an existing instance is still returned until
    // DestroyInstance.
    if (!m_pInstance && !m_bFinish)
        m_pInstance = new TzIdleController;
    return m_pInstance;
}

void TzIdleController::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void TzIdleController::SetFinish(bool finish)
{
    m_bFinish = finish;
}

int TzIdleController::DoIdle()
{
    // Leaves m_resume alone, so an interrupted round continues after the hold.
    if (IsHeld())
        return ObserverCount() > 0 ? 1 : 0;
    TzUpdate message(TzUpdate::Idle);
    // The returned position is where the next call starts.
    m_resume = NotifyFrom(nullptr, &message, m_resume, s_inputWaiting);
    return ObserverCount() > 0 ? 1 : 0;
}

void TzIdleController::SetInputWaiting(std::function<bool()> waiting)
{
    s_inputWaiting = std::move(waiting);
}
