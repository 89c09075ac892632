#pragma once
// Observer base of the model classes: a subject keeps its observers in the order they were
// attached and calls them synchronously, newest first. Observers attached while a delivery
// runs wait in a pending list and join after it; an observer may detach itself (or one
// already served) from inside its handler. Neither side can dangle: a dying observer
// detaches itself from every subject, a dying subject forgets its observers.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Subject;

// Base of every change message; the subject builds it on its stack for one delivery.
class Message {
public:
    virtual ~Message() = default;
};

class Observer {
public:
    Observer() = default;
    // A copy observes nothing: attachments belong to the object that made them.
    Observer(const Observer&) {}
    Observer& operator=(const Observer&) { return *this; }
    virtual ~Observer();

    virtual void OnUpdate(Subject* subject, Message* message) = 0;

    // Number of attachments this observer holds (one per entry in a subject's lists).
    int AttachmentCount() const { return static_cast<int>(m_subjects.size()); }

private:
    friend class Subject;
    void Forget(Subject* subject);
    // One entry per attachment, so an observer attached twice is listed twice.
    std::vector<Subject*> m_subjects;
};

class Subject {
public:
    Subject() = default;
    // The copy gets the same observers (each attached once more); no delivery runs on it.
    Subject(const Subject& other);
    Subject& operator=(const Subject& other);
    virtual ~Subject();

    // A null observer is ignored. During a delivery the observer is queued and attached
    // when the delivery ends.
    virtual void AddObserver(Observer* observer);
    // Removes the first entry of the observer (observer list first, then the pending one).
    virtual void RemoveObserver(Observer* observer);
    // Delivers the message to every attached observer except `except`, newest first.
    void Notify(Observer* except, Message* message);
    // The same delivery in parts: it goes on below the place `from` that the part before
    // gave (0: from the newest, a new round), and stops after an observer once `enough`
    // says so. Gives the place to go on from, 0 once the round reached the oldest. An
    // observer attached meanwhile joins at the next round; one detached meanwhile may move
    // the others by one place.
    std::size_t NotifyFrom(Observer* except, Message* message, std::size_t from, const std::function<bool()>& enough);

    int ObserverCount() const { return static_cast<int>(m_observers.size()); }
    // Whether an attached observer passes the test (one that is pending does not count).
    template <typename Test>
    bool AnyObserver(Test test) const
    {
        for (Observer* observer : m_observers)
            if (observer && test(observer))
                return true;
        return false;
    }
    bool IsNotifying() const { return m_notifying; }

private:
    friend class Observer;
    void DetachAll(Observer* observer);
    // Delivers below the place `start`, as far as `enough` lets (null: to the end).
    std::size_t Deliver(Observer* except, Message* message, std::size_t start, const std::function<bool()>* enough);
    void EraseObserverAt(std::size_t index);
    void CopyObserversFrom(const Subject& other);
    void ReleaseAll();

    // A running delivery: its position, whether the subject died meanwhile (the destructor
    // marks every running one) and the delivery it runs inside (nested ones). Each lives on
    // its delivery's stack, so that a delivery allocates nothing.
    struct Walk {
        std::size_t position;
        Walk* outer;
        bool destroyed = false;
    };
    // The observers attached during a delivery; made by the first of them.
    std::vector<Observer*>& Pending();

    std::vector<Observer*> m_observers;
    std::unique_ptr<std::vector<Observer*>> m_pending;
    // The innermost running delivery.
    Walk* m_walks = nullptr;
    bool m_notifying = false;
};

} // namespace platform
