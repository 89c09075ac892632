#include "app/online/HandleCommError.h"

#include "app/online/TzBackgroundExchange.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzAppStrings.h"
#include "comm/CommTrace.h"
#include "comm/TzCommError.h"
#include "comm/WaitHook.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"

namespace {

std::string LostLinkText(int code, int node)
{
    switch (code) {
    case TzCommError::PurgeTimeLimit: return TzAppStrings::Load(45522);
    case TzCommError::PortFailed: return TzAppStrings::Load(45523);
    case TzCommError::NotInitialized: return TzAppStrings::Load(45533);
    default: return TzAppStrings::Format(45534, node);
    }
}

} // namespace

void HandleCommError(TzOnLineStorage& storage, int code)
{
    if (code == TzCommError::BadResponse)
        throw TzError(0, kCommBadMessageText);
    storage.SetBroken(true);
    std::string text = LostLinkText(code, storage.GetNode());
    // A motion the line was lost under may go on: the user is told which.
    if (const std::string moving = TzDriveStop::StillMovingText(storage); !moving.empty())
        text += "\n" + moving;
    TzBackgroundExchange::RunOrKeep(&storage, [&storage, text] {
        // The on-line root finds the lost drive by this storage, the subject of the notice.
        storage.UpdateAllObservers(TzUpdate::ValueChanged);
        TzMsgBox().Show(text, platform::MsgType::kOk);
    });
}

bool AskRetryLostLink(TzOnLineStorage& storage, int code, const TzNodeProbe& probe)
{
    if (code != TzCommError::NodeNotActive && code != TzCommError::NoResponse)
        return false;
    // Exchanges started while the question is open fail at once.
    storage.SetBroken(true);
    if (TzBackgroundExchange::OnWorker())
        return false;
    int answer = 0;
    {
        // A stop given while the question is open waits for its answer.
        const TzDriveStop::Asking asking(storage);
        answer = TzMsgBox().Show(TzAppStrings::Load(45524), platform::MsgType::kRetryCancel);
    }
    if (answer != platform::MsgAnswer::kRetry)
        return false;
    try {
        // The stops kept go first; a line still silent fails them as it would the probe.
        TzDriveStop::SendKept(storage);
    } catch (const TzCommError&) {
        return false;
    }
    try {
        if (!probe())
            return false;
    } catch (const TzCommError& failure) {
        HandleCommError(storage, failure.GetError());
        return false;
    }
    storage.SetBroken(false);
    return true;
}

void ShowVersionError(const TzError& error)
{
    TzMsgBox().Show(error.GetComboMessage() + "\nUnable to determine version information.", platform::MsgType::kOk);
}

bool RefusedDuringAnotherExchange(int code, const std::string& command)
{
    if (code != TzCommError::NotInitialized || !tzcomm::InsideWaitHook())
        return false;
    CommTrace::Write("Send <%s>, <Refused during another exchange>\n", command.c_str());
    return true;
}
