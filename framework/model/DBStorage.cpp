#include "framework/model/DBStorage.h"

#include "framework/model/TzError.h"
#include "framework/model/TzFileRS.h"
#include "framework/model/TzObjectRS.h"
#include "framework/model/TzValueRS.h"
#include "platform/Crc32.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <functional>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxInstance = 10000;
constexpr int kLinkAttribute = -1;
constexpr int kVersionAttribute = 1;
// A mark of a value the file gave the object none of: its attribute id is the row's value.
constexpr int kNotGivenAttribute = -2;
constexpr std::int32_t kFreeSpace = 10000000;

// A class and instance as one key.
std::int64_t InstanceKey(int classId, int instance)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(classId)) << 32 |
                                     static_cast<std::uint32_t>(instance));
}

// The engine's check of a file at open, before anything of it is read: the whole check
// (the indexes against their tables included) up to a size where it costs well under a
// second, the check of the pages and records alone beyond (bench/README.md: about 0.6 and
// 0.1 s for 55 MB).
constexpr const char* kWholeCheck = "PRAGMA integrity_check";
constexpr const char* kQuickCheck = "PRAGMA quick_check";
constexpr std::uintmax_t kWholeCheckBytes = 64u << 20;
// SQLITE_CORRUPT: the engine's code of a damaged database.
constexpr int kCorruptCode = 11;

constexpr const char* kSchema = R"(
BEGIN;
CREATE TABLE Objects (Class SMALLINT, Instance SMALLINT, Object INTEGER PRIMARY KEY AUTOINCREMENT);
CREATE TABLE Integers (Object INTEGER, Attribute INTEGER, Value INTEGER);
CREATE TABLE Floats (Object INTEGER, Attribute INTEGER, Value REAL);
CREATE TABLE Doubles (Object INTEGER, Attribute INTEGER, Value DOUBLE);
CREATE TABLE Binary (Object INTEGER, Attribute INTEGER, Value BLOB);
CREATE TABLE Booleans (Object INTEGER, Attribute INTEGER, Value BOOLEAN);
CREATE TABLE Strings (Object INTEGER, Attribute INTEGER, Value TEXT);
CREATE TABLE Files (Path TEXT, Value BLOB);
CREATE INDEX ObjectsKey ON Objects (Class, Instance);
CREATE INDEX IntegersKey ON Integers (Object, Attribute);
CREATE INDEX FloatsKey ON Floats (Object, Attribute);
CREATE INDEX DoublesKey ON Doubles (Object, Attribute);
CREATE INDEX BinaryKey ON Binary (Object, Attribute);
CREATE INDEX BooleansKey ON Booleans (Object, Attribute);
CREATE INDEX StringsKey ON Strings (Object, Attribute);
CREATE INDEX FilesKey ON Files (Path);
COMMIT;
)";

TzError Failure(const char* text)
{
    return TzError(0, text);
}

// A file-system failure with the system's own text (at most 255 characters).
TzError SystemError(int error)
{
    std::string text = std::strerror(error);
    if (text.size() > 255)
        text.resize(255);
    return TzError(0, text);
}

bool MakeDirectories(const fs::path& dir)
{
    if (dir.empty())
        return true;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

// Reserves a new file by exclusive create; false when the name is taken or unusable.
bool Reserve(const fs::path& path, bool& taken)
{
    std::FILE* file = std::fopen(path.c_str(), "wx");
    taken = !file && errno == EEXIST;
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// A save's new file beside the target, "<target>.saving<n>": reserved by an exclusive
// create and locked for as long as the save runs (the lock goes with the process, however
// it ends). A save that finds such a file unlocked takes it for the leftover of a save that
// was cut short, and removes it with the engine's journal.
class SaveFile {
public:
    SaveFile() = default;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // False when the name is taken (`taken`) or cannot be created.
    bool Reserve(const fs::path& path, bool& taken)
    {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        taken = m_fd < 0 && errno == EEXIST;
        if (m_fd < 0)
            return false;
        ::flock(m_fd, LOCK_EX);
        return true;
    }

private:
    int m_fd = -1;
};

constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

void RemoveWithJournals(const fs::path& file)
{
    std::error_code ec;
    for (const char* suffix : kJournalSuffixes) {
        const fs::path journal = file.string() + suffix;
        if (fs::is_regular_file(fs::symlink_status(journal, ec)))
            fs::remove(journal, ec);
    }
    if (fs::is_regular_file(fs::symlink_status(file, ec)))
        fs::remove(file, ec);
}

// Removes the leftovers of earlier saves of the target that were cut short: the files
// "<target>.saving<n>" that no running save holds, and their journals (also a journal whose
// file is gone). Nothing else is touched, and a link is never followed.
void RemoveSaveLeftovers(const fs::path& target)
{
    const std::string prefix = target.filename().string() + ".saving";
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::size_t digits = prefix.size();
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        const std::string suffix = name.substr(digits);
        const bool journal = std::find_if(std::begin(kJournalSuffixes), std::end(kJournalSuffixes),
                                          [&](const char* s) { return suffix == s; })
                             != std::end(kJournalSuffixes);
        if (digits == prefix.size() || (!suffix.empty() && !journal))
            continue;
        const fs::path file = target.parent_path() / name.substr(0, digits);
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    for (const fs::path& file : files) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) {
            if (errno == ENOENT)
                RemoveWithJournals(file);
            continue;
        }
        if (!S_ISREG(info.st_mode))
            continue;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            RemoveWithJournals(file);
        ::close(fd);
    }
}

// A file saved by this storage carries a check value of its bytes in the engine's header,
// in the two words the engine leaves to the program: the application id holds "Tz" and
// the low half of the file's change counter at the save, the user version the CRC-32 of
// the whole file read with the user version as zeros. A file the engine itself changed
// since (another program) has another change counter and goes without this check; any
// other change of its bytes is found.
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kCounterAt = 24;
constexpr std::size_t kSumAt = 60;
constexpr std::size_t kStampAt = 68;
constexpr char kStamp[] = {'T', 'z'};

std::uint32_t BigEndian(const unsigned char* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
           std::uint32_t(bytes[3]);
}

// The check value of an open file from its start; false when it cannot be read.
// `between`, where given, runs after each block read.
bool FileSum(int fd, std::uint32_t& sum, const std::function<void()>& between = {})
{
    std::vector<unsigned char> block(1 << 16);
    std::uint32_t crc = 0;
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        for (std::size_t i = kSumAt; i < kSumAt + 4; ++i)
            if (off_t(i) >= at && off_t(i) < at + got)
                block[std::size_t(off_t(i) - at)] = 0;
        crc = platform::Crc32(block.data(), std::size_t(got), crc);
        at += got;
        if (between)
            between();
    }
    sum = crc;
    return true;
}

bool ReadHeader(int fd, unsigned char (&header)[kHeaderSize])
{
    return ::pread(fd, header, kHeaderSize, 0) == ssize_t(kHeaderSize);
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size, off_t at)
{
    return ::pwrite(fd, bytes, size, at) == ssize_t(size);
}

// Puts the check value into a file just saved.
void StampFile(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        throw SystemError(errno);
    unsigned char header[kHeaderSize];
    unsigned char stamp[4] = {};
    unsigned char sum[4] = {};
    std::uint32_t value = 0;
    bool ok = ReadHeader(fd, header);
    if (ok) {
        stamp[0] = static_cast<unsigned char>(kStamp[0]);
        stamp[1] = static_cast<unsigned char>(kStamp[1]);
        stamp[2] = header[kCounterAt + 2];
        stamp[3] = header[kCounterAt + 3];
        ok = WriteAll(fd, stamp, sizeof stamp, kStampAt) && FileSum(fd, value);
    }
    if (ok) {
        for (int i = 0; i < 4; ++i)
            sum[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
        ok = WriteAll(fd, sum, sizeof sum, kSumAt) && ::fsync(fd) == 0;
    }
    const int error = errno;
    ::close(fd);
    if (!ok)
        throw SystemError(error);
}

// A file descriptor closed with the object.
class OpenFile {
public:
    OpenFile(const fs::path& file, int flags) : m_fd(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// Whether the bytes of a file are those it was saved with, as far as its check value
// tells; true for a file without one. `between` runs after each block read.
bool MatchesSavedSum(const fs::path& file, const std::function<void()>& between)
{
    const OpenFile open(file, O_RDONLY);
    if (open.Fd() < 0)
        return true;
    unsigned char header[kHeaderSize];
    if (ReadHeader(open.Fd(), header) && header[kStampAt] == static_cast<unsigned char>(kStamp[0]) &&
        header[kStampAt + 1] == static_cast<unsigned char>(kStamp[1]) &&
        header[kStampAt + 2] == header[kCounterAt + 2] && header[kStampAt + 3] == header[kCounterAt + 3]) {
        std::uint32_t sum = 0;
        return FileSum(open.Fd(), sum, between) && sum == BigEndian(header + kSumAt);
    }
    return true;
}

// Copies a file over another a block at a time; `between` runs after each block written.
void CopyInBlocks(const fs::path& from, const fs::path& to, const std::function<void()>& between)
{
    const OpenFile in(from, O_RDONLY);
    if (in.Fd() < 0)
        throw SystemError(errno);
    const OpenFile out(to, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.Fd() < 0)
        throw SystemError(errno);
    std::vector<unsigned char> block(1 << 20);
    for (;;) {
        const ssize_t got = ::read(in.Fd(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw SystemError(errno);
        if (got == 0)
            break;
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(out.Fd(), block.data() + written, std::size_t(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                throw SystemError(errno);
            written += put;
        }
        between();
    }
}

// The first finding of the engine's check of a whole database, or empty when it found
// nothing wrong.
std::string IntegrityFinding(platform::Database& db, std::uintmax_t size)
{
    auto check = db.Prepare(size <= kWholeCheckBytes ? kWholeCheck : kQuickCheck);
    if (!check.Step())
        return "the database check gave no answer";
    std::string finding = check.Text(0);
    if (finding == "ok")
        return {};
    // A finding of the main database starts with a line naming it.
    const std::string named = "*** in database main ***\n";
    if (finding.rfind(named, 0) == 0)
        finding.erase(0, named.size());
    if (const std::size_t end = finding.find('\n'); end != std::string::npos)
        finding.resize(end);
    return finding;
}

// A file without one of the tables the workspace is kept in, or without one of their
// columns, is damaged: refused with the engine's finding before anything of it is read
// (the open would fail in the middle of the tree, or say a failure of a later read).
void CheckTables(platform::Database& db)
{
    static constexpr const char* kValues = "Object, Attribute, Value";
    static constexpr const char* kTables[][2] = {
        {"Objects", "Class, Instance, Object"}, {"Integers", kValues}, {"Floats", kValues},  {"Doubles", kValues},
        {"Binary", kValues},                    {"Booleans", kValues}, {"Strings", kValues}, {"Files", "Path, Value"},
    };
    for (const auto& [table, columns] : kTables) {
        try {
            db.Prepare(std::string("SELECT ") + columns + " FROM " + table + " LIMIT 0");
        } catch (const platform::DatabaseError& error) {
            throw platform::DatabaseError(kCorruptCode, error.what());
        }
    }
}

// "%f": six digits after the point, whatever the process locale.
std::string FormatDouble(double value)
{
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// The C library's decimal conversion: leading blanks skipped, the longest valid prefix
// taken, 0 when there is none; independent of the process locale.
double ParseDouble(const std::string& text)
{
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0;
    auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() ? value : 0.0;
}

} // namespace

struct DBStorage::Records {
    explicit Records(platform::Database& db)
        : objects(db), booleans(db, "Booleans"), binary(db, "Binary"), floats(db, "Floats"),
          integers(db, "Integers"), strings(db, "Strings"), files(db),
          beginOperation(db.Prepare("SAVEPOINT tz_operation")), commitOperation(db.Prepare("RELEASE tz_operation"))
    {
    }
    // Runs one of the kept statements of an operation.
    static void Run(platform::Statement& statement)
    {
        statement.Execute();
        statement.Reset();
    }
    TzObjectRS objects;
    TzBooleanRS booleans;
    TzBinaryRS binary;
    TzFloatRS floats;
    TzIntegerRS integers;
    TzStringRS strings;
    TzFileRS files;
    // Objects made during the operations under way that no link names as a child yet.
    // Object numbers are never given twice (one a rolled back operation made may be, so a
    // rollback empties this), so linking such an object needs no search for its link.
    std::unordered_set<int> unlinked;
    // Every user operation begins and ends with these.
    platform::Statement beginOperation;
    platform::Statement commitOperation;
};

// ---- Construction and files --------------------------------------------------------------

DBStorage::DBStorage(const std::string& tempDir)
{
    const fs::path dir = tempDir;
    MakeDirectories(dir);
    for (int number = 0;; ++number) {
        const fs::path candidate = dir / ("qzrecvr" + std::to_string(number) + ".tdb");
        bool taken = false;
        // A name that cannot be created for another reason is kept: opening then reports it.
        if (Reserve(candidate, taken) || !taken) {
            m_tmpName = fs::absolute(candidate).string();
            break;
        }
    }
}

DBStorage::~DBStorage()
{
    if (s_opening == this)
        s_opening = nullptr;
    UpdateAllObservers(TzUpdate::Destroying);
    Close();
    std::error_code ec;
    fs::remove(m_tmpName, ec);
    RemoveLogFiles();
}

void DBStorage::RemoveLogFiles() const
{
    // The engine's log beside the working copy; left only by a run that ended abruptly,
    // and never to be replayed onto a copy that replaced the working file.
    std::error_code ec;
    fs::remove(m_tmpName + "-wal", ec);
    fs::remove(m_tmpName + "-shm", ec);
}

bool DBStorage::IsOpen() const
{
    return m_db.IsOpen() && m_rs;
}

DBStorage::Records& DBStorage::Rs()
{
    if (!IsOpen())
        throw Failure("No database is open");
    return *m_rs;
}

void DBStorage::OpenDB()
{
    Close();
    m_fileName.clear();
    m_openingBytes = 0;
    // Start from an empty working copy; the file keeps the name reserved.
    RemoveLogFiles();
    std::ofstream(m_tmpName, std::ios::binary | std::ios::trunc);
    OpenTmpDB();
}

void DBStorage::OpenDB(const std::string& fileName)
{
    if (fileName.empty())
        throw Failure("No .tdb file specified");
    Close();
    RemoveLogFiles();
    const fs::path full = fs::absolute(fileName);
    std::error_code ec;
    if (fs::exists(full, ec)) {
        // The copy and the check of a large file take a while: the open's progress hears of
        // it before they start and between their blocks.
        const std::uintmax_t size = fs::file_size(full, ec);
        m_openingBytes = ec ? 0 : size;
        if (!NextAttachStep(0))
            throw TzError(0, kOpenCancelled);
        const auto between = [this] {
            if (!NextAttachStep(0))
                throw TzError(0, kOpenCancelled);
        };
        CopyInBlocks(full, m_tmpName, between);
        if (!MatchesSavedSum(m_tmpName, between))
            throw TzError(kCorruptCode, "The file's bytes differ from those it was saved with.");
    } else {
        std::ofstream(m_tmpName, std::ios::binary | std::ios::trunc);
        if (!MakeDirectories(full.parent_path()))
            throw Failure("Unable to create repository directory");
    }
    m_fileName = full.string();
    m_leftOut = 0;
    m_leftOutText.clear();
    m_keptOut = 0;
    m_keptOutClasses.clear();
    m_unknownHolders.clear();
    m_unknownRows.clear();
    m_unknownRowNumbers.clear();
    m_unheldRows.clear();
    m_unheldRowNumbers.clear();
    m_offInstanceRows.clear();
    m_offInstanceRowNumbers.clear();
    m_droppedRows.clear();
    m_defaultsInPlace.clear();
    m_damageTexts.clear();
    m_heldBackNames.clear();
    OpenTmpDB();
}

void DBStorage::OpenTmpDB()
{
    Close();
    std::error_code ec;
    if (!MakeDirectories(fs::path(m_tmpName).parent_path()))
        throw Failure("Unable to create repository directory");
    try {
        m_db = platform::Database::Open(m_tmpName, platform::Database::Mode::Create);
        // A copy of a file is checked whole before anything of it is read or written:
        // a damaged file is refused rather than opened with rows other than those saved.
        // The open's progress hears of the check as of the copy.
        if (const std::uintmax_t size = fs::file_size(m_tmpName, ec); !ec && size > 0) {
            const std::string finding = CheckWorkingCopy(size);
            if (!finding.empty())
                throw platform::DatabaseError(kCorruptCode, finding);
        }
        // The working copy is the only copy of unsaved changes: keep it consistent on disk
        // while the user's file is only written by a save. A write-ahead log does that
        // without a sync at every value written (a drive is hundreds of rows). The copy is
        // this storage's alone, so it holds the file's lock for as long as it is open
        // instead of taking and dropping it around every value.
        // Setting the copy up (the log, the tables of a new workspace) stores nothing of the
        // user's: the copy is empty, or a copy of the file, which is left as it was. So that
        // goes without syncs; the first checkpoint syncs it with the changes that follow.
        m_db.ExecScript("PRAGMA locking_mode = EXCLUSIVE");
        m_db.ExecScript("PRAGMA synchronous = OFF");
        m_db.ExecScript("PRAGMA journal_mode = WAL");
        auto tables = m_db.Prepare("SELECT count(*) FROM sqlite_master");
        tables.Step();
        if (tables.Int64(0) == 0)
            m_db.ExecScript(kSchema);
        else
            CheckTables(m_db);
        m_db.ExecScript("PRAGMA synchronous = NORMAL");
        // Each operation logs the few pages it changed (an insert of a drive about
        // seventeen), mostly the same pages again; a checkpoint writes each page once and
        // costs its syncs whatever the log's length. It runs at 16 MB of log rather than
        // the engine's 4 MB, so a session of inserts syncs a quarter as often.
        m_db.ExecScript("PRAGMA wal_autocheckpoint = 4096");
        m_rs = std::make_unique<Records>(m_db);
        m_bModified = false;
        m_remapAloneModified = false;
        UpdateTarskClass();
    } catch (const platform::DatabaseError& error) {
        Close();
        throw TzError(error.Code(), error.what());
    } catch (const TzError&) {
        Close();
        throw;
    }
}

std::string DBStorage::CheckWorkingCopy(std::uintmax_t size)
{
    // The check runs on a connection and a thread of its own, while this thread steps the
    // open's progress by none every few milliseconds (the window answers, and its Cancel
    // interrupts the check); nothing else uses the working copy meanwhile.
    platform::Database check = platform::Database::Open(m_tmpName, platform::Database::Mode::ReadOnly);
    std::future<std::string> finding =
        std::async(std::launch::async, [&check, size] { return IntegrityFinding(check, size); });
    bool cancelled = false;
    while (finding.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        if (!cancelled && !NextAttachStep(0)) {
            cancelled = true;
            check.Interrupt();
        }
    if (cancelled) {
        finding.wait();
        throw TzError(0, kOpenCancelled);
    }
    return finding.get();
}

void DBStorage::SaveDBAs(const std::string& fileName)
{
    if (fileName.empty())
        throw Failure("No .tdb file specified");
    const fs::path target = fs::absolute(fileName);
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        if (!MakeDirectories(target.parent_path()))
            throw Failure("Unable to create repository directory");
    } else if (::access(target.c_str(), W_OK) != 0 || fs::is_directory(target, ec)) {
        throw Failure("Unable to save file. May be read-only.");
    }
    if (!IsOpen())
        OpenTmpDB();

    // Compact into a new file beside the target, then put it in place in one step.
    RemoveSaveLeftovers(target);
    fs::path partial;
    SaveFile reserved;
    for (int number = 0;; ++number) {
        partial = target;
        partial += ".saving" + std::to_string(number);
        bool taken = false;
        if (reserved.Reserve(partial, taken))
            break;
        if (!taken)
            throw Failure("Unable to save file. May be read-only.");
    }
    try {
        m_db.CopyTo(partial.string());
        StampFile(partial);
    } catch (const platform::DatabaseError& error) {
        RemoveWithJournals(partial);
        throw TzError(error.Code(), error.what());
    } catch (const TzError&) {
        RemoveWithJournals(partial);
        throw;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        RemoveWithJournals(partial);
        throw Failure("Unable to save file. May be read-only.");
    }
    m_fileName = target.string();
    m_bModified = false;
    m_remapAloneModified = false;
    // The file holds what the tree holds now.
    m_leftOut = 0;
    m_leftOutText.clear();
}

void DBStorage::SaveDB()
{
    if (m_fileName.empty())
        throw Failure("No .tdb file specified");
    SaveDBAs(m_fileName);
}

void DBStorage::Close()
{
    m_rs.reset();
    m_db.Close();
}

void DBStorage::RemoveDB()
{
    Close();
    std::error_code ec;
    fs::remove(m_fileName, ec);
}

// ---- Operations --------------------------------------------------------------------------

DBStorage::Operation::Operation(DBStorage* storage) : m_storage(storage && storage->IsOpen() ? storage : nullptr)
{
    if (!m_storage)
        return;
    m_modified = m_storage->m_bModified;
    try {
        Records::Run(m_storage->m_rs->beginOperation);
    } catch (const platform::DatabaseError& error) {
        m_storage = nullptr;
        throw TzError(0, error.what());
    }
    ++m_storage->m_operations;
}

DBStorage::Operation::~Operation()
{
    if (!m_storage)
        return;
    if (m_storage->IsOpen()) {
        try {
            m_storage->m_db.ExecScript("ROLLBACK TO tz_operation; RELEASE tz_operation");
        } catch (const platform::DatabaseError&) {
            // The engine ended the transaction itself; there is nothing left to undo.
        }
        // Rows went away behind the recordsets' backs.
        m_storage->m_rs->objects.Forget();
        m_storage->m_rs->unlinked.clear();
        m_storage->m_bModified = m_modified;
    }
    End();
}

void DBStorage::Operation::Commit()
{
    if (!m_storage)
        return;
    if (m_storage->IsOpen()) {
        try {
            Records::Run(m_storage->m_rs->commitOperation);
        } catch (const platform::DatabaseError& error) {
            throw TzError(0, error.what());
        }
    }
    End();
}

void DBStorage::Operation::End()
{
    if (--m_storage->m_operations == 0 && m_storage->IsOpen())
        m_storage->ForgetNewObjects();
    m_storage = nullptr;
}

void DBStorage::ForgetNewObjects()
{
    Records& rs = *m_rs;
    rs.booleans.ForgetNew();
    rs.binary.ForgetNew();
    rs.floats.ForgetNew();
    rs.integers.ForgetNew();
    rs.strings.ForgetNew();
    rs.unlinked.clear();
}

// ---- Tarsk edition -----------------------------------------------------------------------

void DBStorage::SetTarskClassInfo(int class1, int class2, int class3, int low1, int high1, int low2, int high2)
{
    m_tarskInfo = {class1, class2, class3, low1, high1, low2, high2};
}

int DBStorage::UpdateNewClass(int classId) const
{
    if (!m_bTarsk)
        return classId;
    if (classId >= -600 && classId <= -561)
        return classId - 100;
    switch (classId) {
    case -560: return -655;
    case -530: return -660;
    case -527: return -659;
    case -526: return -658;
    case -523: return -657;
    case -521: return -656;
    default: return classId;
    }
}

namespace {

// A row the Tarsk class remap moved: where it was in the file, and where it is now.
struct MovedRow {
    TzObjectRS::Row was;
    int classId;
    int instance;
};

// The file's links between objects, both ways: each object's parents and children.
struct Links {
    std::unordered_map<int, std::vector<int>> parents;
    std::unordered_map<int, std::vector<int>> children;
};

Links ReadLinks(platform::Database& db)
{
    Links read;
    auto links = db.Prepare("SELECT Object, Value FROM Integers WHERE Attribute = ?");
    links.Bind(1, kLinkAttribute);
    while (links.Step()) {
        const int parent = static_cast<int>(links.Int64(0));
        const int child = static_cast<int>(links.Int64(1));
        read.parents[child].push_back(parent);
        read.children[parent].push_back(child);
    }
    return read;
}

// A row whose new class has no free instance cannot go over without the clash the remap is
// there to avoid. Its drive (the outermost object of a remapped class above it) stays as the
// file has it, with everything below: its moved rows go back to their own classes and
// instances. The default edition still opens it; the Tarsk one leaves it out and names it.
// Returns the objects held back so.
std::unordered_set<int> HoldBackDrives(platform::Database& db, TzObjectRS& objects,
                                       const std::vector<TzObjectRS::Row>& rows,
                                       const std::vector<const TzObjectRS::Row*>& unplaced,
                                       const std::unordered_map<int, MovedRow>& moved,
                                       const std::function<bool(int classId)>& remapped)
{
    std::unordered_set<int> remappedObjects;  // the objects of a remapped class in the file
    for (const TzObjectRS::Row& row : rows)
        if (remapped(row.classId))
            remappedObjects.insert(row.object);
    auto [parents, children] = ReadLinks(db);
    // Up to the drives, then down to everything below them.
    std::unordered_set<int> above;
    std::vector<int> drives;
    std::vector<int> walk;
    for (const TzObjectRS::Row* row : unplaced)
        if (above.insert(row->object).second)
            walk.push_back(row->object);
    while (!walk.empty()) {
        const int object = walk.back();
        walk.pop_back();
        bool outermost = true;
        for (const int parent : parents[object]) {
            if (!remappedObjects.contains(parent))
                continue;
            outermost = false;
            if (above.insert(parent).second)
                walk.push_back(parent);
        }
        if (outermost)
            drives.push_back(object);
    }
    std::unordered_set<int> held(drives.begin(), drives.end());
    walk = drives;
    while (!walk.empty()) {
        const int object = walk.back();
        walk.pop_back();
        for (const int child : children[object])
            if (held.insert(child).second)
                walk.push_back(child);
    }
    for (const int object : held)
        if (const auto row = moved.find(object); row != moved.end())
            objects.Move({object, row->second.classId, row->second.instance}, row->second.was.classId,
                         row->second.was.instance);
    return held;
}

} // namespace

void DBStorage::UpdateTarskClass()
{
    m_heldBack.clear();
    m_moved.clear();
    m_movedFrom.clear();
    m_remapSteps = 0;
    m_remapUndone = false;
    if (!m_bTarsk || !m_rs->objects.ClassExists(-600))
        return;
    // Every row, not just the ones the search happened to reach.
    const std::vector<TzObjectRS::Row> rows = m_rs->objects.AllRows();
    // A remapped object may land on the class and instance of a row that was there already
    // (a VexaA drive 1 beside a VexaT drive 1). The remap made that clash, so the remapped
    // object takes a free instance of its new class; its value rows and links follow its
    // object number. Rows that shared a class and instance in the file (a doubled row) keep
    // it, and the open reports them as it does any doubled row; so does a row stored at an
    // instance no object of the program is stored at (`HoldsInstance`).
    std::unordered_set<std::int64_t> inFile;  // the classes and instances of the file's rows
    for (const TzObjectRS::Row& row : rows)
        inFile.insert(InstanceKey(row.classId, row.instance));
    std::vector<const TzObjectRS::Row*> keeping;  // remapped rows that keep their instance
    std::vector<const TzObjectRS::Row*> clashing;
    for (const TzObjectRS::Row& row : rows) {
        const int remapped = UpdateNewClass(row.classId);
        if (remapped == row.classId)
            continue;
        // No new class is an old one: a row of the file holding the place keeps it.
        const bool clashes = HoldsInstance(row.instance) && inFile.contains(InstanceKey(remapped, row.instance));
        (clashes ? clashing : keeping).push_back(&row);
    }
    m_remapSteps = static_cast<int>(keeping.size() + clashing.size());
    // One transaction: a cancelled open leaves nothing of it.
    Operation operation(this);
    const auto step = [this] {
        if (!NextAttachStep())
            throw TzError(0, kOpenCancelled);
    };
    TzObjectRS& objects = m_rs->objects;
    std::unordered_map<int, MovedRow> moved;  // by object number
    for (const TzObjectRS::Row* row : keeping) {
        step();
        const int remapped = UpdateNewClass(row->classId);
        objects.Move(*row, remapped, row->instance);
        moved.emplace(row->object, MovedRow{*row, remapped, row->instance});
    }
    // Each clashing object takes the first instance its new class leaves free once the others
    // are remapped (the search of a class goes on from the last instance it gave); a row
    // doubled in the file stays doubled with the instance its first row took.
    std::unordered_map<std::int64_t, int> given;  // old class and instance -> the new instance
    std::vector<const TzObjectRS::Row*> unplaced;
    for (const TzObjectRS::Row* row : clashing) {
        step();
        const int remapped = UpdateNewClass(row->classId);
        auto [place, first] = given.try_emplace(InstanceKey(row->classId, row->instance), 0);
        if (first)
            place->second = objects.FirstFreeInstance(remapped, kMaxInstance);
        if (place->second == 0) {
            unplaced.push_back(row);
            continue;
        }
        objects.Move(*row, remapped, place->second);
        moved.emplace(row->object, MovedRow{*row, remapped, place->second});
    }
    if (!unplaced.empty())
        m_heldBack = HoldBackDrives(m_db, objects, rows, unplaced, moved, [this](int classId) {
            return UpdateNewClass(classId) != classId;
        });
    operation.Commit();
    for (const auto& [object, row] : moved)
        if (!m_heldBack.contains(object)) {
            m_moved.insert(object);
            m_movedFrom.emplace(object, std::pair{row.was.classId, row.was.instance});
        }
    // Marked changed; where nothing else changes and every object it moved goes back (all
    // below rows the tree keeps out, `SettleKeptOut`), the working copy is the file again.
    m_bModified = true;
    m_remapAloneModified = true;
}

bool DBStorage::UsesTarskFallback(int classId, int attribute) const
{
    const auto& info = m_tarskInfo;
    if (classId != info[0] && classId != info[1] && classId != info[2])
        return false;
    return (attribute >= info[3] && attribute <= info[4]) || (attribute >= info[5] && attribute <= info[6]);
}

// ---- Objects -----------------------------------------------------------------------------

int DBStorage::ObjectNumber(int classId, int instance)
{
    auto object = Rs().objects.FindObject(classId, instance);
    if (!object)
        throw Failure("Object doesn't exist");
    return *object;
}

bool DBStorage::Create(int classId, int& instance)
{
    try {
        TzObjectRS& objects = Rs().objects;
        if (instance == 0) {
            instance = objects.FirstFreeInstance(classId, kMaxInstance);
            if (instance == 0)
                throw Failure("Unable to find available instance to create");
        } else if (objects.FindObject(classId, instance)) {
            throw TzError(0, "Instance " + std::to_string(instance) + " of class " + std::to_string(classId) +
                                 " already exists.");
        }
        const int object = objects.Add(classId, instance);
        // Inside an operation the new object's first values are appended without a search.
        if (m_operations > 0) {
            Records& rs = *m_rs;
            rs.booleans.MarkNew(object);
            rs.binary.MarkNew(object);
            rs.floats.MarkNew(object);
            rs.integers.MarkNew(object);
            rs.strings.MarkNew(object);
            rs.unlinked.insert(object);
        }
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    return true;
}

void DBStorage::DeleteRows(int object)
{
    Records& rs = Rs();
    rs.booleans.DeleteObject(object);
    rs.floats.DeleteObject(object);
    rs.integers.DeleteObject(object);
    rs.strings.DeleteObject(object);
    rs.binary.DeleteObject(object);
    rs.objects.Delete(object);
    rs.unlinked.erase(object);
}

bool DBStorage::Delete(int classId, int instance)
{
    try {
        DeleteRows(ObjectNumber(classId, instance));
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    return true;
}

int DBStorage::DeleteBelow(int classId, int instance)
{
    try {
        const int object = ObjectNumber(classId, instance);
        std::vector<int> kept;
        std::vector<ChildRow> rows;
        for (const auto& [number, child] : Rs().integers.FindAllRows(object, kLinkAttribute)) {
            kept.push_back(child);
            rows.push_back({number, object, child});
        }
        if (kept.empty())
            return 0;
        DropRows(rows);
        const int deleted = DeleteUnreached(kept);
        MarkModified();
        return deleted;
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

int DBStorage::DeleteUnreached(const std::vector<int>& kept)
{
    auto [parents, children] = ReadLinks(m_db);
    // Everything below the kept rows, less what a row from outside of it reaches (and what is
    // below that), until nothing left is reached from outside.
    std::unordered_set<int> below(kept.begin(), kept.end());
    for (std::vector<int> walk = kept; !walk.empty();) {
        const int object = walk.back();
        walk.pop_back();
        for (const int child : children[object])
            if (below.insert(child).second)
                walk.push_back(child);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = below.begin(); it != below.end();) {
            const std::vector<int>& from = parents[*it];
            if (std::ranges::any_of(from, [&below](int parent) { return !below.contains(parent); })) {
                it = below.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    for (const int object : below)
        DeleteRows(object);
    return static_cast<int>(std::ranges::count_if(kept, [&below](int child) { return below.contains(child); }));
}

bool DBStorage::ObjectExists(int classId, int instance)
{
    int object = 0;
    return FindInstance(classId, instance, object);
}

bool DBStorage::GetInstanceList(int classId, std::vector<std::int32_t>& instances)
{
    try {
        for (int instance : Rs().objects.Instances(classId))
            instances.push_back(instance);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    return true;
}

bool DBStorage::GetVersion(int classId, int instance, std::uint32_t& version)
{
    try {
        return ReadUlong(classId, instance, kVersionAttribute, version, 4);
    } catch (const TzError&) {
        return false;
    }
}

bool DBStorage::GetFreeSpace(std::int32_t& freeBytes)
{
    freeBytes = kFreeSpace;
    return true;
}

bool DBStorage::InvokeService(int, int, int, const std::uint8_t*, std::uint16_t, std::optional<Bytes>&)
{
    throw Failure("Services not supported with this storage type");
}

bool DBStorage::FindInstance(int classId, int instance, int& object)
{
    try {
        auto found = Rs().objects.FindObject(classId, instance);
        if (!found)
            return false;
        object = *found;
        return true;
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

int DBStorage::FileClassAt(int classId, int instance)
{
    int object = 0;
    return !m_movedFrom.empty() && FindInstance(classId, instance, object) ? FileClassOf(object, classId) : classId;
}

std::vector<int> DBStorage::FileClassesReadAs(int classId) const
{
    std::vector<int> classes;
    if (UpdateNewClass(classId) == classId)
        classes.push_back(classId);
    if (!m_bTarsk)
        return classes;
    for (int old = -600; old <= -521; ++old)
        if (old != classId && UpdateNewClass(old) == classId)
            classes.push_back(old);
    return classes;
}

bool DBStorage::WasMoved(int classId, int instance)
{
    int object = 0;
    return !m_moved.empty() && FindInstance(classId, instance, object) && m_moved.contains(object);
}

bool DBStorage::FindObject(int object, int& classId, int& instance)
{
    std::optional<std::pair<int, int>> found;
    try {
        found = Rs().objects.FindClassInstance(object);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    if (!found)
        throw Failure("Object doesn't exist");
    // As stored: a row past the 16 bits of the schema's columns names no other object (a cut
    // instance 65537 would be instance 1's); the tree keeps such a row out (`HoldsInstance`).
    classId = found->first;
    instance = found->second;
    return true;
}

bool DBStorage::AddChild(int parentClass, int parentInstance, int childObject)
{
    try {
        auto parent = Rs().objects.FindObject(parentClass, parentInstance);
        if (!parent)
            throw Failure("Unable to add child. Parent doesn't exist");
        if (!m_rs->unlinked.erase(childObject) && m_rs->integers.ExistsValue(*parent, kLinkAttribute, childObject))
            throw Failure("Parent already contains child");
        m_rs->integers.Add(*parent, kLinkAttribute, childObject);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    return true;
}

bool DBStorage::RemoveChild(int parentClass, int parentInstance, int childObject)
{
    try {
        auto parent = Rs().objects.FindObject(parentClass, parentInstance);
        if (!parent)
            throw Failure("Unable to remove child. Parent doesn't exist");
        if (!m_rs->integers.DeleteValue(*parent, kLinkAttribute, childObject))
            throw TzError(0, "Parent " + std::to_string(*parent) + " does not contain child " +
                                 std::to_string(childObject));
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    return true;
}

bool DBStorage::GetChildren(int parentClass, int parentInstance, std::vector<std::int32_t>& children)
{
    std::vector<ChildRow> rows;
    GetChildRows(parentClass, parentInstance, rows);
    for (const ChildRow& row : rows)
        children.push_back(row.object);
    return true;
}

bool DBStorage::FindLongAttribute(int classId, int instance, int attribute)
{
    try {
        return Rs().integers.Exists(ObjectNumber(classId, instance), attribute);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

void DBStorage::MarkNotGiven(int classId, int instance, int attribute)
{
    try {
        const int object = ObjectNumber(classId, instance);
        if (Rs().integers.ExistsValue(object, kNotGivenAttribute, attribute))
            return;
        m_rs->integers.Add(object, kNotGivenAttribute, attribute);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
}

std::set<int> DBStorage::NotGivenOf(int classId, int instance)
{
    std::set<int> marked;
    try {
        int object = 0;
        if (!FindInstance(classId, instance, object))
            return marked;
        for (const auto& [row, attribute] : Rs().integers.FindAllRows(object, kNotGivenAttribute))
            marked.insert(attribute);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    return marked;
}

int DBStorage::ObjectCount()
{
    try {
        return static_cast<int>(Rs().objects.AllRows().size());
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

int DBStorage::LinkCount()
{
    try {
        Rs();
        auto count = m_db.Prepare("SELECT count(*) FROM Integers WHERE Attribute = -1");
        count.Step();
        return static_cast<int>(count.Int64(0));
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

int DBStorage::OpenSteps()
{
    return m_remapSteps + LinkCount();
}

bool DBStorage::GetChildRows(int parentClass, int parentInstance, std::vector<ChildRow>& rows)
{
    try {
        auto parent = Rs().objects.FindObject(parentClass, parentInstance);
        if (!parent)
            throw Failure("Parent object does not exist");
        for (const auto& [row, child] : m_rs->integers.FindAllRows(*parent, kLinkAttribute))
            rows.push_back({row, *parent, child});
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    return true;
}

bool DBStorage::LeaveOut(const ChildRow& row, const std::string& text, const Named& holder,
                        const std::optional<Named>& object)
{
    // An open drops its rows together when the tree is built (a file may hold thousands of
    // links to the same child); a row walked again is counted once.
    if (m_bCollectLeftOut) {
        if (m_leftOutRows.emplace(row.row, row).second) {
            CountLeftOut(1, text);
            m_droppedRows.push_back({holder, object, row.object});
        }
        return true;
    }
    DropRows({row});
    CountLeftOut(1, text);
    return false;
}

bool DBStorage::KeepOut(const ChildRow& row, int classId, const std::string& text)
{
    m_keptOutClasses.emplace(row.parent, classId);
    return KeepRow(row, text);
}

bool DBStorage::KeepRow(const ChildRow& row, const std::string& text)
{
    if (m_bCollectLeftOut) {
        if (m_keptOutRows.emplace(row.row, row).second)
            CountKeptOut(text);
        return true;
    }
    CountKeptOut(text);
    return false;
}

bool DBStorage::KeepOutUnknown(const ChildRow& row, const Named& object, const Named& holder, const std::string& text)
{
    return KeepOutNamed(row, object, holder, text, true, m_unknownRows, m_unknownRowNumbers);
}

bool DBStorage::KeepOutUnheld(const ChildRow& row, const Named& object, const Named& holder, const std::string& text,
                              bool inPlaceOfAPage)
{
    return KeepOutNamed(row, object, holder, text, inPlaceOfAPage, m_unheldRows, m_unheldRowNumbers);
}

bool DBStorage::KeepOutOffInstance(const ChildRow& row, const Named& object, const Named& holder,
                                const std::string& text)
{
    NameKept(row, object, holder, m_offInstanceRows, m_offInstanceRowNumbers);
    return KeepOut(row, object.classId, text);
}

void DBStorage::NameKept(const ChildRow& row, const Named& object, const Named& holder,
                         std::vector<std::pair<Named, Named>>& named, std::vector<std::int64_t>& numbers)
{
    // A row walked again is named once.
    if (m_bCollectLeftOut && m_keptOutRows.contains(row.row))
        return;
    Named kept = object;
    kept.classId = FileClassOf(row.object, object.classId);
    named.emplace_back(holder, std::move(kept));
    numbers.push_back(row.row);
}

bool DBStorage::KeepOutNamed(const ChildRow& row, const Named& object, const Named& holder, const std::string& text,
                             bool inPlaceOfAPage, std::vector<std::pair<Named, Named>>& named,
                             std::vector<std::int64_t>& numbers)
{
    if (inPlaceOfAPage)
        m_unknownHolders.insert(row.parent);
    NameKept(row, object, holder, named, numbers);
    return inPlaceOfAPage ? KeepOut(row, object.classId, text) : KeepRow(row, text);
}

int DBStorage::FileClassOf(int object, int classId) const
{
    const auto from = m_movedFrom.find(object);
    return from == m_movedFrom.end() ? classId : from->second.first;
}

void DBStorage::SettleKeptOut()
{
    // A kept row whose object the tree took by another row (a page linked under a second
    // drive as well as its own, whichever came first) is a link repeated: the file reaches
    // the object through the row the tree took.
    const auto forget = [](std::vector<std::pair<Named, Named>>& named, std::vector<std::int64_t>& numbers,
                           std::int64_t number, std::optional<std::pair<Named, Named>>& forgotten) {
        for (std::size_t k = numbers.size(); k-- > 0;)
            if (numbers[k] == number) {
                forgotten = std::move(named[k]);
                numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(k));
                named.erase(named.begin() + static_cast<std::ptrdiff_t>(k));
            }
    };
    std::vector<ChildRow> reached;
    for (const auto& [number, row] : m_keptOutRows)
        if (m_taken.contains(row.object))
            reached.push_back(row);
    std::ranges::sort(reached, {}, &ChildRow::row);
    for (const ChildRow& row : reached) {
        m_keptOutRows.erase(row.row);
        --m_keptOut;
        std::optional<std::pair<Named, Named>> forgotten;
        forget(m_unknownRows, m_unknownRowNumbers, row.row, forgotten);
        forget(m_unheldRows, m_unheldRowNumbers, row.row, forgotten);
        forget(m_offInstanceRows, m_offInstanceRowNumbers, row.row, forgotten);
        m_leftOutRows.emplace(row.row, row);
        CountLeftOut(1, m_leftOutText);
        if (forgotten)
            m_droppedRows.push_back({std::move(forgotten->first), std::move(forgotten->second), row.object});
    }
    if (m_movedFrom.empty() || m_keptOutRows.empty())
        return;
    // What the tree does not read keeps the classes of the file: the kept objects and
    // everything below them that the tree did not take.
    std::vector<int> walk;
    std::unordered_set<int> seen;
    for (const auto& [number, row] : m_keptOutRows)
        if (!m_taken.contains(row.object) && seen.insert(row.object).second)
            walk.push_back(row.object);
    Records& rs = Rs();
    Operation operation(this);
    try {
        while (!walk.empty()) {
            const int object = walk.back();
            walk.pop_back();
            if (const auto from = m_movedFrom.find(object); from != m_movedFrom.end()) {
                if (const auto now = rs.objects.FindClassInstance(object))
                    rs.objects.Move({object, now->first, now->second}, from->second.first, from->second.second);
                m_moved.erase(object);
                m_movedFrom.erase(from);
            }
            for (const auto& [number, child] : rs.integers.FindAllRows(object, kLinkAttribute))
                if (!m_taken.contains(child) && seen.insert(child).second)
                    walk.push_back(child);
        }
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    operation.Commit();
    m_remapUndone = m_remapAloneModified && m_moved.empty();
}

void DBStorage::CountKeptOut(const std::string& text)
{
    if (m_leftOutText.empty())
        m_leftOutText = text;
    ++m_keptOut;
}

bool DBStorage::KeptOutOf(int parentClass, int parentInstance, int classId)
{
    int parent = 0;
    return !(m_keptOutClasses.empty() && m_unknownHolders.empty()) &&
           FindInstance(parentClass, parentInstance, parent) &&
           (m_keptOutClasses.contains({parent, classId}) || m_unknownHolders.contains(parent));
}

void DBStorage::NoteDefaultInPlace(const Named& owner, const Named& page)
{
    m_defaultsInPlace.emplace_back(owner, page);
}

bool DBStorage::NoteDamage(const std::string& text)
{
    if (!m_bCollectLeftOut)
        return false;
    if (std::find(m_damageTexts.begin(), m_damageTexts.end(), text) == m_damageTexts.end())
        m_damageTexts.push_back(text);
    return true;
}

void DBStorage::NoteHeldBack(const ChildRow& row, const std::string& name)
{
    if (m_bCollectLeftOut && m_heldBackMet.insert(row.object).second)
        m_heldBackNames.push_back(name);
}

void DBStorage::DropRows(const std::vector<ChildRow>& rows)
{
    // A row that cannot even be dropped (one whose value is no object number) makes the
    // file unreadable (the error goes on). Rows go by their number, in one transaction.
    Records& rs = Rs();
    Operation operation(this);
    try {
        for (const ChildRow& row : rows)
            if (!rs.integers.DeleteRow(row.row, row.object))
                throw TzError(0, "Parent " + std::to_string(row.parent) + " does not contain child " +
                                     std::to_string(row.object));
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    operation.Commit();
}

void DBStorage::CollectLeftOut(bool collect)
{
    if (!collect && m_bCollectLeftOut)
        SettleKeptOut();
    std::vector<ChildRow> rows;
    for (const auto& [number, row] : m_leftOutRows)
        rows.push_back(row);
    m_bCollectLeftOut = collect;
    if (collect)
        s_opening = this;
    else if (s_opening == this)
        s_opening = nullptr;
    m_taken.clear();
    m_takenInstances.clear();
    m_leftOutRows.clear();
    m_keptOutRows.clear();
    m_heldBackMet.clear();
    if (!collect && !rows.empty())
        DropRows(rows);
}

bool DBStorage::TakenByAnother(const ChildRow& row) const
{
    const auto taken = m_taken.find(row.object);
    return taken != m_taken.end() && taken->second.row != row.row;
}

bool DBStorage::TakenAs(int object, int& classId, int& instance) const
{
    const auto taken = m_taken.find(object);
    if (taken == m_taken.end())
        return false;
    classId = taken->second.classId;
    instance = taken->second.instance;
    return true;
}

bool DBStorage::TakenByAnother(const ChildRow& row, int classId, int instance) const
{
    const auto taken = m_takenInstances.find(InstanceKey(classId, instance));
    return taken != m_takenInstances.end() && taken->second != row.row;
}

void DBStorage::TakeChild(const ChildRow& row, int classId, int instance)
{
    if (!m_bCollectLeftOut)
        return;
    m_taken.emplace(row.object, Taken{row.row, classId, instance});
    m_takenInstances.emplace(InstanceKey(classId, instance), row.row);
}

void DBStorage::CountLeftOut(int rows, const std::string& text)
{
    if (rows <= 0)
        return;
    if (m_leftOutText.empty())
        m_leftOutText = text;
    m_leftOut += rows;
}

// ---- Values ------------------------------------------------------------------------------

template <typename T, typename Table>
bool DBStorage::ReadValue(Table& table, int classId, int instance, int attribute, T& value, bool fallback)
{
    try {
        const int object = ObjectNumber(classId, instance);
        auto found = table.Find(object, attribute);
        if (!found && fallback && UsesTarskFallback(classId, attribute))
            found = table.Find(object, attribute - 0x10000);
        if (!found)
            throw Failure("Data doesn't exist");
        value = std::move(*found);
        return true;
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

template <typename T, typename Table>
bool DBStorage::WriteValue(Table& table, int classId, int instance, int attribute, const T& value)
{
    try {
        // Writing the value a row already holds changes nothing, so the database is not
        // modified by it (attaching a drive writes back what its update managers derive).
        const int object = ObjectNumber(classId, instance);
        if (table.Write(object, attribute, value))
            MarkModified();
        // Attribute 1 given a value is given.
        if (attribute == kVersionAttribute && Rs().integers.DeleteValue(object, kNotGivenAttribute, kVersionAttribute))
            MarkModified();
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    return true;
}

bool DBStorage::ReadLong(int classId, int instance, int attribute, std::int32_t& value, int)
{
    return ReadValue(Rs().integers, classId, instance, attribute, value, true);
}

bool DBStorage::ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size)
{
    std::int32_t raw = 0;
    ReadLong(classId, instance, attribute, raw, size);
    value = static_cast<std::uint32_t>(raw);
    return true;
}

bool DBStorage::ReadString(int classId, int instance, int attribute, std::string& value)
{
    return ReadValue(Rs().strings, classId, instance, attribute, value, true);
}

// The Tarsk fallback belongs to the integer and text reads only.
bool DBStorage::ReadBool(int classId, int instance, int attribute, bool& value)
{
    return ReadValue(Rs().booleans, classId, instance, attribute, value, false);
}

bool DBStorage::ReadFloat(int classId, int instance, int attribute, float& value)
{
    return ReadValue(Rs().floats, classId, instance, attribute, value, false);
}

bool DBStorage::ReadBinary(int classId, int instance, int attribute, Bytes& value)
{
    value.clear();
    return ReadValue(Rs().binary, classId, instance, attribute, value, false);
}

bool DBStorage::ReadDouble(int classId, int instance, int attribute, double& value)
{
    std::string text;
    ReadValue(Rs().strings, classId, instance, attribute, text, false);
    value = ParseDouble(text);
    return true;
}

bool DBStorage::WriteLong(int classId, int instance, int attribute, std::int32_t value, int)
{
    return WriteValue(Rs().integers, classId, instance, attribute, value);
}

bool DBStorage::WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size)
{
    return WriteLong(classId, instance, attribute, static_cast<std::int32_t>(value), size);
}

bool DBStorage::WriteString(int classId, int instance, int attribute, const std::string& value)
{
    return WriteValue(Rs().strings, classId, instance, attribute, value);
}

bool DBStorage::WriteBool(int classId, int instance, int attribute, bool value)
{
    return WriteValue(Rs().booleans, classId, instance, attribute, value);
}

bool DBStorage::WriteFloat(int classId, int instance, int attribute, float value)
{
    return WriteValue(Rs().floats, classId, instance, attribute, value);
}

bool DBStorage::WriteBinary(int classId, int instance, int attribute, const Bytes& value)
{
    return WriteValue(Rs().binary, classId, instance, attribute, value);
}

bool DBStorage::WriteDouble(int classId, int instance, int attribute, double value)
{
    return WriteValue(Rs().strings, classId, instance, attribute, FormatDouble(value));
}

// ---- Files and directories ---------------------------------------------------------------

fs::path DBStorage::FormatPath(const std::string& path) const
{
    const TzError refused(0, "Invalid repository path \"" + path + "\"");
    if (GetBaseDir().empty() || path.empty() || path.front() == '/' ||
        path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        throw refused;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "..")
            throw refused;
        start = end + 1;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(GetBaseDir()), ec);
    if (ec)
        throw refused;
    const fs::path result = (base / path).lexically_normal();
    // Symbolic links on the way must not lead out of the base directory either.
    const fs::path resolved = fs::weakly_canonical(result, ec);
    if (ec)
        throw refused;
    const fs::path relative = resolved.lexically_relative(base);
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".")
        throw refused;
    return result;
}

bool DBStorage::FileExists(const std::string& path)
{
    try {
        return Rs().files.Exists(path);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

bool DBStorage::ReadFile(const std::string& path, Bytes& contents)
{
    try {
        auto found = Rs().files.Find(path);
        if (!found)
            throw Failure("Data doesn't exist");
        contents = std::move(*found);
        return true;
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
}

bool DBStorage::WriteFile(const std::string& path, const Bytes& contents)
{
    try {
        Rs().files.Write(path, contents);
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    return true;
}

bool DBStorage::RemoveFile(const std::string& path)
{
    const fs::path disk = FormatPath(path);
    try {
        if (!Rs().files.Delete(path))
            throw Failure("Data doesn't exist");
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    std::error_code ec;
    if (fs::is_regular_file(disk, ec))
        fs::remove(disk, ec);
    return true;
}

bool DBStorage::Rename(const std::string& oldPath, const std::string& newPath)
{
    const fs::path oldDisk = FormatPath(oldPath);
    const fs::path newDisk = FormatPath(newPath);
    try {
        if (oldPath.find('/') == std::string::npos)
            Rs().files.RenameTree(oldPath, newPath);
        else if (!Rs().files.RenameExact(oldPath, newPath))
            throw Failure("Data doesn't exist");
    } catch (const platform::DatabaseError& error) {
        throw TzError(0, error.what());
    }
    MarkModified();
    std::error_code ec;
    if (fs::is_directory(oldDisk, ec) || fs::is_regular_file(oldDisk, ec)) {
        fs::rename(oldDisk, newDisk, ec);
        if (ec)
            throw SystemError(ec.value());
    }
    return true;
}

bool DBStorage::AddDir(const std::string&)
{
    return true;
}

bool DBStorage::AddTempDir(const std::string& path)
{
    const fs::path disk = FormatPath(path);
    std::error_code ec;
    fs::create_directories(disk, ec);
    if (ec)
        throw SystemError(ec.value());
    return true;
}

bool DBStorage::DirExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(FormatPath(path), ec);
}

bool DBStorage::RemoveDir(const std::string& path)
{
    const fs::path disk = FormatPath(path);
    std::error_code ec;
    if (fs::is_directory(disk, ec))
        fs::remove_all(disk, ec);
    return true;
}

bool DBStorage::GetDirList(const std::string& path, std::vector<std::string>& dirs, std::vector<std::string>& files)
{
    const fs::path disk = FormatPath(path);
    std::error_code ec;
    for (fs::directory_iterator it(disk, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec))
            dirs.push_back(it->path().filename().string());
        else
            files.push_back(it->path().filename().string());
    }
    return true;
}

bool DBStorage::CreateTempFile(const std::string& path)
{
    Bytes contents;
    ReadFile(path, contents);
    if (contents.empty() || contents.back() != '\n')
        contents.push_back('\n');
    const fs::path disk = FormatPath(path);
    std::ofstream out(disk, std::ios::binary | std::ios::trunc);
    if (!out)
        throw SystemError(errno);
    out.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out)
        throw SystemError(errno);
    return true;
}

bool DBStorage::SaveTempFile(const std::string& path)
{
    const fs::path disk = FormatPath(path);
    std::ifstream in(disk, std::ios::binary);
    if (!in)
        throw SystemError(errno);
    Bytes contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw SystemError(errno);
    return WriteFile(path, contents);
}
