#pragma once
// The one object that owns the serial port: opens and configures it, reads single bytes
// and writes frames. Every protocol of the library talks through it. A read that finds
// nothing waits on the port for at most the sleep time and returns as soon as a byte
// arrives; what is pending then comes in one read and is handed out byte by byte. Every
// wait calls the wait hook (comm/WaitHook.h); inside the hook the port refuses to be used
// (TzCommError 1).

#include "comm/TzCommExport.h"

#include <array>
#include <cstddef>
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

    // One byte: a pending one at once; else the port is waited on for at most the sleep
    // time, and a byte arriving meanwhile is returned as soon as it is there; false when
    // none came. A failed read throws TzCommError 3.
    bool ReadByte(unsigned char& byte);

    // Writes all bytes; a failed or incomplete write throws TzCommError 3.
    void Write(const unsigned char* data, unsigned long length);

    // Milliseconds an empty read waits at most: 1 at 9600 baud or more, 8 below 2400, else 4.
    unsigned long GetSleepTime() const { return m_sleepTime; }
    static unsigned long SleepTimeForBaud(int baudRate);

    static constexpr std::int32_t PurgeQuietMs = 500;
    static constexpr std::int32_t PurgeLimitMs = 5000;

private:
    bool ReadPending(unsigned char& byte);  // no wait when nothing came
    // One read of what the port holds into the buffer; false when nothing came.
    bool Fill();
    void DiscardBuffer() { m_head = m_tail = 0; }
    // Waits at most ms for input or room to write (events of poll()); true when the port
    // signalled something.
    bool WaitFor(short events, int ms);

    int m_fd = -1;
    unsigned char m_lastByte = 0;
    std::uint32_t m_readCount = 0;
    unsigned long m_sleepTime = 1;
    std::array<unsigned char, 256> m_buffer{};
    std::size_t m_head = 0;
    std::size_t m_tail = 0;
};
