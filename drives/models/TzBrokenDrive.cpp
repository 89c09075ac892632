/*
 * Loads firmware into a drive in boot mode by reading an S-record image line by line and turning
 * its data records into requests on the drive's storage. WriteNextBlock is the centre: it checks
 * that the node still answers, validates the line, cuts out address and data, has the flash erased
 * through EraseFlashOnce and sends the line with SendDataLine. The erase happens once per download
 * because of m_bEraseDone, so ClearEraseDone has to be called before another download. A bad image
 * raises a TzError, a lost node a std::runtime_error "Comm Loss".
 */
#include "drives/models/TzBrokenDrive.h"

#include "comm/KestComm.h"
#include "drives/models/FennStorage.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

using namespace drive_param;

constexpr Option kBauds[] = {{0, "1200"},  {1, "2400"},  {2, "4800"}, {3, "9600"},
                             {4, "19200"}, {5, "38400"}, {6, "57600"}};
constexpr OptionList kBaudList{Options::Long, 1, kBauds};

// A last version of 0 means no upper limit, which is how GetUpgradeModeAttribute reads it. The
// name is empty, so GetSwitch finds these by id. Versions read byte by byte: 0x12B00 is 1.43.0 and
// 0x13C04 is 1.60.4.
constexpr Def Switch(int id, std::uint32_t first, std::uint32_t last)
{
    return {.id = id, .name = "", .kind = Kind::Long, .size = 1, .valueKind = Value::Internal, .value = "5",
            .firstVersion = first, .lastVersion = last};
}

const Def kAttributes[] = {
    Switch(TzBrokenDrive::kSwitchUpTo143, 0, 0x12B00),
    Switch(TzBrokenDrive::kSwitchUpTo160, 0x12B01, 0x13C03),
    Switch(TzBrokenDrive::kSwitchFrom1604, 0x13C04, 0),
    {.id = 0x01D6FFFF, .name = "uPA Revision", .kind = Kind::Long, .size = 1, .valueKind = Value::Internal,
     .value = "0", .firstVersion = 0x12B01},
    {.id = 0x01D9FFFF, .name = "Flash Algorithm", .kind = Kind::Long, .size = 1, .valueKind = Value::Internal,
     .value = "0", .firstVersion = 0x13C04},
    {.id = 0x0050FFFF, .name = "Baud Rate", .kind = Kind::Choice, .valueKind = Value::Index, .value = "5",
     .options = &kBaudList},
    {.id = 0x0002FFFF, .name = "Firmware Version", .kind = Kind::Ulong, .size = 2, .precision = 3,
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
};

[[noreturn]] void InvalidFile()
{
    throw TzError(0, "Invalid File");
}

// Address (8), byte count (2) and data share a request of 128 characters, which leaves 118 for the
// data, or 59 bytes.
constexpr std::size_t kMaxDataCharacters = boot_mode::kMaxSRecordDataCharacters;

} // namespace

TzBrokenDrive::TzBrokenDrive() : m_params(this, GetDevice())
{
    SetClass(kClassId);
    SetVersion(kVersion);
}

TzBrokenDrive::~TzBrokenDrive() = default;

void TzBrokenDrive::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    if (TzStringAttribute* name = GetName())
        name->Define(-1);
    m_params.Build(kAttributes);
    m_upaRevision = m_params.Find("uPA Revision");
    m_flashAlgorithm = m_params.Find("Flash Algorithm");
    // The hardware flags are what the node shows.
    AddProperty(m_upaRevision);
    AddProperty(m_flashAlgorithm);
}

TzAttribute* TzBrokenDrive::GetSwitch(int id) const
{
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == id)
            return attribute;
    return nullptr;
}

// Null also when the storage is of another kind than FennStorage, so the result has to be checked
// before anything is sent.
FennStorage* TzBrokenDrive::Storage()
{
    TzDevice* device = GetDevice();
    return device && !device->IsOffLine() ? dynamic_cast<FennStorage*>(device->GetStorage()) : nullptr;
}

bool TzBrokenDrive::IsNodeActive()
{
    FennStorage* storage = Storage();
    return storage && storage->GetComm()->IsNodeActive(static_cast<short>(storage->GetNode()));
}

bool TzBrokenDrive::IsValidHexLine(const std::string& line)
{
    // The shortest record (an S9 end record: type, count, 16-bit address, checksum) has
    // 10 characters.
    if (line.size() < 10 || line[0] != 'S')
        return false;
    unsigned sum = 0;
    // The pairs start after the type digit: in S9030000FC the sum is 03 + 00 + 00 + FC = FF.
    return boot_mode::SumHexPairs(line, 2, sum) && sum == 0xFF;
}

bool TzBrokenDrive::WriteNextBlock(std::istream& image)
{
    if (!IsNodeActive())
        throw std::runtime_error("Comm Loss");
    std::string line;
    bool tooLong = false;
    if (!boot_mode::ReadLine(image, line, tooLong))
        return true;
    if (tooLong || !IsValidHexLine(line))
        InvalidFile();
    std::string address;
    std::string data;
    switch (line[1]) {
    case '1':
        address = "0000" + line.substr(4, 4);
        // Type (2), count (2), address (4) and checksum (2) take 10 characters, so a record of 18
        // characters carries 8 of data, which are 4 bytes.
        data = line.substr(8, line.size() - 10);
        break;
    case '2':
        if (line.size() < 13)
            InvalidFile();
        address = "000" + line.substr(5, 5);
        data = line.substr(10, line.size() - 12);
        break;
    case '3':
        // 32-bit addresses do not fit the drive's data request: an image with S3 data
        // cannot be loaded.
        if (line.size() != 14)
            InvalidFile();
        // Exactly 14 characters is an S3 record without data (2 + 2 + 8 + 2). It has nothing to
        // send and is passed over.
        return false;
    case '7':
    case '8':
    case '9':
        // The end record: what follows (white space, as the image's check found) is not read.
        image.seekg(0, std::ios::end);
        return true;
    default:
        return false;
    }
    if (data.empty())
        return false;
    if (data.size() % 4 != 0 || data.size() > kMaxDataCharacters)
        InvalidFile();
    // The first data line picks the erase mode by its address, even when it is all F and
    // SendDataLine then sends nothing.
    EraseFlashOnce(static_cast<std::uint32_t>(std::stoul(address, nullptr, 16)));
    SendDataLine(address, data);
    return false;
}

void TzBrokenDrive::EraseFlash(int mode)
{
    FennStorage* storage = Storage();
    if (!storage)
        throw TzError(0, "Failed to erase the flash.");
    const std::uint8_t request[] = {0, static_cast<std::uint8_t>(mode == 1 ? 1 : 0)};
    try {
        storage->SendCommand(kEraseRequest, 1, request, 2, nullptr, 0, kEraseTimeoutMs);
    } catch (const TzError&) {
        throw;
    } catch (...) {
        throw TzError(0, "Failed to erase the flash.");
    }
    if (!IsNodeActive())
        throw std::runtime_error("Comm Loss");
}

void TzBrokenDrive::EraseFlashOnce(std::uint32_t address)
{
    if (m_bEraseDone)
        return;
    EraseFlash(address > 0x3FFF ? 1 : 0);
    // Set only after EraseFlash has returned: when that throws, the flag stays false and the next
    // attempt erases again.
    m_bEraseDone = true;
}

void TzBrokenDrive::SendDataLine(const std::string& address, const std::string& data)
{
    if (data.size() > kMaxDataCharacters)
        InvalidFile();
    if (std::all_of(data.begin(), data.end(), [](char c) { return c == 'F' || c == 'f'; }))
        return;
    char count[3] = {};
    std::snprintf(count, sizeof count, "%02X", static_cast<unsigned>(data.size() / 2));
    // The count is in bytes, not characters: address 00004000 with data 12345678 becomes
    // 000040000412345678.
    const std::string text = address + count + data;
    FennStorage* storage = Storage();
    bool sent = false;
    try {
        std::optional<TzStorage::Bytes> reply;
        sent = storage && storage->InvokeService(0, 0, kDataLineService,
                                                 reinterpret_cast<const std::uint8_t*>(text.data()),
                                                 static_cast<std::uint16_t>(text.size()), reply);
    } catch (const TzError&) {
        throw;
    } catch (...) {
        throw TzError(0, "Failed to program the flash.");
    }
    // Thrown outside the try block, so the catch-all above cannot turn a lost link into a
    // programming error.
    if (!sent)
        throw std::runtime_error("Comm Loss");
}

TzAttribute* TzBrokenDrive::GetUpgradeModeAttribute()
{
    if (ReadFirmwareVersion()) {
        const std::uint32_t version = GetVersion();
        // Version 0x13301 (1.51.1) is above 0x12B00 and not above 0x13C03, so it picks
        // kSwitchUpTo160.
        for (int id : {kSwitchUpTo143, kSwitchUpTo160, kSwitchFrom1604}) {
            TzAttribute* candidate = GetSwitch(id);
            if (candidate && version >= candidate->GetFirstVersion() &&
                (candidate->GetLastVersion() == 0 || version <= candidate->GetLastVersion()))
                return candidate;
        }
        return nullptr;
    }
    FennStorage* storage = Storage();
    // Without a version the two older switches are probed by reading them. A TzError from one just
    // moves the search on to the next.
    for (int id : {kSwitchUpTo143, kSwitchUpTo160}) {
        try {
            std::uint32_t value = 0;
            if (storage && storage->ReadUlong(0, 0, id, value, 1))
                return GetSwitch(id);
        } catch (const TzError&) {
        }
    }
    return GetSwitch(kSwitchFrom1604);
}

bool TzBrokenDrive::ResetDrive()
{
    FennStorage* storage = Storage();
    if (!storage)
        return false;
    try {
        std::optional<TzStorage::Bytes> reply;
        if (!storage->InvokeService(0, 0, kResetService, nullptr, 0, reply))
            return false;
        boot_mode::Wait(9000);
    } catch (...) {
        return false;
    }
    // The reset has gone out by now, so a TzError from the restart byte no longer changes the
    // result. The value 2 is tried first, and 1 only when 2 is refused with error 6.
    try {
        try {
            storage->WriteUlong(0, 0, kRestartByte, 2, 1);
        } catch (const TzError& error) {
            if (error.GetError() != 6)
                throw;
            storage->WriteUlong(0, 0, kRestartByte, 1, 1);
        }
    } catch (const TzError&) {
    }
    return true;
}
