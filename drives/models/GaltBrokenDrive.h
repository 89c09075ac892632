#pragma once
// The boot-mode drive object of the Galt line (class -183 once converted): the drive's
// flash services over its Galt storage. The image is Extended Tekhex text of 32-bit words
// addressed by word; consecutive records join into runs of at most 48 words, each run
// programmed after the blocks it touches are erased. Block 0, the boot block, is erased
// only in manufacturing mode.
//
// What the boot-mode node and the command-line loader share (the block table, the record
// reader and the run state) is galt_flash.

#include "drives/models/FirmwareImage.h"
#include "framework/model/TzObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

class LumeqStorage;
class PCCC;

namespace galt_flash {

constexpr int kControlClass = 16;
constexpr int kControlInstance = 1;
constexpr int kDriveClass = 12;
constexpr int kStatusAttribute = 128;
constexpr int kChecksumAttribute = 130;
constexpr int kVersionAttribute = 1;
constexpr int kSeriesAttribute = 135;
constexpr int kEnterService = 0x83;
constexpr int kLeaveService = 0x82;
constexpr std::size_t kMaxRunWords = 48;
constexpr std::uint32_t kChecksumAddress = boot_mode::kChecksumWordAddress;
constexpr std::size_t kBlockCount = 7;
constexpr std::array<std::uint32_t, kBlockCount> kBlockStarts = {0, 0x2000, 0x3000, 0x4000, 0x10000, 0x20000, 0x30000};
// The longest erase the drive is waited for: this many status reads 10 ms apart (90 s).
constexpr int kErasePolls = 9000;

// The highest block whose first address is not above the address.
std::size_t BlockOf(std::uint32_t address);

// One record of the image.
struct Record {
    bool termination = false;
    std::uint32_t address = 0;
    std::vector<std::uint32_t> words;
    std::size_t characters = 0;  // the line's length as read
};
// The next record; TzError "Invalid File" for a read that fails (the end of the image
// before a termination record), a line that is no data or termination record, or one
// whose checksum does not fit.
Record ReadRecord(std::istream& image);

// The run of consecutive words waiting to be programmed.
struct Run {
    bool first = true;
    std::uint32_t start = 0;
    std::uint32_t next = 0;
    std::vector<std::uint32_t> words;
};
using Flush = std::function<void(std::uint32_t start, const std::vector<std::uint32_t>& words)>;
// Adds the record to the run; the run is flushed first when the record is the
// termination, does not follow on or would pass 48 words. True for the termination.
bool AddRecord(Run& run, const Record& record, const Flush& flush);

// The blocks of the words from `start` on that are not erased yet, in order.
std::vector<std::size_t> BlocksToErase(std::uint32_t start, std::size_t count,
                                       const std::array<bool, kBlockCount>& erased);

} // namespace galt_flash

class GaltBrokenDrive : public TzObject {
public:
    static constexpr int kClassId = galt_flash::kControlClass;
    static constexpr int kBrokenClassId = -183;
    static constexpr std::uint32_t kVersion = 8;

    GaltBrokenDrive();
    ~GaltBrokenDrive() override;

    void Init() override;

    // The erase service (0x84, or 0x90 from control version 8) for the block.
    virtual void EraseBlock(int block);
    // Erases the blocks a run from the address touches that are not erased yet (status
    // polled every 10 ms while it reads 2); TzError "Failed to erase block".
    virtual void EraseBlockFor(std::uint32_t address, std::size_t count = 1);
    virtual bool IsValidTekhexLine(const std::string& line);
    // The next record; true for the termination record (the last run programmed, the
    // checksum word not).
    virtual bool WriteNextRecord(std::istream& image);
    // The program service (0x85, or 0x91 from control version 8): at most 48 words.
    virtual void ProgramWords(std::uint32_t address, int count, const std::uint32_t* words);
    virtual void LeaveUpgradeMode();
    virtual void EnterUpgradeMode();

    std::int32_t ReadFlashStatus();
    std::uint32_t ReadImageChecksum();
    void ProgramChecksumWord(std::uint32_t address);
    void ResetImageState();
    int GetControlVersion();
    int GetEraseService();
    int GetProgramService();
    // 1 or 2 (0 "Invalid"); false when the drive does not tell.
    bool GetDriveSeries(int& series);

    // The blocks erased since the last ResetImageState.
    const std::array<bool, galt_flash::kBlockCount>& Erased() const { return m_erased; }

    LumeqStorage* Storage();
    PCCC* Messenger();
    bool IsNodeActive();
    // One control service without its reply data; a TzCommError is passed on.
    void SendWithoutReply(int service, int instance);
    // The control service through the storage; the reply when there is one. "Comm Loss"
    // when the node has gone after it; `failure` for any failure but a TzError.
    std::optional<std::vector<std::uint8_t>> Service(int service, const std::vector<std::uint8_t>& data,
                                                     const char* failure);

private:
    std::array<bool, galt_flash::kBlockCount> m_erased{};
    galt_flash::Run m_run;
    std::optional<int> m_controlVersion;
};
