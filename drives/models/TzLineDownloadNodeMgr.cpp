/*
 * Downloads a firmware image line by line, in one of two procedures chosen by the family record.
 * Both refuse an image that fails the check before anything is sent, then bring the drive into its
 * upgrade state, write the image and report the outcome in m_bCompleted. The Solt procedure enters
 * an upgrade mode and ends with a checksum test and the leave of that mode. The other one sends
 * readying steps and puts a fixed wait before and after the lines. The steps signal failure by
 * throwing, and the two run methods turn a TzError into a message.
 */
#include "drives/models/TzLineDownloadNodeMgr.h"

#include "drives/models/TzBootDrive.h"
#include "framework/model/TzError.h"
#include "platform/CText.h"

namespace boot_mode {

namespace {

// The accessors below pick the records by position, so a new family goes at the end. The table is
// static, which matters because each manager keeps only a reference to its record.
const LineNodeFamily kNodes[] = {
    {.name = "Solt", .procedure = LineProcedure::Solt, .readDriveType = false, .menu = 307, .subMenu = 14,
     .helpTopic = 1614},
    {.name = "Brenn", .procedure = LineProcedure::Ready, .readDriveType = true, .menu = 0, .subMenu = 0,
     .helpTopic = 0},
    {.name = "Pramo", .procedure = LineProcedure::Ready, .readDriveType = false, .menu = 0, .subMenu = 0,
     .helpTopic = 0},
};

} // namespace

const LineNodeFamily& SoltNode() { return kNodes[0]; }
const LineNodeFamily& BrennNode() { return kNodes[1]; }
const LineNodeFamily& PramoNode() { return kNodes[2]; }

} // namespace boot_mode

using boot_mode::Role;

// The base takes the tree item before the drive, the other way round from this constructor.
TzLineDownloadNodeMgr::TzLineDownloadNodeMgr(const boot_mode::LineNodeFamily& family, TzObject* drive,
                                             TzTreeItem* item, TzWorkspaceView* tree)
    : TzBrokenNodeMgr(item, drive, tree), m_family(family)
{
}

void TzLineDownloadNodeMgr::SetupNode()
{
    // A zero in the family record leaves the menu or help topic of the base as it is.
    if (m_family.menu != 0)
        SetMenu(m_family.menu, m_family.subMenu);
    if (m_family.helpTopic != 0)
        SetHelpTopic(m_family.helpTopic);
}

bool TzLineDownloadNodeMgr::Download(std::istream& image, const std::string& fileName, int, int, int)
{
    if (m_family.procedure == boot_mode::LineProcedure::Solt)
        return RunSoltDownload(image, fileName);
    return RunLineDownload(image, fileName);
}

bool TzLineDownloadNodeMgr::RunSoltDownload(std::istream& image, const std::string& fileName)
{
    // Reset before the check, so that a refused image does not leave the success of an earlier
    // download standing. False is returned for an image refused here; true says only that the
    // attempt went further, and m_bCompleted says whether it succeeded.
    m_bCompleted = false;
    const std::string refusal = ImageRefusal(image, fileName, false);
    if (!refusal.empty()) {
        ShowError(refusal);  // nothing was sent
        return false;
    }
    m_bCancel = false;
    m_nProgress = 0;
    try {
        if (!CheckFile(image, fileName))
            return true;
        EnterUpgradeMode();
        WriteImage(image);
        TzBootDrive* drive = Drive();
        // The main-flash step runs only after the checksum has been confirmed, and before the
        // upgrade mode is left. With a bad checksum, or without a drive object, the mode is left
        // without that step and the download stays incomplete.
        if (drive && drive->ValidateChecksum(1)) {
            drive->EraseFlash(1);
            LeaveUpgradeMode();
            m_bCompleted = true;
        } else {
            LeaveUpgradeMode();
            ShowError("The firmware upgrade failed - bad checksum");
        }
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

bool TzLineDownloadNodeMgr::RunLineDownload(std::istream& image, const std::string& fileName)
{
    // The results mean the same as in RunSoltDownload: false for an image refused at the start,
    // otherwise true with the outcome in m_bCompleted.
    m_bCompleted = false;
    const std::string refusal = ImageRefusal(image, fileName, false);
    if (!refusal.empty()) {
        ShowError(refusal);  // nothing was sent
        return false;
    }
    m_bCancel = false;
    m_nProgress = 0;
    try {
        if (!CheckFile(image, fileName))
            return true;
        ReadyUpgradeMode();
        // Five seconds between the last readying step and the first line, and again after the last
        // line before success is reported. This procedure reads no checksum back, so success here
        // means that no step threw.
        boot_mode::Wait(5000);
        WriteImage(image);
        boot_mode::Wait(5000);
        m_bCompleted = true;
        ShowInformation(kFinished);
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

bool TzLineDownloadNodeMgr::CheckFile(std::istream& image, const std::string& fileName)
{
    // A refusal leaves as an exception and not as false, so a caller gets its text through the
    // same handler as the errors of the later steps.
    const std::string refusal = ImageRefusal(image, fileName, false);
    if (!refusal.empty())
        throw TzError(0, refusal);
    return true;
}

std::string TzLineDownloadNodeMgr::ImageRefusal(std::istream& image, const std::string& fileName, bool)
{
    // The first line is tried against the drive only when the general check found nothing, so the
    // text names the first problem met. An empty result means the image is accepted.
    std::string problem = boot_mode::HexImageProblem(image);
    std::string line;
    if (problem.empty() && !(ReadFirstLine(image, line) && CheckHexLine(line)))
        problem = "Line 1: this is not a record of this drive.";
    return problem.empty() ? std::string() : NotValidFirmware(fileName, problem);
}

bool TzLineDownloadNodeMgr::CheckHexLine(const std::string& line)
{
    // Without a drive object no line is valid, so the image is refused before a download starts.
    return Drive() && Drive()->IsValidHexLine(line);
}

void TzLineDownloadNodeMgr::EnterUpgradeMode()
{
    RunStep(static_cast<int>(Role::EnterUpgrade), "", "Unexpected error enabling firmware upgrade mode.",
            "Unable to enable the firmware upgrade mode.\nMake sure drive is not enabled.",
            "Failed to enable the firmware upgrade mode.");
}

void TzLineDownloadNodeMgr::LeaveUpgradeMode()
{
    // Only the Solt family has a failure text of its own for this step; the others pass null.
    const bool solt = m_family.procedure == boot_mode::LineProcedure::Solt;
    LeaveAndOfferReset(solt ? "Failed to disable the firmware upgrade mode." : nullptr);
}

void TzLineDownloadNodeMgr::ReadyUpgradeMode()
{
    // Step 0 is sent only for a family that has readDriveType set. Steps 1 and 2 follow in fixed
    // order, and "14" is the data of step 2.
    if (m_family.readDriveType)
        RunStep(static_cast<int>(Role::ReadDriveType), "", "Unexpected error readying firmware upgrade mode step0.",
                "Unable to ready the firmware upgrade mode step0.\nMake sure drive is not ready.");
    RunStep(static_cast<int>(Role::ReadyStep1), "", "Unexpected error readying firmware upgrade mode step1.",
            "Unable to ready the firmware upgrade mode step1.\nMake sure drive is not ready.");
    RunStep(static_cast<int>(Role::ReadyStep2), "14", "Unexpected error readying firmware upgrade mode step2.",
            "Unable to ready the firmware upgrade mode step2.\nMake sure drive is not ready.");
}

void TzLineDownloadNodeMgr::WriteImage(std::istream& image)
{
    // kLineStep is the progress added for a line, not a limit on its length.
    WriteBlocks(image, kLineStep);
}
