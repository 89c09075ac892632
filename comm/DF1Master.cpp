#include "comm/DF1Master.h"

#include "comm/Df1Frame.h"
#include "comm/SerialComm.h"
#include "comm/TzCommError.h"

#include <cstdio>
#include <cstring>

using namespace tzcomm;

namespace {

constexpr unsigned char ResetSymbol = 0x0F;  // sent before polling and after a failed exchange
constexpr int Tries = 3;

void CheckStation(short station)
{
    if (station < 0 || station > 254) {
        char text[64];
        std::snprintf(text, sizeof text, "%d is not a valid node number", station);
        throw TzCommError(TzCommError::BadResponse, text);
    }
}

} // namespace

template class ProtocolSingleton<DF1Master>;

DF1Master::DF1Master() = default;

DF1Master::~DF1Master() = default;

void DF1Master::Init(SerialComm* port)
{
    m_link.Bind(port);
    m_link.SetRangeInactive(0, 255);
}

void DF1Master::BuildMessage(short station, const unsigned char* data, unsigned short length)
{
    m_link.SetFrame(BuildDf1Message(static_cast<unsigned char>(station), data, length));
}

void DF1Master::Poll(short station)
{
    m_link.WriteBytes(BuildDf1Poll(static_cast<unsigned char>(station)), false);
}

void DF1Master::SendResponse(unsigned char symbol)
{
    m_link.RequirePort();
    const unsigned char bytes[] = {DLE, symbol};
    m_link.Port()->Write(bytes, sizeof bytes);
}

void DF1Master::Lost(short station, const char* text)
{
    SetNodeInactive(static_cast<unsigned char>(station));
    throw TzCommError(TzCommError::NoResponse, text);
}

void DF1Master::CheckMessage(short station, unsigned short length)
{
    CheckStation(station);
    if (length > MaxMessage)
        throw TzCommError(TzCommError::BadResponse, "Message to be sent to Node is too long");
    m_link.RequirePort();
    if (!IsNodeActive(station)) {
        char text[64];
        std::snprintf(text, sizeof text, "Node %d is not Active", station);
        throw TzCommError(TzCommError::NodeNotActive, text);
    }
}

void DF1Master::SendAMessage(short station, const unsigned char* data, unsigned short length)
{
    CheckMessage(station, length);
    m_link.Arm(m_timeouts.messageTotal, m_timeouts.messageResponse);
    BuildMessage(station, data, length);
    SendAndGetAck(station);
}

void DF1Master::SendAMessage(short station, const unsigned char* data, unsigned short length,
                             unsigned char* reply, unsigned short& replyLength)
{
    CheckMessage(station, length);
    try {
        SendAMessage(station, data, length);
        GetResponse(station, reply, replyLength);
    } catch (const TzCommError&) {
        SendResponse(ResetSymbol);
        throw;
    }
}

void DF1Master::SendAndGetAck(short station)
{
    SendDF1Message();
    m_link.Reader().RestartTotalTimer();
    int attempts = 0;
    for (;;) {
        switch (ReadDf1Ack(m_link.Reader(), ACK)) {
        case Df1Ack::Received:
            return;
        case Df1Ack::Unexpected:
            SendDF1Message();
            break;
        case Df1Ack::TotalTimeout:
            Lost(station, "Bad response from controller");
        case Df1Ack::ResponseTimeout:
            if (++attempts >= Tries)
                Lost(station, "No response from controller");
            SendDF1Message();
            break;
        }
    }
}

void DF1Master::GetResponse(short station, unsigned char* buffer, unsigned short& length)
{
    m_messageReceived = false;
    m_link.Reader().RestartTotalTimer();
    int silences = 0;
    std::string data;
    for (;;) {
        Poll(station);
        switch (ReadDf1Message(m_link.Reader(), data)) {
        case Df1Message::Good:
            SendResponse(ACK);
            if (!m_messageReceived) {
                std::memcpy(buffer, data.data(), data.size());
                length = static_cast<unsigned short>(data.size());
                m_messageReceived = true;
            }
            break;
        case Df1Message::Bad:
            break;
        case Df1Message::TotalTimeout:
            Lost(station, "Bad response from controller");
        case Df1Message::ResponseTimeout:
            if (++silences >= Tries)
                Lost(station, "No response from controller");
            break;
        case Df1Message::NothingToSend:
            if (m_messageReceived)
                return;
            break;
        }
    }
}

void DF1Master::PollStation(short station)
{
    const auto address = static_cast<unsigned char>(station);
    SendResponse(ResetSymbol);
    Poll(station);
    m_link.Reader().RestartTotalTimer();
    int silences = 0;
    for (;;) {
        switch (ReadDf1Ack(m_link.Reader(), EOT)) {
        case Df1Ack::Received:
            SetNodeActive(address);
            return;
        case Df1Ack::Unexpected:
            break;
        case Df1Ack::TotalTimeout:
            SetNodeInactive(address);
            return;
        case Df1Ack::ResponseTimeout:
            if (!IsNodeActive(station))
                return;
            if (++silences >= Tries) {
                SetNodeInactive(address);
                return;
            }
            break;
        }
        Poll(station);
    }
}

void DF1Master::RefreshNode(short station)
{
    CheckStation(station);
    m_link.RequirePort();
    m_link.Arm(m_timeouts.checkTotal, m_timeouts.checkResponse);
    PollStation(station);
}

void DF1Master::PollAll()
{
    m_link.RequirePort();
    m_link.Arm(m_timeouts.pollAllTotal, m_timeouts.checkResponse);
    for (short station = 1; station <= 254; ++station)
        PollStation(station);
}
