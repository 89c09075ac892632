#include "drives/models/SoltJogWorker.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/SoltDrive.h"
#include "framework/model/TzMsgBox.h"
#include "platform/Pause.h"

namespace {

// A command of the worker's own, defined as the drive's, so that the user-interface thread
// never shares its reply and error with the worker.
std::unique_ptr<DriveCommand> CopyOf(SoltDrive& drive, const char* mnemonic)
{
    const DriveCommand& command = drive.Command(mnemonic);
    auto copy = std::make_unique<DriveCommand>(drive.GetDevice());
    copy->SetObject(&drive);
    copy->Define(command.GetMnemonic(), command.GetArgument(), command.GetKind());
    return copy;
}

} // namespace

SoltJogWorker::SoltJogWorker(SoltDrive& drive, Post post)
    : m_post(std::move(post)), m_jog(CopyOf(drive, "JOG")), m_servoOff(CopyOf(drive, "SVROF"))
{
}

SoltJogWorker::~SoltJogWorker()
{
    Stop();
}

void SoltJogWorker::Start()
{
    if (IsRunning())
        return;
    m_state = Standing;
    m_thread = std::thread([this] { Run(); });
}

void SoltJogWorker::SetState(int state)
{
    if (IsRunning() && state != Stopped)
        m_state = state;
}

void SoltJogWorker::Stop()
{
    if (!IsRunning())
        return;
    {
        std::lock_guard lock(m_wakeMutex);
        m_state = Stopped;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool SoltJogWorker::Send(DriveCommand& command, const char* suffix, TzBackgroundExchange& guard)
{
    const bool sent = command.ExecuteWithData(suffix, false);
    const std::string message = command.GetLastMessage();
    // "Data not ready" is an expected state of polled commands, not a warning.
    if (!sent && !message.empty() && command.GetLastError() != 14)
        m_post(nullptr, [message] { TzCommand::SendCommWarnHistory(message); });
    for (TzBackgroundExchange::Deferred& kept : guard.TakeKept())
        m_post(kept.about, std::move(kept.job));
    return sent;
}

void SoltJogWorker::Run()
{
    TzBackgroundExchange guard;
    for (;;) {
        const int state = m_state.load();
        if (state == Stopped)
            break;
        const char* suffix = state == Standing ? "0" : state == Forward ? "+" : state == Reverse ? "-" : nullptr;
        if (suffix)
            Send(*m_jog, suffix, guard);
        else
            m_post(nullptr, [] { TzMsgBox().Show("Invalid Jog State. Programmers Error."); });
        std::unique_lock lock(m_wakeMutex);
        platform::WaitPeriod(m_wake, lock, kPeriodMs, [this] { return m_state.load() == Stopped; });
    }
    Send(*m_jog, "0", guard);
    Send(*m_servoOff, "", guard);
}
