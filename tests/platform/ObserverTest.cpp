/*
 * Pins down the order and the bookkeeping of Subject's deliveries while observers come, go or die
 * in the middle of one. Probes write their names into a shared log, so its contents give the exact
 * order of calls, and their actions change the subject from inside a handler. The walk runs from
 * the newest observer to the oldest; additions wait until the delivery is over, while removals
 * count at once.
 */
#include "platform/Observer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace observer_test {
namespace {

using platform::Message;
using platform::Observer;
using platform::Subject;

// Records who was called, and runs an optional action inside its handler.
class Probe : public Observer {
public:
    // Keeps a reference to the log, which therefore has to outlive the probe.
    Probe(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void OnUpdate(Subject*, Message*) override
    {
        // Logged before the action, which may delete the subject or call Notify again, so the log
        // shows the order in which handlers were entered.
        m_log.push_back(m_name);
        if (m_action)
            m_action();
    }
    std::function<void()> m_action;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

struct ObserverFixture : ::testing::Test {
    std::vector<std::string> log;
    Subject subject;
    Message message;
    // Empties the log first, so that it holds the calls of this one delivery.
    void Deliver()
    {
        log.clear();
        subject.Notify(nullptr, &message);
    }
};

TEST_F(ObserverFixture, DeliversNewestFirstAndSkipsTheOriginator)
{
    Probe a("a", log), b("b", log), c("c", log);
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.AddObserver(&c);
    // A null observer is ignored and gets no entry.
    subject.AddObserver(nullptr);
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    log.clear();
    subject.Notify(&b, &message);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
}

// A delivery in parts: each part stops after the observer that `enough` stops at and the next
// goes on below it; the round ends at the oldest whatever `enough` says, an observer attached
// between two parts joins at the next round, and without a test a part is the whole round.
TEST_F(ObserverFixture, ADeliveryInPartsGoesOnWhereThePartBeforeStopped)
{
    Probe a("a", log), b("b", log), c("c", log), d("d", log);
    for (Probe* probe : {&a, &b, &c, &d})
        subject.AddObserver(probe);
    bool stop = false;
    // Reads the flag and clears it in one go, so one request stops one part only.
    const std::function<bool()> enough = [&stop] { return std::exchange(stop, false); };
    c.m_action = [&stop] { stop = true; };
    // Positions count from the oldest: a 0, b 1, c 2, d 3. Stopping after c returns 2, the number
    // of observers still to be served, and that is what the next part passes in.
    std::size_t from = subject.NotifyFrom(nullptr, &message, 0, enough);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "c"}));
    EXPECT_EQ(from, 2u);

    Probe e("e", log);
    subject.AddObserver(&e);
    log.clear();
    // Going on from 2 serves b at position 1 and skips a as the originator. The new e sits above
    // the starting point and is not reached.
    from = subject.NotifyFrom(&a, &message, from, enough);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_EQ(from, 0u);

    c.m_action = {};
    // The stop now comes at the oldest observer, where the round is over anyway, so the result is
    // still 0. Starting from 0 means a new round, which now includes e.
    a.m_action = [&stop] { stop = true; };
    log.clear();
    EXPECT_EQ(subject.NotifyFrom(nullptr, &message, 0, enough), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"e", "d", "c", "b", "a"}));

    // A place past the end (observers detached since) starts at the newest there is.
    subject.RemoveObserver(&e);
    subject.RemoveObserver(&d);
    log.clear();
    // Three observers are left, so 5 is brought down to the top and c comes first. The empty
    // function means no test for stopping.
    EXPECT_EQ(subject.NotifyFrom(nullptr, &message, 5, {}), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ObserverFixture, ObserversAttachedDuringADeliveryGetOnlyTheNextOneInTheirOrder)
{
    Probe a("a", log), late1("late1", log), late2("late2", log);
    a.m_action = [&] {
        subject.AddObserver(&late1);
        subject.AddObserver(&late2);
        a.m_action = nullptr;
    };
    subject.AddObserver(&a);
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The late two are attached once the delivery has ended, though it did not call them.
    EXPECT_EQ(subject.ObserverCount(), 3);
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"late2", "late1", "a"}));
}

TEST_F(ObserverFixture, SelfRemovalAndRemovalOfAServedObserverKeepTheWalkIntact)
{
    Probe a("a", log), b("b", log), c("c", log), d("d", log);
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.AddObserver(&c);
    subject.AddObserver(&d);
    // Runs at c, with d already called and b and a still to come. Taking out two entries here must
    // neither skip b nor call anyone twice.
    c.m_action = [&] {
        subject.RemoveObserver(&c);
        subject.RemoveObserver(&d); // already served
    };
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"d", "c", "b", "a"}));
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ObserverFixture, RemovingAPendingObserverMeansItIsNeverAttached)
{
    Probe a("a", log), late("late", log);
    a.m_action = [&] {
        subject.AddObserver(&late);
        subject.RemoveObserver(&late);
        a.m_action = nullptr;
    };
    subject.AddObserver(&a);
    Deliver();
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The observer's own count is back at zero too, so neither side remembers the cancelled
    // attachment.
    EXPECT_EQ(late.AttachmentCount(), 0);
}

TEST_F(ObserverFixture, RemoveTakesOnlyTheFirstEntryOfAnObserverAttachedTwice)
{
    Probe a("a", log);
    subject.AddObserver(&a);
    subject.AddObserver(&a);
    subject.RemoveObserver(&a);
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Probe stranger("x", log);
    subject.RemoveObserver(&stranger); // ignored
    EXPECT_EQ(subject.ObserverCount(), 1);
}

TEST_F(ObserverFixture, NestedDeliveryReachesEveryoneAndAttachesPendingObservers)
{
    Probe a("a", log), b("b", log), late("late", log);
    int depth = 0;
    // Only the first call nests. The outer walk enters b, the inner one calls b and a, then the
    // outer one goes on to a: b, b, a, a. The late probe is called by neither walk, but is
    // attached when they are done.
    b.m_action = [&] {
        if (depth++ == 0) {
            subject.AddObserver(&late);
            subject.Notify(nullptr, &message);
        }
    };
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "a", "a"}));
    EXPECT_EQ(subject.ObserverCount(), 3);
}

TEST(Observer, NeitherSideDanglesWhenTheOtherDies)
{
    std::vector<std::string> log;
    Message message;
    auto subject = std::make_unique<Subject>();
    {
        // Attached twice, so its destructor has to clear both entries; one left behind would be
        // called after its death by the Notify below.
        Probe shortLived("short", log);
        subject->AddObserver(&shortLived);
        subject->AddObserver(&shortLived);
    }
    EXPECT_EQ(subject->ObserverCount(), 0);
    subject->Notify(nullptr, &message);
    EXPECT_TRUE(log.empty());

    Probe observer("o", log);
    subject->AddObserver(&observer);
    // Here the subject goes first and must detach itself from the observer, which still lives.
    subject.reset();
    EXPECT_EQ(observer.AttachmentCount(), 0);

    // A subject deleted by one of its own observers ends the walk safely.
    auto* doomed = new Subject;
    Probe first("first", log), killer("killer", log);
    // The killer is the newest and so called first. Once it returns, the walk may not touch the
    // subject again, and the older probe is never reached.
    killer.m_action = [&] { delete doomed; };
    doomed->AddObserver(&first);
    doomed->AddObserver(&killer);
    log.clear();
    doomed->Notify(nullptr, &message);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(first.AttachmentCount(), 0);
}

TEST(Observer, ObserverDeletedByAnotherDuringDeliveryIsNotCalled)
{
    std::vector<std::string> log;
    Message message;
    Subject subject;
    auto* victim = new Probe("victim", log);
    Probe killer("killer", log);
    // The victim is older, so it is still waiting its turn when the killer deletes it; its
    // destructor has to take it out of the running walk.
    killer.m_action = [&] { delete victim; victim = nullptr; };
    subject.AddObserver(victim);
    subject.AddObserver(&killer);
    subject.Notify(nullptr, &message);
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(subject.ObserverCount(), 1);
}

}  // namespace
}  // namespace observer_test
