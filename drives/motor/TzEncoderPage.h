#pragma once
// The encoder page of the Vexa drives of both lines (VexaA, VexaT, VexaAB, VexaAD under an
// analog drive; VexaNV, VexaNB, VexaND under a network drive) and of the serial drives
// (Solt, Brenn, Pramo), written once and fed by a family record: the encoder pulse output (direction, ratio), the absolute encoder options,
// the absolute encoder reset and the Program Encoder sequence that writes a ".tef" image
// into the motor encoder, one "SED" command a byte.

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/motor/TefImage.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <span>

class TzHidingUpdateMgr;
class TzStringAttribute;
class TzUlongAttribute;

namespace encoder_page {

// The drives of other families whose encoder page's output-ratio counts a copy takes.
enum DriveSource : unsigned { FromVexaN = 1u << 0, FromVexaA = 1u << 1, FromBrenn = 1u << 2, FromPramo = 1u << 3 };

struct Record {
    int classId;
    std::uint32_t version;
    // The family's gear-ratio observer over the output counts, motor counts and ratio text.
    std::unique_ptr<platform::Observer> (*gear)(TzUlongAttribute*, TzUlongAttribute*, TzStringAttribute*) = nullptr;
    std::span<const drive_param::Def> table = {}; // empty: the table of the VexaAB and VexaAD pages
    const char* name = "Encoder";
    // From this firmware on (0: always) the absolute encoder options are enabled on attach,
    // and a copy between two such drives takes the whole page; otherwise it takes the two
    // output-ratio counts, and resets the options when only the target has them.
    std::uint32_t optionsFrom = 0;
    std::span<const drive_param::ModbusAddress> modbus = {};
    // The output-ratio counts are taken from a drive of these families copied into this one.
    unsigned driveSources = FromVexaN | FromBrenn;
    // Attach sets the absolute options' enabled state (by `optionsFrom`); otherwise they
    // keep the state they have.
    bool attachEnablesOptions = true;
    // In the HBR edition the property list holds only the two counts.
    bool hbrCountsOnly = false;
    // Below this firmware (0: never), and in the HBR edition, the ratio and the single turn
    // reset carry their older names "Output Ratio" and "Absolute Single-Turn Reset".
    std::uint32_t newNamesFrom = 0;
    // In the HBR edition no drive counts as having the absolute options in a copy.
    bool hbrHasNoOptions = false;
    // The names of the ratio text and its two counts in the table.
    const char* ratioName = "Encoder Output Ratio";
    const char* outputCountsName = "Encoder Output Ratio, Output Counts";
    const char* motorCountsName = "Encoder Output Ratio, Motor Counts";
    // The property list (empty: the counts, the battery and the single turn reset).
    std::span<const char* const> properties = {};
    const char* resetArgument = "10";
    // The serial drives' pages: the motor page of this class holds the encoder type that
    // hides the battery row (when `batteryHidden` lists texts) and the identification
    // switch that the Program Encoder sequence turns on, and off and on after writing.
    int motorClassId = 0;
    std::span<const char* const> batteryHidden = {};
};

inline constexpr const char* kStatusNotStarted = "Not Started                 ";
inline constexpr const char* kStatusWaiting = "Waiting for Start. . . . . . . . .";
inline constexpr const char* kStatusPreparing = "Preparing to program encoder...";
inline constexpr const char* kStatusCannotOpen = "Could not open .tef file.";
inline constexpr const char* kStatusInvalid = "Invalid .tef file.";
inline constexpr const char* kStatusCorrupted = "Corrupted or Invalid .tef File";
inline constexpr const char* kStatusSerialTooLong = "Serial Number longer than 10 characters: nothing written.";
inline constexpr const char* kStatusWriting = "Writing encoder data...";
inline constexpr const char* kStatusComplete = "Programming Complete";
inline constexpr const char* kStatusWriteFailed = "Failed to write .tef data to encoder memory.";

const Record& VexaAB();
const Record& VexaAD();
const Record& VexaA();
const Record& VexaT();
const Record& VexaNV();
const Record& VexaNB();
const Record& VexaND();
const Record& VexaN();
const Record& Ostrel();
const Record& Quen();
const Record& Solt();
const Record& Brenn();
const Record& Pramo();

} // namespace encoder_page

class TzEncoderPage : public TzObject {
public:
    explicit TzEncoderPage(const encoder_page::Record& record);
    ~TzEncoderPage() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool deep) override;

    // The whole sequence: read and check the file, put in the serial number, disable the
    // drive, recompute the checksum, write. Every outcome is told in "Status".
    bool ProgramEncoder();
    // Writes the 80 bytes; stops at the first refused byte.
    bool WriteTefImage(const tef::Image& image);

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    // Every attribute the page's table made (the fields in none of its lists among them).
    const drive_param::Builder& Parameters() const { return m_params; }
    DriveCommand& GetWriteCommand() { return m_write; }
    DriveCommand& GetResetCommand() { return m_reset; }
    const encoder_page::Record& Record() const { return m_record; }

    // The "Auto Motor Iden" switch of the drive's motor page (null: the page has none).
    TzAttribute* MotorAutoIden() const;

private:
    void SetStatus(const char* text);
    void DisableDrive();
    std::uint32_t Firmware() const;
    // The ratio and single turn reset names of that firmware and the running edition.
    void NameByFirmware(std::uint32_t firmware);
    // True when a drive of that firmware has the absolute options.
    bool HasOptions(std::uint32_t firmware) const;

    const encoder_page::Record& m_record;
    drive_param::Builder m_params;
    DriveCommand m_write{GetDevice()};
    DriveCommand m_reset{GetDevice()};
    std::unique_ptr<platform::Observer> m_gear;
    std::unique_ptr<TzHidingUpdateMgr> m_batteryHiding;
};
