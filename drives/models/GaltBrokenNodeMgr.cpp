#include "drives/models/GaltBrokenNodeMgr.h"

#include "comm/TzCommError.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzError.h"
#include "platform/CText.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

struct ImageKind {
    const char* kind;
    std::uint32_t lowest;  // on series 2 and later
};
constexpr ImageKind kSeries2Kinds[] = {{"MAIN", 0x10A00}, {"BOOT", 0x10600}, {"FPGA", 0x10600}};


} // namespace

GaltBrokenNodeMgr::GaltBrokenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : TzBrokenNodeMgr(item, drive, tree)
{
}

GaltBrokenDrive& GaltBrokenNodeMgr::GaltDrive() const
{
    auto* drive = dynamic_cast<GaltBrokenDrive*>(GetObject());
    if (!drive)
        throw TzError(0, "Problem finding drive.");
    return *drive;
}

void GaltBrokenNodeMgr::SetupNode()
{
    SetMenu(kMenu, kSubMenu);
    SetHelpTopic(kHelpTopic);
}

std::string GaltBrokenNodeMgr::CommErrorText(int code, const std::string& text, int node)
{
    if (!text.empty())
        return text;
    switch (code) {
    case 1: return "Communications were not initialized properly. \nTry restarting Tavrin.";
    case 3: return "Unable to read from communications port. \nTry restarting Tavrin or rebooting your computer.";
    case 5: return "An improperly formatted message was sent to the drive. \nNotify technical support.";
    case 6: return "Communication port overflow. \nReboot attached drive and rescan.";
    default: return platform::FormatC("Communications have been lost with node %d", node);
    }
}

std::string GaltBrokenNodeMgr::ImageRefusal(std::istream& image, const std::string& fileName, bool)
{
    const std::string problem = boot_mode::TekhexImageProblem(image);
    return problem.empty() ? std::string() : NotValidFirmware(fileName, problem);
}

bool GaltBrokenNodeMgr::Download(std::istream& image, const std::string& fileName, int, int, int)
{
    m_bCompleted = false;
    // A refused image: its message, and nothing is sent.
    const std::string refusal = ImageRefusal(image, fileName, false);
    if (!refusal.empty()) {
        ShowError(refusal);
        return false;
    }
    m_bCancel = false;
    m_nProgress = 0;
    int node = 0;
    try {
        GaltBrokenDrive& drive = GaltDrive();
        if (LumeqStorage* storage = drive.Storage())
            node = storage->GetNode();
        if (!CheckFile(image, fileName))
            return true;
        const std::int32_t status = drive.ReadFlashStatus();
        if (status == 1) {
            EnterUpgradeMode();
            boot_mode::Wait(500);
            if (drive.ReadFlashStatus() != 0)
                throw TzError(0, "Unable to put drive in firmware upgrade mode. Contact Support");
        } else if (status >= 2 && status <= 4) {
            throw TzError(0, "Drive is not in a valid state for upgrade. Contact Support");
        }
        ClearErasedBlocks();
        WriteImage(image);
        LeaveUpgradeMode();
        m_bCompleted = true;
    } catch (const TzCommError& error) {
        ShowError(CommErrorText(error.GetError(), error.GetMessage(), node));
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

bool GaltBrokenNodeMgr::CheckFile(std::istream& image, const std::string& fileName)
{
    std::string line;
    if (!ReadFirstLine(image, line) || line.size() < 7 || line[0] != '%' || line[6] != '8')
        throw TzError(0, platform::FormatC("File %s\nis not a valid firmware file", fileName.c_str()));
    bool tooLong = false;
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    image.seekg(std::max<std::streamoff>(0, size - static_cast<std::streamoff>(boot_mode::kTrailerReach)),
                std::ios::beg);
    // The last line that is not blank: blank lines after the trailer change nothing.
    std::string trailer;
    while (boot_mode::ReadLine(image, line, tooLong))
        if (line.find_first_not_of(" \t\v\f") != std::string::npos)
            trailer = line;
    image.clear();
    image.seekg(0, std::ios::beg);
    std::string kind;
    std::uint32_t version = 0;
    boot_mode::ReadTekhexTrailer(trailer, kind, version);

    GaltBrokenDrive& drive = GaltDrive();
    int series = 0;
    if (!drive.GetDriveSeries(series))
        throw TzError(0, "Unexpected Error. Unable to determine drive series.\nContact technical support.");
    if (series >= 2) {
        const auto known = std::find_if(std::begin(kSeries2Kinds), std::end(kSeries2Kinds),
                                        [&kind](const ImageKind& row) { return kind == row.kind; });
        const bool refused = kind == "Unknown" || (known != std::end(kSeries2Kinds) && version < known->lowest);
        if (refused)
            throw TzError(0, platform::FormatC("File %s\nis not compatible with this drive series.", fileName.c_str()));
    }
    return drive.IsNodeActive();
}

void GaltBrokenNodeMgr::EnterUpgradeMode()
{
    GaltDrive().EnterUpgradeMode();
}

void GaltBrokenNodeMgr::LeaveUpgradeMode()
{
    try {
        GaltDrive().SendWithoutReply(galt_flash::kLeaveService, galt_flash::kControlInstance);
    } catch (const TzCommError&) {
    } catch (...) {
        throw TzError(0, "Failed to disable the firmware upgrade mode.");
    }
    boot_mode::Wait(500);
}

void GaltBrokenNodeMgr::WriteImage(std::istream& image)
{
    GaltBrokenDrive& drive = GaltDrive();
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = std::max<std::streamoff>(1, image.tellg());
    image.seekg(0, std::ios::beg);
    m_run = galt_flash::Run{};
    std::int64_t consumed = 0;
    const galt_flash::Flush flush = [this](std::uint32_t start, const std::vector<std::uint32_t>& words) {
        EraseBlockFor(start, words.size());
        ProgramWords(start, static_cast<int>(words.size()), words.data());
    };
    for (;;) {
        if (!drive.IsNodeActive())
            throw std::runtime_error("Comm Loss");
        CheckCancel(kPartlyWrittenQuestion);
        PumpMessages();
        const galt_flash::Record record = galt_flash::ReadRecord(image);
        if (galt_flash::AddRecord(m_run, record, flush)) {
            m_nProgress = 100;
            const std::uint32_t checksum = drive.ReadImageChecksum();
            ProgramWords(galt_flash::kChecksumAddress, 1, &checksum);
            return;
        }
        consumed += static_cast<std::int64_t>(record.characters) + 2;
        m_nProgress = static_cast<int>(std::min<std::int64_t>(100, consumed * 100 / size));
    }
}

void GaltBrokenNodeMgr::EraseBlock(int block)
{
    GaltDrive().EraseBlock(block);
}

void GaltBrokenNodeMgr::ClearErasedBlocks()
{
    m_erased.fill(false);
}

bool GaltBrokenNodeMgr::CheckLine(const std::string&)
{
    return true;
}

void GaltBrokenNodeMgr::EraseBlockFor(std::uint32_t address, std::size_t count)
{
    GaltBrokenDrive& drive = GaltDrive();
    for (std::size_t block : galt_flash::BlocksToErase(address, count, m_erased)) {
        if (block == 0 && !boot_mode::IsManufacturingMode()) {
            LeaveUpgradeMode();
            throw TzError(0, "Programming of the Boot firmware is not available!");
        }
        const char* failure = block == 0
                                  ? "Failed to erase boot block. You must cycle power on the drive to continue."
                                  : "Failed to erase flash. Try cycling drive power. Drive may need repair.";
        PumpMessages();
        EraseBlock(static_cast<int>(block));
        // The drive answers 0 once the block is erased and 4 when it could not erase it; one
        // that never finishes is given up after 90 s.
        std::int32_t status = -1;
        for (int poll = 0; poll < galt_flash::kErasePolls && (status = drive.ReadFlashStatus()) != 0; ++poll) {
            if (status == 4)
                break;
            boot_mode::Wait(10);
        }
        if (status != 0)
            throw TzError(0, failure);
        m_erased[block] = true;
        PumpMessages();
    }
}

void GaltBrokenNodeMgr::ProgramWords(std::uint32_t address, int count, const std::uint32_t* words)
{
    GaltDrive().ProgramWords(address, count, words);
}
