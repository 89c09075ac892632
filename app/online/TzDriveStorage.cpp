#include "app/online/TzDriveStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzBackgroundExchange.h"
#include "app/online/TzDriveText.h"
#include "app/shell/TzAppStrings.h"
#include "comm/DriveComm.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "platform/MessageBox.h"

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

} // namespace

TzDriveStorage::TzDriveStorage(DriveComm* comm, int node) : TzOnLineStorage(node), m_pComm(comm)
{
    SetBaseDir("");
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
    if (IsBroken())
        return false;
    std::lock_guard line(LineLock());
    // A control byte would end the frame early and could start another command.
    if (TzDriveText::HasControlByte(command) || TzDriveText::HasControlByte(data))
        throw TzError(6, "Invalid data value");

    if (!TzBackgroundExchange::OnWorker()) {
        TzEye::Instance()->Increment();
        TzProgress::Instance()->Increment(1.0);
    }

    for (int pass = 1;; ++pass) {
        try {
            for (int attempt = 1;; ++attempt) {
                DriveComm::CommandError error = DriveComm::Success;
                if (!CallComm(command, data, reply, kind, timeout, retries, error))
                    return true;
                if (error == DriveComm::Success)
                    return true;
                if (attempt == kAttempts)
                    ThrowRefusal(error);
            }
        } catch (const TzCommError& failure) {
            if (pass == 1 && RetryLostLink(failure.GetError()))
                continue;
            ReportCommError(failure.GetError());
            return false;
        }
    }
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
    return AskRetryLostLink(*this, code, [this] {
        m_pComm->RefreshNode(GetNode());
        return m_pComm->IsNodeActive(GetNode());
    });
}

void TzDriveStorage::ReportCommError(TzCommError::CommError code)
{
    HandleCommError(*this, code);
}

bool TzDriveStorage::ReadNumber(const char* command, std::int64_t& number, bool& parsed)
{
    parsed = false;
    try {
        std::string reply;
        if (!Transact(command, "", reply, Response, 0, 0))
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
