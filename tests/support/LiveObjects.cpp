#include "tests/support/LiveObjects.h"

#include <QAbstractEventDispatcher>
#include <QtGlobal>

#include <algorithm>
#include <mutex>
#include <unordered_set>

// Qt's table of hooks for tools that follow its objects (the same table in every Qt 6
// build): its size at 1, and the calls for an object's construction and destruction at 3
// and 4.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int kHookDataSize = 1;
constexpr int kAddObject = 3;
constexpr int kRemoveObject = 4;

using Hook = void (*)(QObject*);

struct Table {
    std::mutex mutex;
    std::unordered_set<QObject*> objects;
    Hook previousAdd = nullptr;
    Hook previousRemove = nullptr;
};

Table& Objects()
{
    static Table* table = new Table;  // outlives every object, the last static one too
    return *table;
}

// Qt's call at an object's construction (`alive`) or destruction.
template <bool alive>
void Noted(QObject* object)
{
    Table& table = Objects();
    {
        const std::lock_guard lock(table.mutex);
        if (alive)
            table.objects.insert(object);
        else
            table.objects.erase(object);
    }
    if (const Hook previous = alive ? table.previousAdd : table.previousRemove)
        previous(object);
}

const bool s_installed = [] {
    if (qtHookData[kHookDataSize] <= kRemoveObject)
        return false;
    Table& table = Objects();
    table.previousAdd = reinterpret_cast<Hook>(qtHookData[kAddObject]);
    table.previousRemove = reinterpret_cast<Hook>(qtHookData[kRemoveObject]);
    qtHookData[kAddObject] = reinterpret_cast<quintptr>(&Noted<true>);
    qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&Noted<false>);
    return true;
}();

} // namespace

std::vector<QObject*> tztest::LiveObjects()
{
    Table& table = Objects();
    const std::lock_guard lock(table.mutex);
    return {table.objects.begin(), table.objects.end()};
}

std::vector<std::pair<QObject*, int>> tztest::RunningTimers()
{
    std::vector<std::pair<QObject*, int>> timers;
    // The dispatcher looks an address up without touching the object.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        for (QObject* object : LiveObjects())
            for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object))
                timers.emplace_back(object, timer.timerId);
    std::sort(timers.begin(), timers.end());
    return timers;
}
