/*
 * Supplies what the on-line storages share and leaves the exchange itself to the derived class's
 * Transact and ExecuteCommand. GetVersion goes through Read to Transact, while ReadBool and
 * WriteBool rest on ReadLong and WriteLong, so a family can replace one step and keep the rest.
 * Kept stops have two ways out: SendStops sends them as host commands, SendKeptStopFrames as
 * frames with the line lock held. Both report success only when TzDriveStop keeps none for this
 * storage afterwards.
 */
#include "app/online/TzOnLineStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzBackgroundExchange.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzDriveText.h"
#include "app/shell/TzAppStrings.h"
#include "comm/TzCommError.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <stdexcept>

namespace {

// Fills the gaps of the fault table and also serves codes above its end.
constexpr int kUnrecognized = 33005;

// String ids of the fault codes 0 to 100.
constexpr int kFaultTexts[101] = {
    33004, 61453, 61454, 61455, 33006, 33007, 61473, 33085, 33086, 33008,  // 0-9
    33009, 33010, 61456, 61457, 33011, 33087, 33088, 33012, 33013, 33014,  // 10-19
    33015, 33016, 33017, 33018, 33019, 33089, 33090, 33020, 61451, 61446,  // 20-29
    33091, 33092, 61446, 61458, 61459, 61460, 61461, 61462, kUnrecognized, 61471,  // 30-39
    33115, 33116, kUnrecognized, kUnrecognized, kUnrecognized, kUnrecognized, kUnrecognized,
    kUnrecognized, kUnrecognized, kUnrecognized,                           // 40-49
    kUnrecognized, 33021, 33022, 33023, 33024, 33025, 33026, 33027, 61472, kUnrecognized,  // 50-59
    33028, kUnrecognized, 33029, kUnrecognized, kUnrecognized, kUnrecognized, kUnrecognized,
    kUnrecognized, kUnrecognized, kUnrecognized,                           // 60-69
    kUnrecognized, kUnrecognized, kUnrecognized, kUnrecognized, 33030, kUnrecognized,
    kUnrecognized, kUnrecognized, kUnrecognized, kUnrecognized,            // 70-79
    kUnrecognized, kUnrecognized, 33031, kUnrecognized, kUnrecognized, kUnrecognized,
    kUnrecognized, 61447, 61448, 61449,                                    // 80-89
    kUnrecognized, kUnrecognized, 33032, 33033, 61450, 33034, 33035, 33036, 33037, 33038,  // 90-99
    kUnrecognized,                                                         // 100
};

// Checks the full int before narrowing it: 300 cast first would pass as node 44. It runs in the
// constructors' initializers, so a bad number throws before a storage exists.
unsigned char CheckedNode(int node, int lowest = 1)
{
    if (node < lowest || node > 255)
        throw TzError(6, "Invalid node number " + std::to_string(node));
    return static_cast<unsigned char>(node);
}

} // namespace

TzOnLineStorage::TzOnLineStorage(int node) : m_nNode(CheckedNode(node))
{
}

TzOnLineStorage::TzOnLineStorage(int node, int lowestNode) : m_nNode(CheckedNode(node, lowestNode))
{
}

bool TzOnLineStorage::Create(int, int&)
{
    throw TzError(5, "Create Not Implemented");
}

bool TzOnLineStorage::Delete(int, int)
{
    throw TzError(5, "Delete Not Implemented");
}

bool TzOnLineStorage::GetFreeSpace(std::int32_t& freeBytes)
{
    freeBytes = kFreeSpace;
    return true;
}

bool TzOnLineStorage::GetInstanceList(int, std::vector<std::int32_t>&)
{
    throw TzError(3, "GetInstanceList Not Implemented");
}

bool TzOnLineStorage::GetVersion(int, int, std::uint32_t& version)
{
    try {
        std::string reply;
        // A failed read skips the parsing and leaves the version untouched, with no message from
        // here. Only a TzError is shown; other exceptions pass on to the caller.
        return Read("VER", reply) && ParseVersion(reply, version);
    } catch (const TzError& error) {
        ShowVersionError(error);
        return false;
    }
}

bool TzOnLineStorage::ParseVersion(const std::string& reply, std::uint32_t& version) const
{
    return TzDriveText::ReadVersion(reply, version);
}

bool TzOnLineStorage::Read(const std::string& command, std::string& reply)
{
    // The two zeros leave the time-out and retry count to the comm's own values.
    return Transact(command, "", reply, Response, 0, 0);
}

bool TzOnLineStorage::InvokeService(int, int, int, const std::uint8_t*, std::uint16_t, std::optional<Bytes>&)
{
    return false;
}

bool TzOnLineStorage::ReadBool(int classId, int instance, int attribute, bool& value)
{
    // Tested first, so a lost link costs no further exchange.
    if (IsBroken())
        return false;
    std::int32_t number = 0;
    if (!ReadLong(classId, instance, attribute, number, 1))
        return false;
    value = number != 0;
    return true;
}

bool TzOnLineStorage::WriteBool(int classId, int instance, int attribute, bool value)
{
    if (IsBroken())
        return false;
    return WriteLong(classId, instance, attribute, value ? 1 : 0, 1);
}

void TzOnLineStorage::ThrowBadData()
{
    throw TzError(2, "Drive returned bad data");
}

void TzOnLineStorage::ThrowInvalidValue()
{
    throw TzError(6, "Invalid data value");
}

void TzOnLineStorage::ThrowInvalidSize()
{
    throw TzError(3, "Invalid Data Size");
}

std::recursive_mutex& TzOnLineStorage::LineLock()
{
    // Recursive because a thread that holds the line may lock it again, as SendKeptStopFrames does
    // when it calls itself after a retry.
    static std::recursive_mutex s_line;
    return s_line;
}

std::string GetDriveFaultText(unsigned code)
{
    // 255 lies outside the table and is answered first. Of the rest, code 1 gives string 61453,
    // while 38 (a gap) and 101 (past the end) both give the unrecognized text.
    if (code == 255)
        return "Drive Ready";
    return TzAppStrings::Load(code <= 100 ? kFaultTexts[code] : kUnrecognized);
}

void TzOnLineStorage::ThrowNotImplemented()
{
    throw std::logic_error("The method or operation is not implemented.");
}

// The derived part is already destroyed here, so virtual calls on this object, LineKey included,
// reach this class's versions.
TzOnLineStorage::~TzOnLineStorage()
{
    TzDriveStop::Forget(*this);
}

bool TzOnLineStorage::SendStopFrame(const std::string&, int, bool&)
{
    return false;
}

bool TzOnLineStorage::SendStops()
{
    try {
        TzDriveStop::SendKept(*this, [this](const std::string& text, int kind, bool& acknowledged) {
            std::string reply;
            try {
                // A TzError means the drive answered with a refusal, so the stop counts as sent
                // but not acknowledged. A plain false means no answer; the TzCommError thrown for
                // it ends the whole run and SendStops returns false.
                acknowledged = ExecuteCommand(text, "", "", reply, kind, 0, 0);
            } catch (const TzError&) {
                acknowledged = false;
                return true;
            }
            if (!acknowledged)
                throw TzCommError(TzCommError::NoResponse);
            return true;
        });
    } catch (const TzCommError&) {
        return false;
    }
    return !TzDriveStop::HasKept(*this);
}

bool TzOnLineStorage::SendKeptStopFrames()
{
    std::lock_guard line(LineLock());
    // Given up by another thread meanwhile (the jog worker) counts as given up.
    const bool givenUp = IsBroken();
    try {
        TzDriveStop::SendKept(*this);
        return !TzDriveStop::HasKept(*this);
    } catch (const TzCommError& failure) {
        // Comes before the other cases, so a stop refused during another exchange brings up
        // neither a question nor a report.
        if (RefusedDuringAnotherExchange(failure.GetError(), TzDriveStop::Kept(*this)))
            return false;
        if (givenUp) {
            const std::string text = TzDriveStop::StillMovingText(*this);
            // The text is made now and captured by value, because the message may be kept and
            // shown after this call has returned.
            TzBackgroundExchange::RunOrKeep(this, [text] { TzMsgBox().Show(text, platform::MsgType::kOk); });
            return false;
        }
        // Retry sends the kept stops before anything else.
        if (RetryStops(failure.GetError()))
            return SendKeptStopFrames();
        HandleCommError(*this, failure.GetError());
        return false;
    }
}

// With this default, a failure in SendKeptStopFrames goes straight to HandleCommError.
bool TzOnLineStorage::RetryStops(int)
{
    return false;
}
