#include "comm/TimedByteReader.h"

#include "comm/CommClock.h"
#include "comm/SerialComm.h"

using namespace tzcomm;

void TimedByteReader::Clear()
{
    m_port = nullptr;
    m_totalTimeout = 0;
    m_responseTimeout = 0;
    m_pushedBack = false;
}

void TimedByteReader::Bind(SerialComm* port, int totalTimeout, int responseTimeout)
{
    m_port = port;
    m_totalTimeout = totalTimeout;
    m_responseTimeout = responseTimeout;
}

void TimedByteReader::RestartTotalTimer()
{
    m_totalStart = TickCount();
}

void TimedByteReader::RestartResponseTimer()
{
    m_responseStart = TickCount();
}

void TimedByteReader::PushBack(short value)
{
    m_pushedBack = true;
    m_pushedValue = value;
}

short TimedByteReader::Next()
{
    if (m_pushedBack) {
        m_pushedBack = false;
        return m_pushedValue;
    }
    if (TicksSince(m_totalStart) > m_totalTimeout)
        return TotalTimeoutPassed;
    for (;;) {
        m_lastReadOk = m_port->ReadByte(m_lastByte);
        if (m_lastReadOk)
            return m_lastByte;
        if (TicksSince(m_totalStart) > m_totalTimeout)
            return TotalTimeoutPassed;
        if (TicksSince(m_responseStart) > m_responseTimeout)
            return ResponseTimeoutPassed;
        // No yield between reads: the read itself waited on the port.
    }
}
