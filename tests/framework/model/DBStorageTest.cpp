#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzEye.h"
#include "framework/model/TzObjectRS.h"
#include "platform/Database.h"
#include "tests/support/AsStored.h"
#include "tests/support/ChildRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sys/resource.h>

namespace db_storage_test {
namespace {

namespace fs = std::filesystem;

// The message of the TzError that `action` throws; empty when it throws none.
template <typename F>
std::string ErrorOf(F&& action)
{
    try {
        action();
    } catch (const TzError& error) {
        return error.GetMessage();
    }
    return {};
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Workspace : ::testing::Test {
    tztest::TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    DBStorage db{tmp};
    Workspace() { db.OpenDB(); }

    int NewObject(int classId)
    {
        int instance = 0;
        db.Create(classId, instance);
        return instance;
    }
};

TEST(DBStorageFiles, WorkingCopiesAreNumberedAndReservedPerStorage)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    std::string firstName;
    struct Watcher : platform::Observer {
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            reasons.push_back(TzUpdate::ReasonOf(message));
        }
        std::vector<int> reasons;
    } watcher;
    {
        DBStorage first(tmp);
        DBStorage second(tmp);
        EXPECT_EQ(fs::path(first.GetTmpName()).filename(), "qzrecvr0.tdb");
        EXPECT_EQ(fs::path(second.GetTmpName()).filename(), "qzrecvr1.tdb");
        first.OpenDB();
        second.OpenDB();
        firstName = first.GetTmpName();
        EXPECT_TRUE(fs::exists(firstName));
        first.AddObserver(&watcher);
    }
    EXPECT_EQ(watcher.reasons, (std::vector<int>{TzUpdate::Destroying}));
    EXPECT_FALSE(fs::exists(firstName)) << "a closed storage deletes its working copy";

    // A copy left behind by a crash keeps its number.
    std::ofstream(dir.Path() / "tmp" / "qzrecvr0.tdb") << "recovery";
    DBStorage third(tmp);
    EXPECT_EQ(fs::path(third.GetTmpName()).filename(), "qzrecvr1.tdb");
}

TEST(DBStorageFiles, SavingWritesTheUserFileOnlyOnSave)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const fs::path file = dir.Path() / "work" / "drives.tdb";
    {
        DBStorage db(tmp);
        db.OpenDB();
        EXPECT_EQ(ErrorOf([&] { db.SaveDB(); }), "No .tdb file specified");
        EXPECT_EQ(ErrorOf([&] { db.SaveDBAs(""); }), "No .tdb file specified");
        int instance = 0;
        db.Create(-181, instance);
        db.WriteString(-181, 1, -1000, "drives");
        EXPECT_TRUE(db.IsModified());
        db.SaveDBAs(file.string());
        EXPECT_FALSE(db.IsModified());
        EXPECT_EQ(db.GetFileName(), fs::absolute(file).string());
    }
    const std::string saved = Contents(file);
    {
        DBStorage db(tmp);
        db.OpenDB(file.string());
        std::string name;
        db.ReadString(-181, 1, -1000, name);
        EXPECT_EQ(name, "drives");
        // Writing back what a row holds changes nothing; another value does.
        db.WriteString(-181, 1, -1000, "drives");
        EXPECT_FALSE(db.IsModified());
        db.WriteString(-181, 1, -1000, "renamed");
        EXPECT_TRUE(db.IsModified());
        EXPECT_EQ(Contents(file), saved) << "changes go to the working copy only";
        db.SaveDB();
        EXPECT_NE(Contents(file), saved);
    }
    DBStorage db(tmp);
    db.OpenDB(file.string());
    std::string name;
    db.ReadString(-181, 1, -1000, name);
    EXPECT_EQ(name, "renamed");

    // Opening a file that does not exist yet creates its folder; the file comes at save.
    const fs::path fresh = dir.Path() / "new" / "sub" / "fresh.tdb";
    DBStorage other(tmp);
    other.OpenDB(fresh.string());
    EXPECT_TRUE(fs::is_directory(fresh.parent_path()));
    EXPECT_FALSE(fs::exists(fresh));
    other.SaveDB();
    EXPECT_TRUE(fs::exists(fresh));
}

// Limits the size of every file the process writes for its lifetime (a write past it
// fails instead of raising the signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(DBStorageFiles, AFailedSaveLeavesTheOldFileAndTheStorageUsable)
{
    tztest::TempDir dir;
    const fs::path file = dir.Path() / "keep.tdb";
    DBStorage db((dir.Path() / "tmp").string());
    db.OpenDB();
    int instance = 0;
    db.Create(-181, instance);
    db.SaveDBAs(file.string());
    const std::string before = Contents(file);
    db.WriteLong(-181, 1, 5, 99, 4);

    {
        // No file of the process may grow past one page, so compacting into a new file fails.
        FileSizeLimit limit(4096);
        const fs::path other = dir.Path() / "other.tdb";
        EXPECT_FALSE(ErrorOf([&] { db.SaveDBAs(other.string()); }).empty());
        EXPECT_FALSE(ErrorOf([&] { db.SaveDB(); }).empty());
        EXPECT_FALSE(fs::exists(other));
    }
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(db.GetFileName(), fs::absolute(file).string());
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();

    db.SaveDB();
    DBStorage reopened((dir.Path() / "tmp").string());
    reopened.OpenDB(file.string());
    std::int32_t value = 0;
    reopened.ReadLong(-181, 1, 5, value, 4);
    EXPECT_EQ(value, 99);
}

// Saves of the same file cut short by a kill leave "<file>.saving<n>" and its journal
// beside the file. The next save removes them, but not the files of a save that another
// program is running at that moment, nor anything else beside the file.
TEST(DBStorageFiles, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    tztest::TempDir dir;
    const std::string plant = dir.File("plant.tdb");
    DBStorage db((dir.Path() / "tmp").string());
    db.OpenDB();
    int instance = 0;
    db.Create(-181, instance);
    // Enough to make a save take a while.
    db.WriteFile("big.bin", DBStorage::Bytes(8 << 20, 0x5A));
    db.SaveDBAs(plant);
    const auto saving = [&](int n, const char* suffix = "") { return fs::path(plant + ".saving" + std::to_string(n) + suffix); };
    // A child saving the file again and again; returns once it is inside the save that
    // writes "saving<n>" (its journal exists), stopped there when `stop`.
    const auto saveUntilInside = [&](tztest::ChildRun& child, int n, bool stop) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!tztest::ChildRun::WaitFor([&] { return fs::exists(saving(n, "-journal")); }))
                return false;
            if (!stop)
                return true;
            child.Stop();
            if (fs::exists(saving(n)) && fs::exists(saving(n, "-journal")))
                return true;
            child.Continue();
        }
        return false;
    };
    const auto saver = [&] {
        DBStorage own((dir.Path() / ("child" + std::to_string(::getpid()))).string());
        own.OpenDB(plant);
        for (;;)
            own.SaveDBAs(plant);
    };

    // Another program in the middle of its save, and one that was killed in the middle.
    tztest::ChildRun running(saver);
    ASSERT_TRUE(saveUntilInside(running, 0, true));
    {
        tztest::ChildRun killed(saver);
        ASSERT_TRUE(saveUntilInside(killed, 1, false));
        killed.Kill();
    }
    ASSERT_TRUE(fs::exists(saving(1))) << "the killed save left its file";
    // Names a save does not make, or that are no plain files.
    const std::vector<fs::path> others = {plant + ".saving", plant + ".savingX", plant + ".saving2.bak",
                                          dir.File("other.tdb.saving3"), plant + ".saving4", plant + ".saving5"};
    for (std::size_t i = 0; i < 4; ++i)
        std::ofstream(others[i]) << "kept";
    fs::create_directory(others[4]);
    tztest::TempDir outside;
    std::ofstream(outside.File("kept.txt")) << "kept";
    fs::create_symlink(outside.File("kept.txt"), others[5]);

    db.WriteLong(-181, instance, 5, 42, 4);
    db.SaveDB();
    EXPECT_FALSE(fs::exists(saving(1)));
    EXPECT_FALSE(fs::exists(saving(1, "-journal")));
    EXPECT_TRUE(fs::exists(saving(0))) << "the running save keeps its file";
    EXPECT_TRUE(fs::exists(saving(0, "-journal")));
    for (const fs::path& other : others)
        EXPECT_TRUE(fs::exists(fs::symlink_status(other))) << other;
    EXPECT_EQ(Contents(outside.File("kept.txt")), "kept");

    // Once that program is gone its files are leftovers too.
    running.Kill();
    db.SaveDB();
    EXPECT_FALSE(fs::exists(saving(0)));
    EXPECT_FALSE(fs::exists(saving(0, "-journal")));
    DBStorage reopened((dir.Path() / "check").string());
    reopened.OpenDB(plant);
    std::int32_t value = 0;
    ASSERT_TRUE(reopened.ReadLong(-181, instance, 5, value, 4));
    EXPECT_EQ(value, 42);
    DBStorage::Bytes big;
    ASSERT_TRUE(reopened.ReadFile("big.bin", big));
    EXPECT_EQ(big.size(), std::size_t(8 << 20));
}

// The copy of a file into the working copy and the checks of it (its saved check value, the
// engine's check) step the open's progress by none: once before the copy starts, and between
// their blocks, so that the program shows its meter and answers through them; a cancel there
// stops the open and leaves the file as it was.
TEST(DBStorageFiles, TheCopyAndTheChecksOfAFileStepTheOpensProgressAndStopOnItsCancel)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const fs::path file = dir.Path() / "large.tdb";
    {
        DBStorage db(tmp);
        db.OpenDB(file.string());
        int instance = 0;
        db.Create(-181, instance);
        std::mt19937 random(7);
        DBStorage::Bytes bytes(6u << 20);
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        db.WriteBinary(-181, 1, -1000, bytes);
        db.SaveDB();
    }
    const std::string saved = Contents(file);
    const fs::path copy = fs::path(tmp) / "qzrecvr0.tdb";
    struct Step {
        int steps;
        std::uintmax_t copied; // the working copy's size then
        bool open;
    };
    {
        DBStorage db(tmp);
        std::vector<Step> seen;
        db.SetAttachStep([&](int steps) {
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(copy, ec);
            seen.push_back({steps, ec ? 0 : size, db.IsOpen()});
            return true;
        });
        db.OpenDB(file.string());
        EXPECT_EQ(db.GetOpeningBytes(), saved.size());
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().copied, 0u) << "before the copy";
        int copying = 0;
        int checking = 0;
        for (const Step& step : seen) {
            if (step.open)
                continue;
            EXPECT_EQ(step.steps, 0);
            copying += step.copied > 0 && step.copied < saved.size();
            checking += step.copied == saved.size();
        }
        EXPECT_GE(copying, 4) << "between the blocks of the copy";
        EXPECT_GE(checking, 20) << "between the blocks of the checks";
        DBStorage::Bytes read;
        ASSERT_TRUE(db.ReadBinary(-181, 1, -1000, read));
        EXPECT_EQ(read.size(), 6u << 20);
    }
    // A cancel before the copy, in the copy and in the check value's reading: the open is
    // cancelled.
    for (const int stopAt : {1, 3, 60}) {
        DBStorage db(tmp);
        int calls = 0;
        db.SetAttachStep([&](int) { return ++calls < stopAt; });
        EXPECT_EQ(ErrorOf([&] { db.OpenDB(file.string()); }), DBStorage::kOpenCancelled) << stopAt;
        EXPECT_EQ(calls, stopAt);
        EXPECT_FALSE(db.IsOpen());
    }
    EXPECT_EQ(Contents(file), saved);
}

TEST(DBStorageFiles, AFileThatIsNoDatabaseGivesTheEnginesText)
{
    tztest::TempDir dir;
    const fs::path file = dir.Path() / "text.tdb";
    std::ofstream(file) << "This is not a database, just some text that is long enough to be read.";
    DBStorage db((dir.Path() / "tmp").string());
    try {
        db.OpenDB(file.string());
        FAIL() << "no error";
    } catch (const TzError& error) {
        EXPECT_NE(error.GetError(), 0);
        EXPECT_NE(error.GetMessage().find("not a database"), std::string::npos) << error.GetMessage();
    }
    EXPECT_EQ(Contents(file).substr(0, 7), "This is");
}

TEST_F(Workspace, CreateTakesTheLowestFreeInstanceAndRefusesTakenOnes)
{
    for (int instance : {1, 2, 4}) {
        int given = instance;
        db.Create(-500, given);
    }
    EXPECT_EQ(NewObject(-500), 3);
    int taken = 2;
    EXPECT_EQ(ErrorOf([&] { db.Create(-500, taken); }), "Instance 2 of class -500 already exists.");
    std::vector<std::int32_t> instances;
    db.GetInstanceList(-500, instances);
    EXPECT_EQ(instances, (std::vector<std::int32_t>{1, 2, 4, 3}));
    EXPECT_TRUE(db.ObjectExists(-500, 4));
    EXPECT_FALSE(db.ObjectExists(-500, 5));
}

TEST_F(Workspace, ValuesRoundTripPerTable)
{
    NewObject(-181);
    db.WriteLong(-181, 1, 10, -5, 2);
    db.WriteUlong(-181, 1, 11, 0xFFFFFFFE, 4);
    db.WriteBool(-181, 1, 12, true);
    db.WriteFloat(-181, 1, 13, 1.25f);
    db.WriteString(-181, 1, 14, "O'Brien \"x\"");
    db.WriteBinary(-181, 1, 15, {0, 1, 2});
    db.WriteLong(-181, 1, 10, 7, 4); // edits the row

    std::int32_t l = 0;
    std::uint32_t u = 0;
    bool b = false;
    float f = 0;
    std::string s;
    TzStorage::Bytes bytes{9, 9};
    db.ReadLong(-181, 1, 10, l, 4);
    db.ReadUlong(-181, 1, 11, u, 4);
    db.ReadLong(-181, 1, 11, l, 4);
    EXPECT_EQ(l, -2);
    db.ReadLong(-181, 1, 10, l, 4);
    db.ReadBool(-181, 1, 12, b);
    db.ReadFloat(-181, 1, 13, f);
    db.ReadString(-181, 1, 14, s);
    db.ReadBinary(-181, 1, 15, bytes);
    EXPECT_EQ(l, 7);
    EXPECT_EQ(u, 0xFFFFFFFEu);
    EXPECT_TRUE(b);
    EXPECT_EQ(f, 1.25f);
    EXPECT_EQ(s, "O'Brien \"x\"");
    EXPECT_EQ(bytes, (TzStorage::Bytes{0, 1, 2}));
    EXPECT_TRUE(db.FindLongAttribute(-181, 1, 10));
    EXPECT_FALSE(db.FindLongAttribute(-181, 1, 12));

    // Doubles are kept as "%f" texts in Strings.
    struct Case {
        double written;
        double read;
        const char* text;
    } cases[] = {{0.0000004, 0.0, "0.000000"}, {12.5, 12.5, "12.500000"}, {-3.0, -3.0, "-3.000000"}};
    for (const Case& c : cases) {
        double d = -1;
        db.WriteDouble(-181, 1, 20, c.written);
        db.ReadDouble(-181, 1, 20, d);
        db.ReadString(-181, 1, 20, s);
        EXPECT_EQ(d, c.read);
        EXPECT_EQ(s, c.text);
    }
    db.WriteString(-181, 1, 21, "  2.5abc");
    double d = 0;
    db.ReadDouble(-181, 1, 21, d);
    EXPECT_EQ(d, 2.5);
}

TEST_F(Workspace, MissingObjectsAndValuesAreReportedAndNothingIsWritten)
{
    NewObject(-181);
    std::int32_t l = 0;
    std::string s;
    EXPECT_EQ(ErrorOf([&] { db.ReadLong(-181, 1, 99, l, 4); }), "Data doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.ReadString(-181, 1, 99, s); }), "Data doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.WriteLong(-181, 2, 1, 5, 4); }), "Object doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.WriteUlong(-181, 2, 1, 5, 4); }), "Object doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.Delete(-181, 2); }), "Object doesn't exist");
    int cls = 0, inst = 0;
    EXPECT_EQ(ErrorOf([&] { db.FindObject(999, cls, inst); }), "Object doesn't exist");
    std::uint32_t version = 0;
    EXPECT_FALSE(db.GetVersion(-181, 1, version));
    EXPECT_FALSE(db.GetVersion(-181, 9, version));
    std::int32_t freeBytes = 0;
    db.GetFreeSpace(freeBytes);
    EXPECT_EQ(freeBytes, 10000000);
    std::optional<TzStorage::Bytes> response;
    EXPECT_EQ(ErrorOf([&] { db.InvokeService(-181, 1, 1, nullptr, 0, response); }),
              "Services not supported with this storage type");

    db.Close();
    EXPECT_FALSE(ErrorOf([&] { db.ReadLong(-181, 1, 1, l, 4); }).empty()) << "closed, yet no error";
}

TEST_F(Workspace, ChildLinksKeepTheirOrderAndDeletingAParentKeepsItsChildren)
{
    NewObject(-181);
    int numbers[3];
    for (int& number : numbers) {
        const int instance = NewObject(-100);
        db.FindInstance(-100, instance, number);
        db.AddChild(-181, 1, number);
    }
    EXPECT_EQ(ErrorOf([&] { db.AddChild(-181, 1, numbers[0]); }), "Parent already contains child");
    EXPECT_EQ(ErrorOf([&] { db.AddChild(-181, 5, numbers[0]); }), "Unable to add child. Parent doesn't exist");
    db.RemoveChild(-181, 1, numbers[1]);
    std::vector<std::int32_t> children{42};
    db.GetChildren(-181, 1, children);
    EXPECT_EQ(children, (std::vector<std::int32_t>{42, numbers[0], numbers[2]}));

    int parent = 0;
    db.FindInstance(-181, 1, parent);
    EXPECT_EQ(ErrorOf([&] { db.RemoveChild(-181, 1, numbers[1]); }),
              "Parent " + std::to_string(parent) + " does not contain child " + std::to_string(numbers[1]));
    EXPECT_EQ(ErrorOf([&] { db.RemoveChild(-181, 7, 1); }), "Unable to remove child. Parent doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.GetChildren(-181, 7, children); }), "Parent object does not exist");

    db.Delete(-181, 1);
    EXPECT_FALSE(db.ObjectExists(-181, 1));
    int cls = 0, inst = 0;
    db.FindObject(numbers[2], cls, inst);
    EXPECT_EQ(cls, -100);
    EXPECT_EQ(inst, 3);
    NewObject(-181);
    children.clear();
    db.GetChildren(-181, 1, children);
    EXPECT_TRUE(children.empty()) << "a new object never inherits old link rows";
}

// What the tests read of a file apart from the program: the working copy while its storage
// holds it open, the saved file after, each row as the storage wrote it and none where it
// wrote none; a write after a StoredFile was made is seen by the next one.
TEST_F(Workspace, AStoredFileReadsTheTablesThroughItsOwnConnection)
{
    NewObject(tztest::StoredFile::kRootClass);
    int drives[2];
    for (int& number : drives) {
        db.FindInstance(-600, NewObject(-600), number);
        db.AddChild(tztest::StoredFile::kRootClass, 1, number);
    }
    db.WriteString(-600, 2, 951, "Axis");
    db.WriteString(-600, 1, 951, "Other");
    int pages[2];
    for (int& number : pages) {
        db.FindInstance(-100, NewObject(-100), number);
        db.AddChild(-600, 2, number);
    }
    int homing = 0;
    db.FindInstance(-594, NewObject(-594), homing);
    db.AddChild(-100, 2, homing);
    db.WriteString(-594, 1, 0x903EE, "0101");
    db.WriteLong(-594, 1, 1, 515, 4);
    db.WriteBool(-594, 1, 7, true);
    db.WriteFloat(-594, 1, 8, 2.5f);
    db.WriteBinary(-594, 1, 9, std::vector<std::uint8_t>{1, 2});

    const auto check = [&](const tztest::StoredFile& file) {
        const auto drive = file.Drive("Axis");
        ASSERT_TRUE(drive);
        EXPECT_EQ(drive->number, drives[1]);
        EXPECT_EQ(file.Named("Other", 951)->instance, 1);
        EXPECT_FALSE(file.Drive("Unnamed"));
        const auto children = file.Children(*drive);
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[1].number, pages[1]);
        const auto page = file.Below(*drive, -594);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->number, homing);
        EXPECT_EQ(file.String(*page, 0x903EE), "0101");
        EXPECT_EQ(file.Integer(*page, 1), 515);
        EXPECT_EQ(file.Boolean(*page, 7), true);
        EXPECT_EQ(file.Float(*page, 8), 2.5);
        EXPECT_EQ(file.Binary(*page, 9), (platform::Blob{1, 2}));
        EXPECT_EQ(file.String(*page, 0x903EF), std::nullopt) << "no row, no value";
        EXPECT_EQ(file.Integer(*drive, 1), std::nullopt);
        EXPECT_FALSE(file.Find(-594, 2));
        EXPECT_EQ(file.ObjectsOf(-100).size(), 2u);
    };
    check(tztest::StoredFile(db.GetTmpName()));
    const std::string saved = (dir.Path() / "saved.tdb").string();
    db.SaveDBAs(saved);
    check(tztest::StoredFile(saved));
    EXPECT_EQ(tztest::StoredFile(saved).Rows(), tztest::StoredFile(db.GetTmpName()).Rows());
    db.WriteString(-594, 1, 0x903EE, "0011");
    EXPECT_EQ(tztest::StoredFile(db.GetTmpName()).String(*tztest::StoredFile(saved).Find(-594, 1), 0x903EE), "0011")
        << "a later write is seen";
    EXPECT_NE(tztest::StoredFile(saved).Rows(), tztest::StoredFile(db.GetTmpName()).Rows());
}

TEST_F(Workspace, EveryRecordExchangeMovesTheBusyLamp)
{
    NewObject(-181);
    const auto before = TzEye::Instance()->GetCount();
    db.WriteLong(-181, 1, 2, 3, 4);
    std::int32_t value = 0;
    db.ReadLong(-181, 1, 2, value, 4);
    EXPECT_GE(TzEye::Instance()->GetCount(), before + 2);
}

TEST(DBStorageTarsk, OpeningRemapsEveryOldClassAndReadsFallBackToTheOldIds)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const fs::path file = dir.Path() / "tarsk.tdb";
    {
        DBStorage db(tmp);
        db.OpenDB();
        for (int cls : {-600, -100, -560, -521, -590, -561}) {
            int instance = 0;
            db.Create(cls, instance);
        }
        db.SaveDBAs(file.string());
    }
    DBStorage db(tmp);
    db.SetTarsk(true);
    db.OpenDB(file.string());
    EXPECT_TRUE(db.IsModified());
    for (auto [from, to] : {std::pair{-600, -700}, {-100, -100}, {-560, -655}, {-521, -656}, {-590, -690}, {-561, -661}})
        EXPECT_TRUE(db.ObjectExists(to, 1)) << from;
    EXPECT_FALSE(db.ObjectExists(-600, 1));

    db.SetTarskClassInfo(-695, -694, -685, 0x90000, 0x932C8, 0xC0001, 0xC0008);
    int instance = 0;
    db.Create(-695, instance);
    db.WriteLong(-695, 1, 0x90005 - 0x10000, 17, 4);
    db.WriteString(-695, 1, 0xC0008 - 0x10000, "old");
    std::int32_t value = 0;
    std::string text;
    db.ReadLong(-695, 1, 0x90005, value, 4);
    db.ReadString(-695, 1, 0xC0008, text);
    EXPECT_EQ(value, 17);
    EXPECT_EQ(text, "old");
    db.WriteLong(-695, 1, 0xC0009 - 0x10000, 1, 4);
    EXPECT_EQ(ErrorOf([&] { db.ReadLong(-695, 1, 0xC0009, value, 4); }), "Data doesn't exist");
    EXPECT_EQ(db.UpdateNewClass(-527), -659);
    db.SetTarsk(false);
    EXPECT_EQ(db.UpdateNewClass(-527), -527);
}

// A file of VexaA and VexaT drives of the same instances, with pages: a remapped VexaA
// object whose place a VexaT row holds takes a free instance of its new class, its values
// with it; a row doubled in the file stays doubled (the open reports it).
TEST(DBStorageTarsk, ARemappedObjectTakesAFreeInstanceWhereItsClassAndInstanceAreHeld)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const fs::path file = dir.Path() / "tarsk.tdb";
    // (class, instance, value of attribute 20), in the order stored.
    const std::array<std::array<int, 3>, 9> stored = {{
        {-600, 1, 11}, {-590, 1, 12}, {-700, 1, 21}, {-690, 1, 22}, {-600, 2, 13},
        {-700, 3, 23}, {-560, 1, 14}, {-655, 1, 24}, {-600, 5, 15},
    }};
    {
        DBStorage db(tmp);
        db.OpenDB();
        for (const auto& [cls, instance, value] : stored) {
            int made = instance;
            db.Create(cls, made);
            db.WriteLong(cls, instance, 20, value, 4);
        }
        db.SaveDBAs(file.string());
    }
    {
        // A second row of (-600, 5), as only a damaged file holds one; the file's check
        // value goes with the change (a file saved before the program wrote one).
        platform::Database raw = platform::Database::Open(file.string());
        raw.ExecScript("INSERT INTO Objects (Class, Instance) VALUES (-600, 5)");
    }
    tztest::TakeOffCheckValue(file.string());
    DBStorage db(tmp);
    db.SetTarsk(true);
    db.OpenDB(file.string());
    EXPECT_TRUE(db.IsModified());
    const auto valueOf = [&](int cls, int instance) {
        std::int32_t value = 0;
        return db.ReadLong(cls, instance, 20, value, 4) ? value : 0;
    };
    EXPECT_EQ(valueOf(-700, 1), 21) << "the VexaT drive keeps its instance";
    EXPECT_EQ(valueOf(-690, 1), 22);
    EXPECT_EQ(valueOf(-700, 2), 13) << "no clash: the instance kept";
    EXPECT_EQ(valueOf(-700, 3), 23);
    EXPECT_EQ(valueOf(-700, 4), 11) << "VexaA drive 1 on the first instance free";
    EXPECT_EQ(valueOf(-690, 2), 12) << "and its page";
    EXPECT_EQ(valueOf(-655, 1), 24);
    EXPECT_EQ(valueOf(-655, 2), 14);
    EXPECT_EQ(valueOf(-700, 5), 15) << "the first row of the doubled pair";
    std::vector<std::int32_t> instances;
    db.GetInstanceList(-700, instances);
    std::sort(instances.begin(), instances.end());
    EXPECT_EQ(instances, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 5})) << "the doubled row still doubled";
    std::vector<std::int32_t> old;
    db.GetInstanceList(-600, old);
    EXPECT_TRUE(old.empty());
}

// A saved file of the rows (class, instance, value of attribute 20) and the links (parent,
// child; indexes into the rows), with its check value taken off: rows of classes a program
// makes only through the engine (every instance of a class taken, a row doubled).
void WriteFile(const fs::path& file, const std::vector<std::array<int, 3>>& rows,
               const std::vector<std::pair<std::size_t, std::size_t>>& links, const std::string& more = "")
{
    tztest::TempDir scratch;
    {
        DBStorage db((scratch.Path() / "tmp").string());
        db.OpenDB();
        db.SaveDBAs(file.string());
    }
    platform::Database raw = platform::Database::Open(file.string());
    std::vector<int> objects;
    for (const auto& [cls, instance, value] : rows) {
        raw.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)").Bind(1, cls).Bind(2, instance).Execute();
        objects.push_back(static_cast<int>(raw.LastInsertId()));
        raw.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, 20, ?)")
            .Bind(1, objects.back())
            .Bind(2, value)
            .Execute();
    }
    for (const auto& [parent, child] : links)
        raw.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, -1, ?)")
            .Bind(1, objects[parent])
            .Bind(2, objects[child])
            .Execute();
    if (!more.empty())
        raw.ExecScript(more);
}

// The classes and instances that more than one Objects row holds.
int DoubledPlaces(const std::string& file)
{
    platform::Database raw = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    auto doubled = raw.Prepare("SELECT count(*) FROM (SELECT 1 FROM Objects GROUP BY Class, Instance HAVING count(*) > 1)");
    doubled.Step();
    return static_cast<int>(doubled.Int64(0));
}

// The remap of an open is a part of the open's progress: one step an object row it moves,
// counted in the open's steps, and a Cancel on the way stops the open.
TEST(DBStorageTarsk, TheRemapStepsTheOpensProgressOnceARowMovedAndStopsOnItsCancel)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const fs::path file = dir.Path() / "tarsk.tdb";
    // A folder holding VexaA drives 1 and 2 (a page each) and VexaT drive 1 (its page), and
    // an object of a class the edition keeps.
    WriteFile(file,
              {{-181, 1, 0}, {-600, 1, 11}, {-590, 1, 12}, {-600, 2, 13}, {-590, 2, 14}, {-700, 1, 21}, {-690, 1, 22},
               {-100, 1, 0}},
              {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {0, 5}, {5, 6}, {0, 7}});
    const std::string bytes = Contents(file);
    {
        DBStorage db(tmp);
        db.SetTarsk(true);
        int steps = 0;
        db.SetAttachStep([&](int n) {
            steps += n;
            return true;
        });
        db.OpenDB(file.string());
        EXPECT_EQ(steps, 4) << "the four VexaA rows";
        EXPECT_EQ(db.OpenSteps(), 4 + 7) << "and the seven links the tree takes";
        // The search of the new class went on past the instances it gave: the next free one.
        for (const int cls : {-700, -690}) {
            int instance = 0;
            db.Create(cls, instance);
            EXPECT_EQ(instance, 4) << cls;
        }
    }
    for (const int stopAt : {1, 3}) {
        DBStorage db(tmp);
        db.SetTarsk(true);
        int steps = 0;
        // The steps of the rows it moves; the file's copy and check step none.
        db.SetAttachStep([&](int n) { return n == 0 || (steps += n) < stopAt; });
        EXPECT_EQ(ErrorOf([&] { db.OpenDB(file.string()); }), DBStorage::kOpenCancelled) << stopAt;
        EXPECT_EQ(steps, stopAt);
    }
    EXPECT_EQ(Contents(file), bytes);
}

// Where the new class of a row has no free instance, the drive it belongs to is held back as
// the file has it, with everything below it: no two rows share a class and instance, the
// other drives are read as usual, and nothing is refused.
TEST(DBStorageTarsk, ADriveThatNeedsAnInstanceItsNewClassHasNotIsHeldBackAsTheFileHasIt)
{
    tztest::TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    // The root holds VexaA drive A (page of class -590) and drive B (page of class -591), and
    // VexaT drive 1 (page of class -690); then every other instance of one class is taken.
    const std::vector<std::array<int, 3>> rows = {{-181, 1, 0},  {-600, 1, 11}, {-590, 1, 12}, {-600, 2, 13},
                                                  {-591, 1, 14}, {-700, 1, 21}, {-690, 1, 22}};
    const std::vector<std::pair<std::size_t, std::size_t>> links = {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {0, 5}, {5, 6}};
    const auto fill = [](int cls) {
        return "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
               "INSERT INTO Objects (Class, Instance) SELECT " + std::to_string(cls) + ", i FROM n";
    };
    const struct {
        const char* what;
        int full;
        std::vector<std::pair<std::size_t, std::pair<int, int>>> after;  // row -> its class and instance
        std::vector<std::size_t> held;
    } cases[] = {
        {"the drive class full", -700, {{1, {-600, 1}}, {2, {-590, 1}}, {3, {-600, 2}}, {4, {-591, 1}}}, {1, 2, 3, 4}},
        {"a page class full", -690, {{1, {-600, 1}}, {2, {-590, 1}}, {3, {-700, 2}}, {4, {-691, 1}}}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.Path() / "full.tdb";
        WriteFile(file, rows, links, fill(c.full));
        DBStorage db(tmp);
        db.SetTarsk(true);
        db.OpenDB(file.string());
        db.SaveDBAs((dir.Path() / "saved.tdb").string());
        EXPECT_EQ(DoubledPlaces((dir.Path() / "saved.tdb").string()), 0);
        for (const auto& [row, place] : c.after) {
            std::int32_t value = 0;
            EXPECT_TRUE(db.ReadLong(place.first, place.second, 20, value, 4)) << row;
            EXPECT_EQ(value, rows[row][2]) << row;
            int object = 0;
            ASSERT_TRUE(db.FindInstance(place.first, place.second, object));
            const bool held = std::find(c.held.begin(), c.held.end(), row) != c.held.end();
            EXPECT_EQ(db.IsHeldBack(object), held) << row;
        }
        std::vector<std::int32_t> full;
        db.GetInstanceList(c.full, full);
        EXPECT_EQ(full.size(), 10000u);
        EXPECT_EQ(db.ObjectCount(), static_cast<int>(rows.size()) + 9999);
    }
}

// The objects recordset keeps what it learnt of the table (the first row of a class and
// instance, the instances below which a class is full) while rows move, go and come: every
// answer is the table's. Rows of the file may share a place; a move may make them share one.
TEST(ObjectsRecordset, WhatItKeepsAnswersAsTheTableWhileRowsMoveGoAndCome)
{
    tztest::TempDir dir;
    platform::Database db = platform::Database::Open(dir.File("objects.db"), platform::Database::Mode::Create);
    db.ExecScript("CREATE TABLE Objects (Class SMALLINT, Instance SMALLINT, Object INTEGER PRIMARY KEY AUTOINCREMENT);"
                  "CREATE INDEX ObjectsKey ON Objects (Class, Instance);"
                  "INSERT INTO Objects (Class, Instance) VALUES (1, 1), (1, 2), (1, 3), (1, 3), (1, 5), (2, 1), "
                  "(2, 1), (2, 2), (2, 4);");
    constexpr int kLimit = 6;
    constexpr int kClasses = 3;
    const auto first = [&](int cls, int instance) -> std::optional<int> {
        auto find = db.Prepare("SELECT Object FROM Objects WHERE Class = ? AND Instance = ? ORDER BY Object LIMIT 1");
        find.Bind(1, cls).Bind(2, instance);
        return find.Step() ? std::optional<int>(static_cast<int>(find.Int64(0))) : std::nullopt;
    };
    const auto lowestFree = [&](int cls) {
        for (int instance = 1; instance <= kLimit; ++instance)
            if (!first(cls, instance))
                return instance;
        return 0;
    };
    TzObjectRS objects(db);
    std::mt19937 random(7);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (int step = 0; step < 1500; ++step) {
        const std::vector<TzObjectRS::Row> rows = objects.AllRows();
        const int cls = 1 + pick(kClasses);
        const auto anyRow = [&] { return rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))]; };
        // About as many rows come as go: the table stays about half full.
        const int what = pick(10);
        if (what < 4) {
            // A new object of the class, where Create puts it.
            const int free = objects.FirstFreeInstance(cls, kLimit);
            ASSERT_EQ(free, lowestFree(cls)) << "step " << step;
            if (free != 0 && what < 2)
                objects.Add(cls, free);
        } else if (what < 8 && !rows.empty()) {
            objects.Move(anyRow(), cls, 1 + pick(kLimit));
        } else if (!rows.empty()) {
            objects.Delete(anyRow().object);
        }
        // One place a step (what is looked up is kept, so looking everywhere at every step
        // would leave nothing unknown), every place now and then.
        const int place = 1 + pick(kLimit);
        ASSERT_EQ(objects.FindObject(cls, place), first(cls, place)) << "step " << step;
        if (step % 100 != 99)
            continue;
        for (int c = 1; c <= kClasses; ++c)
            for (int instance = 1; instance <= kLimit; ++instance)
                ASSERT_EQ(objects.FindObject(c, instance), first(c, instance))
                    << "step " << step << ", class " << c << " instance " << instance;
    }
}

TEST_F(Workspace, RepositoryPathsStayInsideTheBaseDirectory)
{
    db.SetBaseDir((dir.Path() / "base").string());
    fs::create_directories(dir.Path() / "base" / "Proj");
    fs::create_symlink(dir.Path(), dir.Path() / "base" / "escape");
    for (const char* bad : {"", "/etc/passwd", "a/../../x", "..", "a//b", "a/", "a\\b", ".", "escape/x"})
        EXPECT_FALSE(ErrorOf([&] { db.FormatPath(bad); }).empty()) << bad;
    EXPECT_FALSE(ErrorOf([&] { db.FormatPath(std::string("a\0b", 3)); }).empty());
    EXPECT_EQ(db.FormatPath("Proj/src/main.c"), fs::weakly_canonical(dir.Path()) / "base" / "Proj" / "src" / "main.c");
    EXPECT_FALSE(ErrorOf([&] { db.RemoveDir(""); }).empty());
    EXPECT_TRUE(fs::exists(dir.Path() / "base" / "Proj"));

    DBStorage noBase((dir.Path() / "tmp").string());
    EXPECT_FALSE(ErrorOf([&] { noBase.FormatPath("Proj"); }).empty()) << "no base directory, no disk paths";
}

TEST_F(Workspace, RenameMovesOnlyThePathAndWhatLiesUnderIt)
{
    db.SetBaseDir((dir.Path() / "base").string());
    for (const char* path : {"Proj/src/Proj.c", "Proj/Settings.prj", "Project2/main.c", "Proj"})
        db.WriteFile(path, {'x'});
    db.AddTempDir("Proj/src");
    db.Rename("Proj", "New");
    for (const char* path : {"New/src/Proj.c", "New/Settings.prj", "Project2/main.c", "New"})
        EXPECT_TRUE(db.FileExists(path)) << path;
    EXPECT_FALSE(db.FileExists("Proj/Settings.prj"));
    EXPECT_TRUE(db.DirExists("New/src"));
    EXPECT_FALSE(db.DirExists("Proj"));

    db.Rename("New/src/Proj.c", "New/src/Main.c");
    EXPECT_TRUE(db.FileExists("New/src/Main.c"));
    EXPECT_EQ(ErrorOf([&] { db.Rename("New/none.c", "New/x.c"); }), "Data doesn't exist");
    EXPECT_FALSE(ErrorOf([&] { db.Rename("New", "../outside"); }).empty());
    EXPECT_TRUE(db.FileExists("New/Settings.prj"));
}

TEST_F(Workspace, StoredFilesGoToDiskAndBack)
{
    db.SetBaseDir((dir.Path() / "base").string());
    db.AddTempDir("Proj");
    db.WriteFile("Proj/a.c", {'i', 'n', 't'});
    db.CreateTempFile("Proj/a.c");
    EXPECT_EQ(Contents(dir.Path() / "base" / "Proj" / "a.c"), "int\n");
    std::ofstream(dir.Path() / "base" / "Proj" / "a.c") << "edited\n";
    db.SaveTempFile("Proj/a.c");
    TzStorage::Bytes bytes;
    db.ReadFile("Proj/a.c", bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "edited\n");

    std::vector<std::string> dirs, files;
    db.AddTempDir("Proj/lib");
    db.GetDirList("Proj", dirs, files);
    EXPECT_EQ(dirs, (std::vector<std::string>{"lib"}));
    EXPECT_EQ(files, (std::vector<std::string>{"a.c"}));

    db.RemoveFile("Proj/a.c");
    EXPECT_FALSE(db.FileExists("Proj/a.c"));
    EXPECT_FALSE(fs::exists(dir.Path() / "base" / "Proj" / "a.c"));
    EXPECT_EQ(ErrorOf([&] { db.RemoveFile("Proj/a.c"); }), "Data doesn't exist");
    EXPECT_EQ(ErrorOf([&] { db.CreateTempFile("Proj/none.c"); }), "Data doesn't exist");
    db.RemoveDir("Proj");
    EXPECT_FALSE(db.DirExists("Proj"));
}

TEST_F(Workspace, AnOperationKeepsAllItsWritesOrNone)
{
    int first = NewObject(-500);
    db.WriteLong(-500, first, 7, 1, 4);
    std::int32_t value = 0;

    // Undone: the object made and the value changed, and the modified flag as it was.
    db.SetModified(false);
    {
        DBStorage::Operation operation(&db);
        EXPECT_EQ(NewObject(-500), 2);
        db.WriteLong(-500, 2, 7, 5, 4);
        db.WriteLong(-500, first, 7, 9, 4);
        EXPECT_TRUE(db.IsModified());
    }
    EXPECT_FALSE(db.IsModified());
    EXPECT_FALSE(db.ObjectExists(-500, 2));
    db.ReadLong(-500, first, 7, value, 4);
    EXPECT_EQ(value, 1);

    // Kept: a new object written twice has one row, holding the last value.
    {
        DBStorage::Operation operation(&db);
        EXPECT_EQ(NewObject(-500), 2) << "the undone instance is free again";
        db.WriteLong(-500, 2, 7, 5, 4);
        db.WriteLong(-500, 2, 7, 6, 4);
        db.WriteString(-500, 2, 7, "text");
        operation.Commit();
    }
    EXPECT_TRUE(db.IsModified());
    db.ReadLong(-500, 2, 7, value, 4);
    EXPECT_EQ(value, 6);
    std::string text;
    db.ReadString(-500, 2, 7, text);
    EXPECT_EQ(text, "text");

    // Nested: a failed inner part is undone alone, the outer one goes on and is kept.
    int made = 0;
    {
        DBStorage::Operation outer(&db);
        made = NewObject(-501);
        {
            DBStorage::Operation inner(&db);
            db.WriteLong(-501, made, 3, 30, 4);
            NewObject(-501);
        }
        EXPECT_FALSE(db.ObjectExists(-501, 2));
        EXPECT_EQ(ErrorOf([&] { db.ReadLong(-501, made, 3, value, 4); }), "Data doesn't exist");
        db.WriteLong(-501, made, 3, 31, 4);
        db.WriteLong(-501, made, 3, 32, 4);
        outer.Commit();
    }
    db.ReadLong(-501, made, 3, value, 4);
    EXPECT_EQ(value, 32) << "one row for the value, holding the last write";
    EXPECT_FALSE(db.ObjectExists(-501, 2));

    // Without an open database an operation does nothing.
    DBStorage closed(tmp);
    DBStorage::Operation none(&closed);
    none.Commit();
    DBStorage::Operation nothing(nullptr);
}

}  // namespace
}  // namespace db_storage_test
