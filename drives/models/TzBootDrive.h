#pragma once
// The boot-mode drive object of the families that take firmware through their boot loader
// over the ASCII drive protocol or the Solt protocol (the Vexa lines, the linear line,
// Solt, Brenn and Pramo): it owns the boot loader's drive commands, made from the family's
// command table, and turns the next piece of an image into drive commands. How a piece is
// cut and sent is the family's writer:
//   HexBlocks    fixed-size blocks of the binary image, sent as raw bytes;
//   SoltRecords  the data records of an Intel HEX image, one "FU3" command each;
//   RawLines     every line of an Intel HEX image, sent raw with CR LF.
// The family's pair of thin classes (VexaABrokenDrive...) only names its record.

#include "drives/models/FirmwareImage.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DriveCommand;

namespace boot_mode {

// What a command of the boot loader is used for.
enum class Role {
    Reset,             // "ETC16" or "HWR"
    ReadDriveType,     // "SET702", step 0 of readying the upgrade mode
    ReadyStep1,        // "EFU"
    ReadyStep2,        // "ETC" + "14"
    ReadyStep2Alt,     // "ETC" + "17" / "18"
    LeaveUpgrade,      // "FU1" + "00"
    EnterUpgrade,      // "TMN" "09" until "TOK"
    RawData,           // one block or line, no frame
    ValidateChecksum,  // "FU2" + "%02u"
    EraseBootFlash,    // "TMN" "0A" until "TOK"
    EraseMainFlash,    // "TMN" "0B" until "TOK"
    WriteLine,         // "FU3" + address, count and data
};

struct CommandRow {
    Role role;
    const char* mnemonic;
    const char* argument;
    int kind;  // TransactKind
};

enum class Writer { HexBlocks, SoltRecords, RawLines };

struct DriveFamily {
    const char* name;
    int classId;
    std::uint32_t version;  // the firmware version recorded on the object
    Writer writer;
    int blockSize;  // HexBlocks only
    std::span<const CommandRow> commands;
};

// The families' records.
const DriveFamily& VexaA();
const DriveFamily& VexaAB();
const DriveFamily& VexaAD();
const DriveFamily& VexaT();
const DriveFamily& VexaN();
const DriveFamily& VexaNB();
const DriveFamily& VexaNV();
const DriveFamily& VexaND();
const DriveFamily& Ostrel();
const DriveFamily& Travex();
const DriveFamily& Quen();
const DriveFamily& Solt();
const DriveFamily& Brenn();
const DriveFamily& Pramo();

// The fixed waits of a download (milliseconds). A test replaces them; an empty function
// restores the real wait. Returns the previous one.
void Wait(int milliseconds);
std::function<void(int)> SetWait(std::function<void(int)> wait);

// Whether the program runs in engineering mode (the "eng" option); a test may decide it.
bool IsEngineeringMode();
void SetEngineeringMode(int mode);  // 1 on, 0 off, -1 the program's own flag
// Whether the program runs in manufacturing mode (the "mfg" option); likewise.
bool IsManufacturingMode();
void SetManufacturingMode(int mode);

} // namespace boot_mode

class TzBootDrive : public TzObject {
public:
    using Role = boot_mode::Role;

    explicit TzBootDrive(const boot_mode::DriveFamily& family);
    ~TzBootDrive() override;

    // Binds and defines the commands; the name is not stored, so a boot-mode drive has an
    // empty name until the on-line root gives it one.
    void Init() override;

    // Intel HEX record check (boot_mode::IsHexRecord).
    virtual bool IsValidHexLine(const std::string& line);
    // Sends the next piece of the image; true when nothing was left (nothing sent). An
    // Intel HEX image ends with its end record: what follows it is not read. A failed send
    // throws TzError "Writing a line of firmware data failed.".
    virtual bool WriteNextBlock(std::istream& image);
    // Solt: "FU3" with the three texts joined; Brenn and Pramo: the data alone, raw, with
    // CR LF.
    virtual void WriteFirmwareLine(const std::string& address, const std::string& count, const std::string& data);

    // The bytes as upper-case hex pairs through the raw-data command.
    void SendHexBlock(int count, const unsigned char* bytes);
    // The reset command with its messages shown, then 3,000 ms; false off line or when
    // anything was raised.
    bool ResetDrive();
    // 1 the main flash, 0 the boot flash; TzError when the step fails.
    void EraseFlash(short which);
    // "FU2" with the number as two digits; TzError when the exchange raises.
    bool ValidateChecksum(int number);

    // The command of the role; null when the family has none.
    DriveCommand* Command(Role role) const;
    const boot_mode::DriveFamily& Family() const { return m_family; }

private:
    bool WriteSoltRecord(std::istream& image);
    bool WriteRawLine(std::istream& image);

    const boot_mode::DriveFamily& m_family;
    std::vector<std::pair<Role, std::unique_ptr<DriveCommand>>> m_commands;
};
