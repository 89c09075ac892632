#pragma once
// The protocol object of the older Solt drives: the framing of the ASCII drive protocol
// with fixed time-outs and retries, SI as the drive's repeat request and its own
// command-error numbering.

#include "comm/NodeLink.h"
#include "comm/ProtocolSingleton.h"
#include "comm/TzCommExport.h"

#include <string>

class SerialComm;

class TZCOMM_API SoltComm : public ProtocolSingleton<SoltComm> {
public:
    enum CommandError : int {
        Success = 0,
        DriveEnabled = 1,
        ValueOutOfRange = 2,
        InvalidCommand = 3,
        DataNotReady = 4,
        RepeatRequested = 5,
    };

    static constexpr int ResponseTimeout = 200;
    static constexpr int TotalTimeout = 20000;
    static constexpr int Tries = 3;

    ~SoltComm() override;

    // Binds the port and marks nodes 1 to 255 inactive; SetSerialComm binds only.
    void Init(SerialComm* port);
    void SetSerialComm(SerialComm* port) { m_link.Bind(port); }
    SerialComm* GetCommObject() const { return m_link.Port(); }
    bool IsNodeActive(short node) const { return m_link.IsActive(node); }
    static char CalcChecksum(const unsigned char* bytes, unsigned length);
    static char ToAsciiVal(int value);
    // Shortens the fixed time-outs; for tests only.
    void SetTimeouts(int totalTimeout, int responseTimeout);

    void SendAndGetAck(short node, const std::string& command, CommandError& error);
    // The reply text is written only on success.
    void SendAndGetResponse(short node, const std::string& command, std::string& reply, CommandError& error);
    void SendUntilTOK(short node, const std::string& command, const std::string& argument, CommandError& error);
    void DumbTerminalMsg(short node, const std::string& text, std::string& reply);
    // Any drive that acknowledges "LIV" counts; no model code is asked.
    void RefreshNode(short node);

protected:
    friend class ProtocolSingleton<SoltComm>;
    SoltComm();
    void BuildMessage(short node, const std::string& command);
    void WriteMessage(bool restartTotal) { m_link.WriteFrame(restartTotal); }
    void SetNodeActive(unsigned char node) { m_link.SetActive(node, true); }
    void SetNodeInactive(unsigned char node) { m_link.SetActive(node, false); }

private:
    // A control reply, resending the command while silent or asked to repeat (and after
    // the total time-out when asked).
    short ReadAck(short node, bool retryTotalTimeout);
    void Arm() { m_link.Arm(m_totalTimeout, m_responseTimeout); }

    NodeLink m_link;
    int m_totalTimeout = TotalTimeout;
    int m_responseTimeout = ResponseTimeout;
};

extern template class ProtocolSingleton<SoltComm>;
