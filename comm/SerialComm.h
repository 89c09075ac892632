#pragma once
// The one object that owns the serial port: opens and configures it, reads single bytes
// without blocking and writes frames. Every protocol of the library talks through it.

#include "comm/TzCommExport.h"

#include <cstdint>
#include <string>

class TZCOMM_API SerialComm {
public:
    SerialComm();
    virtual ~SerialComm();
    SerialComm(const SerialComm&) = delete;
    SerialComm& operator=(const SerialComm&) = delete;

    // Opens the device at the path and sets it up: raw, the baud rate, byte size (5 to 8),
    // parity (0 none, 1 odd, 2 even, 3 mark, 4 space), one stop bit, no flow control,
    // DTR and RTS raised, reads that return at once. The device is held exclusively.
    // Throws TzCommError 2 when it cannot be opened, 3 when it cannot be configured.
    void Init(const std::string& port, int baudRate, unsigned char parity, unsigned char byteSize);
    void Init(const std::string& port, int baudRate);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Discards pending input until the line has been quiet for 500 ms. Without wait it
    // returns at once when nothing is pending. Throws TzCommError 3, or 6 after 5000 ms
    // of unbroken input.
    void Purge(bool wait);

    // One read of one byte that does not block; after an empty read it sleeps the
    // sleep time and returns false. A failed read throws TzCommError 3.
    bool ReadByte(unsigned char& byte);

    // Writes all bytes; a failed or incomplete write throws TzCommError 3.
    void Write(const unsigned char* data, unsigned long length);

    // Milliseconds slept after an empty read: 1 at 9600 baud or more, 8 below 2400, else 4.
    unsigned long GetSleepTime() const { return m_sleepTime; }
    static unsigned long SleepTimeForBaud(int baudRate);

    static constexpr std::int32_t PurgeQuietMs = 500;
    static constexpr std::int32_t PurgeLimitMs = 5000;

private:
    bool ReadPending(unsigned char& byte);  // no sleep when nothing came

    int m_fd = -1;
    unsigned char m_lastByte = 0;
    std::uint32_t m_readCount = 0;
    unsigned long m_sleepTime = 1;
};
