#include "app/shell/TzFWUpgradeASIC.h"

#include "app/online/TzDriveStorage.h"
#include "app/online/TzOnLine.h"
#include "app/shell/TzBatchArchive.h"
#include "app/shell/TzBatchScript.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzObjectInUse.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr const char* kInvalidBatch = "Invalid Batch Download File.\nThis file is not supported";

bool InRange(int classId, int low, int high)
{
    return classId >= low && classId <= high;
}

bool ReadsValues(int classId)
{
    static constexpr int kRanges[][2] = {{-1500, -1472}, {-1300, -1231}, {-1200, -1172}, {-1000, -972},
                                         {-900, -831},   {-797, -769},   {-600, -531}};
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [&](const int* range) { return InRange(classId, range[0], range[1]); });
}

// The image a DOWNLOAD line names: a plain file name that resolves (links followed)
// inside the extraction folder; empty otherwise.
std::string ImagePath(const std::string& folder, const std::string& value)
{
    if (!batch_script::IsPlainName(value))
        return {};
    const QString name = QString::fromStdString(value);
    const QString root = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
    const QString target = QFileInfo(QDir(QString::fromStdString(folder)).filePath(name)).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + "/") || !QFileInfo(target).isFile())
        return {};
    return target.toStdString();
}

} // namespace

TzFWUpgradeASIC::TzFWUpgradeASIC(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent)
    : TzFirmwareDialog(onLine, onLineNode, parent, "Batch Download", nullptr,
                       "Batch Download File(*.biz)|*.biz|All Files (*.*)|*.*", "biz")
{
    m_pDelay = new QComboBox(this);
    m_pDelay->addItems({"5 sec", "10 sec", "15 sec", "20 sec"});
    m_pDelay->setCurrentIndex(0);
    AddExtraRow(new QLabel("Flash Clear Time :", this), m_pDelay);
    FillDriveList();
    ResetControls();
}

int TzFWUpgradeASIC::FlashDelaySeconds(int choice)
{
    return choice <= 0 ? 6 : choice * 5 + 5;
}

void TzFWUpgradeASIC::ResetControls()
{
    SetStatus(kEnterText);
    SetRunningControls(false);
    m_pDelay->setEnabled(true);
}

void TzFWUpgradeASIC::OnCancelLoad()
{
    if (Running()) {
        Running()->CancelDownload();
        SetStatus(kEnterText);
    }
}

void TzFWUpgradeASIC::Run()
{
    Progress()->setValue(0);
    SetStatus(" ");
    const std::string fileName = FileEdit()->text().toStdString();
    if (fileName.empty()) {
        Show("You must enter a file name");
        return;
    }
    if (!QFileInfo(QString::fromStdString(fileName)).isFile()) {
        Show(platform::FormatC("File %s\nDoes not exist", fileName.c_str()));
        return;
    }

    // A private folder for this run alone (0700), removed with everything in it at the end.
    QTemporaryDir run(QDir(QDir::tempPath()).filePath("TavrinBatch-XXXXXX"));
    const QString copy = QDir(run.path()).filePath("FWZip.7z");
    const QString unzip = QDir(run.path()).filePath("Unzip");
    if (!run.isValid() || !QDir().mkdir(unzip) || !QFile::copy(QString::fromStdString(fileName), copy)) {
        Show(kInvalidBatch);
        ResetControls();
        return;
    }
    Repaint();
    const auto result =
        TzBatchArchive::Extract(TzBatchArchive::FindArchiver(), copy.toStdString(), unzip.toStdString(),
                                TzBatchArchive::Password());
    Repaint();
    const QString scriptPath = QDir(unzip).filePath("cmd.txt");
    if (result != TzBatchArchive::Result::Extracted || !QFileInfo(scriptPath).isFile() ||
        QFileInfo(scriptPath).size() == 0) {
        Show(kInvalidBatch);
        ResetControls();
        return;
    }

    Repaint();
    std::this_thread::yield();
    if (DriveList()->count() == 0) {
        Show(Text(kNoDrives));
        ResetControls();
        return;
    }
    TzObject* drive = SelectedDrive();
    if (!drive) {
        Show(Text(kSelectDrive));
        ResetControls();
        return;
    }
    if (InRange(drive->GetClass(), -151, -103)) {
        Show("F/W Upgrade is not supported for Pramo or Brenn");
        ResetControls();
        return;
    }

    std::fill(std::begin(m_values), std::end(m_values), 0);
    auto* storage = drive->GetDevice() ? dynamic_cast<TzDriveStorage*>(drive->GetDevice()->GetStorage()) : nullptr;
    if (storage && ReadsValues(drive->GetClass())) {
        std::uint32_t version = 0;
        std::uint32_t read = 0;
        storage->GetVersion(0, 0, version);
        if (storage->GetFirmwareVersion(0, 0, read))
            m_values[0] = static_cast<int>(read);
        if (storage->GetProductRevision(0, 0, read))
            m_values[1] = static_cast<int>(read);
        if (storage->GetProductType(0, 0, read))
            m_values[2] = static_cast<int>(read);
    }
    if (!DisableDrive(drive) || !CloseDriveWindows(drive)) {
        ResetControls();
        return;
    }

    m_node = NodeOf(drive);
    TzObject* broken = m_pOnLine->MakeBrokenDrive(drive);
    if (!broken) {
        Show(Text(kProblemFinding));
        DeleteSelected();
        ResetControls();
        return;
    }
    ReplaceSelected(broken, m_node);

    m_pDelay->setEnabled(false);
    Repaint();
    boot_mode::Wait(100);
    m_delaySeconds = FlashDelaySeconds(m_pDelay->currentIndex());
    SetRunningControls(true);
    Repaint();
    boot_mode::Wait(100);
    if (!BrokenNodeOf(broken)) {
        Show(Text(kProblemFinding));
        DeleteSelected();
        ResetControls();
        return;
    }

    std::ifstream script(scriptPath.toStdString());
    if (!script) {
        Show(platform::FormatC(Text(kOpenFailed).c_str(), scriptPath.toStdString().c_str()));
        ResetControls();
        return;
    }
    // Every image of the script is checked before its first step; a refused one leaves the
    // drive as it was and runs nothing.
    if (!CheckImages(script, unzip.toStdString(), *BrokenNodeOf(broken))) {
        Reconnect(false);
        ResetControls();
        return;
    }
    if (RunScript(script, unzip.toStdString()))
        Reconnect(true);
    ResetControls();
}

bool TzFWUpgradeASIC::RunScript(std::istream& script, const std::string& folder)
{
    std::string line;
    while (batch_script::NextLine(script, line)) {
        if (line.size() > batch_script::kLineLimit) {
            Show(platform::FormatC("The script line is too long and was not carried out:\n%s",
                                   line.substr(0, batch_script::kLineLimit).c_str()));
            return false;
        }
        std::string key;
        std::string value;
        if (batch_script::Entry(line, key, value) && !RunLine(key, value, folder))
            return false;
        std::this_thread::yield();
        Repaint();
    }
    return true;
}

bool TzFWUpgradeASIC::CheckImages(std::istream& script, const std::string& folder, TzBrokenNodeMgr& node)
{
    std::string line;
    std::string key;
    std::string value;
    bool sound = true;
    while (sound && batch_script::NextLine(script, line)) {
        if (line.size() > batch_script::kLineLimit || !batch_script::Entry(line, key, value) || key != "DOWNLOAD")
            continue;  // a line too long stops the run when its turn comes, before anything after it
        const std::string path = ImagePath(folder, value);
        std::ifstream image;
        if (!path.empty())
            image.open(path, std::ios::binary);
        if (path.empty() || !image) {
            Show(platform::FormatC(Text(kOpenFailed).c_str(), value.c_str()));
            sound = false;
            continue;
        }
        const std::string refusal = node.ImageRefusal(image, value, true);
        if (!refusal.empty()) {
            Show(refusal);
            sound = false;
        }
    }
    script.clear();
    script.seekg(0, std::ios::beg);
    return sound;
}

bool TzFWUpgradeASIC::RunLine(const std::string& key, const std::string& value, const std::string& folder)
{
    if (key == "DOWNLOAD")
        return DownloadLine(value, folder);
    if (key == "CMD")
        return CommandLine(value);
    if (key == "CMD_WBIT")
        return DigitLine(value);
    if (key == "MSG") {
        SetStatus(value);
        return true;
    }
    if (key == "DELAY") {
        boot_mode::Wait(batch_script::DelayMs(value));
        return true;
    }
    if (key == "RESET") {
        SetStatus(value);
        if (!ReconnectAndReset()) {
            Show("Failed to Reset with drive.");
            return false;
        }
        return true;
    }
    if (key == "PRODUCTTYPE") {
        if (batch_script::TypeFits(m_values[2], value))
            return true;
        Show(platform::FormatC("Invalid Board Type : %s.", value.c_str()));
        return false;
    }
    if (key == "PRODUCTREV") {
        const std::string revision = batch_script::Revision(value);
        if (batch_script::RevisionFits(revision, m_values[1]))
            return true;
        Show(platform::FormatC("Invalid Product Revision : %s.", revision.c_str()));
        return false;
    }
    return true;  // "OSVER" and any other key: nothing to do
}

bool TzFWUpgradeASIC::DownloadLine(const std::string& value, const std::string& folder)
{
    std::this_thread::yield();
    Repaint();
    Progress()->setValue(0);
    TzObject* broken = m_pOnLine->MakeBrokenDrive(SelectedDrive());
    TzBrokenNodeMgr* node = broken ? BrokenNodeOf(broken) : nullptr;
    if (!node) {
        Show(Text(kProblemFinding));
        DeleteSelected();
        return false;
    }
    ReplaceSelected(broken, m_node);
    m_pBroken = node;
    const std::string path = ImagePath(folder, value);
    // The image is read once: what the download checks is what it sends.
    std::string bytes;
    if (path.empty() || !boot_mode::ReadImageFile(path, bytes)) {
        m_pBroken = nullptr;
        Show(platform::FormatC(Text(kOpenFailed).c_str(), value.c_str()));
        return false;
    }
    std::istringstream image(bytes);
    StartTimer(100);
    bool ran = false;
    {
        // The download lets the window messages run; no idle step frees the drive meanwhile.
        const TzObjectInUse inUse(node->GetObject());
        ran = node->DownloadWithDelay(image, value, m_values[0], m_values[1], m_values[2], m_delaySeconds);
    }
    const bool completed = ran && node->Completed();
    StopTimer();
    Progress()->setValue(100);
    Repaint();
    boot_mode::Wait(100);
    Repaint();
    if (!ReconnectAndReset()) {
        Show("Firmware upgrade did not complete.\n\nPlease Increase the Flash Delay Time and Retry this");
        return false;
    }
    if (!completed) {
        // The node has told what went wrong; the rest of the script must not run on a drive
        // whose image did not go out.
        SetStatus(Text(kNotComplete));
        return false;
    }
    return true;
}

bool TzFWUpgradeASIC::CommandLine(const std::string& value)
{
    std::string message;
    try {
        if (m_pOnLine->SendNodeCommand(m_node, value, message, 0) != 0) {
            Show(message);
            return false;
        }
    } catch (const TzError&) {
        // A command may restart the drive; the reconnect below tells whether it is back.
    }
    Reconnect(false);
    return true;
}

bool TzFWUpgradeASIC::DigitLine(const std::string& value)
{
    constexpr const char* kInvalid = "Invalid command : CMD_WBIT.";
    int parameter = 0;
    int position = -1;
    unsigned digit = 16;
    if (!batch_script::DigitStep(value, parameter, position, digit)) {
        Show(kInvalid);
        return false;
    }
    std::string message;
    std::string reply;
    try {
        if (m_pOnLine->QueryNodeCommand(m_node, platform::FormatC("SET%03d", parameter), message, reply, 0) != 0) {
            Show(message);
            return false;
        }
    } catch (const TzError&) {
        Show(kInvalid);
        return false;
    }
    if (!batch_script::SetDigit(reply, position, digit)) {
        Show(kInvalid);
        return false;
    }
    try {
        if (m_pOnLine->SendNodeCommand(m_node, platform::FormatC("CHP%03d%s", parameter, reply.c_str()), message,
                                       0) != 0) {
            Show(message);
            return false;
        }
    } catch (const TzError&) {
        // As for a command line: the reconnect checks.
    }
    Reconnect(false);
    return true;
}

bool TzFWUpgradeASIC::ReconnectAndReset()
{
    SetStatus(Text(kReconnecting));
    m_pBroken = nullptr;
    TzObject* drive = nullptr;
    std::string message;
    const int result = m_pOnLine->ScanNode(m_node, drive, message, 0);
    if (!message.empty())
        Show(message);
    if (!drive) {
        Show(Text(kCannotRestore));
        DeleteSelected();
        ResetControls();
        return false;
    }
    // A drive still in its boot loader runs no image: the step failed, and the caller says
    // so and stops the script. The drive stays in the tree to be loaded again.
    if (TzOnLine::StillInBootLoader(result, drive)) {
        ReplaceSelected(drive, m_node);
        SetStatus(Text(kNotComplete));
        return false;
    }
    SetStatus(Text(kResetDrive));
    if (TzDevice* device = drive->GetDevice())
        device->Reset(false);
    SetStatus(Text(kComplete));
    ReplaceSelected(drive, m_node);
    boot_mode::Wait(100);
    return true;
}

void TzFWUpgradeASIC::Reconnect(bool announce)
{
    m_pBroken = nullptr;
    TzObject* drive = nullptr;
    std::string message;
    m_pOnLine->ScanNode(m_node, drive, message, 0);
    if (!message.empty())
        Show(message);
    if (!drive) {
        Show(Text(kCannotRestore));
        DeleteSelected();
        return;
    }
    if (TzDevice* device = drive->GetDevice())
        device->SetNewDefaultValue();
    ReplaceSelected(drive, m_node);
    if (announce)
        Show(TzBrokenNodeMgr::kFinished, platform::MsgType::kIconInformation);
}
