#include "app/online/TzDriveStorage.h"

#include "app/online/TzDriveText.h"
#include "app/shell/TzAppStrings.h"
#include "comm/CommTrace.h"
#include "comm/DriveComm.h"
#include "comm/WaitHook.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "platform/MessageBox.h"

#include <utility>

namespace {

// The drive's last refusal as the error code and text id of the TzError thrown.
struct Refusal {
    int commandError;
    int code;
    int textId;
};

constexpr Refusal kRefusals[] = {
    {DriveComm::DriveEnabled, 11, 45624},
    {DriveComm::ValueOutOfRange, 6, 45625},
    {DriveComm::InvalidCommand, 2, 45626},
    {DriveComm::CancelCommand, 5, 45627},
    {DriveComm::DataNotReady, 14, 45628},
    {DriveComm::ChecksumError, 1, 45629},
};

[[noreturn]] void ThrowRefusal(int commandError)
{
    for (const Refusal& refusal : kRefusals)
        if (refusal.commandError == commandError)
            throw TzError(refusal.code, TzAppStrings::Load(refusal.textId));
    throw TzError(1, TzAppStrings::Load(45630));
}

void ShowVersionError(const TzError& error)
{
    TzMsgBox().Show(error.GetComboMessage() + "\nUnable to determine version information.", platform::MsgType::kOk);
}

} // namespace

TzDriveStorage::TzDriveStorage(DriveComm* comm, int node) : TzOnLineStorage(node), m_pComm(comm)
{
    SetBaseDir("");
}

bool TzDriveStorage::Create(int, int&)
{
    throw TzError(5, "Create Not Implemented");
}

bool TzDriveStorage::Delete(int, int)
{
    throw TzError(5, "Delete Not Implemented");
}

bool TzDriveStorage::GetFreeSpace(std::int32_t& freeBytes)
{
    freeBytes = kFreeSpace;
    return true;
}

bool TzDriveStorage::GetInstanceList(int, std::vector<std::int32_t>&)
{
    throw TzError(3, "GetInstanceList Not Implemented");
}

bool TzDriveStorage::GetVersion(int, int, std::uint32_t& version)
{
    try {
        std::string reply;
        if (!Read("VER", reply))
            return false;
        std::size_t pos = 0;
        std::int64_t major = 0;
        std::int64_t minor = 0;
        if (!TzDriveText::ReadDecimal(reply, pos, major) || pos >= reply.size() || reply[pos] != '.')
            return false;
        ++pos;
        if (!TzDriveText::ReadDecimal(reply, pos, minor))
            return false;
        version = ((static_cast<std::uint32_t>(major) & 0xFFFF) << 8) + (static_cast<std::uint32_t>(minor) & 0xFFFF);
        return true;
    } catch (const TzError& error) {
        ShowVersionError(error);
        return false;
    }
}

bool TzDriveStorage::InvokeService(int, int, int, const std::uint8_t*, std::uint16_t, std::optional<Bytes>&)
{
    return false;
}

bool TzDriveStorage::WriteBool(int classId, int instance, int attribute, bool value)
{
    if (IsBroken())
        return false;
    return WriteLong(classId, instance, attribute, value ? 1 : 0, 1);
}

bool TzDriveStorage::ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply,
                                    int kind, int timeout, int retries)
{
    std::lock_guard lock(m_csCommand);
    if (IsBroken())
        return false;
    std::string sent;
    switch (kind) {
    case Acknowledge:
    case Response:
    case RawData:
        command += data;
        break;
    case UntilTok:
        sent = std::move(argument);
        break;
    default:
        break;
    }
    return Transact(std::move(command), std::move(sent), reply, kind, timeout, retries);
}

bool TzDriveStorage::Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                              int retries)
{
    std::lock_guard lock(m_csTransact);
    const bool asRead = std::exchange(m_bRead, false) && kind == Response && data.empty();
    if (IsBroken())
        return false;
    // A control byte would end the frame early and could start another command.
    if (TzDriveText::HasControlByte(command) || TzDriveText::HasControlByte(data))
        throw TzError(6, "Invalid data value");

    TzEye::Instance()->Increment();
    TzProgress::Instance()->Increment(1.0);

    // Within a fill a value read already is answered from its reply; anything else sent
    // to the drive may change what it holds.
    if (GetFill() != m_repliesFill) {
        m_replies.clear();
        m_repliesFill = GetFill();
    }
    const bool read = asRead && m_repliesFill != 0;
    if (read) {
        if (auto known = m_replies.find(command); known != m_replies.end()) {
            reply = known->second;
            return true;
        }
    } else {
        m_replies.clear();
    }

    for (int pass = 1;; ++pass) {
        try {
            for (int attempt = 1;; ++attempt) {
                DriveComm::CommandError error = DriveComm::Success;
                if (!CallComm(command, data, reply, kind, timeout, retries, error))
                    return true;
                if (error == DriveComm::Success) {
                    if (read)
                        m_replies[command] = reply;
                    return true;
                }
                if (attempt == kAttempts)
                    ThrowRefusal(error);
            }
        } catch (const TzCommError& failure) {
            // Refused because the program waits inside another exchange: nothing was sent,
            // and the link is as good as it was.
            if (failure.GetError() == TzCommError::NotInitialized && tzcomm::InsideWaitHook()) {
                CommTrace::Write("Send <%s>, <Refused during another exchange>\n", command.c_str());
                return false;
            }
            if (pass == 1 && RetryLostLink(failure.GetError()))
                continue;
            ReportCommError(failure.GetError());
            return false;
        }
    }
}

bool TzDriveStorage::Read(const std::string& command, std::string& reply)
{
    m_bRead = true;
    return Transact(command, "", reply, Response, 0, 0);
}

bool TzDriveStorage::CallComm(const std::string& command, const std::string& data, std::string& reply, int kind,
                              int timeout, int retries, DriveComm::CommandError& commandError)
{
    const short node = GetNode();
    switch (kind) {
    case Acknowledge: m_pComm->SendAndGetAck(node, command, commandError, timeout, retries); return true;
    case UntilTok: m_pComm->SendUntilTOK(node, command, data, commandError); return true;
    case Response: m_pComm->SendAndGetResponse(node, command, reply, commandError); return true;
    case RawData: m_pComm->SendRawData(node, command, commandError); return true;
    case SendOnly: m_pComm->SendCmd(node, command, commandError); return true;
    case LongResponse: m_pComm->GetResponse(node, command, reply, commandError); return true;
    default: return false;
    }
}

bool TzDriveStorage::RetryLostLink(TzCommError::CommError code)
{
    if (code != TzCommError::NodeNotActive && code != TzCommError::NoResponse)
        return false;
    // Exchanges started while the question is open fail at once.
    SetBroken(true);
    if (TzMsgBox().Show(TzAppStrings::Load(45524), platform::MsgType::kRetryCancel) != platform::MsgAnswer::kRetry)
        return false;
    try {
        m_pComm->RefreshNode(GetNode());
    } catch (const TzCommError& failure) {
        ReportCommError(failure.GetError());
        return false;
    }
    if (!m_pComm->IsNodeActive(GetNode()))
        return false;
    SetBroken(false);
    return true;
}

void TzDriveStorage::ReportCommError(TzCommError::CommError code)
{
    if (code == TzCommError::BadResponse)
        throw TzError(0, kBadMessageText);
    SetBroken(true);
    // The on-line root finds the lost drive by this storage, the subject of the notice.
    UpdateAllObservers(TzUpdate::ValueChanged);
    std::string text;
    switch (code) {
    case TzCommError::PurgeTimeLimit: text = TzAppStrings::Load(45522); break;
    case TzCommError::PortFailed: text = TzAppStrings::Load(45523); break;
    case TzCommError::NotInitialized: text = TzAppStrings::Load(45533); break;
    default: text = TzAppStrings::Format(45534, GetNode()); break;
    }
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

bool TzDriveStorage::ReadNumber(const char* command, std::int64_t& number, bool& parsed)
{
    parsed = false;
    try {
        std::string reply;
        if (!Read(command, reply))
            return false;
        std::size_t pos = 0;
        parsed = TzDriveText::ReadDecimal(reply, pos, number);
        return true;
    } catch (const TzError& error) {
        ShowVersionError(error);
        return false;
    }
}

bool TzDriveStorage::ReadVersionNumber(const char* command, std::uint32_t& value)
{
    std::int64_t number = 0;
    bool parsed = false;
    if (!ReadNumber(command, number, parsed) || !parsed)
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool TzDriveStorage::GetHardwareVersion(int, int, std::uint32_t& value)
{
    return ReadVersionNumber("MDM31", value);
}

bool TzDriveStorage::GetFirmwareVersion(int, int, std::uint32_t& value)
{
    return ReadVersionNumber("MDM73", value);
}

bool TzDriveStorage::GetProductRevision(int, int, std::uint32_t& value)
{
    return ReadVersionNumber("MDM74", value);
}

bool TzDriveStorage::GetProductType(int, int, std::uint32_t& value)
{
    return ReadVersionNumber("MDM75", value);
}

bool TzDriveStorage::ReadDriveType(int, int, int& code)
{
    std::int64_t number = 0;
    bool parsed = false;
    if (!ReadNumber("SET702", number, parsed))
        return false;
    if (parsed)
        code = static_cast<int>(number);
    return true;
}
