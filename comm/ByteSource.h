#pragma once
// What the reply readers of every protocol consume: a stream of values in which 0 to 255
// are received bytes and the values above are time-outs or marks pushed back by the reader
// itself. TimedByteReader is the one on the port; tests feed byte arrays.

#include "comm/TzCommExport.h"

namespace tzcomm {

// Values of ByteSource::Next and results of the reply readers.
enum ReplyValue : short {
    TotalTimeoutPassed = 256,
    ResponseTimeoutPassed = 257,
    ReplyGood = 258,
    ReplyBad = 259,
    ReplyTimeout = 260,   // the total time-out passed
    ReplyNone = 261,      // the response time-out passed
    ReplyOutOfRange = 262,
    ReplyDriveEnabled = 263,
    ReplyInvalid = 264,
    ReplyCancel = 265,
    ReplyNak = 266,
};

// Control bytes of the serial protocols.
enum ControlByte : unsigned char {
    SOH = 0x01, STX = 0x02, ETX = 0x03, EOT = 0x04, ENQ = 0x05, ACK = 0x06, CR = 0x0D,
    SI = 0x0F, DLE = 0x10, NAK = 0x15, CAN = 0x18, GS = 0x1D, RS = 0x1E, US = 0x1F,
};

// Turns the two time-out values of ByteSource::Next into reader results.
inline bool IsTimeOut(short value, short& result)
{
    if (value == TotalTimeoutPassed)
        result = ReplyTimeout;
    else if (value == ResponseTimeoutPassed)
        result = ReplyNone;
    else
        return false;
    return true;
}

} // namespace tzcomm

class TZCOMM_API ByteSource {
public:
    virtual ~ByteSource();
    virtual short Next() = 0;
    virtual void PushBack(short value) = 0;
    virtual void RestartResponseTimer() = 0;
};
