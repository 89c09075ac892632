#pragma once
// Marks the calling thread as a worker that exchanges with drives off the user-interface
// thread (the jog worker of a Solt drive node) for the life of the guard. On such a thread
// the on-line storages ask no question (a lost link counts as Cancel of the retry
// question), show nothing and tell no observer: what they would do on the user-interface
// thread is kept here, and the worker hands it over to that thread.

#include <functional>
#include <vector>

class TzStorage;

class TzBackgroundExchange {
public:
    using Job = std::function<void()>;
    // A job kept on the worker and the storage it concerns.
    struct Deferred {
        const TzStorage* about;
        Job job;
    };

    TzBackgroundExchange();
    ~TzBackgroundExchange();
    TzBackgroundExchange(const TzBackgroundExchange&) = delete;
    TzBackgroundExchange& operator=(const TzBackgroundExchange&) = delete;

    // The calling thread holds a guard.
    static bool OnWorker();
    // On the user-interface thread runs the job at once; on a worker keeps it.
    static void RunOrKeep(const TzStorage* about, Job job);

    // The jobs kept since the last call, oldest first.
    std::vector<Deferred> TakeKept();

private:
    std::vector<Deferred> m_kept;
    TzBackgroundExchange* m_previous;
};
