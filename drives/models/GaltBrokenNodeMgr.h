#pragma once
// The boot-mode node of a Galt drive (GaltBrokenDrive): the whole image checked before
// anything is sent, the file check (a Tekhex first line, the "VERSION" trailer against the
// drive series), the upgrade mode entered when the
// drive runs its firmware, the image written in runs (each block it touches erased once,
// the boot block only in manufacturing mode), the checksum word at 0x1FFFF and the
// upgrade mode left. The erase status is polled every 10 ms for at most 90 s.

#include "drives/models/GaltBrokenDrive.h"
#include "drives/models/TzBrokenNodeMgr.h"

class GaltBrokenNodeMgr : public TzBrokenNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kSubMenu = 22;
    static constexpr unsigned kHelpTopic = 1015;

    GaltBrokenNodeMgr(TzObject* drive, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    bool Download(std::istream& image, const std::string& fileName, int value1, int value2, int value3) override;
    void LeaveUpgradeMode() override;
    void EnterUpgradeMode() override;
    void WriteImage(std::istream& image) override;
    bool CheckFile(std::istream& image, const std::string& fileName) override;
    // The whole image checked (boot_mode::TekhexImageProblem) before the drive is asked
    // anything: "File %s\nis not a valid firmware file" and the line at fault.
    std::string ImageRefusal(std::istream& image, const std::string& fileName, bool batch) override;

    virtual void EraseBlock(int block);
    virtual void ClearErasedBlocks();
    virtual bool CheckLine(const std::string& line);
    // Erases the blocks the run from the address touches that this download has not.
    virtual void EraseBlockFor(std::uint32_t address, std::size_t count = 1);
    virtual void ProgramWords(std::uint32_t address, int count, const std::uint32_t* words);

    // The text of a lost exchange in the download's message.
    static std::string CommErrorText(int code, const std::string& text, int node);

private:
    GaltBrokenDrive& GaltDrive() const;

    std::array<bool, galt_flash::kBlockCount> m_erased{};
    galt_flash::Run m_run;
};
