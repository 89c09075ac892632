#pragma once
// The jog of a Solt drive while its velocity control panel is open: a worker thread that
// sends "JOG0", "JOG+" or "JOG-" every 450 ms by the jog state (the drive's keep-alive of
// the jog motion), and once the state becomes 0 sends "JOG0" and "SVROF" (the drive is
// disabled) and ends. Its exchanges pass through the drive's storage and its locks, which
// serialise them with those of the user-interface thread. The worker shows nothing: what a
// failed exchange has to say is handed to `post`, which runs it on the user-interface thread.
// The jog's stops go as stops (TzDriveStop): the release (state 1) keeps "JOG0" where it is
// set, for the worker's next repetition or any exchange before it to send first, and the
// last "JOG0" and "SVROF" are given by the worker; each is kept while the line is lost or
// its question is open and goes first once it answers. A jog in a direction says
// its motion ("Jog Forward") before it goes, so that the message of a lost line names it, and
// a direction is sent only while it is still the state once the line is held (a stop given
// meanwhile is not followed by a jog the worker had read before).

#include "app/online/TzBackgroundExchange.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class DriveCommand;
class SoltDrive;

class SoltJogWorker {
public:
    // 0 the worker ends; 1 the motor stands ("JOG0"); 2 forward ("JOG+"); 3 reverse ("JOG-").
    enum State : int { Stopped = 0, Standing = 1, Forward = 2, Reverse = 3 };
    static constexpr int kPeriodMs = 450;

    // Runs a job on the user-interface thread later, for the storage it concerns (null:
    // none); the poster decides whether it still applies.
    using Post = std::function<void(const TzStorage* about, std::function<void()> job)>;

    SoltJogWorker(SoltDrive& drive, Post post);
    // Stops the worker (Stop) when it still runs.
    ~SoltJogWorker();
    SoltJogWorker(const SoltJogWorker&) = delete;
    SoltJogWorker& operator=(const SoltJogWorker&) = delete;

    // State 1 (stop) and the thread; nothing when it runs already.
    void Start();
    // 1, 2 or 3; the next repetition sends it. 1 is a stop: "JOG0" is given at once as a
    // stop, on the calling thread. 2 and 3 say their motion started.
    void SetState(int state);
    int GetState() const { return m_state.load(); }
    // State 0, then waits until the thread has sent its last "JOG0" and "SVROF" and ended.
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    void Run();
    bool Send(DriveCommand& command, const char* suffix, TzBackgroundExchange& guard);
    // The command of the state (or, first, a stop kept), sent only if the state is still
    // `state` once the line is held; false when it is not.
    bool SendWhile(int state, const char* suffix, TzBackgroundExchange& guard);
    // The command with the suffix given as a stop on the worker (TzDriveStop), what it has
    // to say handed over.
    void GiveStop(DriveCommand& command, const char* suffix, TzBackgroundExchange& guard);
    void HandOver(TzBackgroundExchange& guard);

    Post m_post;
    std::unique_ptr<DriveCommand> m_jog;
    std::unique_ptr<DriveCommand> m_servoOff;
    std::atomic<int> m_state{Stopped};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};
