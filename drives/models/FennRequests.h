#pragma once
// What a Fenn drive asks of its on-line storage beyond values and services: one Kest
// request by attribute id with its function code, data, expected reply length and
// time-out. The Fenn storage implements it; services (function code 1, no reply) and
// values go through the TzStorage operations with the attribute id as the service number.

#include <cstdint>

class FennRequests {
public:
    virtual ~FennRequests() = default;

    // Throws TzError: 3 "Invalid function code." for a code above 15, 16 "Drive returned
    // wrong number of characters" for a reply of another length.
    virtual void SendCommand(int id, int functionCode, const std::uint8_t* data, int length, std::uint8_t* reply,
                             int replyLength, int timeoutMs) = 0;
};
