#pragma once
// Recordset of the Objects table: (Class, Instance) and the automatic object number that
// keys every value row of the object. The object numbers found, and per class an instance
// below which every one is taken, are kept, so that the values of an object do not look
// its number up again and a new object does not read every instance of its class. The
// first new object of a class reads the class's rows once; the next ones find a free
// instance without the table. What is kept follows the rows that move (`Move`), so that a run
// of moves into a class reads it once and each search goes on where the last one ended.

#include "framework/model/TzRecordset.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TZTOOLS_API TzObjectRS : public TzRecordset {
public:
    struct Row {
        int object;
        int classId;
        int instance;
    };

    explicit TzObjectRS(platform::Database& db);

    // The object number of "Class = %d and Instance = %d".
    std::optional<int> FindObject(int classId, int instance);
    // Class and instance of an object number.
    std::optional<std::pair<int, int>> FindClassInstance(int object);
    bool ClassExists(int classId);
    // Instances of the class, in the order the rows were added.
    std::vector<int> Instances(int classId);
    // Appends a row; returns its new object number.
    int Add(int classId, int instance);
    void Delete(int object);
    std::vector<Row> AllRows();
    // Gives the row `from` the class and instance; what is kept follows it.
    void Move(const Row& from, int classId, int instance);
    // The lowest instance from 1 to limit that the class does not use; 0 when there is none.
    // The search of a class goes on from where the last one ended.
    int FirstFreeInstance(int classId, int limit);
    // Drops what is kept of the table, after its rows changed behind the recordset's back
    // (a rolled back transaction).
    void Forget();

private:
    static std::uint64_t Key(int classId, int instance);
    // Keeps every row of the class, once: then an instance not kept is not in the table.
    void KeepClass(int classId);
    std::unordered_map<std::uint64_t, int> m_objects;  // (class, instance) -> object number
    std::unordered_set<int> m_kept;                     // classes all of whose rows are kept
    std::unordered_map<int, int> m_taken;          // class -> every instance below is used
};
