#include "app/shell/TzFWUpgrade.h"

#include "app/online/TzDriveStorage.h"
#include "app/online/TzOnLine.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenNodeMgr.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObjectInUse.h"
#include "platform/CText.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

bool InRange(int classId, int low, int high)
{
    return classId >= low && classId <= high;
}

// The families whose drives give their version, hardware value and the three download values.
bool ReadsDownloadValues(int classId)
{
    static constexpr int kRanges[][2] = {{-600, -560},   {-559, -531},   {-1500, -1472}, {-900, -860},
                                         {-859, -831},   {-797, -769},   {-1000, -972},  {-1200, -1172},
                                         {-1300, -1260}, {-1259, -1231}};
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [&](const int* range) { return InRange(classId, range[0], range[1]); });
}

} // namespace

TzFWUpgrade::TzFWUpgrade(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent)
    : TzFirmwareDialog(onLine, onLineNode, parent, "Firmware Upgrade", "Enter the pathname of the new Firmware File:",
                       "Firmware Files (*.bin)|*.bin|Firmware Files (*.hex)|*.hex", "bin")
{
    FillDriveList();
}

int TzFWUpgrade::BrennFileVersion(const std::string& fileName, int& refusal)
{
    std::string upper = fileName;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    static const std::string kMark = "BRENN_APP_V";
    const std::size_t at = upper.find(kMark);
    if (at == std::string::npos) {
        refusal = kBadFileName;
        return 0;
    }
    std::string c = upper.substr(at + kMark.size(), 4);
    c.resize(4, '\0');
    const auto digit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
    refusal = kBadFileVersion;
    if (!digit(c[0]))
        return 0;
    int minor = 0;
    if (c[1] == '.' || c[1] == '_') {
        if (!digit(c[2]) || !digit(c[3]))
            return 0;
        minor = (c[2] - '0') * 10 + (c[3] - '0');
    } else {
        if (!digit(c[1]) || !digit(c[2]))
            return 0;
        minor = (c[1] - '0') * 10 + (c[2] - '0');
    }
    const int version = (c[0] - '0') * 65536 + minor * 256;
    if (version < 256)
        return 0;
    refusal = 0;
    return version;
}

void TzFWUpgrade::Run()
{
    Progress()->setValue(0);
    SetStatus("");
    const std::string fileName = FileEdit()->text().toStdString();
    if (DriveList()->count() == 0) {
        Show(Text(kNoDrives));
        return;
    }
    TzObject* drive = SelectedDrive();
    if (!drive) {
        Show(Text(kSelectDrive));
        return;
    }
    if (fileName.empty()) {
        Show(Text(kEnterFile));
        return;
    }
    if (!QFileInfo(QString::fromStdString(fileName)).isFile()) {
        Show(platform::FormatC(Text(kFileMissing).c_str(), fileName.c_str()));
        return;
    }
    // Intel HEX images lose their CR when the lines are read, so one binary stream serves.
    // The image is read once: what the download checks is what it sends.
    std::string bytes;
    if (!boot_mode::ReadImageFile(fileName, bytes)) {
        Show(platform::FormatC(Text(kOpenFailed).c_str(), fileName.c_str()));
        return;
    }
    std::istringstream image(bytes);
    if (!DisableDrive(drive))
        return;

    int values[3] = {-1, -1, -1};
    std::uint32_t hardware = 0;
    const int classId = drive->GetClass();
    auto* storage = drive->GetDevice() ? dynamic_cast<TzDriveStorage*>(drive->GetDevice()->GetStorage()) : nullptr;
    if (!boot_mode::IsEngineeringMode() && storage) {
        std::uint32_t version = 0;
        std::uint32_t read = 0;
        if (InRange(classId, -119, -103)) {
            storage->GetVersion(0, 0, version);
            storage->GetHardwareVersion(0, 0, hardware);
            int refusal = 0;
            const int fileVersion = BrennFileVersion(fileName, refusal);
            if (refusal != 0) {
                Show(Text(refusal));
                return;
            }
            if (hardware >= 200 && fileVersion <= 0x11E00) {
                Show(Text(kOldFirmware));
                return;
            }
        } else if (ReadsDownloadValues(classId)) {
            storage->GetVersion(0, 0, version);
            storage->GetHardwareVersion(0, 0, hardware);
            if (storage->GetFirmwareVersion(0, 0, read))
                values[0] = static_cast<int>(read);
            if (storage->GetProductRevision(0, 0, read))
                values[1] = static_cast<int>(read);
            if (storage->GetProductType(0, 0, read))
                values[2] = static_cast<int>(read);
        }
    }
    if (!CloseDriveWindows(drive))
        return;

    m_node = NodeOf(drive);
    m_pBroken = ConvertSelected(m_node);
    if (!m_pBroken)
        return;

    SetRunningControls(true);
    SetStatus(Text(kInProgress));
    StartTimer(1000);
    bool ran = false;
    {
        // The download lets the window messages run; no idle step frees the drive meanwhile.
        const TzObjectInUse inUse(m_pBroken->GetObject());
        ran = m_pBroken->Download(image, fileName, values[0], values[1], values[2]);
    }
    const bool completed = ran && m_pBroken->Completed();
    StopTimer();
    Progress()->setValue(std::min(100, m_pBroken->GetProgress()));
    Reconnect(ran, completed);
    SetRunningControls(false);
}

void TzFWUpgrade::Reconnect(bool ran, bool completed)
{
    SetStatus(Text(kReconnecting));
    m_pBroken = nullptr;
    TzObject* drive = nullptr;
    std::string message;
    const int result = m_pOnLine->ScanNode(m_node, drive, message, 0);
    if (!message.empty())
        Show(message);
    if (!drive) {
        SetStatus(Text(kConnectFailed));
        Show(Text(kCannotRestore));
        DeleteSelected();
        return;
    }
    // A drive that answers from its boot loader did not start its new image: the load
    // failed, whatever the download reported. It stays in the tree to be loaded again.
    if (TzOnLine::StillInBootLoader(result, drive)) {
        ReplaceSelected(drive, m_node);
        SetStatus(Text(kNotComplete));
        Show(Text(kNotComplete));
        return;
    }
    TzDevice* device = drive->GetDevice();
    if (device && ran) {
        SetStatus(Text(kResetDrive));
        device->Reset(false);
    }
    if (device)
        device->SetNewDefaultValue();
    ReplaceSelected(drive, m_node);
    SetStatus(Text(completed ? kComplete : kNotComplete));
}
