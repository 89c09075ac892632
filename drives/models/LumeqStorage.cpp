/*
 * Turns calls for objects, attribute values and files into small binary requests to one drive and
 * decodes the replies. Calls pass through Request, which builds the frame and reads the drive's
 * verdict, and Exchange, which holds the line, sends and retries. Stop frames take a separate
 * path: they travel as text through TzDriveStop and are sent by SendStopFrame without the retry
 * loop. A false result generally means that the exchange did not take place or its failure was
 * already handled, while an error the drive reports is thrown as TzError; some object calls show
 * that error and return false instead. A file or search handle obtained from the drive has to be
 * given back with the matching close call.
 */
#include "drives/models/LumeqStorage.h"

#include "app/online/HandleCommError.h"
#include "app/online/TzDriveStop.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "comm/DF1Master.h"
#include "comm/PCCC.h"
#include "comm/TzCommError.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "platform/MessageBox.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <cstdio>

namespace {

constexpr int kFileClass = 5;
constexpr int kFileSystemClass = 6;

// Services sent to an object class. InvokeService passes other service numbers through unchanged.
enum ObjectService : int { CreateObject = 1, DeleteObject = 2, GetAttribute = 3, SetAttribute = 4,
                           FirstInstance = 5, NextInstance = 6, Exists = 8 };
// These codes overlap with FileService below, and the class in the request tells them apart: 0x81
// deletes a file when sent to class 6 and closes one when sent to class 5.
enum FileSystemService : int { FreeSpace = 0x80, DeleteFile = 0x81, MakeDirectory = 0x82, RemoveDirectory = 0x83,
                               RenameFile = 0x84, FindFirst = 0x85, FindNext = 0x86, FindCloseService = 0x87,
                               FormatService = 0x88 };
enum FileService : int { Open = 0x80, Close = 0x81, ReadBlock = 0x82, WriteBlock = 0x83 };

// Counted on the path as the caller gives it, before AddRootSlash and the closing zero byte.
constexpr std::size_t kPathLimit = 240;
constexpr std::size_t kReadPathLimit = 230;
// The largest piece of a file in one request; the count travels as a single byte. A full write is
// 238 bytes: 3 of header, 4 of handle, 1 of count and 230 of data. ReadFile also takes a shorter
// block as the end of the file.
constexpr std::uint8_t kBlock = 230;
constexpr int kAttempts = 3;

using Bytes = TzStorage::Bytes;

// The string-table ids of the drive error codes 0 to 52.
int ErrorTextId(std::int32_t code)
{
    // Expects a code that is not negative; GetErrorText removes the sign first.
    if (code == 0)
        return 33004;
    // Code 1 gives 33041 and code 44 gives 33084.
    if (code <= 44)
        return 33041 + code - 1;
    // The ids go on in a second range: code 45 gives 61463 and code 52 gives 61470.
    if (code <= 52)
        return 61463 + code - 45;
    return 33005;
}

// Replaces the first "%s" and leaves a format without one as it is. Plain replacement means a
// percent sign in the inserted text is not read as a format.
std::string Filled(const char* format, const std::string& text)
{
    std::string result = format;
    const std::size_t at = result.find("%s");
    if (at != std::string::npos)
        result.replace(at, 2, text);
    return result;
}

// The second text goes into the first "%s" left after the first replacement, so the first text
// must not hold a "%s" of its own.
std::string Filled(const char* format, const std::string& first, const std::string& second)
{
    return Filled(Filled(format, first).c_str(), second);
}

// Writes the low byte first: 0x01020304 becomes 04 03 02 01. The size must not exceed 4, as a
// shift by 32 bits is undefined. Shifting the unsigned copy keeps the sign bit from spreading.
void Append(Bytes& bytes, std::int32_t value, int size = 4)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The zero byte marks where a text ends, which lets Rename and the open requests put two texts one
// after the other.
void AppendText(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// Throws before anything is sent; a path of exactly the limit passes.
void CheckPath(const std::string& path, std::size_t limit, const char* text)
{
    if (path.size() > limit)
        throw TzError(0, text);
}

void Show(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

} // namespace

// The messenger is kept as a plain pointer and used by every exchange, so it must outlive this
// object's use of the line.
LumeqStorage::LumeqStorage(PCCC* messenger, int node) : TzOnLineStorage(node), m_pPCCC(messenger)
{
    SetBaseDir("");
}

std::string LumeqStorage::GetErrorText(std::int32_t code)
{
    // Codes 5 and -5 give the same text. The value is widened first because the magnitude of the
    // lowest 32-bit number does not fit in 32 bits.
    const std::int64_t magnitude = std::llabs(static_cast<long long>(code));
    return TzAppStrings::Load(magnitude > 52 ? 33005 : ErrorTextId(static_cast<std::int32_t>(magnitude)));
}

std::string LumeqStorage::ClassName(int classId) const
{
    return TzGlobalDataMgr::GetGaltClassName(classId);
}

// --- The exchange ----------------------------------------------------------------------

bool LumeqStorage::AskRetry(int code)
{
    DF1Master* master = m_pPCCC->GetDF1Master();
    const short node = TzOnLineStorage::GetNode();
    // This callback tells whether the node is back: it polls the node and then asks the master for
    // its state. A TzCommError from the poll counts as no, so it does not escape into the code
    // that asks the question.
    return AskRetryLostLink(*this, code, [master, node] {
        try {
            master->RefreshNode(node);
        } catch (const TzCommError&) {
            return false;
        }
        return master->IsNodeActive(node);
    });
}

// Returns true only with a reply that starts with 0x00 or 0xFF, so a caller may read reply[0]
// without a length check. The line lock is held over all attempts and over any retry question,
// which keeps other requests from coming in between.
bool LumeqStorage::Exchange(const Bytes& request, Bytes& reply)
{
    std::lock_guard line(LineLock());
    // Checked after the lock is taken, so a state that changed while this call waited for the line
    // is seen.
    if (IsBroken() || m_bBusy)
        return false;
    // A longer request would go out cut short or not fit the line's message.
    if (request.size() > kMaxRequest)
        throw TzError(0, "The request is too long to send to the drive.");
    // Progress moves one step for a request, however many attempts it takes.
    TzEye::Instance()->Increment();
    TzProgress::Instance()->Increment(1.0);
    int invalid = 0;
    // Invalid replies and communication failures use up the same three attempts.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        try {
            // A stop kept while the line could not take it goes before anything else.
            TzDriveStop::SendKept(*this);
            std::uint8_t data[DF1Master::ReplyBufferSize] = {};
            unsigned short length = 0;
            unsigned short status = 0;
            m_pPCCC->Encapsulate(TzOnLineStorage::GetNode(), request.data(),
                                 static_cast<unsigned char>(request.size()), data, sizeof data, length, status);
            // A reply whose PCCC status is not 0 carries no data: an invalid reply too.
            if (status == 0 && length > 0 && (data[0] == 0x00 || data[0] == 0xFF)) {
                // The leading status byte stays in the reply; Request reads it and strips it.
                reply.assign(data, data + length);
                return true;
            }
            ++invalid;
        } catch (const TzCommError& failure) {
            const int code = failure.GetError();
            // A refusal of this kind ends the call at once, with no retry question and no
            // HandleCommError.
            if (RefusedDuringAnotherExchange(code, "PCCC request"))
                return false;
            // The question is asked only while an attempt is left; a failure of the third one goes
            // straight to HandleCommError.
            if (attempt < kAttempts && AskRetry(code))
                continue;
            HandleCommError(*this, code);
            return false;
        }
        // True only when all three replies were invalid.
        if (invalid == kAttempts)
            throw TzError(0, "3 Invalid responses received from drive");
    }
    // Reached when the third reply is invalid but an earlier attempt ended in a communication
    // failure that was retried: the count is then below 3, and the request fails without an
    // exception.
    return false;
}

// Writes class, instance and service as decimal numbers, such as "10/1/140". SendStopFrame parses
// this form, so the two must change together.
std::string LumeqStorage::StopText(int classId, int instance, int service)
{
    return std::to_string(classId) + "/" + std::to_string(instance) + "/" + std::to_string(service);
}

bool LumeqStorage::GiveStop(int classId, int instance, int service)
{
    return TzDriveStop::Give(*this, StopText(classId, instance, service), 0);
}

// Hands over the stop that belongs to the motion in the same text form that GiveStop uses, so
// either way SendStopFrame can send it.
void LumeqStorage::Started(const std::string& motion, int classId, int instance, int service)
{
    TzDriveStop::Started(*this, motion, StopText(classId, instance, service));
}

// Sends one stop in a single attempt. False means the text could not be parsed; true means the
// drive answered, and acknowledged tells whether it accepted. A TzCommError goes on to the caller.
// Neither the busy mark nor the broken state is checked here.
bool LumeqStorage::SendStopFrame(const std::string& text, int, bool& acknowledged)
{
    int classId = 0;
    int instance = 0;
    int service = 0;
    char rest = 0;
    // The trailing %c catches leftover characters: "10/1/140" fills three fields and passes,
    // "10/1/140x" fills four and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &classId, &instance, &service, &rest) != 3)
        return false;
    // The frame order is class, service, instance, while the text has the instance before the
    // service.
    const std::uint8_t request[] = {static_cast<std::uint8_t>(classId & 0xFF), static_cast<std::uint8_t>(service & 0xFF),
                                    static_cast<std::uint8_t>(instance & 0xFF)};
    std::lock_guard line(LineLock());
    // The line's master sends nothing to a node it took for lost: its poll finds it first
    // (a poll of the line, no request the drive acts on).
    DF1Master* master = m_pPCCC->GetDF1Master();
    const short node = TzOnLineStorage::GetNode();
    if (!master->IsNodeActive(node)) {
        master->RefreshNode(node);
        // A poll may finish without an exception and still leave the node inactive; this turns
        // that case into a failure too.
        if (!master->IsNodeActive(node))
            throw TzCommError(TzCommError::NoResponse);
    }
    std::uint8_t data[DF1Master::ReplyBufferSize] = {};
    unsigned short length = 0;
    unsigned short status = 0;
    m_pPCCC->Encapsulate(TzOnLineStorage::GetNode(), request, static_cast<unsigned char>(sizeof request), data,
                         sizeof data, length, status);
    // The drive answered: a refusal (an error status or reply) is an answer too.
    acknowledged = status == 0 && length > 0 && data[0] == 0x00;
    return true;
}

bool LumeqStorage::SendStops()
{
    return SendKeptStopFrames();
}

// Kept stops use the same question and node poll as ordinary requests.
bool LumeqStorage::RetryStops(int code)
{
    return AskRetry(code);
}

// Sends class, service and instance as one byte each, followed by the data; higher bits of the
// three numbers are cut off. Reading attribute 1 of instance 2 in class 5 sends 05 03 02 01. The
// prefix needs a "%s", where the drive's error text goes.
bool LumeqStorage::Request(int classId, int service, int instance, const Bytes& data, Bytes& result,
                           const char* prefix)
{
    if (IsBroken())
        return false;
    Bytes request{static_cast<std::uint8_t>(classId & 0xFF), static_cast<std::uint8_t>(service & 0xFF),
                  static_cast<std::uint8_t>(instance & 0xFF)};
    request.insert(request.end(), data.begin(), data.end());
    Bytes reply;
    if (!Exchange(request, reply))
        return false;
    // 0xFF marks a refusal, with a 4-byte error code behind it. A reply too short to hold the code
    // is reported as code 0.
    if (reply[0] == 0xFF) {
        const std::int32_t code = reply.size() >= 5 ? ExtractLong(reply.data() + 1) : 0;
        throw TzError(0, Filled(prefix, GetErrorText(code)));
    }
    // The result replaces what the caller had and may be empty, since a success can consist of the
    // status byte alone.
    result.assign(reply.begin() + 1, reply.end());
    return true;
}

// Requests to the file system and to files go to instance 0; the path or handle in the data tells
// what is meant.
bool LumeqStorage::FileSystem(int service, const Bytes& data, Bytes& result, const char* prefix)
{
    return Request(kFileSystemClass, service, 0, data, result, prefix);
}

bool LumeqStorage::FileService(int service, const Bytes& data, Bytes& result, const char* prefix)
{
    return Request(kFileClass, service, 0, data, result, prefix);
}

// Decodes a search reply: the name with its zero byte, 1 byte of attributes, 4 of size and 4 of
// handle. True with an empty name means that the search found nothing more, so callers have to
// check the name as well as the result.
bool LumeqStorage::Find(int service, const Bytes& data, FindEntry& entry, const char* prefix)
{
    Bytes result;
    if (!FileSystem(service, data, result, prefix))
        return false;
    result.push_back(0);  // the name ends even in a short reply
    const std::uint8_t* at = result.data();
    entry.name = ExtractString(at);
    // Relies on ExtractString having moved at past the name and its zero byte; the rest is what
    // follows.
    const std::size_t rest = result.size() - static_cast<std::size_t>(at - result.data());
    Bytes tail(at, at + rest);
    // 1 + 4 + 4 bytes are read below; fields missing from a short reply become 0.
    tail.resize(std::max<std::size_t>(tail.size(), 9), 0);
    entry.attributes = tail[0];
    entry.size = ExtractLong(tail.data() + 1);
    entry.handle = ExtractLong(tail.data() + 5);
    return true;
}

// Ends a search begun by FindFirst. It goes to the file system class, so it is not interchangeable
// with CloseFile.
bool LumeqStorage::FindClose(std::int32_t handle)
{
    Bytes data;
    Append(data, handle);
    Bytes result;
    return FileSystem(FindCloseService, data, result, "Close File:  %s");
}

// Closes a handle from the Open service, through the file class.
bool LumeqStorage::CloseFile(std::int32_t handle)
{
    Bytes data;
    Append(data, handle);
    Bytes result;
    return FileService(Close, data, result, "Close File:  %s");
}

// --- Objects ---------------------------------------------------------------------------

bool LumeqStorage::InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                                 std::uint16_t requestLength, std::optional<Bytes>& response)
{
    // A null request sends no data, whatever length is given.
    Bytes data;
    if (request)
        data.assign(request, request + requestLength);
    Bytes result;
    if (!Request(classId, service, instance, data, result, "Execute Service:  %s"))
        return false;
    // An empty reply leaves response as it was. A caller that tests it must pass it in empty, or
    // it would see an earlier answer.
    if (!result.empty())
        response = std::move(result);
    return true;
}

// The drive answers with one byte, the number of the created instance, which replaces the
// caller's. On failure the caller's number stays. A TzError is shown to the user here instead of
// passed on.
bool LumeqStorage::Create(int classId, int& instance)
{
    std::optional<Bytes> result;
    try {
        if (!InvokeService(classId, instance, CreateObject, nullptr, 0, result))
            return false;
    } catch (const TzError& error) {
        Show(Filled("Failed to create the %s object in the drive.\n %s.", ClassName(classId), error.GetMessage()));
        return false;
    }
    if (!result || result->size() != 1) {
        Show(Filled("Unexpected response length while creating the %s object in the drive.", ClassName(classId)));
        return false;
    }
    instance = (*result)[0];
    return true;
}

// The opposite of Create in its reply check: success carries no data, and any data counts as a
// failure.
bool LumeqStorage::Delete(int classId, int instance)
{
    std::optional<Bytes> result;
    try {
        if (!InvokeService(classId, instance, DeleteObject, nullptr, 0, result))
            return false;
    } catch (const TzError& error) {
        Show(Filled("Failed to delete the %s object in the drive.\n %s.", ClassName(classId), error.GetMessage()));
        return false;
    }
    if (result) {
        Show(Filled("Unexpected response length while deleting the %s object in the drive.", ClassName(classId)));
        return false;
    }
    return true;
}

// The question goes to instance 0 with the instance number as data. False stands for a missing
// object as well as for a failed request.
bool LumeqStorage::ObjectExists(int classId, int instance)
{
    const std::uint8_t asked = static_cast<std::uint8_t>(instance & 0xFF);
    std::optional<Bytes> result;
    try {
        if (!InvokeService(classId, 0, Exists, &asked, 1, result))
            return false;
    } catch (const TzError& error) {
        Show(Filled("Failed to check if the %s object exists in the drive.\n %s.", ClassName(classId),
                    error.GetMessage()));
        return false;
    }
    if (!result || result->size() != 1) {
        Show(Filled("Unexpected response length while checking the %s object exists in the drive.",
                    ClassName(classId)));
        return false;
    }
    return (*result)[0] != 0;
}

// Walks the drive's chain: FirstInstance gives the first number, and NextInstance, sent to each
// instance found, gives the following one until 0 ends the list. Replies of 1, 3 and 0 give {1,
// 3}. Errors are thrown here, not shown. When false is returned, the list may hold the part read
// so far.
bool LumeqStorage::GetInstanceList(int classId, std::vector<std::int32_t>& instances)
{
    instances.clear();
    const std::string name = ClassName(classId);
    std::optional<Bytes> result;
    try {
        if (!InvokeService(classId, 0, FirstInstance, nullptr, 0, result))
            return false;
    } catch (const TzError& error) {
        throw TzError(0, Filled("Failed to get first instance of the %s object in the drive.\n %s.", name,
                                error.GetMessage()));
    }
    if (!result || result->size() != 1)
        throw TzError(0, Filled("Unexpected response length while getting the first instance of the %s object in the "
                                "drive.",
                                name));
    for (;;) {
        const int instance = (*result)[0];
        if (instance == 0)
            return true;
        instances.push_back(instance);
        // Without the reset, an empty reply would leave the previous number in place and it would
        // be taken for the next instance.
        result.reset();
        try {
            if (!InvokeService(classId, instance, NextInstance, nullptr, 0, result))
                return false;
        } catch (const TzError& error) {
            throw TzError(0, Filled("Failed to get the %s object's instance list in drive.\n %s.", name,
                                    error.GetMessage()));
        }
        if (!result || result->size() != 1)
            throw TzError(0, Filled("Unexpected response length while getting the instance list of the %s object in "
                                    "the drive.",
                                    name));
    }
}

// The version is read as attribute 1 of the instance.
bool LumeqStorage::GetVersion(int classId, int instance, std::uint32_t& version)
{
    try {
        std::int32_t value = 0;
        if (!ReadLong(classId, instance, 1, value, 4))
            return false;
        version = static_cast<std::uint32_t>(value);
        return true;
    } catch (const TzError& error) {
        ShowVersionError(error);
        return false;
    }
}

// --- Values ----------------------------------------------------------------------------

bool LumeqStorage::ReadBinary(int classId, int instance, int attribute, Bytes& value)
{
    Bytes result;
    if (!Request(classId, GetAttribute, instance, {static_cast<std::uint8_t>(attribute & 0xFF)}, result, "%s"))
        return false;
    // Appends to value instead of replacing it; the read methods below pass an empty buffer.
    value.insert(value.end(), result.begin(), result.end());
    return true;
}

// The size argument is not used. A reply of fewer than 4 bytes is filled up with zeros without
// extending the sign, so a single byte 0xFF reads as 255.
bool LumeqStorage::ReadLong(int classId, int instance, int attribute, std::int32_t& value, int)
{
    Bytes result;
    if (!ReadBinary(classId, instance, attribute, result))
        return false;
    result.resize(std::max<std::size_t>(result.size(), 4), 0);
    value = ExtractLong(result.data());
    return true;
}

// Overwrites just the bytes received, up to size and at most 4; the others keep what the caller
// had. With 0x11223344, size 2 and the reply AA BB, the value becomes 0x1122BBAA. The caller
// therefore has to set value beforehand.
bool LumeqStorage::ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size)
{
    Bytes result;
    if (!ReadBinary(classId, instance, attribute, result))
        return false;
    const int count = std::min({size, 4, static_cast<int>(result.size())});
    for (int i = 0; i < count; ++i) {
        value &= ~(0xFFu << (8 * i));
        value |= static_cast<std::uint32_t>(result[static_cast<std::size_t>(i)]) << (8 * i);
    }
    return true;
}

bool LumeqStorage::ReadBool(int classId, int instance, int attribute, bool& value)
{
    std::int32_t number = 0;
    if (!ReadLong(classId, instance, attribute, number, 4))
        return false;
    value = number != 0;
    return true;
}

bool LumeqStorage::ReadFloat(int classId, int instance, int attribute, float& value)
{
    std::int32_t bits = 0;
    if (!ReadLong(classId, instance, attribute, bits, 4))
        return false;
    // The four bytes are the float's bit pattern, so they are reinterpreted, not converted as a
    // number.
    value = std::bit_cast<float>(bits);
    return true;
}

// A double moves as the 4 bytes of a float value; the other 4 bytes stay 0.
bool LumeqStorage::ReadDouble(int classId, int instance, int attribute, double& value)
{
    std::int32_t bits = 0;
    if (!ReadLong(classId, instance, attribute, bits, 4))
        return false;
    value = std::bit_cast<double>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(bits)));
    return true;
}

bool LumeqStorage::ReadString(int classId, int instance, int attribute, std::string& value)
{
    Bytes result;
    if (!ReadBinary(classId, instance, attribute, result))
        return false;
    // Gives ExtractString an end to find even if the drive sent no zero byte.
    result.push_back(0);
    const std::uint8_t* at = result.data();
    value = ExtractString(at);
    return true;
}

// The attribute number goes first and the value bytes follow it. Data in the drive's answer is
// dropped.
bool LumeqStorage::WriteBinary(int classId, int instance, int attribute, const Bytes& value)
{
    Bytes data{static_cast<std::uint8_t>(attribute & 0xFF)};
    data.insert(data.end(), value.begin(), value.end());
    Bytes result;
    return Request(classId, SetAttribute, instance, data, result, "%s");
}

// Sends 4 bytes whatever size is asked for; WriteUlong is the one that honours the size.
bool LumeqStorage::WriteLong(int classId, int instance, int attribute, std::int32_t value, int)
{
    Bytes bytes;
    Append(bytes, value);
    return WriteBinary(classId, instance, attribute, bytes);
}

// Sends the low bytes of the value: 0x1234 with size 2 goes out as 34 12. A size of 0 or less
// sends the attribute number alone, and a size above 4 is cut to 4.
bool LumeqStorage::WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size)
{
    Bytes bytes;
    if (size > 0)
        Append(bytes, static_cast<std::int32_t>(value), std::min(size, 4));
    return WriteBinary(classId, instance, attribute, bytes);
}

bool LumeqStorage::WriteBool(int classId, int instance, int attribute, bool value)
{
    return WriteLong(classId, instance, attribute, value ? 1 : 0, 4);
}

bool LumeqStorage::WriteFloat(int classId, int instance, int attribute, float value)
{
    return WriteLong(classId, instance, attribute, std::bit_cast<std::int32_t>(value), 4);
}

bool LumeqStorage::WriteDouble(int classId, int instance, int attribute, double value)
{
    const auto low = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) & 0xFFFFFFFFu);
    return WriteLong(classId, instance, attribute, static_cast<std::int32_t>(low), 4);
}

bool LumeqStorage::WriteString(int classId, int instance, int attribute, const std::string& value)
{
    Bytes bytes;
    AppendText(bytes, value);
    return WriteBinary(classId, instance, attribute, bytes);
}

// --- The file system -------------------------------------------------------------------

bool LumeqStorage::PathService(int service, const std::string& path, const char* tooLong, const char* prefix)
{
    // The steps shared by the services that take one path; the caller supplies the texts for a
    // path that is too long and for a drive error.
    CheckPath(path, kPathLimit, tooLong);
    Bytes data;
    AppendText(data, AddRootSlash(path));
    Bytes result;
    return FileSystem(service, data, result, prefix);
}

bool LumeqStorage::AddDir(const std::string& path)
{
    return PathService(MakeDirectory, path, "Create Directory:  New directory name too long", "Create Directory:  %s");
}

bool LumeqStorage::RemoveDir(const std::string& path)
{
    return PathService(RemoveDirectory, path, "Remove Directory:  Directory name too long", "Remove Directory:  %s");
}

bool LumeqStorage::RemoveFile(const std::string& path)
{
    return PathService(DeleteFile, path, "Delete File:  File name too long", "Delete File:  %s");
}

// The drive gets the full old path but only a bare new name. Renaming "a/b.txt" to "c/d.txt" sends
// "d.txt", so the directory part of the new path has no effect.
bool LumeqStorage::Rename(const std::string& oldPath, const std::string& newPath)
{
    CheckPath(oldPath, kPathLimit, "Rename File:  File name too long");
    const std::size_t slash = newPath.rfind('/');
    Bytes data;
    AppendText(data, AddRootSlash(oldPath));
    AppendText(data, slash == std::string::npos ? newPath : newPath.substr(slash + 1));
    Bytes result;
    return FileSystem(RenameFile, data, result, "Rename File:  %s");
}

bool LumeqStorage::Format()
{
    Bytes result;
    return FileSystem(FormatService, {}, result, "Format:  %s");
}

bool LumeqStorage::GetFreeSpace(std::int32_t& freeBytes)
{
    Bytes result;
    if (!FileSystem(FreeSpace, {0}, result, "GetFreeSpace:  %s"))
        return false;
    result.resize(std::max<std::size_t>(result.size(), 4), 0);
    // The reserve is taken off here, so callers compare against the space they may use, not the
    // raw figure from the drive.
    freeBytes = ExtractLong(result.data()) - kFreeSpaceReserve;
    return true;
}

// Searches for the path itself and looks at the first entry; an empty name means that nothing is
// there.
bool LumeqStorage::DirExists(const std::string& path)
{
    CheckPath(path, kPathLimit, "Find Directory:  File name too long");
    Bytes data;
    AppendText(data, AddRootSlash(path));
    FindEntry entry;
    if (!Find(FindFirst, data, entry, "Find Directory:  %s") || entry.name.empty())
        return false;
    // The search has to be closed on the drive. The entry is already decoded, so the result of the
    // close does not change the answer.
    FindClose(entry.handle);
    return entry.IsDirectory();
}

bool LumeqStorage::FileExists(const std::string& path)
{
    CheckPath(path, kPathLimit, "Find File:  File name too long");
    Bytes data;
    AppendText(data, AddRootSlash(path));
    FindEntry entry;
    // A zero handle also counts as not found, so no close is sent for it.
    if (!Find(FindFirst, data, entry, "Find File:  %s") || entry.name.empty() || entry.handle == 0)
        return false;
    FindClose(entry.handle);
    return !entry.IsDirectory();
}

bool LumeqStorage::GetFileSize(const std::string& path, std::int32_t& size)
{
    CheckPath(path, kPathLimit, "Find File:  File name too long");
    Bytes data;
    AppendText(data, AddRootSlash(path));
    FindEntry entry;
    if (!Find(FindFirst, data, entry, "Get File Size:  %s"))
        return false;
    // Set before the found check, so size may change even when the method returns false.
    size = entry.size;
    if (entry.name.empty() || entry.handle == 0)
        return false;
    FindClose(entry.handle);
    return true;
}

// Adds to both lists without clearing them. False is also the result when the search finds no
// entry at all.
bool LumeqStorage::GetDirList(const std::string& path, std::vector<std::string>& dirs, std::vector<std::string>& files)
{
    CheckPath(path, kPathLimit, "Get Directory List:  Directory name too long");
    Bytes data;
    AppendText(data, AddRootSlash(path) + "/*.*");
    FindEntry entry;
    if (!Find(FindFirst, data, entry, "Get Directory List:  %s") || entry.name.empty())
        return false;
    // Each Find overwrites entry, its handle included, so the handle of the first reply is kept
    // for the following calls and the close.
    const std::int32_t handle = entry.handle;
    while (!entry.name.empty()) {
        (entry.IsDirectory() ? dirs : files).push_back(entry.name);
        Bytes next;
        Append(next, handle);
        if (!Find(FindNext, next, entry, "Get Directory List:  %s"))
            return false;
    }
    return FindClose(handle);
}

// Opens the file, reads blocks until one is short, and closes it. The size fetched first serves
// only to show that the file can be found; it does not decide how much is read.
bool LumeqStorage::ReadFile(const std::string& path, Bytes& contents)
{
    CheckPath(path, kReadPathLimit, "Read File:  File name too long");
    std::int32_t size = 0;
    bool sized = false;
    // The particular search error is dropped, so the various causes lead to the one message below.
    try {
        sized = GetFileSize(path, size);
    } catch (const TzError&) {
    }
    if (!sized)
        throw TzError(0, "Read File: Unable to determine file size");
    // Checked before the open, when there is no handle to close yet.
    TzProgress* progress = TzProgress::Instance();
    if (progress->IsCancelled())
        return false;
    Bytes open;
    AppendText(open, AddRootSlash(path));
    AppendText(open, "r");
    Bytes result;
    if (!FileService(Open, open, result, "Open File:  %s"))
        return false;
    result.resize(std::max<std::size_t>(result.size(), 4), 0);
    const std::int32_t handle = ExtractLong(result.data());
    contents.clear();
    for (;;) {
        Bytes read;
        Append(read, handle);
        read.push_back(kBlock);
        Bytes block;
        if (!FileService(ReadBlock, read, block, "Read File:  %s"))
            return false;
        // The first byte of a block is its data count. It is limited to the bytes that really
        // arrived, so a wrong count cannot lead past the end of the block.
        const std::size_t count = block.empty() ? 0 : std::min<std::size_t>(block[0], block.size() - 1);
        contents.insert(contents.end(), block.begin() + (block.empty() ? 0 : 1),
                        block.begin() + (block.empty() ? 0 : 1 + static_cast<std::ptrdiff_t>(count)));
        // A file whose length is a multiple of 230 needs one more, empty read: 460 bytes come as
        // 230, 230 and 0.
        const bool last = count < kBlock;
        // A cancel leaves only part of the file read: the file is closed, the read fails.
        const bool cancelled = progress->IsCancelled();
        if (cancelled || last) {
            // A failed close makes the read fail too, although contents is already filled.
            if (!CloseFile(handle))
                return false;
            return !cancelled;
        }
    }
}

// Opens the file with mode "w", sends it block by block and closes it. A cancel during the
// transfer still closes the file but returns false, and the blocks sent up to then have already
// gone to the drive.
bool LumeqStorage::WriteFile(const std::string& path, const Bytes& contents)
{
    CheckPath(path, kPathLimit, "Write File:  File name too long");
    TzProgress* progress = TzProgress::Instance();
    if (progress->IsCancelled())
        return false;
    Bytes open;
    AppendText(open, AddRootSlash(path));
    AppendText(open, "w");
    Bytes result;
    if (!FileService(Open, open, result, "Open File:  %s"))
        return false;
    result.resize(std::max<std::size_t>(result.size(), 4), 0);
    const std::int32_t handle = ExtractLong(result.data());
    std::size_t done = 0;
    for (;;) {
        // 500 bytes go out as 230, 230 and 40. Empty contents still cause one write with a count
        // of 0 before the close.
        const std::size_t count = std::min<std::size_t>(kBlock, contents.size() - done);
        Bytes write;
        Append(write, handle);
        write.push_back(static_cast<std::uint8_t>(count));
        write.insert(write.end(), contents.begin() + static_cast<std::ptrdiff_t>(done),
                     contents.begin() + static_cast<std::ptrdiff_t>(done + count));
        try {
            if (!FileService(WriteBlock, write, result, "Write File:  %s"))
                return false;
        } catch (const TzError&) {
            // The drive keeps a file open for writing until it is closed.
            try {
                // An error from this close is swallowed so that the rethrow below reports the
                // write error, which is the actual cause.
                CloseFile(handle);
            } catch (const TzError&) {
            }
            throw;
        }
        done += count;
        const bool cancelled = progress->IsCancelled();
        // The end is known from the length, so unlike reading, a multiple of 230 needs no extra
        // block.
        if (cancelled || done == contents.size()) {
            if (!CloseFile(handle))
                return false;
            return !cancelled;
        }
    }
}

// Text commands are not offered by this storage. ThrowNotImplemented ends the call, which is why
// no value is returned.
bool LumeqStorage::ExecuteCommand(std::string, std::string, std::string, std::string&, int, int, int)
{
    ThrowNotImplemented();
}

bool LumeqStorage::Transact(std::string, std::string, std::string&, int, int, int)
{
    ThrowNotImplemented();
}
