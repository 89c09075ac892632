/*
 * Runs a four-step wizard that waits for one drive to answer at a fixed node and then rewrites its
 * communication settings. The sheet holds the state the pages share: the on-line root, the found
 * drive and the PC's texts; pages reach it by casting Sheet() back to TzRecoverComm. The second
 * page clears the on-line drives, the third polls with a single-shot timer and stores the drive it
 * finds in the sheet, and the last loads that drive's settings and, on Finish, validates and
 * writes them. A completed Finish and a cancel both call DropDrive, which deletes the drive, so no
 * pointer to it may be used afterwards.
 */
#include "app/online/TzRecoverComm.h"

#include "app/online/TzOnLine.h"
#include "comm/KestComm.h"
#include "comm/TzCommError.h"
#include "drives/models/TzDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The selected text itself goes to SetPCSettings, and the caller's text is looked up in this list,
// so the wording must stay the same as the caller's.
constexpr const char* kPcBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "57600"};
constexpr const char* kPcFormats[] = {"7 Data Bits, Even Parity", "7 Data Bits, Odd Parity", "8 Data Bits, No Parity",
                                      "8 Data Bits, Even Parity", "8 Data Bits, Odd Parity"};
constexpr const char* kDriveBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400"};
// The wording differs from kPcFormats ("Data" against "Data Bits"). These texts are matched with
// the drive's Frame Format and written back to it, so one list cannot serve both combos.
constexpr const char* kDriveFormats[] = {"7 Data, Even Parity", "7 Data, Odd Parity", "8 Data, No Parity",
                                         "8 Data, Even Parity", "8 Data, Odd Parity"};
// The drive's settings in the order they are loaded and written.
constexpr const char* kBaudRate = "Baud Rate";
constexpr const char* kBroadcastAddress = "Broadcast Address";
constexpr const char* kDriveAddress = "Drive Address";
constexpr const char* kFrameFormat = "Frame Format";

void AddLines(QVBoxLayout* layout, std::initializer_list<QString> lines)
{
    // The labels start without a parent; the layout hands them to the page it is installed on,
    // which then owns them. An empty text gives a blank line.
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line));
}

// Taking the array by reference lets the compiler deduce N, so lists of different lengths need no
// separate count.
template <std::size_t N>
QComboBox* Combo(const char* const (&items)[N])
{
    auto* combo = new QComboBox;
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

void Select(QComboBox* combo, const std::string& text)
{
    // MatchFixedString compares whole texts without regard to case. A text that is not in the list
    // gives -1 and leaves the selection alone: "57600" offered to the drive's baud combo, which
    // ends at 38400, keeps whatever was selected before, at first the top item.
    const int index = combo->findText(QString::fromStdString(text), Qt::MatchFixedString);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void Show(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

} // namespace

// --- The sheet -------------------------------------------------------------------------

TzRecoverComm::TzRecoverComm(TzOnLine& online, const std::string& pcBaud, const std::string& pcFormat,
                             QWidget* parent)
    : TzWizardSheet("Recover Communications", parent), m_online(online), m_pcBaud(pcBaud), m_pcFormat(pcFormat)
{
    // The sheet keeps only a reference to the on-line root, which therefore has to outlive the
    // wizard.
    AddPage(new TzRCConfirm);
    AddPage(new TzRCConnect);
    AddPage(new TzRCScanning);
    AddPage(new TzRCCommSetup);
}

TzRecoverComm::~TzRecoverComm() = default;

void TzRecoverComm::DropDrive()
{
    if (!m_pDrive)
        return;
    // The member is cleared first, so a repeated call finds null and returns. The drive is
    // detached before the delete, so the root does not keep a pointer to a deleted child.
    TzObject* drive = m_pDrive;
    m_pDrive = nullptr;
    m_online.RemoveChild(drive);
    delete drive;
}

void TzRecoverComm::reject()
{
    // Polling has to end before the drive is dropped, or a pending shot could start another scan
    // while the wizard closes. 274 is the id given in the TzRCScanning constructor; the two must
    // change together.
    if (auto* scanning = dynamic_cast<TzRCScanning*>(PageById(274)))
        scanning->OnWizardBack();
    DropDrive();
    TzWizardSheet::reject();
}

// --- Step 1 ----------------------------------------------------------------------------

TzRCConfirm::TzRCConfirm() : TzWizardPage(272, "Communications Recovery - Step 1") {}

void TzRCConfirm::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    AddLines(layout, {"Note: Recovering Communications with a drive requires all",
                      "existing on-line drives to be removed from the workspace.", "",
                      "This tool allows you to establish communications with an Fenn",
                      "drive when you don't know the drives communication settings.",
                      "After communications are established, you will be able to set the",
                      "drive's and the PC's communication settings consistently.", "",
                      "If you wish to proceed, click Next and all existing on-line drives will",
                      "be removed from the workspace, otherwise click Cancel."});
    layout->addStretch();
}

void TzRCConfirm::OnSetActive()
{
    // Nothing is removed on this page. The drives go when TzRCConnect becomes active, so
    // cancelling here leaves the workspace as it was.
    Sheet()->SetWizardButtons(TzWizardSheet::kNext);
}

// --- Step 2 ----------------------------------------------------------------------------

TzRCConnect::TzRCConnect() : TzWizardPage(273, "Communications Recovery - Step 2") {}

void TzRCConnect::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    AddLines(layout, {"Next, connect the Fenn drive you want to recover",
                      "to the serial port and disconnect all other drives.", "",
                      "Make sure the drive is powered DOWN then press the Next button."});
    layout->addStretch();
}

void TzRCConnect::OnSetActive()
{
    Sheet()->SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    // The root is emptied before scanning starts, so the later poll of the recovery node does not
    // meet drives from an earlier scan.
    if (auto* sheet = dynamic_cast<TzRecoverComm*>(Sheet()))
        sheet->GetOnLine().RemoveAllDrives();
}

// --- Step 3 ----------------------------------------------------------------------------

TzRCScanning::TzRCScanning() : TzWizardPage(274, "Communications Recovery - Step 3"), m_timer(new QTimer(this))
{
    // Single shot means that OnTimer has to rearm it. The next poll thus starts 500 ms after the
    // last one has finished, and a slow scan cannot make polls pile up.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TzRCScanning::OnTimer);
}

void TzRCScanning::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    AddLines(layout, {"Power up the drive now.", "Tavrin should make contact with the drive within",
                      "the first three seconds after power up.", "",
                      "After contact is established, you will be allowed to edit",
                      "the communication settings for the drive and your PC.", ""});
    m_status = new QLabel("Searching...");
    layout->addWidget(m_status);
    layout->addStretch();
}

void TzRCScanning::OnSetActive()
{
    // Next stays off until OnTimer has found a drive. The first poll comes 500 ms after
    // activation, not at once.
    Sheet()->SetWizardButtons(TzWizardSheet::kBack);
    m_timer->start(kPollMs);
}

int TzRCScanning::OnWizardBack()
{
    m_timer->stop();
    return 0;
}

int TzRCScanning::OnWizardNext()
{
    m_timer->stop();
    return 0;
}

bool TzRCScanning::IsPolling() const
{
    // False also while a poll is running, since the timer has then fired or been stopped, and
    // after a poll that ended the search.
    return m_timer->isActive();
}

void TzRCScanning::OnTimer()
{
    // OnTimer can also be called directly while a shot is pending. Stopping the timer first keeps
    // that shot from starting a second chain of polls.
    m_timer->stop();
    auto* sheet = dynamic_cast<TzRecoverComm*>(Sheet());
    // A shot that arrives after the user has left the page neither scans nor rearms the timer.
    if (!sheet || sheet->CurrentPage() != this)
        return;
    TzObject* drive = nullptr;
    std::string message;
    int result = TzOnLine::NoRemark;
    try {
        result = sheet->GetOnLine().ScanNode(TzRecoverComm::kRecoveryNode, drive, message, TzOnLine::kFennScanType);
    } catch (const TzCommError&) {
        // A thrown communication error is turned into the returned code, so both kinds take the
        // same path below.
        result = TzOnLine::FamilyCommError;
    }
    // This branch and the boot loader one return without rearming the timer: the search ends, and
    // activating the page again starts a new one. Only a poll that yields no drive is repeated.
    if (result == TzOnLine::FamilyCommError) {
        Show("Error occurred searching for drive");
        return;
    }
    // A drive that answers but runs its boot loader cannot be recovered here.
    if (TzOnLine::StillInBootLoader(result, drive)) {
        Show("Unable to talk to drive. Power-up error or invalid firmware.");
        return;
    }
    if (result != TzOnLine::NoRemark)
        Show(message);
    // No drive yet, so try again. A remark may have been shown just before; the timer starts only
    // after that box is closed.
    if (!drive) {
        m_timer->start(kPollMs);
        return;
    }
    // The drive must be in the sheet before the page changes, because the last page reads it
    // through GetDrive when it becomes active.
    sheet->SetDrive(drive);
    sheet->SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kNext);
    sheet->Next();
}

// --- Step 4 ----------------------------------------------------------------------------

TzRCCommSetup::TzRCCommSetup() : TzWizardPage(275, "PC Communications Setup") {}

TzRecoverComm* TzRCCommSetup::Recover() const
{
    // Null when the page sits in some other kind of sheet; both callers check for that.
    return dynamic_cast<TzRecoverComm*>(Sheet());
}

void TzRCCommSetup::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Communications Recovery Successful!"));
    layout->addWidget(new QLabel("Set Drive and PC communication settings consistently, and click Finish."));

    auto* drive = new QGroupBox("Drive Communication Settings");
    auto* driveGrid = new QGridLayout(drive);
    m_driveBaud = Combo(kDriveBauds);
    m_driveFormat = Combo(kDriveFormats);
    m_driveAddress = new QLineEdit;
    m_broadcastAddress = new QLineEdit;
    driveGrid->addWidget(new QLabel("Baud Rate:"), 0, 0);
    driveGrid->addWidget(m_driveBaud, 0, 1);
    driveGrid->addWidget(new QLabel("Format:"), 1, 0);
    driveGrid->addWidget(m_driveFormat, 1, 1);
    driveGrid->addWidget(new QLabel("Drive Address:"), 2, 0);
    driveGrid->addWidget(m_driveAddress, 2, 1);
    driveGrid->addWidget(new QLabel("Broadcast Address:"), 3, 0);
    driveGrid->addWidget(m_broadcastAddress, 3, 1);
    driveGrid->addWidget(new QLabel("Galt only supports 8 Data Bits, No Parity."), 4, 0, 1, 2);
    layout->addWidget(drive);

    auto* pc = new QGroupBox("PC Communication Settings");
    auto* pcGrid = new QGridLayout(pc);
    m_pcBaud = Combo(kPcBauds);
    m_pcFormat = Combo(kPcFormats);
    pcGrid->addWidget(new QLabel("Baud Rate:"), 0, 0);
    pcGrid->addWidget(m_pcBaud, 0, 1);
    pcGrid->addWidget(new QLabel("Format:"), 1, 0);
    pcGrid->addWidget(m_pcFormat, 1, 1);
    layout->addWidget(pc);
    layout->addStretch();
}

void TzRCCommSetup::OnSetActive()
{
    Sheet()->SetWizardButtons(TzWizardSheet::kBack | TzWizardSheet::kFinish);
    TzRecoverComm* sheet = Recover();
    auto* drive = sheet ? dynamic_cast<TzDrive*>(sheet->GetDrive()) : nullptr;
    if (drive) {
        // Each attribute is refreshed before its text is taken. A setting the drive lacks yields
        // an empty text, which clears an address field but leaves a combo's selection as it was.
        const auto text = [drive](const char* name) {
            TzAttribute* attribute = drive->Find(name);
            if (!attribute)
                return std::string();
            attribute->Refresh(true);
            return attribute->GetAsString();
        };
        Select(m_driveBaud, text(kBaudRate));
        m_broadcastAddress->setText(QString::fromStdString(text(kBroadcastAddress)));
        m_driveAddress->setText(QString::fromStdString(text(kDriveAddress)));
        Select(m_driveFormat, text(kFrameFormat));
    }
    // The PC's texts come from the sheet, so they are filled in even when there is no drive.
    if (sheet) {
        Select(m_pcBaud, sheet->GetPCBaudRate());
        Select(m_pcFormat, sheet->GetPCFormat());
    }
}

bool TzRCCommSetup::OnWizardFinish()
{
    TzWaitCursor wait;
    TzRecoverComm* sheet = Recover();
    auto* drive = sheet ? dynamic_cast<TzDrive*>(sheet->GetDrive()) : nullptr;
    // Without a drive there is nothing to write: the wizard may close, and the PC's texts in the
    // sheet stay unchanged.
    if (!drive)
        return true;
    // A drive that has no such setting, or one that is not boolean, skips the question and goes
    // straight to the checks.
    if (auto* enabled = dynamic_cast<TzBoolAttribute*>(drive->Find("Drive Enabled"))) {
        enabled->Refresh(true);
        if (enabled->GetValue()) {
            const int answer = TzMsgBox().Show("The drive is enabled. Drive must be disabled to continue.\nOk for "
                                               "Morvane to disable the drive and proceed?",
                                               platform::MsgType::kOkCancel);
            if (answer != platform::MsgAnswer::kOk)
                return false;
            if (TzDevice* device = drive->GetDevice())
                device->Disable();
        }
    }

    // Every text is checked before anything is written: a refused one (named in its
    // message) keeps the page open with the drive unchanged.
    const std::pair<const char*, std::string> settings[] = {
        {kBaudRate, m_driveBaud->currentText().toStdString()},
        {kBroadcastAddress, m_broadcastAddress->text().trimmed().toStdString()},
        {kDriveAddress, m_driveAddress->text().trimmed().toStdString()},
        {kFrameFormat, m_driveFormat->currentText().toStdString()},
    };
    // First pass: each setting must exist and accept its text. That is why the second pass can use
    // the result of Find without testing for null.
    for (const auto& [name, text] : settings) {
        TzAttribute* attribute = drive->Find(name);
        if (!attribute) {
            Show(std::string("The drive has no setting \"") + name + "\".");
            return false;
        }
        if (!attribute->Validate(text))
            return false;
    }
    // Second pass: writing stops at the first failure and keeps the page open. If Drive Address is
    // refused, Baud Rate and Broadcast Address have already been written; another Finish goes
    // through all four again.
    for (const auto& [name, text] : settings) {
        bool written = false;
        std::string reason;
        try {
            written = drive->Find(name)->SetAsString(text, TzValueOrigin::Given);
        } catch (const TzError& error) {
            reason = "\n" + error.GetMessage();
        }
        // Two failures end here: SetAsString returning false, which leaves the reason empty, and a
        // TzError, whose text is added on a new line.
        if (!written) {
            Show(std::string("Unable to write the drive's ") + name + "." + reason);
            return false;
        }
    }
    // Stored only after all four writes succeeded, so a failed or cancelled run leaves the
    // caller's texts in the sheet.
    sheet->SetPCSettings(m_pcBaud->currentText().toStdString(), m_pcFormat->currentText().toStdString());

    // The drive takes its new settings on this message; its reply is of no use.
    try {
        // Separate characters instead of a string literal, so that sizeof message is 4 and no
        // terminating zero is sent.
        const unsigned char message[] = {'1', '0', 'A', '1'};
        unsigned char reply[KestComm::ReplyBufferSize];
        unsigned short length = 0;
        int refused = 0;
        KestComm::Instance()->ExchgMessage(TzRecoverComm::kRecoveryNode, message, sizeof message, reply, length,
                                           refused);
    } catch (const TzCommError&) {
    }
    // Reached even when the exchange threw a TzCommError. It comes last because the local drive
    // pointer refers to the object deleted here.
    sheet->DropDrive();
    return true;
}
