#include "app/online/TzDriveStop.h"

#include "app/online/TzOnLineStorage.h"
#include "app/shell/TzAppStrings.h"
#include "comm/CommTrace.h"
#include "comm/WaitHook.h"
#include "platform/CText.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The lost line's words on a motion that may still run (after Cancel).
constexpr int kStillMovingText = 39100;
constexpr int kStillMovingMotionText = 39101;
constexpr int kLastSentText = 39102;
constexpr int kStopNotReachedText = 39103;

struct KeptStop {
    std::string text;
    int kind;
};

// The line and node of a storage: the record of a drive outlives its storage (a drive given
// up is removed from the workspace) and passes to the next storage of that drive (a rescan).
using LineNode = std::pair<const void*, int>;

struct StopRecord {
    LineNode line{nullptr, 0};
    std::string motion;  // the motion running, if any
    std::string sent;    // the command last sent for it
    bool running = false;
    std::deque<KeptStop> kept;
    int asking = 0;
    bool sending = false;
    bool flushPosted = false;
    std::vector<std::function<void()>> reached;  // run once no stop is kept
};

std::mutex& StopsLock()
{
    static std::mutex lock;
    return lock;
}

std::map<const TzOnLineStorage*, StopRecord>& StopRecords()
{
    static std::map<const TzOnLineStorage*, StopRecord> drives;
    return drives;
}

// The records of storages gone that still had a motion running or a stop kept.
std::map<LineNode, StopRecord>& LeftRecords()
{
    static std::map<LineNode, StopRecord> left;
    return left;
}

// The storage's record, made when missing (from what a storage of the same drive left);
// called with the lock held.
StopRecord& StopsOf(const TzOnLineStorage& storage)
{
    auto found = StopRecords().find(&storage);
    if (found != StopRecords().end())
        return found->second;
    const LineNode line{storage.LineKey(), storage.GetNode()};
    StopRecord record;
    if (auto left = LeftRecords().find(line); left != LeftRecords().end()) {
        record = std::move(left->second);
        LeftRecords().erase(left);
        record.asking = 0;
        record.sending = false;
        record.flushPosted = false;
    }
    record.line = line;
    return StopRecords().emplace(&storage, std::move(record)).first->second;
}

const StopRecord* FindStops(const TzOnLineStorage& storage)
{
    if (StopRecords().find(&storage) == StopRecords().end() &&
        LeftRecords().find(LineNode{storage.LineKey(), storage.GetNode()}) == LeftRecords().end())
        return nullptr;
    return &StopsOf(storage);
}

// A stop given while this thread waits inside another exchange goes once that exchange is
// over (the next exchange of the storage sends it first if one comes before).
void PostStopsFlush(TzOnLineStorage& storage)
{
    {
        std::lock_guard lock(StopsLock());
        StopRecord& drive = StopsOf(storage);
        if (drive.flushPosted)
            return;
        drive.flushPosted = true;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QTimer::singleShot(0, app, [&storage] {
        {
            std::lock_guard lock(StopsLock());
            auto found = StopRecords().find(&storage);
            if (found == StopRecords().end())
                return;
            found->second.flushPosted = false;
            if (found->second.kept.empty() || found->second.asking)
                return;
        }
        if (tzcomm::InsideWaitHook())
            PostStopsFlush(storage);
        else
            storage.SendStops();
    });
}

// Runs what waited for the stops to reach the drive in the program's thread, queued, and
// never inside an exchange's wait: what waits reads the drive again, and every exchange is
// refused while the wait hook runs (the read would leave the state the silent line left).
// Inside the hook it goes to the next turn of the loop, as the stops' flush does.
void RunOutsideTheWait(std::function<void()> then)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QTimer::singleShot(0, app, [then = std::move(then)]() mutable {
        if (tzcomm::InsideWaitHook())
            RunOutsideTheWait(std::move(then));
        else
            then();
    });
}

void RunReached(std::vector<std::function<void()>> reached)
{
    for (std::function<void()>& then : reached)
        RunOutsideTheWait(std::move(then));
}

} // namespace

void TzDriveStop::Started(TzOnLineStorage& storage, std::string motion, std::string sent)
{
    std::lock_guard lock(StopsLock());
    StopRecord& drive = StopsOf(storage);
    drive.motion = std::move(motion);
    drive.sent = std::move(sent);
    drive.running = true;
}

void TzDriveStop::Ended(TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    StopsOf(storage).running = false;
}

bool TzDriveStop::Running(const TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    const StopRecord* drive = FindStops(storage);
    return drive && drive->running;
}

namespace {

// Keeps the stop (the lock held); the record.
StopRecord& KeepStop(TzOnLineStorage& storage, std::string text, int kind)
{
    StopRecord& drive = StopsOf(storage);
    // The same stop twice in a row reaches the drive once.
    if (drive.kept.empty() || drive.kept.back().text != text || drive.kept.back().kind != kind)
        drive.kept.push_back(KeptStop{std::move(text), kind});
    return drive;
}

} // namespace

void TzDriveStop::Keep(TzOnLineStorage& storage, std::string text, int kind)
{
    std::lock_guard lock(StopsLock());
    KeepStop(storage, std::move(text), kind);
}

bool TzDriveStop::Give(TzOnLineStorage& storage, std::string text, int kind)
{
    bool keepOnly = false;
    {
        std::lock_guard lock(StopsLock());
        const StopRecord& drive = KeepStop(storage, std::move(text), kind);
        keepOnly = drive.asking > 0 || drive.sending;
    }
    if (keepOnly)
        return false;
    if (tzcomm::InsideWaitHook()) {
        PostStopsFlush(storage);
        return false;
    }
    return storage.SendStops() && !HasKept(storage);
}

bool TzDriveStop::HasKept(const TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    const StopRecord* drive = FindStops(storage);
    return drive && !drive->kept.empty();
}

void TzDriveStop::WhenReached(TzOnLineStorage& storage, std::function<void()> then)
{
    {
        std::lock_guard lock(StopsLock());
        StopRecord& drive = StopsOf(storage);
        if (!drive.kept.empty()) {
            drive.reached.push_back(std::move(then));
            return;
        }
    }
    RunReached({std::move(then)});
}

std::string TzDriveStop::Kept(const TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    const StopRecord* drive = FindStops(storage);
    return drive && !drive->kept.empty() ? drive->kept.front().text : std::string();
}

void TzDriveStop::SendKept(TzOnLineStorage& storage, const Sender& send)
{
    {
        std::lock_guard lock(StopsLock());
        StopRecord& drive = StopsOf(storage);
        if (drive.sending)
            return;
        drive.sending = true;
    }
    struct Done {
        TzOnLineStorage& storage;
        ~Done()
        {
            std::lock_guard lock(StopsLock());
            StopsOf(storage).sending = false;
        }
    } done{storage};
    for (;;) {
        KeptStop next;
        std::vector<std::function<void()>> reached;
        bool none = false;
        {
            std::lock_guard lock(StopsLock());
            StopRecord& drive = StopsOf(storage);
            none = drive.kept.empty();
            if (none)
                reached.swap(drive.reached);
            else
                next = drive.kept.front();
        }
        if (none) {
            // Every stop has reached the drive: what waited for that runs.
            RunReached(std::move(reached));
            return;
        }
        bool acknowledged = false;
        if (!(send ? send(next.text, next.kind, acknowledged) : storage.SendStopFrame(next.text, next.kind, acknowledged)))
            return;
        CommTrace::Write("KeptStop <%s> %s\n", next.text.c_str(), acknowledged ? "sent" : "refused by the drive");
        std::lock_guard lock(StopsLock());
        StopRecord& drive = StopsOf(storage);
        if (!drive.kept.empty())
            drive.kept.pop_front();
        if (acknowledged) {
            drive.running = false;
            drive.sent = next.text;
        }
    }
}

std::string TzDriveStop::StillMovingText(const TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    const StopRecord* drive = FindStops(storage);
    if (!drive || (!drive->running && drive->kept.empty()))
        return {};
    std::string text = TzAppStrings::Load(kStillMovingText);
    if (drive->running && !drive->motion.empty())
        text += platform::FillIn(TzAppStrings::Load(kStillMovingMotionText), {drive->motion});
    if (!drive->sent.empty())
        text += platform::FillIn(TzAppStrings::Load(kLastSentText), {drive->sent});
    text += ".";
    if (!drive->kept.empty())
        text += platform::FillIn(TzAppStrings::Load(kStopNotReachedText), {drive->kept.front().text});
    return text;
}

void TzDriveStop::Forget(const TzOnLineStorage& storage)
{
    std::lock_guard lock(StopsLock());
    const auto found = StopRecords().find(&storage);
    if (found == StopRecords().end())
        return;
    if (found->second.running || !found->second.kept.empty())
        LeftRecords()[found->second.line] = std::move(found->second);
    StopRecords().erase(found);
}

TzDriveStop::Asking::Asking(TzOnLineStorage& storage) : m_storage(storage)
{
    std::lock_guard lock(StopsLock());
    ++StopsOf(m_storage).asking;
}

TzDriveStop::Asking::~Asking()
{
    std::lock_guard lock(StopsLock());
    --StopsOf(m_storage).asking;
}
