#pragma once
// The boot-mode drive object of the Fenn line (class -160): a Fenn drive whose firmware is
// replaced, reached through its Kest storage. It holds the upgrade-mode switches of the
// three firmware generations, the hardware flags that decide which images the drive takes,
// and turns the records of a Motorola S-record image into the drive's flash requests: one
// erase before the first data line (mode 1 from address 0x4000 up, else 0), then one
// request per data line.
//
// Only S1 and S2 data records are sent. An S3 data record, a data part that is not whole
// 16-bit words, a line longer than the reader takes or one whose request would pass 128
// characters (more than 59 data bytes) is "Invalid File": a line is never dropped
// silently. An all-F line is blank flash and is not sent.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <istream>
#include <string>

class FennStorage;
class TzAttribute;

class TzBrokenDrive : public TzObject {
public:
    static constexpr int kClassId = -160;
    static constexpr std::uint32_t kVersion = 0x13301;
    // The upgrade-mode switches (one byte, function 1, no index) by firmware generation.
    static constexpr int kSwitchUpTo143 = 0x00D40200;   // up to 1.43.0
    static constexpr int kSwitchUpTo160 = 0x01D70200;   // 1.43.1 to 1.60.3
    static constexpr int kSwitchFrom1604 = 0x01DB0200;  // from 1.60.4
    static constexpr int kEraseRequest = 0x00D5FFFF;
    static constexpr int kDataLineService = 0x00D6FFFF;
    static constexpr int kResetService = 0x006AFFFF;
    static constexpr int kRestartByte = 0x01C90200;
    static constexpr int kEraseTimeoutMs = 90000;

    TzBrokenDrive();
    ~TzBrokenDrive() override;

    void Init() override;

    // At least 10 characters (an S9 end record has 10), an "S" first, then hexadecimal
    // pairs whose sum (the checksum byte included) is 0xFF modulo 256.
    virtual bool IsValidHexLine(const std::string& line);
    // Handles the next record; true at the end record or the end of the image (nothing
    // sent).
    virtual bool WriteNextBlock(std::istream& image);
    // The erase request (mode 1 or 0), up to 90 s; "Comm Loss" when the node has gone.
    virtual void EraseFlash(int mode);
    // The erase before the first data line of a download.
    virtual void EraseFlashOnce(std::uint32_t address);
    // One data line; nothing goes out for an all-F line.
    virtual void SendDataLine(const std::string& address, const std::string& data);

    // The switch of the drive's firmware: by the firmware version when it reads, else the
    // first switch parameter the drive answers (the newest when none does).
    TzAttribute* GetUpgradeModeAttribute();
    // The reset request, 9 s, then the restart byte; false off line or when the request
    // fails.
    bool ResetDrive();
    // A new download erases again (a cancelled one may have erased already).
    void ClearEraseDone() { m_bEraseDone = false; }
    bool IsEraseDone() const { return m_bEraseDone; }

    TzAttribute* GetUpaRevision() const { return m_upaRevision; }
    TzAttribute* GetFlashAlgorithm() const { return m_flashAlgorithm; }
    TzAttribute* GetSwitch(int id) const;

    // The firmware version as the drive reports it (kept as the object's version); false
    // when it does not read.
    bool ReadFirmwareVersion() { return CheckVersion(); }

    // The drive's storage on line; null otherwise.
    FennStorage* Storage();
    // Whether the drive's node still answers.
    bool IsNodeActive();

private:
    drive_param::Builder m_params;
    TzAttribute* m_upaRevision = nullptr;
    TzAttribute* m_flashAlgorithm = nullptr;
    bool m_bEraseDone = false;
};
