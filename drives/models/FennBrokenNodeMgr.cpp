#include "drives/models/FennBrokenNodeMgr.h"

#include "drives/models/FennStorage.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/CText.h"

#include <cstdio>
#include <cstdlib>

namespace fenn_boot {

namespace {

constexpr int kProductType = 0x0000FFFF;

// The characters of a run of hexadecimal pairs; TzError "Invalid File" for a bad digit.
std::string DecodePairs(const std::string& line, std::size_t from, std::size_t pairs)
{
    if (line.size() < from + 2 * pairs)
        throw TzError(0, "Invalid File");
    std::string text;
    for (std::size_t i = 0; i < pairs; ++i) {
        unsigned sum = 0;
        if (!boot_mode::SumHexPairs(line.substr(from + 2 * i, 2), 0, sum))
            throw TzError(0, "Invalid File");
        text += static_cast<char>(sum);
    }
    return text;
}

int ValueOf(TzAttribute* attribute)
{
    auto* value = dynamic_cast<TzValAttribute*>(attribute);
    return value ? static_cast<int>(value->GetValue()) : 0;
}

bool SupportedAt(const TzAttribute* attribute, std::uint32_t version)
{
    return attribute && version >= attribute->GetFirstVersion() &&
           (attribute->GetLastVersion() == 0 || version <= attribute->GetLastVersion());
}

} // namespace

Hardware HardwareOf(TzBrokenDrive& drive)
{
    Hardware hardware;
    if (drive.ReadFirmwareVersion()) {
        const std::uint32_t version = drive.GetVersion();
        for (auto [attribute, flag] : {std::pair{drive.GetUpaRevision(), &hardware.upa},
                                       std::pair{drive.GetFlashAlgorithm(), &hardware.flash}}) {
            if (!SupportedAt(attribute, version))
                continue;
            attribute->Refresh(false);
            *flag = ValueOf(attribute);
        }
        return hardware;
    }
    TzAttribute* selected = drive.GetUpgradeModeAttribute();
    const int id = selected ? selected->GetAttribute() : 0;
    if (id == TzBrokenDrive::kSwitchUpTo143)
        return hardware;
    hardware.upa = 1;
    hardware.flash = id == TzBrokenDrive::kSwitchUpTo160 ? 0 : 1;
    return hardware;
}

std::uint32_t ImageVersion(const std::string& header)
{
    std::uint32_t version = 0;
    for (std::size_t at : {60u, 66u, 72u}) {
        const std::string digits = DecodePairs(header, at, 2);
        int number = 0;
        if (std::sscanf(digits.c_str(), "%d", &number) != 1)
            number = 0;
        version = version << 8 | static_cast<std::uint32_t>(number & 0xFF);
    }
    return version;
}

void CheckImageVersion(std::uint32_t version, const Hardware& hardware)
{
    if (version <= 0x12B00 && hardware.upa != 0)
        throw TzError(0, "Selected firmware file is not supported by the drive.\nFirmware version must be at least "
                         "1.43 for this drive.");
    if (version >= 0x12B01 && version <= 0x13C03 && !(hardware.upa == 1 && hardware.flash == 0))
        throw TzError(0, "Selected firmware file is not supported by the drive.\nFirmware version must be at least "
                         "1.60 for this drive.");
}

} // namespace fenn_boot

FennBrokenNodeMgr::FennBrokenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree)
    : TzBrokenNodeMgr(item, drive, tree)
{
}

TzBrokenDrive* FennBrokenNodeMgr::FennDrive() const
{
    return dynamic_cast<TzBrokenDrive*>(GetObject());
}

void FennBrokenNodeMgr::SetupNode()
{
    SetMenu(kMenu, kSubMenu);
    SetHelpTopic(kHelpTopic);
    for (TzAttribute* attribute : GetObject()->GetProperties())
        GetProperties()->AddProperty(attribute);
}

std::string FennBrokenNodeMgr::ImageRefusal(std::istream& image, const std::string& fileName, bool)
{
    const std::string problem = boot_mode::SRecordImageProblem(image);
    return problem.empty() ? std::string() : NotValidFirmware(fileName, problem);
}

bool FennBrokenNodeMgr::Download(std::istream& image, const std::string& fileName, int, int, int)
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
    try {
        TzBrokenDrive* drive = FennDrive();
        if (!drive)
            throw TzError(0, "Problem finding drive.");
        drive->ClearEraseDone();
        if (!CheckFile(image, fileName))
            return true;
        EnterUpgradeMode();
        WriteImage(image);
        LeaveUpgradeMode();
        m_bCompleted = true;
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

bool FennBrokenNodeMgr::CheckFile(std::istream& image, const std::string& fileName)
{
    std::string line;
    if (!ReadFirstLine(image, line) || line.size() < 2 || line[1] != '0' || !CheckHexLine(line))
        throw TzError(0, platform::FormatC("File %s\nis not a valid firmware file", fileName.c_str()));

    TzBrokenDrive* drive = FennDrive();
    if (!drive || !drive->IsNodeActive())
        return false;
    try {
        std::uint32_t product = 0;
        FennStorage* storage = drive->Storage();
        if (!storage || !storage->ReadUlong(0, 0, fenn_boot::kProductType, product, 4))
            throw std::runtime_error("no product type");
    } catch (const TzError&) {
        throw;
    } catch (...) {
        throw TzError(0, "Failed to read the Product Type");
    }
    if (!drive->IsNodeActive())
        return false;

    const std::string product = fenn_boot::DecodePairs(line, 8, 8);
    char* end = nullptr;
    std::strtoul(product.c_str(), &end, 16);
    if (product.empty() || end != product.c_str() + product.size())
        throw TzError(0, platform::FormatC("File %s\nis not compatible with this product.", fileName.c_str()));

    const fenn_boot::Hardware hardware = fenn_boot::HardwareOf(*drive);
    fenn_boot::CheckImageVersion(fenn_boot::ImageVersion(line), hardware);
    return true;
}

bool FennBrokenNodeMgr::CheckHexLine(const std::string& line)
{
    TzBrokenDrive* drive = FennDrive();
    return drive && drive->IsValidHexLine(line);
}

void FennBrokenNodeMgr::EnterUpgradeMode()
{
    TzBrokenDrive* drive = FennDrive();
    auto* mode = dynamic_cast<TzValAttribute*>(drive ? drive->GetUpgradeModeAttribute() : nullptr);
    if (!mode || !mode->SetValue(1, TzValueOrigin::Own))
        throw TzError(0, "Failed to enable the firmware upgrade mode.");
}

void FennBrokenNodeMgr::LeaveUpgradeMode()
{
    TzBrokenDrive* drive = FennDrive();
    auto* mode = dynamic_cast<TzValAttribute*>(drive ? drive->GetUpgradeModeAttribute() : nullptr);
    if (!mode)
        throw TzError(0, "Unable to disable the firmware upgrade mode.");
    if (!mode->SetValue(0, TzValueOrigin::Own))
        throw TzError(0, "Failed to disable the firmware upgrade mode.");
    if (!AskYesNo(kResetQuestion))
        return;
    if (!drive->ResetDrive())
        throw TzError(0, "Failed to reset the drive.");
}

void FennBrokenNodeMgr::WriteImage(std::istream& image)
{
    TzBrokenDrive* drive = FennDrive();
    if (!drive)
        throw TzError(0, "Problem finding drive.");
    WriteBlocks(image, kLineStep, [drive](std::istream& in) { return drive->WriteNextBlock(in); },
                kPartlyWrittenQuestion);
}
