#pragma once
// The ASCII command protocol of the current drive families over the shared serial port.
// Refusals by the drive come back as a CommandError; silence, garbled replies and port
// failures as TzCommError. Each family has one singleton subclass with its own node check.

#include "comm/NodeLink.h"
#include "comm/TzCommExport.h"

#include <span>
#include <string>

class SerialComm;

class TZCOMM_API DriveComm {
public:
    // The drive's verdict on a command; the caller sets it to Success before each call.
    enum CommandError : int {
        Success = 0,
        DriveEnabled = 1,
        ValueOutOfRange = 2,
        InvalidCommand = 3,
        CancelCommand = 4,
        DataNotReady = 5,
        ChecksumError = 6,
    };

    static constexpr int DefaultResponseTimeout = 1000;
    static constexpr int DefaultRetryCount = 3;
    static constexpr int DefaultTotalTimeout = 20000;

    DriveComm(const DriveComm&) = delete;
    DriveComm& operator=(const DriveComm&) = delete;
    virtual ~DriveComm();

    // Checks whether a drive of the family answers at the node and records the result.
    virtual void RefreshNode(short node) = 0;
    // Writes the data, a string of hexadecimal digit pairs, as bytes without framing.
    virtual void SendRawData(short node, const std::string& data, CommandError& error);

    // Binds the port, stores the response time-out and retry count, marks nodes 1 to 255
    // inactive.
    void Init(SerialComm* port, int responseTimeout, int retryCount);
    bool IsNodeActive(short node) const { return m_link.IsActive(node); }
    SerialComm* GetCommObject() const { return m_link.Port(); }
    int GetResponseTimeout() const { return m_responseTimeout; }
    int GetRetryCount() const { return m_retryCount; }
    // The time-out that bounds each exchange (20000 ms); shortened only by tests.
    void SetTotalTimeout(int ms) { m_totalTimeout = ms; }

    static char CalcChecksum(const unsigned char* bytes, unsigned length);
    static char ToAsciiVal(int value);
    static int ToHexVal(char character);

    // Frames and writes the command; reads nothing (GetResponse reads the reply).
    void SendCmd(short node, const std::string& command, CommandError& error);
    // A command answered by a control byte only. A time-out or retry count below 1 means
    // the stored value.
    void SendAndGetAck(short node, const std::string& command, CommandError& error,
                       int responseTimeout = 0, int retryCount = 0);
    void SendAndGetResponse(short node, const std::string& command, std::string& reply, CommandError& error);
    // Reads the reply to the frame SendCmd wrote; the command is not used.
    void GetResponse(short node, const std::string& command, std::string& reply, CommandError& error);
    // Sends command and argument, then polls with the command until the drive says "TOK".
    void SendUntilTOK(short node, const std::string& command, const std::string& argument, CommandError& error);
    // The host-command terminal: sends the text as typed and returns the raw answer.
    void DumbTerminalMsg(short node, const std::string& text, std::string& reply);

protected:
    DriveComm();

    void BuildMessage(short node, const std::string& command);
    void WriteMessage(bool restartTotal) { m_link.WriteFrame(restartTotal); }
    void SetNodeActive(unsigned char node) { m_link.SetActive(node, true); }
    void SetNodeInactive(unsigned char node) { m_link.SetActive(node, false); }

    // The node check of every family: "LIV", then the model code from "SET702", which
    // makes the node active when it is one of codes. trace, when given, formats the answer.
    void CheckNode(short node, std::span<const int> codes, const char* trace);
    // Writes raw data without framing: hexadecimal digit pairs, or the characters as they are.
    void WriteRawData(short node, const std::string& data, bool hexPairs, CommandError& error);

private:
    // Reads a framed reply with retries and turns it into the reply value or command error.
    void ReadResponse(short node, const std::string& command, std::string& reply, CommandError& error);

    NodeLink m_link;
    int m_responseTimeout = DefaultResponseTimeout;
    int m_retryCount = DefaultRetryCount;
    int m_totalTimeout = DefaultTotalTimeout;
};
