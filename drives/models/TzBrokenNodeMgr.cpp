#include "drives/models/TzBrokenNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBootModeNodes.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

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
            app->removeEventFilter(this);
            if (m_seen)
                QCoreApplication::postEvent(app, new QEvent(QEvent::Quit));
        }
    }
    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
    platform::PumpPendingMessages();
}

TzBootDrive* TzBrokenNodeMgr::Drive() const
{
    return dynamic_cast<TzBootDrive*>(GetObject());
}

void TzBrokenNodeMgr::WriteBlocks(std::istream& image, int stepBytes)
{
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    image.seekg(0, std::ios::beg);
    if (size <= 0)
        throw TzError(0, "Invalid File");
    TzBootDrive* drive = Drive();
    if (!drive)
        throw TzError(0, "Problem finding drive.");
    std::int64_t sent = 0;
    for (;;) {
        if (m_bCancel) {
            if (AskYesNo(kCancelQuestion)) {
                LeaveUpgradeMode();
                throw Cancelled();
            }
            m_bCancel = false;
        }
        PumpMessages();
        if (drive->WriteNextBlock(image)) {
            m_nProgress = 100;
            return;
        }
        sent += stepBytes;
        m_nProgress = static_cast<int>(static_cast<double>(sent) * 100.0 / static_cast<double>(size));
        std::this_thread::yield();
    }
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
    return TzMsgBox().Show(text, platform::MsgType::kYesNo | platform::MsgType::kIconQuestion) ==
           platform::MsgAnswer::kYes;
}
