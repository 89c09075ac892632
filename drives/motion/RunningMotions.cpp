/*
 * Holds one process-wide list of started motions, identified by drive and name, with the callback
 * that stops each. Started adds an entry or replaces its callback, Stopped removes it, and Stop
 * removes it only after the callback returns true. The list's holder observes a drive as long as
 * it has entries, so a Destroying update drops them before their pointers dangle.
 */
#include "drives/motion/RunningMotions.h"

#include "framework/model/TzObject.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"

#include <algorithm>
#include <utility>

namespace motion {

namespace {

struct Motion {
    TzObject* drive;
    std::string name;
    RunningMotions::StopGiver stop;
};

// Forgets the motions of a drive that is being destroyed.
class Kept final : public platform::Observer {
public:
    std::vector<Motion> motions;

    // Must run before the new entry is added: a drive with an entry is already observed, so it
    // gets one registration however many motions it has.
    void Watch(TzObject* drive)
    {
        if (std::none_of(motions.begin(), motions.end(), [&](const Motion& m) { return m.drive == drive; }))
            drive->AddObserver(this);
    }
    // Must run after the erase: the observer goes only with the drive's last motion.
    void Unwatch(TzObject* drive)
    {
        if (std::none_of(motions.begin(), motions.end(), [&](const Motion& m) { return m.drive == drive; }))
            drive->RemoveObserver(this);
    }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) != TzUpdate::Destroying)
            return;
        std::erase_if(motions, [&](const Motion& m) { return static_cast<platform::Subject*>(m.drive) == subject; });
    }
};

Kept& Motions()
{
    static Kept kept;
    return kept;
}

auto Find(TzObject* drive, const std::string& name)
{
    std::vector<Motion>& motions = Motions().motions;
    return std::find_if(motions.begin(), motions.end(),
                        [&](const Motion& m) { return m.drive == drive && m.name == name; });
}

} // namespace

void RunningMotions::Started(TzObject* drive, const std::string& name, StopGiver stop)
{
    if (!drive || !stop)
        return;
    Kept& kept = Motions();
    if (auto known = Find(drive, name); known != kept.motions.end()) {
        // A restarted motion keeps its place in the list, so the order of Names and StopAll
        // follows the first start.
        known->stop = std::move(stop);
        return;
    }
    kept.Watch(drive);
    kept.motions.push_back({drive, name, std::move(stop)});
}

void RunningMotions::Stopped(TzObject* drive, const std::string& name)
{
    Kept& kept = Motions();
    auto known = Find(drive, name);
    if (known == kept.motions.end())
        return;
    kept.motions.erase(known);
    kept.Unwatch(drive);
}

bool RunningMotions::Stop(TzObject* drive, const std::string& name)
{
    auto known = Find(drive, name);
    if (known == Motions().motions.end())
        return false;
    // The stop may start an exchange whose waits run other code: it is called on a copy.
    const StopGiver stop = known->stop;
    if (!stop())
        return false;
    // Looks the motion up again by name, since the callback may have changed the list and left
    // `known` invalid.
    Stopped(drive, name);
    return true;
}

void RunningMotions::StopAll()
{
    // A stop given may keep or let go other motions meanwhile: each round takes the latest
    // one still kept that was not tried yet.
    std::vector<std::pair<TzObject*, std::string>> tried;
    for (;;) {
        const std::vector<Motion>& motions = Motions().motions;
        const auto next = std::find_if(motions.rbegin(), motions.rend(), [&](const Motion& m) {
            return std::find(tried.begin(), tried.end(), std::pair{m.drive, m.name}) == tried.end();
        });
        if (next == motions.rend())
            return;
        // Noted before the stop is given: a refused motion stays in the list and would otherwise
        // be picked again without end.
        tried.emplace_back(next->drive, next->name);
        Stop(next->drive, next->name);
    }
}

std::vector<std::string> RunningMotions::Names(const TzObject* drive)
{
    std::vector<std::string> names;
    for (const Motion& m : Motions().motions)
        if (m.drive == drive)
            names.push_back(m.name);
    return names;
}

bool RunningMotions::IsRunning(const TzObject* drive, const std::string& name)
{
    return Find(const_cast<TzObject*>(drive), name) != Motions().motions.end();
}

} // namespace motion
