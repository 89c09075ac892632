#include "framework/model/TzObjectRS.h"

TzObjectRS::TzObjectRS(platform::Database& db) : TzRecordset(db, "Objects")
{
}

std::optional<int> TzObjectRS::FindObject(int classId, int instance)
{
    auto st = Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = ? ORDER BY Object LIMIT 1");
    st.Bind(1, classId).Bind(2, instance);
    if (!st.Step())
        return std::nullopt;
    Exchanged();
    return static_cast<int>(st.Int64(0));
}

std::optional<std::pair<int, int>> TzObjectRS::FindClassInstance(int object)
{
    auto st = Prepare("SELECT Class, Instance FROM Objects WHERE Object = ?");
    st.Bind(1, object);
    if (!st.Step())
        return std::nullopt;
    Exchanged();
    return std::make_pair(static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)));
}

bool TzObjectRS::ClassExists(int classId)
{
    auto st = Prepare("SELECT 1 FROM Objects WHERE Class = ? LIMIT 1");
    st.Bind(1, classId);
    return st.Step();
}

std::vector<int> TzObjectRS::Instances(int classId)
{
    std::vector<int> instances;
    auto st = Prepare("SELECT Instance FROM Objects WHERE Class = ? ORDER BY Object");
    st.Bind(1, classId);
    while (st.Step()) {
        Exchanged();
        instances.push_back(static_cast<int>(st.Int64(0)));
    }
    return instances;
}

int TzObjectRS::Add(int classId, int instance)
{
    auto st = Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)");
    st.Bind(1, classId).Bind(2, instance);
    st.Execute();
    Exchanged();
    return static_cast<int>(Db().LastInsertId());
}

void TzObjectRS::Delete(int object)
{
    auto st = Prepare("DELETE FROM Objects WHERE Object = ?");
    st.Bind(1, object);
    st.Execute();
    Exchanged();
}

std::vector<TzObjectRS::Row> TzObjectRS::AllRows()
{
    std::vector<Row> rows;
    auto st = Prepare("SELECT Object, Class, Instance FROM Objects ORDER BY Object");
    while (st.Step()) {
        Exchanged();
        rows.push_back({static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)), static_cast<int>(st.Int64(2))});
    }
    return rows;
}

void TzObjectRS::SetClass(int object, int classId)
{
    auto st = Prepare("UPDATE Objects SET Class = ? WHERE Object = ?");
    st.Bind(1, classId).Bind(2, object);
    st.Execute();
    Exchanged();
}
