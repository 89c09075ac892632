#pragma once
// The protocol object of the legacy Fenn drives (Kest protocol): ":"-started frames with a
// two-digit node, a command code and data, a negated byte-sum checksum and CR. A reply
// echoes the request's first seven characters and flags a refused command in the first
// digit of the command code.

#include "comm/NodeLink.h"
#include "comm/ProtocolSingleton.h"
#include "comm/TzCommError.h"
#include "comm/TzCommExport.h"

#include <string>

class SerialComm;

class TZCOMM_API KestComm : public ProtocolSingleton<KestComm> {
public:
    static constexpr unsigned long DefaultTimeout = 2000;
    static constexpr unsigned ReplyBufferSize = 256;  // what a caller's reply buffer must hold

    ~KestComm() override;

    // Binds the port and marks every node inactive; SetSerialComm binds only.
    void Init(SerialComm* port);
    void SetSerialComm(SerialComm* port) { m_link.Bind(port); }
    SerialComm* GetCommObject() const { return m_link.Port(); }
    bool IsNodeActive(short node) const { return m_link.IsActive(node); }

    static unsigned char CalcChecksum(const unsigned char* bytes, unsigned length);
    static char ToAsciiVal(int value);
    static int ToHexVal(char character);

    // Sends one command and returns the payload of the reply (NUL-terminated) in reply,
    // which must hold 256 bytes. errorFlag is 1 when the drive refused the command; the
    // payload then carries its error code. A time-out of 0 means 2000 ms.
    void ExchgMessage(unsigned char node, const unsigned char* data, unsigned short length,
                      unsigned char* reply, unsigned short& replyLength, int& errorFlag,
                      unsigned long timeout = 0);
    // The host-command terminal: one send, no retry; the reply is the frame without ":"
    // and CR. Without a port the reply is the text that says so.
    void DumbTerminalMsg(unsigned char node, const unsigned char* data, unsigned short length,
                         unsigned char* reply, unsigned short& replyLength, unsigned long timeout = 0);
    // Sends "0010"; a good, unrefused reply makes the node active, anything else inactive.
    // Never throws for a failed exchange.
    void RefreshNode(unsigned char node);

protected:
    friend class ProtocolSingleton<KestComm>;
    KestComm();
    void BuildMessage(unsigned char node, const unsigned char* data, unsigned short length);
    void WriteMessage() { m_link.WriteFrame(true); }
    void SendAndGetRsp(unsigned char node, unsigned char* reply, unsigned short& replyLength, int& errorFlag,
                       unsigned long timeout);
    static void ParseResponse(const std::string& received, unsigned char* buffer, unsigned short& length);
    void SetNodeActive(unsigned char node) { m_link.SetActive(node, true); }
    void SetNodeInactive(unsigned char node) { m_link.SetActive(node, false); }

private:
    void Arm(unsigned long timeout);
    void PurgeAndThrow(TzCommError::CommError code, const char* text);

    NodeLink m_link;
    unsigned char m_activeAttempts = 3;
    unsigned char m_inactiveAttempts = 1;
};

extern template class ProtocolSingleton<KestComm>;
