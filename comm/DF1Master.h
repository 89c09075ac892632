#pragma once
// The master's data link of DF1 half-duplex: sends a message to a station, waits for its
// acknowledge, then polls the station until it has collected the slave's reply and the
// slave has nothing more to send. Stations must be found (RefreshNode, PollAll) before
// they are addressed.

#include "comm/NodeLink.h"
#include "comm/ProtocolSingleton.h"
#include "comm/TzCommExport.h"

class SerialComm;

class TZCOMM_API DF1Master : public ProtocolSingleton<DF1Master> {
public:
    // Milliseconds. A message exchange, the check of one station and the poll of all.
    struct Timeouts {
        int messageTotal = 60000;
        int messageResponse = 300;
        int checkTotal = 1000;
        int checkResponse = 20;
        int pollAllTotal = 60000;
    };
    static constexpr unsigned short MaxMessage = 250;
    static constexpr unsigned short ReplyBufferSize = 256;  // what a reply buffer must hold

    ~DF1Master() override;

    // Binds the port and marks every station inactive; SetSerialComm binds only.
    void Init(SerialComm* port);
    void SetSerialComm(SerialComm* port) { m_link.Bind(port); }
    bool IsNodeActive(short station) const { return m_link.IsActive(station); }
    // Changes the time-outs from their defaults; for tests only.
    void SetTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }

    // Sends a message and waits for the acknowledge.
    void SendAMessage(short station, const unsigned char* data, unsigned short length);
    // Sends a message, waits for the acknowledge and collects the slave's reply message
    // into reply, which must hold 256 bytes.
    void SendAMessage(short station, const unsigned char* data, unsigned short length,
                      unsigned char* reply, unsigned short& replyLength);
    // Polls stations 1 to 254 and records which answer.
    void PollAll();
    // Polls one station and records whether it answers; throws only for a bad station
    // number or a missing port.
    void RefreshNode(short station);

protected:
    friend class ProtocolSingleton<DF1Master>;
    DF1Master();
    void BuildMessage(short station, const unsigned char* data, unsigned short length);
    void SendDF1Message() { m_link.WriteFrame(false); }
    void Poll(short station);
    void SendResponse(unsigned char symbol);
    void SendAndGetAck(short station);
    void GetResponse(short station, unsigned char* buffer, unsigned short& length);
    void SetNodeActive(unsigned char station) { m_link.SetActive(station, true); }
    void SetNodeInactive(unsigned char station) { m_link.SetActive(station, false); }

private:
    void CheckMessage(short station, unsigned short length);
    // Polls the armed station until it answers DLE EOT, falls silent or the total
    // time-out passes, and records the outcome.
    void PollStation(short station);
    [[noreturn]] void Lost(short station, const char* text);

    NodeLink m_link;
    Timeouts m_timeouts;
    bool m_messageReceived = false;
};

extern template class ProtocolSingleton<DF1Master>;
