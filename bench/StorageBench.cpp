// The off-line store alone (the model library, no drive classes): what the checks of a
// ".tdb" file cost at its open, on a file of about 50 MB, how the attach of a folder grows
// with the number of its stored child links, and what links repeated 20,000 times add.

#include "bench/BenchMain.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzObject.h"
#include "platform/Database.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace tztest;

namespace {

constexpr int kFolderClass = -181;
constexpr int kPageClass = -100;

class Folder : public TzObject {
public:
    Folder() { SetClass(kFolderClass); }
};

class Page : public TzObject {
public:
    Page() { SetClass(kPageClass); }
};

class BenchFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        if (classId == kFolderClass)
            return new Folder;
        return classId == kPageClass ? new Page : nullptr;
    }
};

struct Environment {
    MessageRecorder boxes;
    BenchFactory factory;
    TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    std::map<int, std::string> linkFiles;
    std::map<int, std::string> repeatFiles;
    std::string large = (dir.Path() / "large.tdb").string();

    Environment()
    {
        std::filesystem::create_directories(tmp);
        TzObject::SetFactory(&factory);
    }
    ~Environment() { TzObject::SetFactory(nullptr); }

    // A saved workspace whose root folder has `links` pages as its children.
    const std::string& Links(int links)
    {
        std::string& file = linkFiles[links];
        if (!file.empty())
            return file;
        file = (dir.Path() / ("links" + std::to_string(links) + ".tdb")).string();
        {
            DBStorage db(tmp);
            db.OpenDB();
            int root = 1;
            db.Create(kFolderClass, root);
            db.SaveDBAs(file);
        }
        platform::Database db = platform::Database::Open(file);
        platform::Transaction transaction(db);
        auto object = db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)");
        auto value = db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, ?, ?)");
        for (int i = 1; i <= links; ++i) {
            object.Reset();
            object.Bind(1, kPageClass).Bind(2, i).Execute();
            const std::int64_t number = db.LastInsertId();
            value.Reset();
            value.Bind(1, std::int64_t(1)).Bind(2, -1).Bind(3, number).Execute();
            value.Reset();
            value.Bind(1, number).Bind(2, 1).Bind(3, 0).Execute();
        }
        transaction.Commit();
        return file;
    }

    // The workspace of Links(links) with a folder of `pages` pages besides, which the root
    // links `repeats` times more (a damaged file: the links after the first are repeated).
    const std::string& RepeatedLinks(int links, int pages, int repeats)
    {
        std::string& file = repeatFiles[repeats];
        if (!file.empty())
            return file;
        file = (dir.Path() / ("repeated" + std::to_string(repeats) + ".tdb")).string();
        std::filesystem::copy_file(Links(links), file, std::filesystem::copy_options::overwrite_existing);
        platform::Database db = platform::Database::Open(file);
        platform::Transaction transaction(db);
        db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, 2)").Bind(1, kFolderClass).Execute();
        const std::int64_t folder = db.LastInsertId();
        auto object = db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)");
        auto value = db.Prepare("INSERT INTO Integers (Object, Attribute, Value) VALUES (?, ?, ?)");
        for (int i = 1; i <= pages; ++i) {
            object.Reset();
            object.Bind(1, kPageClass).Bind(2, links + i).Execute();
            value.Reset();
            value.Bind(1, folder).Bind(2, -1).Bind(3, db.LastInsertId()).Execute();
        }
        for (int i = 0; i <= repeats; ++i) {  // the link and its repeats
            value.Reset();
            value.Bind(1, std::int64_t(1)).Bind(2, -1).Bind(3, folder).Execute();
        }
        transaction.Commit();
        return file;
    }

    // About 50 MB of a workspace as the program keeps it: 20,000 objects with forty integer
    // and ten text values each, saved by the storage (so with its check value).
    const std::string& Large()
    {
        if (std::filesystem::exists(large))
            return large;
        const std::string raw = (dir.Path() / "raw.tdb").string();
        {
            DBStorage db(tmp);
            db.OpenDB();
            db.SaveDBAs(raw);
        }
        {
            platform::Database db = platform::Database::Open(raw);
            db.ExecScript(
                "BEGIN;"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                "INSERT INTO Objects (Class, Instance) SELECT -100, i FROM n;"
                "WITH RECURSIVE a(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM a WHERE j < 40) "
                "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, 1000 + j, Object * j FROM Objects, a;"
                "WITH RECURSIVE a(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM a WHERE j < 10) "
                "INSERT INTO Strings (Object, Attribute, Value) SELECT Object, 2000 + j, "
                "printf('%0120d', Object * j) FROM Objects, a;"
                "COMMIT;");
        }
        DBStorage db(tmp);
        db.OpenDB(raw);
        db.SaveDBAs(large);
        return large;
    }
};

// Made at the first case that needs it; main removes it with its folder after the cases.
Environment& Env()
{
    return bench::Kept<Environment>();
}

void Check(benchmark::State& state, const char* pragma)
{
    const std::string& file = Env().Large();
    for (auto _ : state) {
        platform::Database db = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
        auto check = db.Prepare(pragma);
        check.Step();
        benchmark::DoNotOptimize(check.Text(0));
    }
    state.counters["file_MB"] = double(std::filesystem::file_size(file)) / 1e6;
}

void BM_QuickCheck50MB(benchmark::State& state)
{
    Check(state, "PRAGMA quick_check");
}

void BM_IntegrityCheck50MB(benchmark::State& state)
{
    Check(state, "PRAGMA integrity_check");
}

// The open as the program does it: the copy, its check value and the engine's check.
void BM_OpenDB50MB(benchmark::State& state)
{
    const std::string& file = Env().Large();
    for (auto _ : state) {
        DBStorage db(Env().tmp);
        db.OpenDB(file);
    }
    state.counters["file_MB"] = double(std::filesystem::file_size(file)) / 1e6;
}

// Opens the file and builds the tree of its root folder as the program's open does (the
// rows the tree cannot take collected for one message), `state`'s iterations times;
// a skip unless the root has `children` children and `leftOut` rows were left out.
void OpenAndAttach(benchmark::State& state, const std::string& file, std::size_t children, int leftOut)
{
    for (auto _ : state) {
        DBStorage db(Env().tmp);
        db.OpenDB(file);
        TestDevice device(&db, true);
        Folder root;
        root.Init();
        db.CollectLeftOut(true);
        root.Attach(&device, 1, 0);
        db.CollectLeftOut(false);
        if (root.GetChildren().size() != children || db.GetLeftOutRows() != leftOut)
            state.SkipWithError("the tree is not the file's distinct rows");
        root.Detach();
    }
}

// The open and the attach of a root folder with that many stored child links.
void BM_AttachLinks(benchmark::State& state)
{
    const int links = static_cast<int>(state.range(0));
    OpenAndAttach(state, Env().Links(links), static_cast<std::size_t>(links), 0);
    state.counters["per_link"] = benchmark::Counter(
        double(links), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The open as the program builds its tree, of a root with 20,000 pages and, besides, a
// folder of 100 pages that the root links that many times more: each repeated link is left
// out as the open meets it (`left_out`). 0 is the file of its distinct rows.
void BM_AttachRepeatedLinks(benchmark::State& state)
{
    constexpr int kLinks = 20000;
    constexpr int kPages = 100;
    const int repeats = static_cast<int>(state.range(0));
    OpenAndAttach(state, Env().RepeatedLinks(kLinks, kPages, repeats), std::size_t(kLinks) + 1, repeats);
    state.counters["left_out"] = repeats;
}

} // namespace

BENCHMARK(BM_QuickCheck50MB)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_IntegrityCheck50MB)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_OpenDB50MB)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_AttachLinks)->Apply(bench::Sizes<1000, 2000, 4000, 20000>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
BENCHMARK(BM_AttachRepeatedLinks)->Apply(bench::Measured<0, 20000>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3));
