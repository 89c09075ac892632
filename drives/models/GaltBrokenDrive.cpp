#include "drives/models/GaltBrokenDrive.h"

#include "app/online/TzOnLineStorage.h"
#include "comm/DF1Master.h"
#include "comm/PCCC.h"
#include "comm/TzCommError.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/GaltBootReplies.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"

#include <mutex>
#include <stdexcept>

namespace galt_flash {

namespace {

[[noreturn]] void InvalidFile()
{
    throw TzError(0, "Invalid File");
}

bool HexNumber(const std::string& text, std::uint32_t& value)
{
    value = 0;
    if (text.empty())
        return false;
    for (char c : text) {
        unsigned sum = 0;
        if (!boot_mode::SumHexPairs(std::string("0") + c, 0, sum))
            return false;
        value = value << 4 | sum;
    }
    return true;
}

constexpr std::size_t kMaxBlockLength = 78;

} // namespace

std::size_t BlockOf(std::uint32_t address)
{
    std::size_t block = 0;
    for (std::size_t i = 0; i < kBlockCount; ++i)
        if (kBlockStarts[i] <= address)
            block = i;
    return block;
}

Record ReadRecord(std::istream& image)
{
    std::string line;
    bool tooLong = false;
    if (!boot_mode::ReadLine(image, line, tooLong) || tooLong || line.size() < 15 || line[0] != '%' ||
        line[6] != '8')
        InvalidFile();
    std::uint32_t length = 0;
    if (!HexNumber(line.substr(1, 2), length) || length > kMaxBlockLength || (line[3] != '6' && line[3] != '8'))
        InvalidFile();
    // The check before the download verified every record; the line is read again here.
    if (!boot_mode::TekhexChecksumFits(line))
        InvalidFile();
    Record record;
    record.termination = line[3] == '8';
    record.characters = line.size();
    if (!HexNumber(line.substr(7, 8), record.address))
        InvalidFile();
    const std::size_t count = length > 14 ? (length - 14) / 8 : 0;
    for (std::size_t i = 0; i < count && !record.termination; ++i) {
        std::uint32_t word = 0;
        if (line.size() < 15 + 8 * (i + 1) || !HexNumber(line.substr(15 + 8 * i, 8), word))
            InvalidFile();
        record.words.push_back(word);
    }
    return record;
}

bool AddRecord(Run& run, const Record& record, const Flush& flush)
{
    if (run.first) {
        run.first = false;
        run.start = record.address;
        run.next = record.address;
    }
    if (record.termination || record.address != run.next || run.words.size() + record.words.size() > kMaxRunWords) {
        if (!run.words.empty())
            flush(run.start, run.words);
        if (record.termination)
            return true;
        run.start = record.address;
        run.words.clear();
    }
    run.words.insert(run.words.end(), record.words.begin(), record.words.end());
    run.next = record.address + static_cast<std::uint32_t>(record.words.size());
    return false;
}

std::vector<std::size_t> BlocksToErase(std::uint32_t start, std::size_t count, const std::array<bool, kBlockCount>& erased)
{
    std::vector<std::size_t> blocks;
    const std::uint32_t last = start + static_cast<std::uint32_t>(count > 0 ? count - 1 : 0);
    for (std::size_t block = BlockOf(start); block <= BlockOf(last); ++block)
        if (!erased[block])
            blocks.push_back(block);
    return blocks;
}

} // namespace galt_flash

using namespace galt_flash;

GaltBrokenDrive::GaltBrokenDrive()
{
    SetClass(kClassId);
    SetVersion(kVersion);
}

GaltBrokenDrive::~GaltBrokenDrive() = default;

void GaltBrokenDrive::Init()
{
    TzObject::Init();
    if (TzStringAttribute* name = GetName())
        name->Define(-1);
}

LumeqStorage* GaltBrokenDrive::Storage()
{
    TzDevice* device = GetDevice();
    return device && !device->IsOffLine() ? dynamic_cast<LumeqStorage*>(device->GetStorage()) : nullptr;
}

PCCC* GaltBrokenDrive::Messenger()
{
    LumeqStorage* storage = Storage();
    return storage ? storage->GetMessenger() : nullptr;
}

bool GaltBrokenDrive::IsNodeActive()
{
    LumeqStorage* storage = Storage();
    PCCC* messenger = Messenger();
    return storage && messenger && messenger->GetDF1Master()->IsNodeActive(storage->GetNode());
}

void GaltBrokenDrive::SendWithoutReply(int service, int instance)
{
    LumeqStorage* storage = Storage();
    PCCC* messenger = Messenger();
    if (!storage || !messenger)
        throw std::runtime_error("no messenger");
    const unsigned char request[] = {static_cast<unsigned char>(kControlClass), static_cast<unsigned char>(service),
                                     static_cast<unsigned char>(instance)};
    std::lock_guard line(TzOnLineStorage::LineLock());
    messenger->Encapsulate(storage->GetNode(), request, sizeof request);
}

std::optional<std::vector<std::uint8_t>> GaltBrokenDrive::Service(int service, const std::vector<std::uint8_t>& data,
                                                                  const char* failure)
{
    LumeqStorage* storage = Storage();
    std::optional<std::vector<std::uint8_t>> reply;
    bool done = false;
    try {
        done = storage && storage->InvokeService(kControlClass, kControlInstance, service, data.data(),
                                                 static_cast<std::uint16_t>(data.size()), reply);
    } catch (const TzError&) {
        throw;
    } catch (...) {
        throw TzError(0, failure);
    }
    if (!IsNodeActive())
        throw std::runtime_error("Comm Loss");
    if (!done)
        throw TzError(0, failure);
    return reply;
}

void GaltBrokenDrive::EraseBlock(int block)
{
    Service(GetEraseService(), {static_cast<std::uint8_t>(block)}, "Failed to erase the flash.");
}

void GaltBrokenDrive::EraseBlockFor(std::uint32_t address, std::size_t count)
{
    for (std::size_t block : BlocksToErase(address, count, m_erased)) {
        if (block == 0 && !boot_mode::IsManufacturingMode()) {
            LeaveUpgradeMode();
            throw TzError(0, "Programming of the Boot firmware is not available!");
        }
        EraseBlock(static_cast<int>(block));
        std::int32_t status = 2;
        for (int poll = 0; poll < kErasePolls && (status = ReadFlashStatus()) == 2; ++poll)
            boot_mode::Wait(10);
        if (status != 0)
            throw TzError(0, "Failed to erase block");
        m_erased[block] = true;
    }
}

bool GaltBrokenDrive::IsValidTekhexLine(const std::string& line)
{
    if (line.size() < 7 || line[0] != '%' || line[6] != '8')
        return false;
    std::uint32_t length = 0;
    unsigned sum = 0;
    if (!boot_mode::SumHexPairs(line.substr(1, 2), 0, sum))
        return false;
    length = sum;
    return length < 79 && (line[3] == '6' || line[3] == '8');
}

bool GaltBrokenDrive::WriteNextRecord(std::istream& image)
{
    const Record record = ReadRecord(image);
    return AddRecord(m_run, record, [this](std::uint32_t start, const std::vector<std::uint32_t>& words) {
        EraseBlockFor(start, words.size());
        ProgramWords(start, static_cast<int>(words.size()), words.data());
    });
}

void GaltBrokenDrive::ProgramWords(std::uint32_t address, int count, const std::uint32_t* words)
{
    if (count < 0 || static_cast<std::size_t>(count) > kMaxRunWords)
        throw TzError(0, "Failed to program the flash.");
    std::vector<std::uint8_t> data;
    const auto put = [&data](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(address);
    data.push_back(static_cast<std::uint8_t>(count));
    for (int i = 0; i < count; ++i)
        put(words[i]);
    Service(GetProgramService(), data, "Failed to program the flash.");
}

void GaltBrokenDrive::LeaveUpgradeMode()
{
    LumeqStorage* storage = Storage();
    PCCC* messenger = Messenger();
    if (!storage || !messenger)
        throw TzError(0, "Failed to disable the firmware upgrade mode.");
    DF1Master* master = messenger->GetDF1Master();
    try {
        try {
            master->RefreshNode(storage->GetNode());
            SendWithoutReply(kLeaveService, GetInstance());
        } catch (const TzCommError&) {
        }
        boot_mode::Wait(500);
        master->RefreshNode(storage->GetNode());
    } catch (const TzCommError&) {
        // The drive restarts: a silent station is what the poll finds.
    } catch (...) {
        throw TzError(0, "Failed to disable the firmware upgrade mode.");
    }
}

void GaltBrokenDrive::EnterUpgradeMode()
{
    try {
        SendWithoutReply(kEnterService, kControlInstance);
    } catch (const TzCommError&) {
    } catch (...) {
        throw TzError(0, "Failed to enable the firmware upgrade mode.");
    }
}

std::int32_t GaltBrokenDrive::ReadFlashStatus()
{
    LumeqStorage* storage = Storage();
    std::int32_t status = 0;
    if (!storage || !storage->ReadLong(kControlClass, kControlInstance, kStatusAttribute, status, 4))
        throw std::runtime_error("Comm Loss");
    return status;
}

std::uint32_t GaltBrokenDrive::ReadImageChecksum()
{
    LumeqStorage* storage = Storage();
    std::uint32_t checksum = 0;
    if (!storage || !storage->ReadUlong(kControlClass, kControlInstance, kChecksumAttribute, checksum, 4))
        throw std::runtime_error("Comm Loss");
    return ~checksum;
}

void GaltBrokenDrive::ProgramChecksumWord(std::uint32_t address)
{
    const std::uint32_t word = ReadImageChecksum();
    ProgramWords(address, 1, &word);
}

void GaltBrokenDrive::ResetImageState()
{
    m_run = Run{};
    m_erased.fill(false);
}

int GaltBrokenDrive::GetControlVersion()
{
    if (m_controlVersion)
        return *m_controlVersion;
    LumeqStorage* storage = Storage();
    std::vector<std::uint8_t> bytes;
    try {
        if (storage && storage->ReadBinary(kControlClass, kControlInstance, kVersionAttribute, bytes) && !bytes.empty())
            m_controlVersion = bytes[0];
    } catch (const TzError&) {
    }
    // Unread, the oldest services are the ones every drive knows.
    return m_controlVersion.value_or(0);
}

int GaltBrokenDrive::GetEraseService()
{
    return GetControlVersion() < 8 ? 0x84 : 0x90;
}

int GaltBrokenDrive::GetProgramService()
{
    return GetControlVersion() < 8 ? 0x85 : 0x91;
}

bool GaltBrokenDrive::GetDriveSeries(int& series)
{
    LumeqStorage* storage = Storage();
    if (!storage)
        return false;
    return galt_flash::DriveSeries(
        [storage](int classId, int attribute) -> std::optional<std::vector<std::uint8_t>> {
            std::vector<std::uint8_t> bytes;
            if (!storage->ReadBinary(classId, 1, attribute, bytes))
                return std::nullopt;
            return bytes;
        },
        series);
}
