#include "drives/models/SoltJogWorker.h"

#include "app/factory/DriveCommand.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLineStorage.h"
#include "drives/models/SoltDrive.h"
#include "framework/model/TzDevice.h"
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

// The on-line storage the command goes through; null off line.
TzOnLineStorage* StorageOf(const DriveCommand& command)
{
    TzDevice* device = command.GetDevice();
    return device && !device->IsOffLine() ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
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
    if (!IsRunning() || state == Stopped)
        return;
    TzOnLineStorage* storage = StorageOf(*m_jog);
    if (storage && (state == Forward || state == Reverse))
        TzDriveStop::Started(*storage, state == Forward ? "Jog Forward" : "Jog Reverse",
                             state == Forward ? "JOG+" : "JOG-");
    // The release is a stop: kept at once, so that it is never lost, and sent by the worker's
    // next repetition, or first by whatever exchange comes before (the retry of a lost line).
    if (storage && state == Standing)
        TzDriveStop::Keep(*storage, m_jog->GetMnemonic() + "0", m_jog->GetKind());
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
    HandOver(guard);
    return sent;
}

void SoltJogWorker::HandOver(TzBackgroundExchange& guard)
{
    for (TzBackgroundExchange::Deferred& kept : guard.TakeKept())
        m_post(kept.about, std::move(kept.job));
}

bool SoltJogWorker::SendWhile(int state, const char* suffix, TzBackgroundExchange& guard)
{
    // Every exchange holds the line first: while the user-interface thread's lost-line
    // question is open this waits, and a release given under it is seen here.
    std::lock_guard line(TzOnLineStorage::LineLock());
    if (m_state.load() != state)
        return false;
    TzOnLineStorage* storage = StorageOf(*m_jog);
    // A stop kept is this repetition's frame; on a line given up already (the lost link was
    // told) it waits for the next storage of the drive, and nothing is said again.
    if (storage && TzDriveStop::HasKept(*storage)) {
        if (!storage->IsBroken())
            storage->SendStops();
        HandOver(guard);
    } else {
        Send(*m_jog, suffix, guard);
    }
    return true;
}

void SoltJogWorker::GiveStop(DriveCommand& command, const char* suffix, TzBackgroundExchange& guard)
{
    TzOnLineStorage* storage = StorageOf(command);
    if (!storage)
        return;
    // On a line given up already (the lost link was told) it waits for the next storage of
    // the drive, which sends it first.
    if (storage->IsBroken())
        TzDriveStop::Keep(*storage, command.GetMnemonic() + suffix, command.GetKind());
    else
        TzDriveStop::Give(*storage, command.GetMnemonic() + suffix, command.GetKind());
    HandOver(guard);
}

void SoltJogWorker::Run()
{
    TzBackgroundExchange guard;
    for (;;) {
        const int state = m_state.load();
        if (state == Stopped)
            break;
        const char* suffix = state == Standing ? "0" : state == Forward ? "+" : state == Reverse ? "-" : nullptr;
        // A state changed before the line was held goes at once.
        if (!suffix)
            m_post(nullptr, [] { TzMsgBox().Show("Invalid Jog State. Programmers Error."); });
        else if (!SendWhile(state, suffix, guard))
            continue;
        std::unique_lock lock(m_wakeMutex);
        platform::WaitPeriod(m_wake, lock, kPeriodMs, [this] { return m_state.load() == Stopped; });
    }
    GiveStop(*m_jog, "0", guard);
    GiveStop(*m_servoOff, "", guard);
}
