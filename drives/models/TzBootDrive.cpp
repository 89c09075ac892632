#include "drives/models/TzBootDrive.h"

#include "app/factory/DriveCommand.h"
#include "app/online/TzOnLineStorage.h"
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/Pause.h"

#include <cstdio>
#include <utility>

namespace boot_mode {

namespace {

using R = Role;

// The boot loader of the Vexa lines and of the linear line.
constexpr CommandRow kVexaCommands[] = {
    {R::ReadDriveType, "SET702", "", Response},
    {R::ReadyStep1, "EFU", "", Acknowledge},
    {R::ReadyStep2, "ETC", "", Acknowledge},
    {R::ReadyStep2Alt, "ETC", "", Acknowledge},
    {R::LeaveUpgrade, "FU1", "", Acknowledge},
    {R::Reset, "ETC16", "", Acknowledge},
    {R::EnterUpgrade, "TMN", "09", UntilTok},
    {R::RawData, "", "", RawData},
};

constexpr CommandRow kSoltCommands[] = {
    {R::Reset, "HWR", "", Acknowledge},
    {R::EnterUpgrade, "TMN", "09", UntilTok},
    {R::LeaveUpgrade, "FU1", "", Acknowledge},
    {R::ValidateChecksum, "FU2", "", Acknowledge},
    {R::EraseBootFlash, "TMN", "0A", UntilTok},
    {R::EraseMainFlash, "TMN", "0B", UntilTok},
    {R::WriteLine, "FU3", "", Acknowledge},
};

constexpr CommandRow kBrennCommands[] = {
    {R::Reset, "ETC16", "", Acknowledge},
    {R::ReadDriveType, "SET702", "", Response},
    {R::ReadyStep1, "EFU", "", Acknowledge},
    {R::ReadyStep2, "ETC", "", Acknowledge},
    {R::LeaveUpgrade, "FU1", "", Acknowledge},
    {R::RawData, "", "", RawData},
};

// Pramo's boot loader has no step 0.
constexpr CommandRow kPramoCommands[] = {
    {R::Reset, "ETC16", "", Acknowledge},
    {R::ReadyStep1, "EFU", "", Acknowledge},
    {R::ReadyStep2, "ETC", "", Acknowledge},
    {R::LeaveUpgrade, "FU1", "", Acknowledge},
    {R::RawData, "", "", RawData},
};

using W = Writer;

const DriveFamily kFamilies[] = {
    {.name = "VexaA", .classId = -560, .version = 0x20E, .writer = W::HexBlocks, .blockSize = 128, .commands = kVexaCommands},
    {.name = "VexaAB", .classId = -860, .version = 0x104, .writer = W::HexBlocks, .blockSize = 128, .commands = kVexaCommands},
    {.name = "VexaAD", .classId = -1260, .version = 0x102, .writer = W::HexBlocks, .blockSize = 128, .commands = kVexaCommands},
    {.name = "VexaT", .classId = -655, .version = 0x204, .writer = W::HexBlocks, .blockSize = 128, .commands = kVexaCommands},
    {.name = "VexaN", .classId = -531, .version = 0x20F, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "VexaNB", .classId = -831, .version = 0x11E, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "VexaNV", .classId = -1472, .version = 0x100, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "VexaND", .classId = -1231, .version = 0x10B, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "Ostrel", .classId = -1172, .version = 0x100, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "Travex", .classId = -769, .version = 0x114, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "Quen", .classId = -972, .version = 0x104, .writer = W::HexBlocks, .blockSize = 64, .commands = kVexaCommands},
    {.name = "Solt", .classId = -137, .version = 77, .writer = W::SoltRecords, .blockSize = 0, .commands = kSoltCommands},
    {.name = "Brenn", .classId = -104, .version = 75525, .writer = W::RawLines, .blockSize = 0, .commands = kBrennCommands},
    {.name = "Pramo", .classId = -121, .version = 256, .writer = W::RawLines, .blockSize = 0, .commands = kPramoCommands},
};

std::function<void(int)>& InstalledWait()
{
    static std::function<void(int)> wait;
    return wait;
}

int& EngineeringOverride()
{
    static int mode = -1;
    return mode;
}

int& ManufacturingOverride()
{
    static int mode = -1;
    return mode;
}

} // namespace

const DriveFamily& VexaA() { return kFamilies[0]; }
const DriveFamily& VexaAB() { return kFamilies[1]; }
const DriveFamily& VexaAD() { return kFamilies[2]; }
const DriveFamily& VexaT() { return kFamilies[3]; }
const DriveFamily& VexaN() { return kFamilies[4]; }
const DriveFamily& VexaNB() { return kFamilies[5]; }
const DriveFamily& VexaNV() { return kFamilies[6]; }
const DriveFamily& VexaND() { return kFamilies[7]; }
const DriveFamily& Ostrel() { return kFamilies[8]; }
const DriveFamily& Travex() { return kFamilies[9]; }
const DriveFamily& Quen() { return kFamilies[10]; }
const DriveFamily& Solt() { return kFamilies[11]; }
const DriveFamily& Brenn() { return kFamilies[12]; }
const DriveFamily& Pramo() { return kFamilies[13]; }

void Wait(int milliseconds)
{
    if (InstalledWait())
        InstalledWait()(milliseconds);
    else
        platform::Pause(milliseconds);
}

std::function<void(int)> SetWait(std::function<void(int)> wait)
{
    return std::exchange(InstalledWait(), std::move(wait));
}

bool IsEngineeringMode()
{
    if (EngineeringOverride() >= 0)
        return EngineeringOverride() == 1;
    const TzAppModes* app = app_services::Modes();
    return app && app->IsEngMode();
}

void SetEngineeringMode(int mode)
{
    EngineeringOverride() = mode;
}

bool IsManufacturingMode()
{
    if (ManufacturingOverride() >= 0)
        return ManufacturingOverride() == 1;
    const TzAppModes* app = app_services::Modes();
    return app && app->IsManufacturingMode();
}

void SetManufacturingMode(int mode)
{
    ManufacturingOverride() = mode;
}

} // namespace boot_mode

TzBootDrive::TzBootDrive(const boot_mode::DriveFamily& family) : m_family(family)
{
    SetClass(family.classId);
    SetVersion(family.version);
    for (const boot_mode::CommandRow& row : family.commands)
        m_commands.emplace_back(row.role, std::make_unique<DriveCommand>(GetDevice()));
}

TzBootDrive::~TzBootDrive() = default;

void TzBootDrive::Init()
{
    TzObject::Init();
    SetClass(m_family.classId);
    if (TzStringAttribute* name = GetName())
        name->Define(-1);
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const boot_mode::CommandRow& row = m_family.commands[i];
        DriveCommand& command = *m_commands[i].second;
        command.SetObject(this);
        command.Define(row.mnemonic, row.argument, row.kind);
    }
}

DriveCommand* TzBootDrive::Command(Role role) const
{
    for (const auto& [held, command] : m_commands)
        if (held == role)
            return command.get();
    return nullptr;
}

bool TzBootDrive::IsValidHexLine(const std::string& line)
{
    return boot_mode::IsHexRecord(line);
}

bool TzBootDrive::WriteNextBlock(std::istream& image)
{
    switch (m_family.writer) {
    case boot_mode::Writer::SoltRecords: return WriteSoltRecord(image);
    case boot_mode::Writer::RawLines: return WriteRawLine(image);
    case boot_mode::Writer::HexBlocks: break;
    }
    // The buffer starts as 0xFF, but only the bytes read are ever sent.
    std::vector<unsigned char> block(static_cast<std::size_t>(m_family.blockSize), 0xFF);
    image.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    const auto count = static_cast<int>(image.gcount());
    if (count <= 0)
        return true;
    SendHexBlock(count, block.data());
    return false;
}

bool TzBootDrive::WriteSoltRecord(std::istream& image)
{
    std::string line;
    bool tooLong = false;
    if (!boot_mode::ReadLine(image, line, tooLong))
        return true;
    if (tooLong || !IsValidHexLine(line))
        throw TzError(0, "Invalid File");
    if (boot_mode::IsHexEndRecord(line))
        return true;
    const std::string count = line.substr(1, 2);
    // Only data records with data are sent; address records are skipped.
    if (count == "00" || line.substr(7, 2) != "00")
        return false;
    const std::string address = "0" + line.substr(3, 4);
    const std::string data = line.substr(9, line.size() - 11);
    if (data.size() != 2 * std::stoul(count, nullptr, 16))
        throw TzError(0, "Invalid File");
    WriteFirmwareLine(address, count, data);
    return false;
}

bool TzBootDrive::WriteRawLine(std::istream& image)
{
    std::string line;
    bool tooLong = false;
    if (!boot_mode::ReadLine(image, line, tooLong))
        return true;
    if (tooLong || !IsValidHexLine(line))
        throw TzError(0, "Invalid File");
    WriteFirmwareLine("", "", line);
    if (boot_mode::IsHexEndRecord(line))
        image.seekg(0, std::ios::end);  // the end record went out; the rest is not read
    return false;
}

void TzBootDrive::WriteFirmwareLine(const std::string& address, const std::string& count, const std::string& data)
{
    const bool solt = m_family.writer == boot_mode::Writer::SoltRecords;
    DriveCommand* command = Command(solt ? Role::WriteLine : Role::RawData);
    bool sent = false;
    try {
        sent = command && command->ExecuteWithData(solt ? address + count + data : data + "\r\n", false);
    } catch (...) {
        sent = false;
    }
    if (!sent)
        throw TzError(0, "Writing a line of firmware data failed.");
}

void TzBootDrive::SendHexBlock(int count, const unsigned char* bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    DriveCommand* raw = Command(Role::RawData);
    bool sent = false;
    try {
        sent = raw && raw->ExecuteWithData(text, false);
    } catch (...) {
        sent = false;
    }
    if (!sent)
        throw TzError(0, "Writing a line of firmware data failed.");
}

bool TzBootDrive::ResetDrive()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine())
        return false;
    try {
        if (DriveCommand* reset = Command(Role::Reset))
            reset->Execute(true);
        boot_mode::Wait(3000);
        return true;
    } catch (...) {
        return false;
    }
}

void TzBootDrive::EraseFlash(short which)
{
    if (which != 0 && which != 1)
        return;
    DriveCommand* command = Command(which == 1 ? Role::EraseMainFlash : Role::EraseBootFlash);
    bool done = false;
    try {
        done = command && command->Execute(false);
    } catch (...) {
        throw TzError(0, "Failed to erase the flash.");
    }
    if (!done && command && command->GetLastError() != 0)
        throw TzError(0, "Failed to erase the flash.");
    if (!done)
        throw TzError(0, which == 1 ? "Failed to erase the main flash." : "Failed to erase the boot flash.");
}

bool TzBootDrive::ValidateChecksum(int number)
{
    DriveCommand* command = Command(Role::ValidateChecksum);
    if (!command)
        return false;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(number));
    bool done = false;
    try {
        done = command->ExecuteWithData(digits, false);
    } catch (...) {
        throw TzError(0, "Failed to validate the checksum.");
    }
    if (!done && command->GetLastError() == 11)
        throw TzError(0, "Firmware upgrade failed. Bad firmware file checksum.");
    if (!done && command->GetLastError() != 0)
        throw TzError(0, "Failed to validate the checksum.");
    return done;
}
