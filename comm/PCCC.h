#pragma once
// PCCC command packets carried by the DF1 master: destination, command 0x0F, transaction
// number, function 0x95, length and data; the reply's status and data are unpacked.

#include "comm/TzCommExport.h"

#include <vector>

class DF1Master;

class TZCOMM_API PCCC {
public:
    explicit PCCC(DF1Master* master);
    PCCC(const PCCC&) = delete;
    PCCC& operator=(const PCCC&) = delete;

    DF1Master* GetDF1Master() const { return m_master; }
    unsigned short GetTransactionNumber() const { return m_transaction; }

    // One request with reply. status is the reply's STS, or EXT STS * 256 + STS for STS
    // 0xF0 to 0xFF; data comes only with status 0. A nonzero status is returned, not
    // thrown. A reply too short, or whose count exceeds what came or what replyCapacity
    // holds, throws TzCommError 5 "Bad response from controller".
    void Encapsulate(unsigned char destination, const unsigned char* data, unsigned char length,
                     unsigned char* replyData, unsigned short replyCapacity, unsigned short& replyLength,
                     unsigned short& status);
    // Unpacks a reply message of `received` bytes as Encapsulate does, with its errors.
    static void DecodeReply(const unsigned char* reply, unsigned short received, unsigned char* replyData,
                            unsigned short replyCapacity, unsigned short& replyLength, unsigned short& status);
    // One request without reply (acknowledge only).
    void Encapsulate(unsigned char destination, const unsigned char* data, unsigned char length);

protected:
    std::vector<unsigned char> CreateCommandPacket(unsigned char destination, const unsigned char* data,
                                                   unsigned char length) const;

private:
    DF1Master* m_master;
    unsigned short m_transaction = 0;
};
