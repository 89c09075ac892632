/*
 * Looks up, adds, moves and deletes rows of the Objects table through three caches that must agree
 * with one another. m_objects maps class and instance to the first matching row, m_kept names the
 * classes for which a missing entry proves there is no row, and m_taken holds where a class's
 * search for a free instance resumes. FindObject and KeepClass fill them, Add, Move and Delete
 * adjust them, and Forget is needed when rows change by another route.
 */
#include "framework/model/TzObjectRS.h"

#include <algorithm>
#include <limits>
#include <string>

TzObjectRS::TzObjectRS(platform::Database& db) : TzRecordset(db, "Objects")
{
}

std::uint64_t TzObjectRS::Key(int classId, int instance)
{
    // The inner casts to 32 bits keep a negative instance from spreading its sign over the class
    // half: class 2 with instance -1 gives 0x00000002FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(classId)) << 32) | static_cast<std::uint32_t>(instance);
}

std::optional<int> TzObjectRS::FindObject(int classId, int instance)
{
    const std::uint64_t key = Key(classId, instance);
    if (auto known = m_objects.find(key); known != m_objects.end())
        return known->second;
    // In a kept class a missing entry is the answer, so no query is run.
    if (m_kept.contains(classId))
        return std::nullopt;
    static const std::string sql = "SELECT Object FROM Objects WHERE Class = ? AND Instance = ? ORDER BY Object LIMIT 1";
    auto st = Prepare(sql);
    st->Bind(1, classId).Bind(2, instance);
    if (!st->Step())
        return std::nullopt;
    Exchanged();
    const int object = static_cast<int>(st->Int64(0));
    m_objects.emplace(key, object);
    return object;
}

void TzObjectRS::KeepClass(int classId)
{
    if (m_kept.contains(classId))
        return;
    static const std::string sql = "SELECT Object, Instance FROM Objects WHERE Class = ? ORDER BY Object";
    auto st = Prepare(sql);
    st->Bind(1, classId);
    while (st->Step()) {
        Exchanged();
        // The first row of a class and instance is the one FindObject answers.
        m_objects.try_emplace(Key(classId, static_cast<int>(st->Int64(1))), static_cast<int>(st->Int64(0)));
    }
    // Set only after the last row, so a read that throws halfway does not leave missing entries
    // counting as free.
    m_kept.insert(classId);
}

int TzObjectRS::FirstFreeInstance(int classId, int limit)
{
    KeepClass(classId);
    int& taken = m_taken.try_emplace(classId, 1).first->second;
    // With 1, 2 and 4 used, the search stops at 3. Nothing is reserved: the same 3 comes back
    // until Add stores it, and then the search goes from 3 past 4 to 5.
    for (int candidate = taken; candidate <= limit; ++candidate) {
        if (!FindObject(classId, candidate)) {
            taken = candidate;
            return candidate;
        }
    }
    taken = limit + 1;
    return 0;
}

void TzObjectRS::Forget()
{
    // All three go together: a class still marked as kept but without entries would look empty.
    m_objects.clear();
    m_taken.clear();
    m_kept.clear();
}

std::optional<std::pair<int, int>> TzObjectRS::FindClassInstance(int object)
{
    static const std::string sql = "SELECT Class, Instance FROM Objects WHERE Object = ?";
    auto st = Prepare(sql);
    st->Bind(1, object);
    if (!st->Step())
        return std::nullopt;
    Exchanged();
    // A value past 32 bits (a damaged row) is taken as the nearest one: never as another
    // object's class or instance.
    const auto narrow = [](std::int64_t value) {
        // A plain cast would turn 4294967297 into 1; the clamp gives 2147483647.
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    return std::make_pair(narrow(st->Int64(0)), narrow(st->Int64(1)));
}

bool TzObjectRS::ClassExists(int classId)
{
    static const std::string sql = "SELECT 1 FROM Objects WHERE Class = ? LIMIT 1";
    auto st = Prepare(sql);
    st->Bind(1, classId);
    return st->Step();
}

std::vector<int> TzObjectRS::Instances(int classId)
{
    std::vector<int> instances;
    static const std::string sql = "SELECT Instance FROM Objects WHERE Class = ? ORDER BY Object";
    auto st = Prepare(sql);
    st->Bind(1, classId);
    while (st->Step()) {
        Exchanged();
        instances.push_back(static_cast<int>(st->Int64(0)));
    }
    return instances;
}

int TzObjectRS::Add(int classId, int instance)
{
    static const std::string sql = "INSERT INTO Objects (Class, Instance) VALUES (?, ?)";
    auto st = Prepare(sql);
    st->Bind(1, classId).Bind(2, instance);
    st->Execute();
    Exchanged();
    const int object = static_cast<int>(Db().LastInsertId());
    // An entry already there stays, as it belongs to an earlier row.
    m_objects.try_emplace(Key(classId, instance), object);
    return object;
}

void TzObjectRS::Delete(int object)
{
    // Read before the row goes, since afterwards nothing tells which cache entries it touched.
    const auto deleted = FindClassInstance(object);
    static const std::string sql = "DELETE FROM Objects WHERE Object = ?";
    auto st = Prepare(sql);
    st->Bind(1, object);
    st->Execute();
    Exchanged();
    if (!deleted)
        return;
    // Another row of the same class and instance may now be the first one.
    m_objects.erase(Key(deleted->first, deleted->second));
    // With its entry gone, the class must go back to asking the table, or a doubled row would be
    // taken as missing.
    m_kept.erase(deleted->first);
    // A mark of 5 drops to 3 when instance 3 is deleted, so the gap is found again; the mark
    // itself stays at 1 or above.
    if (auto taken = m_taken.find(deleted->first); taken != m_taken.end() && deleted->second < taken->second)
        taken->second = std::max(1, deleted->second);
}

std::vector<TzObjectRS::Row> TzObjectRS::AllRows()
{
    std::vector<Row> rows;
    static const std::string sql = "SELECT Object, Class, Instance FROM Objects ORDER BY Object";
    auto st = Prepare(sql);
    while (st->Step()) {
        Exchanged();
        rows.push_back({static_cast<int>(st->Int64(0)), static_cast<int>(st->Int64(1)), static_cast<int>(st->Int64(2))});
    }
    return rows;
}

void TzObjectRS::Move(const Row& from, int classId, int instance)
{
    static const std::string sql = "UPDATE Objects SET Class = ?, Instance = ? WHERE Object = ?";
    auto st = Prepare(sql);
    st->Bind(1, classId).Bind(2, instance).Bind(3, from.object);
    st->Execute();
    Exchanged();
    // The row leaves its place: another row of the same class and instance (a doubled row)
    // may be the first one there now, and the class has a free instance below its mark.
    if (auto known = m_objects.find(Key(from.classId, from.instance));
        known != m_objects.end() && known->second == from.object) {
        m_objects.erase(known);
        m_kept.erase(from.classId);
    }
    if (auto taken = m_taken.find(from.classId); taken != m_taken.end() && from.instance < taken->second)
        taken->second = std::max(1, from.instance);
    // And takes its new one: the first row of a place is the one of the lowest number.
    const std::uint64_t key = Key(classId, instance);
    // Only a known place or a kept class needs an entry; elsewhere FindObject will ask the table.
    if (auto known = m_objects.find(key); known != m_objects.end())
        known->second = std::min(known->second, from.object);
    else if (m_kept.contains(classId))
        m_objects.emplace(key, from.object);
}
