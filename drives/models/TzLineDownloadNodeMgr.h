#pragma once
// The line download of Intel HEX firmware images (Solt, Brenn and Pramo): the whole image
// is checked first (boot_mode::HexImageProblem), the boot loader is readied (Solt: "TMN" "09" until "TOK"; Brenn:
// "SET702", "EFU", "ETC14"; Pramo the same without "SET702"), then every line goes out
// through the drive object's writer. Solt ends with the checksum check, the main-flash
// step and the leave of the upgrade mode; Brenn and Pramo with two waits and the
// success message. One engine, fed by a family record.

#include "drives/models/TzBrokenNodeMgr.h"

namespace boot_mode {

enum class LineProcedure {
    Solt,   // enter, lines, "FU2" "01", "TMN" "0B", leave and reset question
    Ready,  // readying steps, 5 s, lines, 5 s, success message
};

struct LineNodeFamily {
    const char* name;
    LineProcedure procedure;
    bool readDriveType;  // step 0 "SET702" of the readying (Brenn)
    unsigned menu;       // 0: the node has no menu of its own
    int subMenu;
    unsigned helpTopic;
};

const LineNodeFamily& SoltNode();
const LineNodeFamily& BrennNode();
const LineNodeFamily& PramoNode();

} // namespace boot_mode

class TzLineDownloadNodeMgr : public TzBrokenNodeMgr {
public:
    TzLineDownloadNodeMgr(const boot_mode::LineNodeFamily& family, TzObject* drive, TzTreeItem* item,
                          TzWorkspaceView* tree);

    void SetupNode() override;

    bool Download(std::istream& image, const std::string& fileName, int value1, int value2, int value3) override;
    void LeaveUpgradeMode() override;
    void EnterUpgradeMode() override;
    // One line at a time, the progress raised by 77 characters a line.
    void WriteImage(std::istream& image) override;
    // The whole image is checked (ImageRefusal); TzError with the refusal.
    bool CheckFile(std::istream& image, const std::string& fileName) override;
    // "File %s\nis not a valid firmware file" and what is wrong: the Intel HEX check, and
    // the first line must pass CheckHexLine.
    std::string ImageRefusal(std::istream& image, const std::string& fileName, bool batch) override;

    virtual bool CheckHexLine(const std::string& line);
    virtual void ReadyUpgradeMode();
    virtual bool RunLineDownload(std::istream& image, const std::string& fileName);

    const boot_mode::LineNodeFamily& Family() const { return m_family; }

    static constexpr int kLineStep = 77;

private:
    bool RunSoltDownload(std::istream& image, const std::string& fileName);

    const boot_mode::LineNodeFamily& m_family;
};
