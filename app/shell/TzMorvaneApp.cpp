#include "app/shell/TzMorvaneApp.h"

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzCommSetup.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzRescanDlg.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/TzObject.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QMdiArea>
#include <QWidget>
#include "platform/Settings.h"

#include <charconv>

namespace {

TzMorvaneApp* s_pApp = nullptr;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void UpperCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

} // namespace

int TzMorvaneApp::ComNumber(const std::string& name)
{
    if (name.size() < 4 || name.size() > 7)
        return -1;
    for (std::size_t i = 0; i < 3; ++i)
        if ((name[i] | 0x20) != "com"[i])
            return -1;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!IsDigit(name[i]))
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

namespace {

// The leading decimal number of the text after blanks, with an optional sign.
bool LeadingNumber(const std::string& text, int& value)
{
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return false;
    if (text[i] == '+')
        ++i;
    const char* begin = text.data() + i;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    return error == std::errc() && end != begin;
}

} // namespace

TzMorvaneApp::TzMorvaneApp()
    : m_portName(TzAppStrings::Load(33000)), m_baudRate(TzAppStrings::Load(33001)),
      m_format(TzAppStrings::Load(33002)), m_pPrevious(s_pApp)
{
    s_pApp = this;
}

TzMorvaneApp::~TzMorvaneApp()
{
    for (const char* family : kTuningFamilies)
        CloseTuningWindows(family);
    DestroyCommWarnHistory();
    if (m_pOnLine)
        m_pOnLine->Shutdown();
    m_pOnLine.reset();
    if (s_pApp == this)
        s_pApp = m_pPrevious;
}

TzMorvaneApp* TzMorvaneApp::GetApp()
{
    return s_pApp;
}

void TzMorvaneApp::LoadSerialSettings()
{
    platform::Settings user(platform::Settings::Scope::User);
    m_portName = user.GetString(kSerialSection, "Port", m_portName);
    m_baudRate = user.GetString(kSerialSection, "Baud Rate", m_baudRate);
    m_format = user.GetString(kSerialSection, "Format", m_format);
    m_responseTimeout = user.GetInt(kSerialSection, "Response Timeout", m_responseTimeout);
}

const std::string& TzMorvaneApp::GetPortName()
{
    if (ComNumber(m_portName) >= 0)
        UpperCase(m_portName);
    return m_portName;
}

int TzMorvaneApp::GetBaudRate() const
{
    int value = 0;
    return LeadingNumber(m_baudRate, value) ? value : kFallbackBaudRate;
}

unsigned char TzMorvaneApp::GetParity()
{
    UpperCase(m_format);
    if (m_format.find("EVEN PARITY") != std::string::npos)
        return 2;
    if (m_format.find("ODD PARITY") != std::string::npos)
        return 1;
    return 0;
}

unsigned char TzMorvaneApp::GetDataBits()
{
    UpperCase(m_format);
    return m_format.find("7 DATA") != std::string::npos ? 7 : 8;
}

std::string TzMorvaneApp::GetPortDevice()
{
    return DeviceOfPort(GetPortName());
}

std::string TzMorvaneApp::DeviceOfPort(const std::string& name)
{
    const int number = ComNumber(name);
    if (number < 0)
        return name;
    if (number == 0)
        return {};
    platform::Settings user(platform::Settings::Scope::User);
    const std::string mapped = user.GetString(kPortMapSection, name);
    if (mapped.empty())
        return "/dev/ttyS" + std::to_string(number - 1);
    // A bare name is a device of /dev; it may not climb out of it.
    if (mapped.front() == '/')
        return mapped;
    if (mapped.find('/') != std::string::npos || mapped == "." || mapped == "..")
        return {};
    return "/dev/" + mapped;
}

// ---- On-line connection ----------------------------------------------------------------

TzOnLine& TzMorvaneApp::GetOnLine()
{
    if (!m_pOnLine)
        m_pOnLine = std::make_unique<TzOnLine>();
    return *m_pOnLine;
}

void TzMorvaneApp::ClearAxisItems()
{
    m_AxisItems.clear();
    m_bQuenFound = false;
    m_bOstrelFound = false;
}

void TzMorvaneApp::SetOffLineCommands(OffLineCopier copier, OffLineSaver saver)
{
    m_offLineCopier = std::move(copier);
    m_offLineSaver = std::move(saver);
}

bool TzMorvaneApp::CopyDriveToOffLine(TzObject* drive, bool flag)
{
    return m_offLineCopier && m_offLineCopier(drive, flag);
}

void TzMorvaneApp::SaveOffLineDatabase()
{
    if (m_offLineSaver)
        m_offLineSaver();
}

void TzMorvaneApp::CreateCommWarnHistory()
{
    if (m_pCommWarnHistory)
        return;
    m_pCommWarnHistory = std::make_unique<CCommWarningHistory>();
    m_pCommWarnHistory->hide();
    CCommWarningHistory* history = m_pCommWarnHistory.get();
    TzCommWarning::SetSink([history](const std::string& text) { history->AddWarning(text); });
}

void TzMorvaneApp::DestroyCommWarnHistory()
{
    if (!m_pCommWarnHistory)
        return;
    TzCommWarning::SetSink({});
    m_pCommWarnHistory.reset();
}

namespace {

// Application command ids.
namespace AppCommand {
constexpr unsigned kRescan = 32793;
constexpr unsigned kRescanOptions = 33114;
constexpr unsigned kSerialPort = 32794;
constexpr unsigned kDisableAll = 32850;
constexpr unsigned kClearAllFaults = 42573;
constexpr unsigned kShowCommWarnings = 42546;
constexpr unsigned kUpgradeFirmware = 32848;
constexpr unsigned kBatchDownload = 397;
constexpr unsigned kViewFaults = 61803;
constexpr unsigned kViewMonitors = 42570;
constexpr unsigned kKestHostCommand = 32828;
constexpr unsigned kSoltHostCommand = 33112;
constexpr unsigned kBrennHostCommand = 33119;
} // namespace AppCommand

constexpr int kVexaNDriveClass = -559;
constexpr int kQuenFaultsClass = -986;
constexpr int kOstrelFaultsClass = -1186;
constexpr int kMonitorClass = -161;

} // namespace

bool TzMorvaneApp::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    using namespace AppCommand;
    const bool port = m_pOnLine && m_pOnLine->GetSerialPort();
    const bool connected = m_pOnLine && !m_pOnLine->GetChildren().empty();
    if (ui) {
        switch (commandId) {
        case kRescan:
        case kRescanOptions:
        case kSerialPort:
            ui->Enable(true);
            return true;
        case kDisableAll: {
            bool network = false;
            if (m_pOnLine)
                for (TzObject* drive : m_pOnLine->GetChildren())
                    network = network || drive->GetClass() == kVexaNDriveClass;
            ui->Enable(port && !network);
            return true;
        }
        case kClearAllFaults:
            ui->Enable(m_bQuenFound || m_bOstrelFound);
            return true;
        case kShowCommWarnings:
            ui->Enable(m_pCommWarnHistory != nullptr);
            return true;
        case kUpgradeFirmware:
        case kBatchDownload:
            ui->Enable(connected);
            return true;
        case kViewFaults:
        case kViewMonitors:
            ui->Enable(!m_AxisItems.empty());
            return true;
        case kKestHostCommand:
        case kSoltHostCommand:
        case kBrennHostCommand:
            ui->Enable(port);
            return true;
        default:
            return false;
        }
    }
    switch (commandId) {
    case kRescan:
        GetOnLine().Refresh();
        return true;
    case kRescanOptions: {
        TzRescanDlg dialog(&GetOnLine());
        TzModalDialog::Exec(dialog);
        return true;
    }
    case kSerialPort:
        OnSerialPort();
        return true;
    case kDisableAll:
        GetOnLine().DisableAllDrives();
        return true;
    case kClearAllFaults:
        GetOnLine().ClearAllFaults();
        return true;
    case kShowCommWarnings:
        if (m_pCommWarnHistory) {
            m_pCommWarnHistory->show();
            m_pCommWarnHistory->raise();
        }
        return true;
    case kViewFaults:
        OnViewFaults();
        return true;
    case kViewMonitors:
        OnViewMonitors();
        return true;
    default:
        return false;
    }
}

void TzMorvaneApp::OnSerialPort()
{
    platform::Settings user(platform::Settings::Scope::User);
    TzCommSetup dialog;
    const std::string stored = user.GetString(kSerialSection, "Port", TzAppStrings::Load(33000));
    dialog.m_strPort = stored != m_portName ? m_portName : stored;
    dialog.m_strBaudRate = user.GetString(kSerialSection, "Baud Rate", TzAppStrings::Load(33001));
    dialog.m_strFormat = user.GetString(kSerialSection, "Format", TzAppStrings::Load(33002));
    dialog.m_nResponseTimeout = user.GetInt(kSerialSection, "Response Timeout", kDefaultResponseTimeout);
    dialog.Prepare();
    if (TzModalDialog::Exec(dialog) != QDialog::Accepted)
        return;
    user.SetString(kSerialSection, "Port", dialog.m_strPort);
    user.SetString(kSerialSection, "Baud Rate", dialog.m_strBaudRate);
    user.SetString(kSerialSection, "Format", dialog.m_strFormat);
    user.SetInt(kSerialSection, "Response Timeout", dialog.m_nResponseTimeout);
    user.Sync();
    m_portName = dialog.m_strPort;
    m_baudRate = dialog.m_strBaudRate;
    m_format = dialog.m_strFormat;
    m_responseTimeout = dialog.m_nResponseTimeout;
    GetOnLine().SetupComm();
}

namespace {

// Opens the named child window of every multi-axis drive root, the last one first, and
// tiles the document windows.
void OpenAxisWindows(const std::vector<QTreeWidgetItem*>& items, const std::string& name, int classId)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TzNodeMgr* root = TzWorkspaceView::NodeMgrOf(*it);
        if (!root || classId == 0)
            continue;
        if (TzTreeItem* child = root->FindChild(name, classId))
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(child))
                node->DefaultAction();
    }
    if (TzAppServices* services = TzAppServices::Instance())
        if (QMdiArea* area = services->GetMdiArea())
            area->tileSubWindows();
}

} // namespace

void TzMorvaneApp::OnViewFaults()
{
    if (m_AxisItems.empty())
        return;
    OpenAxisWindows(m_AxisItems, "Faults", m_bQuenFound ? kQuenFaultsClass : m_bOstrelFound ? kOstrelFaultsClass : 0);
}

void TzMorvaneApp::OnViewMonitors()
{
    if (m_AxisItems.empty())
        return;
    OpenAxisWindows(m_AxisItems, "Monitor", m_bQuenFound || m_bOstrelFound ? kMonitorClass : 0);
}

// ---- Tuning windows --------------------------------------------------------------------

TzMorvaneApp::TuningSlots* TzMorvaneApp::SlotsOf(const std::string& family) const
{
    for (std::size_t i = 0; i < kTuningFamilyCount; ++i)
        if (family == kTuningFamilies[i])
            return &m_tuningSlots[i];
    return nullptr;
}

void TzMorvaneApp::SetTuningWindowMaker(const std::string& family, TuningWindowMaker maker)
{
    if (TuningSlots* family_slots = SlotsOf(family))
        family_slots->maker = std::move(maker);
}

TzTuningWindow* TzMorvaneApp::GetTuningWindow(const std::string& family, TuningKind kind) const
{
    TuningSlots* family_slots = SlotsOf(family);
    return family_slots ? family_slots->windows[static_cast<std::size_t>(kind)].get() : nullptr;
}

void TzMorvaneApp::CloseTuningWindow(const std::string& family, TuningKind kind)
{
    TuningSlots* family_slots = SlotsOf(family);
    if (!family_slots)
        return;
    std::unique_ptr<TzTuningWindow>& slot = family_slots->windows[static_cast<std::size_t>(kind)];
    if (!slot)
        return;
    slot->StopTimer();
    if (QWidget* widget = slot->GetWidget())
        widget->close();
    slot.reset();
}

void TzMorvaneApp::CloseTuningWindows(const std::string& family)
{
    CloseTuningWindow(family, TuningKind::AutoSetup);
    CloseTuningWindow(family, TuningKind::TactTime);
    CloseTuningWindow(family, TuningKind::TuninglessTactTime);
}

int TzMorvaneApp::ShowTuningWindow(const std::string& family, TuningKind kind, TzObject* drive)
{
    TuningSlots* family_slots = SlotsOf(family);
    if (!family_slots)
        return 0;
    CloseTuningWindow(family, kind);
    if (!family_slots->maker)
        return 0;
    std::unique_ptr<TzTuningWindow>& slot = family_slots->windows[static_cast<std::size_t>(kind)];
    slot = family_slots->maker(drive, kind);
    if (!slot || !slot->GetWidget())
        return 0;
    const bool tactTime = kind != TuningKind::AutoSetup;
    const bool tuningless = kind == TuningKind::TuninglessTactTime;
    if (tactTime)
        slot->SetTuningless(tuningless);
    slot->GetWidget()->show();
    if (!slot->GetWidget()->isVisible())
        return 0;
    if (tactTime)
        slot->SetTuningless(tuningless);
    const int timer = slot->StartRefresh();
    return tactTime ? 0 : timer;
}
