#pragma once
// Recordset of the Objects table: (Class, Instance) and the automatic object number that
// keys every value row of the object.

#include "framework/model/TzRecordset.h"

#include <optional>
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
    void SetClass(int object, int classId);
};
