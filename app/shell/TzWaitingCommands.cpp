#include "app/shell/TzWaitingCommands.h"

#include "framework/model/TzIdleController.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <utility>

TzWaitingCommands::TzWaitingCommands(Give now, Give after) : m_now(std::move(now)), m_after(std::move(after)) {}

TzWaitingCommands::~TzWaitingCommands()
{
    Listen(false);
}

void TzWaitingCommands::Command(unsigned command)
{
    if (!platform::IsAsking()) {
        m_now(command);
        return;
    }
    if (!IsWaiting(command))
        m_waiting.push_back(command);
    Listen(true);
}

bool TzWaitingCommands::IsWaiting(unsigned command) const
{
    return std::find(m_waiting.begin(), m_waiting.end(), command) != m_waiting.end();
}

void TzWaitingCommands::OnUpdate(platform::Subject*, platform::Message* message)
{
    // The idle step comes only from the program's own loop with no box open.
    if (TzUpdate::ReasonOf(message) != TzUpdate::Idle || platform::IsAsking())
        return;
    if (m_waiting.empty())
        return Listen(false);
    // One command a step: the next waits for the program's loop again, and a command that
    // ends the window holding this list (Exit) is the last thing done here.
    const unsigned command = m_waiting.front();
    m_waiting.erase(m_waiting.begin());
    if (m_waiting.empty())
        Listen(false);
    m_after(command);
}

void TzWaitingCommands::Listen(bool listen)
{
    if (listen == m_listening)
        return;
    TzIdleController* idle = TzIdleController::Instance();
    if (!idle)
        return;
    if (listen)
        idle->AddObserver(this);
    else
        idle->RemoveObserver(this);
    m_listening = listen;
}
