/*
 * Carries the parts of a firmware download that the drive families share, while derived classes
 * supply the family's own steps. WriteBlocks is the loop: it looks for a cancel, lets waiting
 * events run, has the next piece sent and raises the progress until the writer reports the end.
 * RunStep sends one command of the upgrade procedure and turns a failure into a TzError with the
 * caller's text, and LeaveAndOfferReset uses it to end the upgrade mode before any reset.
 * CancelDownload only sets m_bCancel, which the loop reads between pieces.
 */
#include "drives/models/TzBrokenNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBootModeNodes.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMsgBox.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <thread>

namespace {

// Holds back the quit events that arrive while the download pumps, and posts one again
// when the pump is over.
class QuitKeeper : public QObject {
public:
    QuitKeeper()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~QuitKeeper() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // The filter comes off before the quit is posted. Several quits become one, and the
            // next PumpMessages can catch it again while the download still runs.
            app->removeEventFilter(this);
            if (m_seen)
                QCoreApplication::postEvent(app, new QEvent(QEvent::Quit));
        }
    }
    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a quit aimed at the application object is swallowed; other events go on to their
        // receivers.
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
            m_seen = true;
            return true;
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

TzBrokenNodeMgr::TzBrokenNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree)
    : TzNodeMgr(item, object, tree)
{
}

TzBrokenNodeMgr::~TzBrokenNodeMgr() = default;

bool TzBrokenNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    return boot_mode::OnFirmwareCommand(commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzBrokenNodeMgr::CancelDownload()
{
    m_bCancel = true;
}

bool TzBrokenNodeMgr::DownloadWithDelay(std::istream&, const std::string&, int, int, int, int)
{
    return false;
}

int TzBrokenNodeMgr::GetProgress()
{
    return m_nProgress;
}

bool TzBrokenNodeMgr::CanDownload()
{
    return true;
}

void TzBrokenNodeMgr::PumpMessages()
{
    QuitKeeper keeper;
    const TzIdleController::Hold idle;
    platform::PumpPendingMessages();
}

TzBootDrive* TzBrokenNodeMgr::Drive() const
{
    // Null for a drive object not derived from TzBootDrive. TzBrokenDrive is one, so a node over
    // it has to pass its own writer to the second WriteBlocks.
    return dynamic_cast<TzBootDrive*>(GetObject());
}

void TzBrokenNodeMgr::WriteBlocks(std::istream& image, int stepBytes)
{
    TzBootDrive* drive = Drive();
    if (!drive) {
        image.clear();
        image.seekg(0, std::ios::end);
        if (image.tellg() <= 0)
            throw TzError(0, "Invalid File");
        throw TzError(0, "Problem finding drive.");
    }
    WriteBlocks(image, stepBytes, [drive](std::istream& in) { return drive->WriteNextBlock(in); }, kCancelQuestion);
}

void TzBrokenNodeMgr::WriteBlocks(std::istream& image, int stepBytes, const std::function<bool(std::istream&)>& next,
                                  const char* cancelQuestion)
{
    // The clear comes first because a seek fails on a stream left in a failed state. A tellg of -1
    // is caught below together with the empty image.
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    image.seekg(0, std::ios::beg);
    if (size <= 0)
        throw TzError(0, "Invalid File");
    std::int64_t sent = 0;
    for (;;) {
        // A cancel that arrives in the pump is met at the top of the next round, after one more
        // call of next.
        CheckCancel(cancelQuestion);
        PumpMessages();
        if (next(image)) {
            m_nProgress = 100;
            return;
        }
        // With 256 bytes a step and an image of 1000, three pieces give 76, and a fourth, at
        // 102.4, gives 100.
        sent += stepBytes;
        // A fixed step a piece can pass the image's size; the progress stops at 100.
        m_nProgress = static_cast<int>(std::min(100.0, static_cast<double>(sent) * 100.0 / static_cast<double>(size)));
        std::this_thread::yield();
    }
}

void TzBrokenNodeMgr::CheckCancel(const char* question)
{
    if (!m_bCancel)
        return;
    if (AskYesNo(question)) {
        // The drive leaves the upgrade mode before the exception unwinds the download. An error
        // raised here goes out in place of Cancelled.
        LeaveUpgradeMode();
        throw Cancelled();
    }
    m_bCancel = false;
}

void TzBrokenNodeMgr::RunStep(int role, const std::string& data, const char* failedText, const char* enabledText,
                              const char* falseText)
{
    TzBootDrive* drive = Drive();
    DriveCommand* command = drive ? drive->Command(static_cast<TzBootDrive::Role>(role)) : nullptr;
    if (!command)
        throw TzError(0, failedText);
    bool done = false;
    try {
        done = data.empty() ? command->Execute(false) : command->ExecuteWithData(data, false);
    } catch (...) {
        throw TzError(0, failedText);
    }
    if (done)
        return;
    if (command->GetLastError() == 11)
        throw TzError(0, enabledText);
    if (falseText && command->GetLastError() == 0)
        throw TzError(0, falseText);
    throw TzError(0, failedText);
}

void TzBrokenNodeMgr::LeaveAndOfferReset(const char* falseText)
{
    RunStep(static_cast<int>(TzBootDrive::Role::LeaveUpgrade), "00", "Unexpected error disabling firmware upgrade mode.",
            "Unable to disable the firmware upgrade mode.", falseText);
    if (!AskYesNo(kResetQuestion)) {
        ShowInformation(kNextPowerUp);
        return;
    }
    if (!Drive() || !Drive()->ResetDrive())
        throw TzError(0, "Failed to reset the drive.");
}

std::string TzBrokenNodeMgr::ImageRefusal(std::istream&, const std::string&, bool)
{
    return {};
}

bool TzBrokenNodeMgr::ReadFirstLine(std::istream& image, std::string& line)
{
    image.clear();
    image.seekg(0, std::ios::beg);
    bool tooLong = false;
    const bool read = boot_mode::ReadLine(image, line, tooLong);
    // Reading an image of one line can leave the end-of-file state set, so the stream is cleared
    // again before it is rewound.
    image.clear();
    image.seekg(0, std::ios::beg);
    return read && !tooLong;
}

std::string TzBrokenNodeMgr::NotValidFirmware(const std::string& fileName, const std::string& problem)
{
    // The problem is appended after the formatting, so a percent sign in it stays literal.
    return platform::FormatC("File %s\nis not a valid firmware file", fileName.c_str()) + "\n" + problem;
}

void TzBrokenNodeMgr::ShowError(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

void TzBrokenNodeMgr::ShowInformation(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk | platform::MsgType::kIconInformation);
}

bool TzBrokenNodeMgr::AskYesNo(const std::string& text)
{
    // Any answer other than Yes counts as No.
    return TzMsgBox().Show(text, platform::MsgType::kYesNo | platform::MsgType::kIconQuestion) ==
           platform::MsgAnswer::kYes;
}
