/*
 * Turns typed parameter reads and writes into the drive's text commands and its replies back into
 * values. A typed call finds the class row of the attribute, formats the row's command, and
 * converts the value before the send or after the reply. Typed calls, version queries and
 * ExecuteCommand all meet in Transact, which checks the text, answers repeated reads from a cache,
 * sends the kept stops first and handles refusals and a lost link. Command and stop frames both go
 * out through CallComm. Locks are taken in the order m_csCommand, m_csTransact, line lock. A false
 * result means the exchange did not take place or got no answer, while a refusal or a malformed
 * value is thrown as an error.
 */
#include "app/online/TzDriveStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzBackgroundExchange.h"
#include "app/online/TzDriveDataClass.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzDriveText.h"
#include "app/shell/TzAppStrings.h"
#include "comm/DriveComm.h"
#include "drives/pdo/TzPdoMapText.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "platform/MessageBox.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// The drive's last refusal as the error code and text id of the TzError thrown.
struct Refusal {
    int commandError;
    int code;
    int textId;
};

// Searched from the top. ValueOutOfRange, for example, is thrown as code 6 with text 45625. Code 1
// stands both for ChecksumError and for an error not listed here, so only the text tells those two
// apart.
constexpr Refusal kRefusals[] = {
    {DriveComm::DriveEnabled, 11, 45624},
    {DriveComm::ValueOutOfRange, 6, 45625},
    {DriveComm::InvalidCommand, 2, 45626},
    {DriveComm::CancelCommand, 5, 45627},
    {DriveComm::DataNotReady, 14, 45628},
    {DriveComm::ChecksumError, 1, 45629},
};

// Call it only with a real refusal: Success matches no row and would be thrown as the general one.
[[noreturn]] void ThrowRefusal(int commandError)
{
    for (const Refusal& refusal : kRefusals)
        if (refusal.commandError == commandError)
            throw TzError(refusal.code, TzAppStrings::Load(refusal.textId));
    throw TzError(1, TzAppStrings::Load(45630));
}

// A command of the class table formatted with the attribute's number (or object index),
// the entry's subindex and its width in bits; each format takes what it needs.
std::string Formatted(const char* format, int number, int subindex, int bits)
{
    // Holds 47 characters and the terminator; a longer result is cut without an error, so the
    // formats in the class table must stay below that and take their int arguments in the order
    // number, subindex, bits.
    char text[48];
    std::snprintf(text, sizeof text, format, number, subindex, bits);
    return text;
}

// A text of six characters or fewer gives an empty string, not the text itself. Ten characters
// leave the last four, which ParseInteger then reads as a 16-bit value.
std::string WithoutHead(const std::string& text)
{
    constexpr std::size_t kHead = 6;  // the index field of a dictionary text
    return text.size() > kHead ? text.substr(kHead) : std::string();
}

// The layout of the PDO texts of a class row; none for the other rows.
const TzPdoMapText::Kind* PdoTextOf(const TzDriveDataClass& row)
{
    // Static because their addresses are returned. A null result tells the callers that the row
    // has no PDO layout to check.
    static constexpr TzPdoMapText::Kind kMap = TzPdoMapText::Kind::Map;
    static constexpr TzPdoMapText::Kind kAssignment = TzPdoMapText::Kind::Assignment;
    switch (row.reply) {
    case TzDriveDataClass::Reply::PadMap: return &kMap;
    case TzDriveDataClass::Reply::PadAssignment: return &kAssignment;
    default: return nullptr;
    }
}

// A dictionary entry's value must fit the entry's width: a wider value would reach the
// drive cut to its low bits. Signed values from the lowest of the width, unsigned from 0.
bool FitsEntry(const TzDriveDataClass* row, std::int64_t value, bool isSigned)
{
    // Rows that are no numeric entry pass, and so do widths of 32 bits and more, which the 32-bit
    // values given by WriteLong and WriteUlong cannot exceed.
    if (!row || !row->numericEntry || row->bits >= 32)
        return true;
    // For 8 bits the span is 256: signed values run from -128 to 127, unsigned ones from 0 to 255.
    const std::int64_t span = std::int64_t{1} << row->bits;
    return isSigned ? value >= -span / 2 && value < span / 2 : value >= 0 && value < span;
}

} // namespace

// One default-built family, made at the first call and kept until the program ends, so the
// reference stays valid for every storage that uses it.
const TzDriveStorage::Family& TzDriveStorage::NetworkFamily()
{
    static const Family family;
    return family;
}

TzDriveStorage::TzDriveStorage(DriveComm* comm, int node, const Family& family)
    : TzOnLineStorage(node), m_pComm(comm), m_family(family)
{
    SetBaseDir("");
}

// A family with its own class table replaces the common one entirely: a class missing from it is
// not looked up in the common table. The callers test for a null row.
const TzDriveDataClass* TzDriveStorage::RowOf(int dataClass) const
{
    return m_family.classes.empty() ? TzDriveDataClass::Find(dataClass)
                                    : TzDriveDataClass::FindIn(m_family.classes, dataClass);
}

// Callers return this result directly, so the family alone decides whether an unserved class ends
// quietly with false or as an error.
bool TzDriveStorage::Unserved(int attribute) const
{
    if (m_family.unservedIsError)
        throw TzError(2, "No drive command serves data class " + std::to_string(DataClassOf(attribute)) +
                             " for this kind of value");
    return false;
}

bool TzDriveStorage::ParseVersion(const std::string& reply, std::uint32_t& version) const
{
    return m_family.patchVersion ? TzDriveText::ReadPatchVersion(reply, version)
                                 : TzOnLineStorage::ParseVersion(reply, version);
}

bool TzDriveStorage::ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply,
                                    int kind, int timeout, int retries)
{
    std::lock_guard lock(m_csCommand);
    if (IsBroken())
        return false;
    std::string sent;
    // Only one of the two extra texts is used. Acknowledge, Response and RawData append `data` to
    // the command, so "JOG" with "0" goes as "JOG0"; UntilTok passes `argument` on separately; the
    // other kinds ignore both.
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
    // The flag set by Read is cleared before the test for a broken storage, and whatever the kind,
    // so it cannot survive to mark a later exchange as a read.
    const bool asRead = std::exchange(m_bRead, false) && kind == Response && data.empty();
    if (IsBroken())
        return false;
    // Taken after m_csTransact here and in SendStopFrame; the opposite order in one of them could
    // deadlock two threads.
    std::lock_guard line(LineLock());
    // A control byte would end the frame early and could start another command. A raw
    // line of a firmware image ends in CR LF, which is all it may hold.
    std::string_view checked = command;
    // Only the view being checked loses the line end; the command still goes out with it. A CR or
    // LF anywhere else in the line is refused.
    if (kind == RawData && checked.ends_with("\r\n"))
        checked.remove_suffix(2);
    if (TzDriveText::HasControlByte(checked) || TzDriveText::HasControlByte(data))
        throw TzError(6, "Invalid data value");

    // Done before the cache is looked up, so a read answered without an exchange still advances
    // the progress.
    if (!TzBackgroundExchange::OnWorker()) {
        TzEye::Instance()->Increment();
        TzProgress::Instance()->Increment(1.0);
    }

    // Within a fill or a copy a value read already is answered from its reply; anything
    // else sent to the drive may change what it holds.
    const std::pair<std::uint32_t, std::uint32_t> pass{GetFill(), TzCopyScope::Number()};
    // The fill and copy numbers together identify the pass. When either changes, the replies
    // gathered so far may be out of date and are dropped.
    if (pass != m_repliesPass) {
        m_replies.clear();
        m_repliesPass = pass;
    }
    // With both numbers 0 neither a fill nor a copy is running, and the read always goes to the
    // drive.
    const bool read = asRead && (pass.first != 0 || pass.second != 0);
    if (read) {
        if (auto known = m_replies.find(command); known != m_replies.end()) {
            reply = known->second;
            return true;
        }
    } else {
        m_replies.clear();
    }

    // Two loops for two kinds of failure. The inner one repeats a refused command up to the
    // family's attempts; the outer one runs a second time only when the lost link is to be
    // retried, and counts the attempts anew. With 3 attempts the command may go out 3 times in
    // each pass.
    for (int pass = 1;; ++pass) {
        try {
            // A stop kept while the line could not take it goes before anything else.
            TzDriveStop::SendKept(*this);
            for (int attempt = 1;; ++attempt) {
                DriveComm::CommandError error = DriveComm::Success;
                // False means that the kind is not served: nothing was sent, `reply` stays as the
                // caller passed it and nothing is cached.
                if (!CallComm(command, data, reply, kind, timeout, retries, error))
                    return true;
                if (error == DriveComm::Success) {
                    if (read)
                        m_replies[command] = reply;
                    return true;
                }
                // The last refusal leaves both loops as a TzError for the caller; only a line that
                // does not answer reaches the handler below.
                if (attempt >= m_family.attempts)
                    ThrowRefusal(error);
            }
        } catch (const TzCommError& failure) {
            // Tested before the retry: when it holds, the command ends here with neither a
            // question nor a report from this call. A failure while sending the kept stops arrives
            // here too, and a retried pass begins with them again.
            if (RefusedDuringAnotherExchange(failure.GetError(), command))
                return false;
            if (pass == 1 && RetryLostLink(failure.GetError()))
                continue;
            ReportCommError(failure.GetError());
            return false;
        }
    }
}

bool TzDriveStorage::Read(const std::string& command, std::string& reply)
{
    // The flag belongs to this transaction alone, whichever thread exchanges too.
    std::lock_guard lock(m_csTransact);
    m_bRead = true;
    // Transact locks m_csTransact again in the same thread, so that mutex has to be recursive. It
    // honours the flag only for kind Response with empty data, as passed here.
    return Transact(command, "", reply, Response, 0, 0);
}

// The result says whether the kind is served, not whether the drive accepted the command: that is
// in commandError, and a silent line passes as a TzCommError. The timeout and the retries reach
// only Acknowledge.
bool TzDriveStorage::CallComm(const std::string& command, const std::string& data, std::string& reply, int kind,
                              int timeout, int retries, DriveComm::CommandError& commandError)
{
    const short node = GetNode();
    // Compares the numbers of the kinds, so the place of a new kind in the enumeration decides
    // whether such a family can send it.
    if (m_family.rawDataLastKind && kind > RawData)
        return false;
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

// Calls CallComm directly, because Transact would start by sending the kept stops, of which this
// frame may be one. A TzCommError is left to pass, which keeps the stop for later.
bool TzDriveStorage::SendStopFrame(const std::string& text, int kind, bool& acknowledged)
{
    std::lock_guard lock(m_csTransact);
    std::lock_guard line(LineLock());
    std::string reply;
    for (int attempt = 1;; ++attempt) {
        DriveComm::CommandError error = DriveComm::Success;
        if (!CallComm(text, "", reply, kind, 0, 0, error) || error == DriveComm::Success) {
            acknowledged = true;
            return true;
        }
        if (attempt >= m_family.attempts) {
            // Refused: the drive heard it. The refusal goes where a drive command's goes.
            try {
                ThrowRefusal(error);
            } catch (const TzError& refusal) {
                TzCommWarning::Send(refusal.GetComboMessage());
            }
            // True with `acknowledged` false: the stop has been answered and is not sent again,
            // but the drive did not accept it.
            acknowledged = false;
            return true;
        }
    }
}

bool TzDriveStorage::SendStops()
{
    // Held over the whole run, so that no transaction of another thread gets between two stops.
    std::lock_guard lock(m_csTransact);
    return SendKeptStopFrames();
}

bool TzDriveStorage::RetryStops(int code)
{
    return RetryLostLink(static_cast<TzCommError::CommError>(code));
}

bool TzDriveStorage::RetryLostLink(TzCommError::CommError code)
{
    // The probe refreshes the node first and only then asks whether it is active.
    return AskRetryLostLink(*this, code, [this] {
        m_pComm->RefreshNode(GetNode());
        return m_pComm->IsNodeActive(GetNode());
    });
}

void TzDriveStorage::ReportCommError(TzCommError::CommError code)
{
    HandleCommError(*this, code);
}

// Has three outcomes: false when no reply came or the drive refused (the refusal is shown here,
// not thrown), true with `parsed` set for a number, and true with `parsed` clear for a reply that
// is not a number.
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
    // A negative number keeps its low 32 bits, so -1 becomes 4294967295.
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
    // Unlike the version queries, a reply that is no number still counts as success here and
    // leaves `code` as the caller set it.
    return true;
}

// ---- typed reads and writes of the network and linear drives ---------------------------

bool TzDriveStorage::ReadReply(int attribute, unsigned operation, std::string& reply)
{
    if (IsBroken())
        return false;
    const int dataClass = DataClassOf(attribute);
    const TzDriveDataClass* row = RowOf(dataClass);
    // The row must exist, have a read command and list the operation in its readBy mask, so a
    // class read as text is not served to ReadLong unless its row allows both.
    if (!row || !row->read || !(row->readBy & operation))
        return Unserved(attribute);
    const std::string command = Formatted(row->read, NumberOf(attribute), row->Subindex(dataClass), row->bits);
    return Read(command, reply);
}

std::int64_t TzDriveStorage::ParseInteger(int attribute, const std::string& reply, bool isSigned) const
{
    const TzDriveDataClass* row = RowOf(DataClassOf(attribute));
    if (row && row->numericEntry) {
        const std::string rest = WithoutHead(reply);
        std::uint32_t bits = 0;
        if (!TzDriveText::ReadHex(rest, bits))
            ThrowBadData();
        if (!isSigned)
            return bits;
        // The sign is taken from the number of digits received, not from the row's width: "FE"
        // gives -2 and "FFFE" gives -2, while "00FE" gives 254. Any other length is taken as 32
        // bits.
        if (rest.size() == 4)
            return static_cast<std::int16_t>(bits & 0xFFFF);
        if (rest.size() == 2)
            return static_cast<std::int8_t>(bits & 0xFF);
        return static_cast<std::int32_t>(bits);
    }
    std::size_t pos = 0;
    std::int64_t value = 0;
    if (!TzDriveText::ReadDecimal(reply, pos, value))
        ThrowBadData();
    return value;
}

bool TzDriveStorage::ReadLong(int, int, int attribute, std::int32_t& value, int)
{
    std::string reply;
    if (!ReadReply(attribute, TzDriveDataClass::Integer, reply))
        return false;
    // Set only once a reply is there: without one the caller's value is untouched, while a
    // malformed reply leaves 0 behind the error. The other numeric reads do the same, except
    // ReadDouble.
    value = 0;
    const std::int64_t number = ParseInteger(attribute, reply, true);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        ThrowBadData();
    value = static_cast<std::int32_t>(number);
    return true;
}

bool TzDriveStorage::ReadUlong(int, int, int attribute, std::uint32_t& value, int)
{
    if (IsBroken())
        return false;
    // These two ids are answered without an exchange, leaving `value` as it was; WriteUlong
    // accepts them without sending anything.
    if (attribute == kFirmwareVersionId || attribute == kCpldVersionId)
        return true;
    std::string reply;
    if (!ReadReply(attribute, TzDriveDataClass::Integer, reply))
        return false;
    value = 0;
    const std::int64_t number = ParseInteger(attribute, reply, false);
    // The drive sends a 32-bit pattern as a signed number.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
        ThrowBadData();
    // The conversion restores the pattern: -1 becomes 4294967295, and a number already above
    // 2147483647 stays as it is.
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool TzDriveStorage::ReadFloat(int, int, int attribute, float& value)
{
    std::string reply;
    if (!ReadReply(attribute, TzDriveDataClass::Float, reply))
        return false;
    value = 0.0f;
    std::uint32_t bits = 0;
    if (!TzDriveText::ReadHex(reply, bits))
        ThrowBadData();
    value = std::bit_cast<float>(bits);
    return true;
}

bool TzDriveStorage::ReadDouble(int classId, int instance, int attribute, double& value)
{
    if (m_family.doubleAsFloat) {
        float single = 0.0f;
        if (!ReadFloat(classId, instance, attribute, single))
            return false;
        value = single;
        return true;
    }
    std::string reply;
    if (!ReadReply(attribute, TzDriveDataClass::Double, reply))
        return false;
    constexpr std::size_t kWord = 8;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    // The low word comes first. "000000003FF00000" gives low 0 and high 3FF00000, which is 1.0.
    // Taking the words from the two ends ignores whatever stands between them.
    const std::string last = reply.size() > kWord ? reply.substr(reply.size() - kWord) : reply;
    if (!TzDriveText::ReadHex(reply.substr(0, kWord), low) || !TzDriveText::ReadHex(last, high))
        ThrowBadData();
    value = std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
    return true;
}

bool TzDriveStorage::ReadString(int, int, int attribute, std::string& value)
{
    std::string reply;
    if (!ReadReply(attribute, TzDriveDataClass::Text, reply))
        return false;
    // The row cannot be null here, since ReadReply returns true only after finding it.
    const TzDriveDataClass& row = *RowOf(DataClassOf(attribute));
    if (const TzPdoMapText::Kind* pdo = PdoTextOf(row)) {
        // A PDO text is kept only when the completed reply has the full layout.
        reply = TzPdoMapText::Completed(*pdo, std::move(reply));
        if (!TzPdoMapText::Fits(*pdo, reply))
            ThrowBadData();
    } else if (row.reply == TzDriveDataClass::Reply::DropHead) {
        reply = WithoutHead(reply);
    }
    value = std::move(reply);
    return true;
}

std::string TzDriveStorage::IntegerText(int attribute, std::uint32_t bits, std::string decimal) const
{
    const TzDriveDataClass* row = RowOf(DataClassOf(attribute));
    if (!row || !row->numericEntry)
        return decimal;
    char text[16];
    // Writes exactly the digits of the entry's width: -2 in a 16-bit entry becomes "FFFE". Masking
    // removes the upper sign bits, which would otherwise print as "FFFFFFFE".
    switch (row->bits) {
    case 0x08: std::snprintf(text, sizeof text, "%02X", bits & 0xFFu); break;
    case 0x10: std::snprintf(text, sizeof text, "%04X", bits & 0xFFFFu); break;
    default: std::snprintf(text, sizeof text, "%08X", bits); break;
    }
    return text;
}

bool TzDriveStorage::WriteText(int attribute, unsigned operation, std::string text)
{
    const int dataClass = DataClassOf(attribute);
    const TzDriveDataClass* row = RowOf(dataClass);
    if (!row || !row->write || !(row->writtenBy & operation))
        return Unserved(attribute);
    // A PDO text off its layout would be read by the drive as other entries.
    if (const TzPdoMapText::Kind* pdo = PdoTextOf(*row); pdo && !TzPdoMapText::Fits(*pdo, text))
        ThrowInvalidValue();
    // Comes after the layout check, which needs the text with its head.
    if (row->dropsHead)
        text = WithoutHead(text);
    const int number = NumberOf(attribute);
    const int subindex = row->Subindex(dataClass);
    std::string command = Formatted(row->write, number, subindex, row->bits);
    std::string data;
    // CallComm passes separate data on only for UntilTok, so a row with writeData needs that kind;
    // with another kind the value would not be sent.
    if (row->writeData)
        data = Formatted(row->writeData, number, subindex, row->bits) + text;
    else
        command += text;
    return TransactWrite(attribute, std::move(command), std::move(data), row->writeKind);
}

bool TzDriveStorage::TransactWrite(int attribute, std::string command, std::string data, int kind)
{
    // A copy gives each parameter its text once: a page copied twice by its drive's copy
    // (the motor page), or settings of one composite given one by one, send nothing again.
    // A text the drive refused is not sent again either: the refusal stands.
    std::string sent = command + data;
    // The key is the command and its data joined, built before both are moved into Transact. A
    // text already sent counts as written without another exchange.
    if (TzCopyScope::SentAlready(*this, attribute, sent))
        return true;
    if (const TzError* refused = TzCopyScope::RefusedAlready(*this, attribute, sent))
        throw *refused;
    std::string reply;
    try {
        // A lost line records nothing, so the same text can be sent again later in the copy.
        if (!Transact(std::move(command), std::move(data), reply, kind, 0, 0))
            return false;
    } catch (const TzError& error) {
        // Remembers the error itself, so that a repeat of this text in the copy throws the same
        // one without asking the drive, then passes it on.
        TzCopyScope::Refused(*this, attribute, sent, error);
        throw;
    }
    TzCopyScope::Sent(*this, attribute, sent);
    return true;
}

bool TzDriveStorage::WriteString(int, int, int attribute, const std::string& value)
{
    if (IsBroken())
        return false;
    return WriteText(attribute, TzDriveDataClass::Text, value);
}

bool TzDriveStorage::WriteLong(int, int, int attribute, std::int32_t value, int size)
{
    if (IsBroken())
        return false;
    // Keeps all 32 bits for the hexadecimal form, while `decimal` serves the rows that are no
    // numeric entry. Sizes 1 and 2 are written there as unsigned numbers: -1 with size 2 becomes
    // "65535", with size 4 it stays "-1".
    std::uint32_t field = static_cast<std::uint32_t>(value);
    std::string decimal;
    switch (size) {
    case 1:
        if (value < -128 || value > 127)
            ThrowInvalidValue();
        decimal = std::to_string(field & 0xFF);
        break;
    case 2:
        if (value < -32768 || value > 32767)
            ThrowInvalidValue();
        decimal = std::to_string(field & 0xFFFF);
        break;
    case 4: decimal = std::to_string(value); break;
    default: ThrowInvalidSize();
    }
    // The size given may be wider than the entry: 300 with size 4 passes the switch but is refused
    // here for an 8-bit entry.
    if (!FitsEntry(RowOf(DataClassOf(attribute)), value, true))
        ThrowInvalidValue();
    return WriteText(attribute, TzDriveDataClass::Integer, IntegerText(attribute, field, std::move(decimal)));
}

bool TzDriveStorage::WriteUlong(int, int, int attribute, std::uint32_t value, int size)
{
    if (IsBroken())
        return false;
    if (attribute == kFirmwareVersionId || attribute == kCpldVersionId)
        return true;
    std::string decimal;
    switch (size) {
    case 2:
        if (value > 65535)
            ThrowInvalidValue();
        decimal = std::to_string(value);
        break;
    // Mirrors ReadUlong, where the drive sends a 32-bit pattern as a signed number: 4294967295
    // goes as "-1".
    case 4: decimal = std::to_string(static_cast<std::int32_t>(value)); break;
    default: ThrowInvalidSize();
    }
    if (!FitsEntry(RowOf(DataClassOf(attribute)), value, false))
        ThrowInvalidValue();
    return WriteText(attribute, TzDriveDataClass::Integer, IntegerText(attribute, value, std::move(decimal)));
}

bool TzDriveStorage::WriteFloat(int, int, int attribute, float value)
{
    if (IsBroken())
        return false;
    // The bit pattern is sent, not a decimal text, so nothing is rounded: 1.0 goes as 3F800000.
    // Infinity and NaN are not refused.
    return WriteText(attribute, TzDriveDataClass::Float, TzDriveText::Hex(std::bit_cast<std::uint32_t>(value)));
}

bool TzDriveStorage::WriteDouble(int, int, int attribute, double value)
{
    if (IsBroken())
        return false;
    // The drive holds a float: a larger finite value would arrive as infinity.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        ThrowInvalidValue();
    return WriteText(attribute, TzDriveDataClass::Double,
                     TzDriveText::Hex(std::bit_cast<std::uint32_t>(static_cast<float>(value))));
}
