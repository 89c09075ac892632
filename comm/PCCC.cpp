#include "comm/PCCC.h"

#include "comm/DF1Master.h"
#include "comm/TzCommError.h"

#include <cstring>

namespace {

constexpr unsigned char Command = 0x0F;
constexpr unsigned char Function = 0x95;
constexpr unsigned ReplyHeaderSize = 7;  // up to the data count (or EXT STS) at offset 6

[[noreturn]] void ThrowBadReply()
{
    throw TzCommError(TzCommError::BadResponse, "Bad response from controller");
}

} // namespace

PCCC::PCCC(DF1Master* master) : m_master(master) {}

std::vector<unsigned char> PCCC::CreateCommandPacket(unsigned char destination, const unsigned char* data,
                                                     unsigned char length) const
{
    const unsigned char header[] = {
        destination, 0x00, Command, 0x00,
        static_cast<unsigned char>(m_transaction & 0xFF), static_cast<unsigned char>(m_transaction >> 8),
        Function, length,
    };
    std::vector<unsigned char> packet;
    packet.reserve(sizeof header + length);
    packet.insert(packet.end(), header, header + sizeof header);
    packet.insert(packet.end(), data, data + length);
    return packet;
}

void PCCC::Encapsulate(unsigned char destination, const unsigned char* data, unsigned char length,
                       unsigned char* replyData, unsigned short replyCapacity, unsigned short& replyLength,
                       unsigned short& status)
{
    std::vector<unsigned char> packet = CreateCommandPacket(destination, data, length);
    unsigned char reply[DF1Master::ReplyBufferSize];
    unsigned short received = 0;
    try {
        m_master->SendAMessage(destination, packet.data(), static_cast<unsigned short>(packet.size()), reply, received);
    } catch (const TzCommError&) {
        ++m_transaction;
        throw;
    }
    ++m_transaction;

    DecodeReply(reply, received, replyData, replyCapacity, replyLength, status);
}

void PCCC::DecodeReply(const unsigned char* reply, unsigned short received, unsigned char* replyData,
                       unsigned short replyCapacity, unsigned short& replyLength, unsigned short& status)
{
    replyLength = 0;
    if (received < ReplyHeaderSize)
        ThrowBadReply();
    const unsigned char sts = reply[3];
    status = sts;
    if (sts == 0) {
        const unsigned count = reply[6];
        if (count > received - ReplyHeaderSize || count > replyCapacity)
            ThrowBadReply();
        std::memcpy(replyData, reply + ReplyHeaderSize, count);
        replyLength = static_cast<unsigned short>(count);
    } else if (sts >= 0xF0) {
        status = static_cast<unsigned short>(reply[6] * 256 + sts);
    }
}

void PCCC::Encapsulate(unsigned char destination, const unsigned char* data, unsigned char length)
{
    std::vector<unsigned char> packet = CreateCommandPacket(destination, data, length);
    try {
        m_master->SendAMessage(destination, packet.data(), static_cast<unsigned short>(packet.size()));
    } catch (const TzCommError&) {
        ++m_transaction;
        throw;
    }
    ++m_transaction;
}
