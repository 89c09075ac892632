#pragma once
// The tree node of a boot-mode drive: it carries out a firmware download for the upgrade
// dialog (Download) and the batch download (DownloadWithDelay), reports its progress,
// takes a Cancel and keeps the window alive between blocks. The two engines over it are
// TzBlockDownloadNodeMgr (binary images in blocks: the Vexa and linear lines) and
// TzLineDownloadNodeMgr (Intel HEX lines: Solt, Brenn and Pramo); the Fenn and Galt lines
// have nodes of their own over it (FennBrokenNodeMgr, GaltBrokenNodeMgr).
//
// Download and DownloadWithDelay return false only when the image was refused before the
// download started; they return true too when the procedure stopped on an error it has
// shown or was cancelled, so Completed tells whether the whole image went out and the
// procedure ended as it should.

#include "framework/views/TzNodeMgr.h"

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>

class TzBootDrive;

class TzBrokenNodeMgr : public TzNodeMgr {
public:
    TzBrokenNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree);
    ~TzBrokenNodeMgr() override;

    // "Upgrade Firmware..." of the node's menu runs the application's dialog.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    virtual void CancelDownload();
    virtual bool Download(std::istream& image, const std::string& fileName, int value1, int value2, int value3) = 0;
    // The batch entry: `seconds` between readying the boot loader and the first block. The
    // base refuses (false, nothing sent).
    virtual bool DownloadWithDelay(std::istream& image, const std::string& fileName, int value1, int value2,
                                   int value3, int seconds);
    virtual int GetProgress();
    virtual bool CanDownload();
    // Handles the events that wait; a quit that comes meanwhile is posted again, so the
    // program's own loop ends once the download is over.
    virtual void PumpMessages();
    virtual void LeaveUpgradeMode() = 0;
    virtual void EnterUpgradeMode() = 0;
    virtual void WriteImage(std::istream& image) = 0;
    virtual bool CheckFile(std::istream& image, const std::string& fileName) = 0;
    // What is wrong with the image for this family, read whole before anything is sent
    // (`batch`: as the batch download takes it); empty when it may go out. The base checks
    // nothing.
    virtual std::string ImageRefusal(std::istream& image, const std::string& fileName, bool batch);

    // Whether the last download sent its image and ended without an error or a cancel.
    bool Completed() const { return m_bCompleted; }

    // The signal that ends a download the user cancelled (not a TzError).
    struct Cancelled : std::runtime_error {
        Cancelled() : std::runtime_error("Cancelled") {}
    };

    // The texts of the cancel and reset questions.
    static constexpr const char* kCancelQuestion =
        "The firmware will not be upgraded.\nAre you sure you want to cancel the firmware upgrade?";
    // The cancel question of the lines whose cancel leaves a partly written flash.
    static constexpr const char* kPartlyWrittenQuestion =
        "This will leave the drive in a minimally functional state.\nAre you sure you want to cancel the firmware "
        "upgrade?";
    static constexpr const char* kResetQuestion = "Do you want to Reset the drive now?";
    static constexpr const char* kNextPowerUp =
        "The new firmware will be used the next time the drive is powered up or reset.";
    static constexpr const char* kFinished = "Firmware download finished successfully.";

protected:
    TzBootDrive* Drive() const;

    // The loop every writer shares: the cancel question, the pump, the next block, the
    // progress raised by `stepBytes` per block against the image's size. "Invalid File"
    // for an empty image.
    void WriteBlocks(std::istream& image, int stepBytes);
    // The same loop over another writer: `next` sends the next piece, true at the end.
    void WriteBlocks(std::istream& image, int stepBytes, const std::function<bool(std::istream&)>& next,
                     const char* cancelQuestion);
    // A Cancel the user confirms leaves the upgrade mode and ends the download
    // (Cancelled); one the user takes back is forgotten.
    void CheckCancel(const char* question);
    // "FU1" with "00", then the reset question. `falseText` is the error of a command
    // that reports failure without raising.
    void LeaveAndOfferReset(const char* falseText);
    // One command of the upgrade procedure; a refusal of an enabled drive (code 11) raises
    // `enabledText`, any other failure `failedText` (when `falseText` is set, a failure
    // without an error raises it instead).
    void RunStep(int role, const std::string& data, const char* failedText, const char* enabledText,
                 const char* falseText = nullptr);

    // The image's first line (without its line end), the image rewound; false when there
    // is none or it is longer than a line may be.
    static bool ReadFirstLine(std::istream& image, std::string& line);

    // The refusal of an image a check found fault with: "File %s\nis not a valid firmware
    // file" and the problem on its own line.
    static std::string NotValidFirmware(const std::string& fileName, const std::string& problem);

    static void ShowError(const std::string& text);
    static void ShowInformation(const std::string& text);
    static bool AskYesNo(const std::string& text);

    bool m_bCancel = false;
    int m_nProgress = 0;
    bool m_bCompleted = false;
};
