#pragma once
// Reads a reply byte by byte from the port under two time-outs: a total one for the whole
// exchange and a response one (which the readers that restart it per byte turn into an
// inter-byte time-out). One value can be pushed back to end a reader's loop.

#include "comm/ByteSource.h"
#include "comm/TzCommExport.h"

#include <cstdint>

class SerialComm;

class TZCOMM_API TimedByteReader : public ByteSource {
public:
    TimedByteReader() = default;

    void Clear();
    // Sets port and time-outs; the timers are left as they are.
    void Bind(SerialComm* port, int totalTimeout, int responseTimeout);
    void RestartTotalTimer();
    void RestartResponseTimer() override;

    // A byte (0 to 255), 256 when the total time-out has passed, 257 when the response
    // time-out has passed, or the value pushed back.
    short Next() override;
    void PushBack(short value) override;

    int TotalTimeout() const { return m_totalTimeout; }
    int ResponseTimeout() const { return m_responseTimeout; }

private:
    SerialComm* m_port = nullptr;
    int m_totalTimeout = 0;
    int m_responseTimeout = 0;
    std::uint32_t m_totalStart = 0;
    std::uint32_t m_responseStart = 0;
    unsigned char m_lastByte = 0;
    bool m_lastReadOk = false;
    bool m_pushedBack = false;
    short m_pushedValue = 0;
};
