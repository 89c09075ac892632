#include "framework/model/TzCancelDlgState.h"

#include "platform/MessagePump.h"

int TzCancelDlgState::Cancel()
{
    platform::PumpPendingMessages();
    return m_cancelled;
}
