#pragma once
// The connection to the open motor database: a keyed file opened with the password that
// Tavrin and Kandor share, and the test of its format version.

#include "platform/Database.h"

#include <QString>

namespace kandor {

class MotorDatabase {
public:
    // The oldest format the program accepts: 4 May 2015, written YYMMDD.
    static constexpr int kFirstVersion = 150504;
    // Milliseconds a write waits for a lock that Tavrin holds before it is reported.
    static constexpr int kBusyTimeout = 2000;

    // Opens an existing file for reading and writing; never creates one. Throws MotorDbError.
    void Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_db.IsOpen(); }
    platform::Database& Db();
    const QString& Path() const { return m_path; }

    // The Version column of the Version table's first row; 0 when the table, the row or a
    // numeric value is missing.
    static int GetDBVersion(platform::Database& db);
    // 150504 reads "2015.05.04".
    static QString VersionText(int version);
    // The file name without its folder and its extension.
    static QString DatabaseName(const QString& path);

private:
    platform::Database m_db;
    QString m_path;
};

} // namespace kandor
