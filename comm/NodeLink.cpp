#include "comm/NodeLink.h"

#include "comm/SerialComm.h"
#include "comm/TzCommError.h"
#include "comm/WaitHook.h"

NodeLink::NodeLink() = default;

void NodeLink::RequirePort() const
{
    tzcomm::RefuseInsideWaitHook();
    if (!m_port)
        throw TzCommError(TzCommError::NotInitialized, NotInitializedText);
}

void NodeLink::Arm(int totalTimeout, int responseTimeout)
{
    tzcomm::RefuseInsideWaitHook();
    m_reader.Bind(m_port, totalTimeout, responseTimeout);
}

void NodeLink::SetFrame(std::string frame)
{
    tzcomm::RefuseInsideWaitHook();
    m_frame = std::move(frame);
}

void NodeLink::WriteFrame(bool restartTotal)
{
    WriteBytes(m_frame, restartTotal);
}

void NodeLink::WriteBytes(std::string_view bytes, bool restartTotal)
{
    RequirePort();
    m_port->Purge(false);
    m_port->Write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    m_reader.RestartResponseTimer();
    if (restartTotal)
        m_reader.RestartTotalTimer();
}

bool NodeLink::IsActive(int node) const
{
    return node >= 0 && node < 256 && m_active[static_cast<std::size_t>(node)] != 0;
}

void NodeLink::SetActive(int node, bool active)
{
    if (node >= 0 && node < 256)
        m_active[static_cast<std::size_t>(node)] = active ? 1 : 0;
}

void NodeLink::SetRangeInactive(int first, int last)
{
    for (int node = first; node <= last; ++node)
        SetActive(node, false);
}

short NodeLink::ReadWithRetries(int node, int tries, const std::function<short()>& read,
                                const std::function<bool(short)>& retryable)
{
    int attempts = 0;
    for (;;) {
        short result = read();
        if (!retryable(result))
            return result;
        if (++attempts < tries && IsActive(node)) {
            WriteFrame(true);
            continue;
        }
        if (result == tzcomm::ReplyNone) {
            SetActive(node, false);
            throw TzCommError(TzCommError::NoResponse, "No response from drive");
        }
        return result;
    }
}

short NodeLink::PollUntilDone(int node, int tries, const tzcomm::ReplyRules& rules,
                              const std::function<bool(short)>& retryable)
{
    WriteFrame(true);
    std::string text;
    auto poll = [&] {
        for (;;) {
            short result = tzcomm::ReadFramedReply(m_reader, text, rules);
            if (result != tzcomm::ReplyGood || tzcomm::FramedReplyState(text) != "BSY")
                return result;
            WriteFrame(false);
        }
    };
    short result = ReadWithRetries(node, tries, poll, retryable);
    if (result == tzcomm::ReplyTimeout)
        throw TzCommError(TzCommError::NoResponse, "Command Timeout");
    if (result == tzcomm::ReplyGood && tzcomm::FramedReplyState(text) != "TOK")
        return tzcomm::ReplyBad;
    return result;
}

bool NodeLink::Acknowledged(int node, int tries, std::span<const tzcomm::ControlReply> table)
{
    int attempts = 0;
    for (;;) {
        WriteFrame(true);
        short result = tzcomm::ReadControlReply(m_reader, table);
        if (result == tzcomm::ReplyGood)
            return true;
        if (result != tzcomm::ReplyNone)
            throw TzCommError(TzCommError::BadResponse, "Bad response from the drive");
        if (!IsActive(node))
            return false;
        if (++attempts >= tries) {
            SetActive(node, false);
            return false;
        }
    }
}
