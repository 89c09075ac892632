#include "app/factory/DriveCommand.h"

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

bool DriveCommand::Run(const std::string& extra, bool show, int timeout, int retries)
{
    SetLastFailure(0, "");
    TzDevice* device = GetDevice();
    if (!device)
        return false;
    auto refuse = [&](int textId) {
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
