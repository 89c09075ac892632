#pragma once
// The boot-mode node of a Fenn drive (TzBrokenDrive): the file check against the drive's
// hardware flags, the upgrade mode switched on, the S-record lines sent one by one (the
// progress raised by 78 characters a line), the upgrade mode switched off and the reset
// offered. A download starts with a fresh erase: one cancelled earlier may have erased
// already, and its retry must erase again.

#include "drives/models/TzBrokenNodeMgr.h"

class TzBrokenDrive;

class FennBrokenNodeMgr : public TzBrokenNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kSubMenu = 20;
    static constexpr unsigned kHelpTopic = 1064;
    static constexpr int kLineStep = 78;

    FennBrokenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool Download(std::istream& image, const std::string& fileName, int value1, int value2, int value3) override;
    void LeaveUpgradeMode() override;
    void EnterUpgradeMode() override;
    void WriteImage(std::istream& image) override;
    // The S0 header: a product code and a firmware version the drive's hardware takes.
    bool CheckFile(std::istream& image, const std::string& fileName) override;
    // The whole image checked (boot_mode::SRecordImageProblem) before the drive is asked
    // anything: "File %s\nis not a valid firmware file" and the line at fault.
    std::string ImageRefusal(std::istream& image, const std::string& fileName, bool batch) override;
    virtual bool CheckHexLine(const std::string& line);

private:
    TzBrokenDrive* FennDrive() const;
};

namespace fenn_boot {

// The hardware flags of a drive: its uPA revision and flash algorithm.
struct Hardware {
    int upa = 0;
    int flash = 0;
};
// The flags the drive reports (by firmware version), or those its upgrade-mode switch
// implies when the version does not read.
Hardware HardwareOf(TzBrokenDrive& drive);
// The firmware version of an S0 header line (major * 0x10000 + minor * 0x100 + patch);
// TzError "Invalid File" for a field that is no text of hexadecimal pairs.
std::uint32_t ImageVersion(const std::string& header);
// Throws the refusal when the drive cannot take the image's version.
void CheckImageVersion(std::uint32_t version, const Hardware& hardware);

} // namespace fenn_boot
