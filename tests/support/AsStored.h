#pragma once
// What a workspace file and a simulated drive hold, read apart from the program's objects.
// A test that checks a value through a page reads the page, and a copy after the check then
// takes a page that was read; these read the ".tdb" through a connection of their own (its
// tables: Objects, Integers, Floats, Booleans, Strings, Binary, Files) and a drive through
// the simulated drive's record (the frames it received, the values its table holds), so that
// every page stays as unread as the user left it.

#include "platform/Database.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tztest {

// A ".tdb" (the user's file, or a storage's working copy) as its tables hold it when this is
// made: its file and its write-ahead log are copied aside (a working copy is locked by its
// storage for as long as it is open) and read through a read-only connection of its own.
// What the program writes later is seen by a StoredFile made later.
class StoredFile {
public:
    // The attribute under which the drives of most families keep their name (the Vexa and
    // serial drives keep it under 951; Drive finds a drive by its name whatever the id).
    static constexpr int kDriveName = 0x6FFFF;
    // The class of a workspace's root folder, whose children are the file's drives.
    static constexpr int kRootClass = -181;

    struct Object {
        int classId = 0;
        int instance = 0;
        std::int64_t number = 0; // the key of its value rows
    };

    explicit StoredFile(const std::string& path) : m_dir(std::make_unique<TempDir>()), m_path(m_dir->File("held.tdb"))
    {
        namespace fs = std::filesystem;
        fs::copy_file(path, m_path);
        if (fs::exists(path + "-wal"))
            fs::copy_file(path + "-wal", m_path + "-wal");
        m_db = platform::Database::Open(m_path, platform::Database::Mode::ReadOnly);
    }

    // Every object of the class, in the order of the Objects table.
    std::vector<Object> ObjectsOf(int classId) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare("SELECT Class, Instance, Object FROM Objects WHERE Class = ? ORDER BY Object");
        st.Bind(1, classId);
        std::vector<Object> found;
        while (st.Step())
            found.push_back(Row(st));
        return found;
    }
    std::optional<Object> Find(int classId, int instance) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare("SELECT Class, Instance, Object FROM Objects WHERE Class = ? AND Instance = ?");
        st.Bind(1, classId).Bind(2, instance);
        return st.Step() ? std::optional<Object>(Row(st)) : std::nullopt;
    }
    // A drive of the file (an object the root folder links to) by its name: one of its texts
    // is the name (the families keep it under ids of their own).
    std::optional<Object> Drive(const std::string& name) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare("SELECT o.Class, o.Instance, o.Object FROM Objects r "
                             "JOIN Integers l ON l.Object = r.Object AND l.Attribute = -1 "
                             "JOIN Objects o ON o.Object = l.Value "
                             "WHERE r.Class = ? AND EXISTS (SELECT 1 FROM Strings s WHERE s.Object = o.Object AND "
                             "s.Value = ?) ORDER BY l.rowid");
        st.Bind(1, kRootClass).Bind(2, name);
        return st.Step() ? std::optional<Object>(Row(st)) : std::nullopt;
    }
    // The first object whose text attribute holds the name.
    std::optional<Object> Named(const std::string& name, int attribute = kDriveName) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare("SELECT o.Class, o.Instance, o.Object FROM Objects o JOIN Strings s ON s.Object = o.Object "
                             "WHERE s.Attribute = ? AND s.Value = ? ORDER BY o.Object");
        st.Bind(1, attribute).Bind(2, name);
        return st.Step() ? std::optional<Object>(Row(st)) : std::nullopt;
    }
    // The objects that the object's link rows name, in the order the rows were stored.
    std::vector<Object> Children(const Object& parent) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare("SELECT o.Class, o.Instance, o.Object FROM Integers i JOIN Objects o ON o.Object = i.Value "
                             "WHERE i.Object = ? AND i.Attribute = -1 ORDER BY i.rowid");
        st.Bind(1, parent.number);
        std::vector<Object> found;
        while (st.Step())
            found.push_back(Row(st));
        return found;
    }
    // The first object of the class below the object (depth first, the object itself
    // excluded): a drive's page.
    std::optional<Object> Below(const Object& top, int classId) const
    {
        for (const Object& child : Children(top)) {
            if (child.classId == classId)
                return child;
            if (std::optional<Object> deeper = Below(child, classId))
                return deeper;
        }
        return std::nullopt;
    }

    // One stored value of the object; none when the file holds no row for it.
    std::optional<std::int64_t> Integer(const Object& object, int attribute) const
    {
        return Value<std::int64_t>("Integers", object, attribute);
    }
    std::optional<bool> Boolean(const Object& object, int attribute) const
    {
        const auto value = Value<std::int64_t>("Booleans", object, attribute);
        return value ? std::optional<bool>(*value != 0) : std::nullopt;
    }
    std::optional<double> Float(const Object& object, int attribute) const
    {
        return Value<double>("Floats", object, attribute);
    }
    std::optional<std::string> String(const Object& object, int attribute) const
    {
        return Value<std::string>("Strings", object, attribute);
    }
    std::optional<platform::Blob> Binary(const Object& object, int attribute) const
    {
        return Value<platform::Blob>("Binary", object, attribute);
    }

    // Every row of every table as text ("Integers|12|1|515"), the object numbers included:
    // two files hold the same when their rows are the same.
    std::multiset<std::string> Rows() const
    {
        platform::Database& db = m_db;
        std::multiset<std::string> rows;
        for (const char* table : kTables) {
            if (!db.TableExists(table))
                continue;
            auto st = db.Prepare(std::string("SELECT * FROM ") + table);
            while (st.Step()) {
                std::string row = table;
                for (int column = 0; column < st.ColumnCount(); ++column)
                    row += "|" + (st.IsNull(column) ? std::string("NULL") : st.Text(column));
                rows.insert(row);
            }
        }
        return rows;
    }

private:
    static constexpr const char* kTables[] = {"Objects", "Integers", "Floats", "Doubles",
                                              "Binary",  "Booleans", "Strings", "Files"};

    static Object Row(platform::Statement& st)
    {
        return {static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)), st.Int64(2)};
    }
    template <typename T>
    std::optional<T> Value(const char* table, const Object& object, int attribute) const
    {
        platform::Database& db = m_db;
        auto st = db.Prepare(std::string("SELECT Value FROM ") + table + " WHERE Object = ? AND Attribute = ?");
        st.Bind(1, object.number).Bind(2, attribute);
        if (!st.Step() || st.IsNull(0))
            return std::nullopt;
        if constexpr (std::is_same_v<T, std::int64_t>)
            return st.Int64(0);
        else if constexpr (std::is_same_v<T, double>)
            return st.Double(0);
        else if constexpr (std::is_same_v<T, std::string>)
            return st.Text(0);
        else
            return st.Bytes(0);
    }

    std::unique_ptr<TempDir> m_dir;
    std::string m_path;
    mutable platform::Database m_db;
};

// The file as saved before the program wrote its check value (a file changed by hand or by
// an earlier build): both header words of it zero.
inline void TakeOffCheckValue(const std::string& path)
{
    std::fstream bytes(path, std::ios::in | std::ios::out | std::ios::binary);
    const char zeros[4] = {};
    bytes.seekp(60);
    bytes.write(zeros, 4);
    bytes.seekp(68);
    bytes.write(zeros, 4);
}

// What one node of the line received, as the simulated drive's log holds it: the command
// text of each frame addressed to the node ("XHP010060101"), in order, since the log was
// last cleared. The values it holds now are its SimAsciiDrive's (Value).
inline std::vector<std::string> ReceivedBy(const SimDrive& sim, int node)
{
    std::vector<std::string> commands;
    for (const std::string& frame : sim.Frames()) {
        // STX, two node digits (hexadecimal), "#", command, ":", checksum digit, ETX.
        if (frame.size() < 7 || frame[3] != '#')
            continue;
        const char digits[3] = {frame[1], frame[2], 0};
        if (std::strtol(digits, nullptr, 16) == node)
            commands.push_back(frame.substr(4, frame.size() - 7));
    }
    return commands;
}
// Those of them that begin with the text (the writes of one parameter: "XHP01006").
inline std::vector<std::string> ReceivedBy(const SimDrive& sim, int node, const std::string& start)
{
    std::vector<std::string> commands;
    for (std::string& command : ReceivedBy(sim, node))
        if (command.rfind(start, 0) == 0)
            commands.push_back(std::move(command));
    return commands;
}

} // namespace tztest
