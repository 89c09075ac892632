/*
 * Sends a named command to the drive behind the device pointer and turns each failure into a false
 * result. The plain, timed and extra-text forms all pass through one routine, which clears the
 * last failure, checks the device and support, sends, and then tells the observers. Motions and
 * stops also report to the stop handling, which needs the storage of a connected drive.
 */
#include "app/factory/DriveCommand.h"

#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzAppStrings.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"

DriveCommand::DriveCommand(TzDevice*& device) : TzCommand(device)
{
}

void DriveCommand::Define(const std::string& mnemonic, const std::string& argument, int kind)
{
    m_mnemonic = mnemonic;
    m_argument = argument;
    m_kind = kind;
    TzCommand::Define(1);
}

bool DriveCommand::Execute(bool show)
{
    return Run("", show, 0, 0);
}

bool DriveCommand::Execute_withTimeoutAndRetry(bool show, int timeout, int retries)
{
    return Run("", show, timeout, retries);
}

bool DriveCommand::ExecuteWithData(const std::string& extra, bool show)
{
    return Run(extra, show, 0, 0);
}

TzOnLineStorage* DriveCommand::OnLineStorage() const
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine())
        return nullptr;
    return dynamic_cast<TzOnLineStorage*>(device->GetStorage());
}

bool DriveCommand::ExecuteMotion(const std::string& motion, const std::string& extra, bool show)
{
    TzOnLineStorage* storage = OnLineStorage();
    // The motion is announced before it is sent, and a failed Run does not withdraw it.
    if (storage && IsSupported())
        TzDriveStop::Started(*storage, motion, m_mnemonic + extra);
    const bool done = Run(extra, show, 0, 0);
    // A command run until the drive says it is done leaves no motion behind.
    if (done && storage && m_kind == UntilTok)
        TzDriveStop::Ended(*storage);
    return done;
}

bool DriveCommand::GiveStop(const std::string& extra, bool show)
{
    // The path through Give bypasses Run, so the old failure has to be cleared here as well.
    SetLastFailure(0, "");
    TzOnLineStorage* storage = OnLineStorage();
    // Off line or unsupported, nothing is sent: Run refuses it with its word.
    if (!storage || !IsSupported())
        return show && Run(extra, true, 0, 0);
    if (!TzDriveStop::Give(*storage, m_mnemonic + extra, m_kind))
        return false;
    UpdateAllObservers(TzUpdate::CommandExecuted);
    return true;
}

bool DriveCommand::Run(const std::string& extra, bool show, int timeout, int retries)
{
    SetLastFailure(0, "");
    TzDevice* device = GetDevice();
    if (!device)
        return false;
    auto refuse = [&](int textId) {
        // Refusals carry code 0 and a loaded text; errors thrown by the storage bring their own
        // code.
        SetLastFailure(0, TzAppStrings::Load(textId));
        if (show)
            ShowMessage(GetLastMessage());
        return false;
    };
    if (device->IsOffLine())
        return refuse(kOffLineText);
    if (!IsSupported())
        return refuse(kUnsupportedText);
    auto* storage = dynamic_cast<TzOnLineStorage*>(device->GetStorage());
    if (!storage)
        return false;
    try {
        // The reply is collected in a local string, so a failed command leaves m_reply as it was.
        std::string reply;
        if (!storage->ExecuteCommand(m_mnemonic, m_argument, extra, reply, m_kind, timeout, retries))
            return false;
        UpdateAllObservers(TzUpdate::CommandExecuted);
        m_reply = std::move(reply);
        return true;
    } catch (const TzError& error) {
        SetLastFailure(error.GetError(), error.GetComboMessage());
        // "Data not ready" is an expected state of polled commands, not a warning.
        if (show && error.GetError() != 14)
            SendCommWarnHistory(GetLastMessage());
        return false;
    }
}
