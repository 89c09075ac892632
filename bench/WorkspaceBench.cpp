// A workspace of 100 VexaA drives, each with its pages, under one off-line folder: creating
// it, saving it to a ".tdb" file, opening that file again with every drive, and exporting
// and importing the whole folder as a ".uxf" file. Each figure is the time of one whole
// operation; beside it stand the time per stored value (a row of the file) and its ratio
// to a plain prepared insert of the same rows into a scratch database of the same tables,
// measured in the same run. Besides, the whole program's open of a workspace of VexaA and
// VexaT drives of the same instances in the Tarsk edition, which reads the VexaA drives as
// VexaT drives and so gives each a free instance of its new class, against the default
// edition's open of the same file; the whole program's open of a workspace of 100 and of
// 1000 drives to its tree shown in the main window, with the tree's share of it; and the
// whole program's open of 1000 and 2000 drives cancelled on its meter, and its open of a
// workspace whose stored drive name is a text of 10 MB.

#include "app/online/TzOnLine.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "bench/BenchMain.h"
#include "bench/OffscreenApp.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Database.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/app/shell/SlowOpenSupport.h"
#include "tests/support/EventWait.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tztest;

namespace {

constexpr int kDrives = 100;
constexpr int kFolderClass = -181;

class Folder : public TzObject {
public:
    Folder() { SetClass(kFolderClass); }
};

class WorkspaceFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        if (classId == kFolderClass)
            return new Folder;
        return classId == VexaADrive::kClassId ? new VexaADrive : nullptr;
    }
};

// An off-line workspace: its storage, the device of its tree and the root folder.
struct Workspace {
    DBStorage db;
    VexaADevice device;
    Folder root;

    explicit Workspace(const std::string& tmp) : db(tmp)
    {
        device.SetStorage(&db);
        device.SetOffLine(true);
        root.Init();
    }
    void New()
    {
        db.OpenDB();
        root.Create(&device);
    }
    void Open(const std::string& file)
    {
        db.OpenDB(file);
        root.Attach(&device, 1, 0);
    }
    // Returns the seconds spent building the drive objects in memory (before they are
    // stored).
    double AddDrives()
    {
        double building = 0;
        for (int i = 0; i < kDrives; ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto* drive = new VexaADrive;
            drive->Init();
            building += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            root.AddChild(drive, false);
        }
        return building;
    }
};

// The tables of a ".tdb" file and how a value of each is carried over.
enum class Column { Integer, Real, Text, Blob };
struct Table {
    const char* name;
    Column value;
};
constexpr Table kValueTables[] = {
    {.name = "Integers", .value = Column::Integer}, {.name = "Floats", .value = Column::Real},
    {.name = "Doubles", .value = Column::Real},     {.name = "Binary", .value = Column::Blob},
    {.name = "Booleans", .value = Column::Integer}, {.name = "Strings", .value = Column::Text},
};

platform::Database OpenLikeTheWorkingCopy(const std::string& path)
{
    platform::Database db = platform::Database::Open(path);
    db.ExecScript("PRAGMA locking_mode = EXCLUSIVE");
    db.ExecScript("PRAGMA journal_mode = WAL");
    db.ExecScript("PRAGMA synchronous = NORMAL");
    return db;
}

// The rows of the file (objects and values).
std::size_t StoredValues(const std::string& file)
{
    platform::Database db = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    std::size_t rows = 0;
    auto count = [&](const std::string& table) {
        auto st = db.Prepare("SELECT count(*) FROM " + table);
        st.Step();
        rows += static_cast<std::size_t>(st.Int64(0));
    };
    count("Objects");
    for (const Table& table : kValueTables)
        count(table.name);
    return rows;
}

// Seconds to insert every row of the file into a new, empty working copy with one prepared
// statement per table in one transaction: the floor of what storing these values costs.
double PlainInsertSeconds(const std::string& file, const std::string& tmpDir)
{
    platform::Database source = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    struct Row {
        std::int64_t object, attribute;
        std::int64_t integer;
        double real;
        std::string text;
        platform::Blob blob;
    };
    std::vector<std::vector<Row>> values;
    for (const Table& table : kValueTables) {
        auto& rows = values.emplace_back();
        auto st = source.Prepare(std::string("SELECT Object, Attribute, Value FROM ") + table.name);
        while (st.Step()) {
            Row row{.object = st.Int64(0), .attribute = st.Int64(1), .integer = 0, .real = 0, .text = {}, .blob = {}};
            switch (table.value) {
            case Column::Integer: row.integer = st.Int64(2); break;
            case Column::Real: row.real = st.Double(2); break;
            case Column::Text: row.text = st.Text(2); break;
            case Column::Blob: row.blob = st.Bytes(2); break;
            }
            rows.push_back(std::move(row));
        }
    }
    std::vector<std::array<std::int64_t, 3>> objects;
    {
        auto st = source.Prepare("SELECT Class, Instance, Object FROM Objects");
        while (st.Step())
            objects.push_back({st.Int64(0), st.Int64(1), st.Int64(2)});
    }

    DBStorage scratch(tmpDir);  // an empty working copy with the tables of a ".tdb" file
    scratch.OpenDB();
    scratch.Close();
    platform::Database db = OpenLikeTheWorkingCopy(scratch.GetTmpName());
    const auto start = std::chrono::steady_clock::now();
    platform::Transaction transaction(db);
    auto insertObject = db.Prepare("INSERT INTO Objects (Class, Instance, Object) VALUES (?, ?, ?)");
    for (const auto& object : objects) {
        insertObject.Reset();
        insertObject.Bind(1, object[0]).Bind(2, object[1]).Bind(3, object[2]).Execute();
    }
    for (std::size_t t = 0; t < std::size(kValueTables); ++t) {
        const Table& table = kValueTables[t];
        auto insert = db.Prepare(std::string("INSERT INTO ") + table.name + " (Object, Attribute, Value) VALUES (?, ?, ?)");
        for (const Row& row : values[t]) {
            insert.Reset();
            insert.Bind(1, row.object).Bind(2, row.attribute);
            switch (table.value) {
            case Column::Integer: insert.Bind(3, row.integer); break;
            case Column::Real: insert.Bind(3, row.real); break;
            case Column::Text: insert.Bind(3, row.text); break;
            case Column::Blob: insert.Bind(3, row.blob); break;
            }
            insert.Execute();
        }
    }
    transaction.Commit();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The file of the workspace and its ".uxf" export, each made once by the first case that
// needs it and copied into each case's own folder: every case made the same file with the
// same code, which in the sanitizer build took most of the program's time. Main removes
// them with their folder after the cases.
struct MadeFiles {
    TempDir dir;
    std::string file = dir.File("plant.tdb");
    std::string uxf = dir.File("plant.uxf");
};

MadeFiles& Made()
{
    return bench::Kept<MadeFiles>();
}

struct Environment {
    MessageRecorder boxes;
    WorkspaceFactory factory;
    TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    std::string file = (dir.Path() / "plant.tdb").string();
    std::string uxf = (dir.Path() / "plant.uxf").string();

    Environment()
    {
        std::filesystem::create_directories(tmp);
        TzObject::SetFactory(&factory);
    }
    ~Environment()
    {
        TzObject::SetFactory(nullptr);
        TzIdleController::DestroyInstance();
    }
    // The case's copy of the workspace's file.
    void MakeFile()
    {
        if (!std::filesystem::exists(Made().file)) {
            Workspace workspace(tmp);
            workspace.New();
            workspace.AddDrives();
            workspace.db.SaveDBAs(Made().file);
        }
        std::filesystem::copy_file(Made().file, file, std::filesystem::copy_options::overwrite_existing);
    }
    // The case's copy of the workspace's export, and of its file.
    void MakeExport()
    {
        MakeFile();
        if (!std::filesystem::exists(Made().uxf)) {
            Workspace workspace(tmp);
            workspace.Open(file);
            TzExchangeFile::Export(Made().uxf, workspace.root);
        }
        std::filesystem::copy_file(Made().uxf, uxf, std::filesystem::copy_options::overwrite_existing);
    }

    // The values stored, and the time per value of the case against a plain insert of the
    // same rows (the middle of five, the engine's own figure being noisy on a busy
    // machine; one when the program runs once, whose figures mean nothing). A file of the workspace is made first when there is none yet. A case that
    // also builds objects in memory gives that time, and the ratio of the rest.
    void Report(benchmark::State& state, double building = -1)
    {
        if (!std::filesystem::exists(file))
            MakeFile();
        const auto values = static_cast<double>(StoredValues(file));
        std::vector<double> plains;
        for (int i = 0; i < (bench::Once() ? 1 : 5); ++i)
            plains.push_back(PlainInsertSeconds(file, tmp) / values);
        std::nth_element(plains.begin(), plains.begin() + plains.size() / 2, plains.end());
        const double plain = plains[plains.size() / 2];
        const double seconds = Elapsed(state) / values;
        state.counters["values"] = values;
        state.counters["us_per_value"] = seconds * 1e6;
        state.counters["plain_us_per_value"] = plain * 1e6;
        state.counters["ratio"] = seconds / plain;
        if (building >= 0) {
            state.counters["build_ms"] = building * 1000.0;
            state.counters["store_ratio"] = (seconds - building / values) / plain;
        }
    }

    // The mean time of one run of the case, as the cases measure it themselves.
    double Elapsed(benchmark::State& state) const { return m_seconds / static_cast<double>(state.iterations()); }
    void Add(double seconds) { m_seconds += seconds; }

private:
    double m_seconds = 0;
};

// Times the body for the case's own figures (what the case also reports as its time).
template <typename Body>
void Timed(Environment& env, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    env.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_Create100Drives(benchmark::State& state)
{
    Environment env;
    double building = 0;
    for (auto _ : state) {
        Workspace workspace(env.tmp);
        Timed(env, [&] {
            workspace.New();
            building += workspace.AddDrives();
        });
        state.PauseTiming();
        workspace.db.Close();
        state.ResumeTiming();
    }
    // What of it is making the drive objects in memory, and the ratio of the rest.
    env.Report(state, building / static_cast<double>(state.iterations()));
}

void BM_Save100Drives(benchmark::State& state)
{
    Environment env;
    Workspace workspace(env.tmp);
    workspace.New();
    workspace.AddDrives();
    for (auto _ : state)
        Timed(env, [&] { workspace.db.SaveDBAs(env.file); });
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(env.file)) / 1024.0;
    env.Report(state);
}

void BM_Open100Drives(benchmark::State& state)
{
    Environment env;
    env.MakeFile();
    std::size_t drives = 0;
    for (auto _ : state) {
        Workspace workspace(env.tmp);
        Timed(env, [&] { workspace.Open(env.file); });
        drives = workspace.root.GetChildren().size();
    }
    state.counters["drives"] = static_cast<double>(drives);
    env.Report(state);
}

void BM_Export100DrivesUxf(benchmark::State& state)
{
    Environment env;
    env.MakeFile();
    Workspace workspace(env.tmp);
    workspace.Open(env.file);
    for (auto _ : state)
        Timed(env, [&] { TzExchangeFile::Export(env.uxf, workspace.root); });
    // The export the import case reads.
    if (!std::filesystem::exists(Made().uxf))
        std::filesystem::copy_file(env.uxf, Made().uxf);
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(env.uxf)) / 1024.0;
    env.Report(state);
}

void BM_Import100DrivesUxf(benchmark::State& state)
{
    Environment env;
    env.MakeExport();
    for (auto _ : state) {
        state.PauseTiming();
        Workspace target(env.tmp);
        target.New();
        state.ResumeTiming();
        TzObject* imported = nullptr;
        Timed(env, [&] { imported = TzExchangeFile::Import(env.uxf, target.root); });
        if (!imported)
            state.SkipWithError("import failed");
    }
    env.Report(state);
}

// The whole program, headless (its workspace tree never shown), in an install of its own.
struct Program {
    ScopedConfigHome config;
    ScopedCacheHome cache;
    MessageRecorder messages;
    TempDir install;
    // A question (the save of a changed workspace at its close) is answered No.
    DialogDriver dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
    std::string file = install.File("plant.tdb");

    Program()
    {
        OffscreenApp("bench_workspace");
        InstallProgram(install, "");
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
    }
    ~Program()
    {
        TzObject::SetFactory(nullptr);
        TzGlobalDataMgr::DestroyInstance();
        TzIdleController::DestroyInstance();
    }
    // The program object of the edition, over the tree.
    std::unique_ptr<TzMorvaneApp> Start(TzWorkspaceView& tree, bool tarsk)
    {
        auto app = std::make_unique<TzMorvaneApp>();
        app->m_bTarsk = tarsk;
        app->SetWorkspaceView(&tree);
        return app;
    }
    // `drives` VexaA drives and as many VexaT drives, inserted as the Insert menu does and
    // saved by the default edition: each class's drives (and pages) take the instances 1 on.
    bool MakeFile(int drives)
    {
        TzWorkspaceView tree;
        auto app = Start(tree, false);
        app->OnFileNew();
        for (const unsigned command : {42541u, 42700u})  // Insert VexaA, Insert VexaT
            for (int i = 0; i < drives; ++i)
                if (!app->GetOffLineNodeMgr() || !app->GetOffLineNodeMgr()->InsertDrive(command))
                    return false;
        try {
            app->GetDBStorage()->SaveDBAs(file);
        } catch (const TzError&) {
            return false;
        }
        app->GetDBStorage()->SetModified(false);
        return app->CloseDatabase();
    }
    // Seconds of the program's open of the file (File > Open and the command line go through
    // it); negative when it did not open every drive or said a word.
    double Open(bool tarsk, std::size_t drives)
    {
        TzWorkspaceView tree;
        auto app = Start(tree, tarsk);
        messages.Clear();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = app->OpenDocumentFile(file);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool whole = opened && app->GetOffLineRoot() && app->GetOffLineRoot()->GetChildren().size() == drives &&
                           messages.Texts().empty();
        app->CloseDatabase();
        return whole ? seconds : -1;
    }
};

// A workspace of `n` VexaA and `n` VexaT drives of the same instances opened by the program in
// the Tarsk edition (the case's time) and in the default edition, one after the other in
// each run.
void BM_ProgramOpenTarskAgainstDefault(benchmark::State& state)
{
    const int drives = static_cast<int>(state.range(0));
    Program program;
    if (!program.MakeFile(drives)) {
        state.SkipWithError("the workspace could not be made");
        return;
    }
    double tarsk = 0;
    double standard = 0;
    for (auto _ : state) {
        const double d = program.Open(false, 2 * static_cast<std::size_t>(drives));
        const double t = program.Open(true, 2 * static_cast<std::size_t>(drives));
        if (d < 0 || t < 0) {
            state.SkipWithError("an open left drives out or said a word");
            return;
        }
        standard += d;
        tarsk += t;
        state.SetIterationTime(t);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["drives"] = 2.0 * drives;
    state.counters["default_ms"] = standard / runs * 1000.0;
    state.counters["tarsk_ms"] = tarsk / runs * 1000.0;
    state.counters["ratio"] = tarsk / standard;
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(program.file)) / 1024.0;
}

// The off-line store alone: a file of `n` objects of the VexaA drive class and `n` of the
// VexaT drive class on the instances 1 to n, each with ten integer values, opened with
// `DBStorage::OpenDB` in the Tarsk edition (the case's time), where each of the first takes a
// free instance of its new class, and in the default edition, one after the other in each run.
void BM_OpenDBTarskClashingRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Environment env;
    {
        DBStorage db(env.tmp);
        db.OpenDB();
        db.Close();
        platform::Database raw = OpenLikeTheWorkingCopy(db.GetTmpName());
        raw.ExecScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       std::to_string(rows) +
                       ") INSERT INTO Objects (Class, Instance) SELECT -600, i FROM n UNION ALL SELECT -700, i FROM n;"
                       "WITH RECURSIVE a(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM a WHERE k < 10) "
                       "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, 100 + k, k FROM Objects, a;");
        raw.Close();
        std::filesystem::copy_file(db.GetTmpName(), env.file, std::filesystem::copy_options::overwrite_existing);
    }
    double tarsk = 0;
    double standard = 0;
    for (auto _ : state) {
        for (const bool edition : {false, true}) {
            DBStorage db(env.tmp);
            db.SetTarsk(edition);
            const auto start = std::chrono::steady_clock::now();
            db.OpenDB(env.file);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            (edition ? tarsk : standard) += seconds;
            if (edition)
                state.SetIterationTime(seconds);
            if (db.ObjectCount() != 2 * rows || (edition && db.ObjectExists(-600, 1))) {
                state.SkipWithError("the open lost rows");
                return;
            }
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["objects"] = 2.0 * rows;
    state.counters["default_ms"] = standard / runs * 1000.0;
    state.counters["tarsk_ms"] = tarsk / runs * 1000.0;
    state.counters["ratio"] = tarsk / standard;
}

// The whole program as a user starts it (its main window on the offscreen platform, placed as
// on its first start on a screen of 1280 by 800, nothing on its line) opening a workspace to
// its tree shown.
struct ShownProgram {
    ScopedConfigHome config;
    ScopedCacheHome cache;
    MessageRecorder messages;
    TempDir install;
    SimDrive sim{SimFraming::Ascii};  // a line without a drive
    DialogDriver dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, ""); }};
    std::string file = install.File("plant.tdb");
    std::unique_ptr<TzMorvaneApp> app;

    ShownProgram()
    {
        OffscreenApp("bench_workspace");
        InstallProgram(install, sim.Path());
    }
    ~ShownProgram()
    {
        if (app)
            app->ExitInstance();
        app.reset();
    }
    // A file of `drives` drives, half VexaA and half VexaT, inserted as the Insert menu does
    // and saved by the program before it starts; then the program started, its scan of the
    // line over.
    bool Start(int drives)
    {
        TzObject::SetFactory(TzGlobalDataMgr::Instance()->GetObjectFactory());
        const bool made = [&] {
            TzWorkspaceView tree;
            TzMorvaneApp maker;
            maker.SetWorkspaceView(&tree);
            maker.OnFileNew();
            for (int i = 0; i < drives; ++i)  // Insert VexaA, Insert VexaT
                if (!maker.GetOffLineNodeMgr() || !maker.GetOffLineNodeMgr()->InsertDrive(i % 2 ? 42700u : 42541u))
                    return false;
            try {
                maker.GetDBStorage()->SaveDBAs(file);
            } catch (const TzError&) {
                return false;
            }
            maker.GetDBStorage()->SetModified(false);
            return maker.CloseDatabase();
        }();
        TzObject::SetFactory(nullptr);
        TzGlobalDataMgr::DestroyInstance();
        if (!made)
            return false;
        app = std::make_unique<TzMorvaneApp>();
        // The scan of a line without a drive waits out every node (longer on a busy machine).
        if (!app->InitInstance({"Tavrin"}) || !RunEventsUntil([&] { return !app->GetOnLine().IsScanning(); }, 60000))
            return false;
        app->GetMainFrame()->setGeometry(TzFirstPlacement::Geometry(QRect(0, 0, 1280, 770)));
        RunEventsFor(20);
        return app->CloseDatabase();
    }
};

// Times the phases of one open of the program, as its window shows them: the first item of
// the workspace's tree put in the tree (the start of the tree's building), the tree's first
// paint after the open, and a timer of 10 ms of the window's event loop: when it first runs
// (the open's first second is quiet: its meter shows after it) and its longest wait after
// that, to the tree shown (how long the window leaves an event unanswered).
class OpenWatch : public QObject {
public:
    explicit OpenWatch(TzWorkspaceView& tree) : m_tree(tree)
    {
        tree.viewport()->installEventFilter(this);
        m_inserted = QObject::connect(tree.model(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex& parent) {
            if (!parent.isValid() && !m_treeStart)
                m_treeStart = Clock::now();
        });
        QObject::connect(&m_ticks, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            if (m_firstTick)
                m_longest = std::max(m_longest, now - m_lastTick);
            else
                m_firstTick = now;
            m_lastTick = now;
        });
    }
    ~OpenWatch() override { QObject::disconnect(m_inserted); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The open, then the events until the tree has painted; false when it did not open.
    bool Run(const std::function<bool()>& open)
    {
        m_start = m_lastTick = Clock::now();
        m_firstTick.reset();
        m_ticks.start(10);
        const bool opened = open();
        m_painted = false;
        m_tree.viewport()->update();
        RunEventsUntil([this] { return m_painted; });
        m_shown = Clock::now();
        m_longest = std::max(m_longest, m_shown - m_lastTick);
        m_ticks.stop();
        return opened && m_painted && m_treeStart && m_firstTick;
    }
    double Seconds() const { return std::chrono::duration<double>(m_shown - m_start).count(); }
    double TreeSeconds() const { return std::chrono::duration<double>(m_shown - *m_treeStart).count(); }
    double FirstAnswerSeconds() const { return std::chrono::duration<double>(*m_firstTick - m_start).count(); }
    double LongestWaitSeconds() const { return std::chrono::duration<double>(m_longest).count(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    using Clock = std::chrono::steady_clock;
    TzWorkspaceView& m_tree;
    QMetaObject::Connection m_inserted;
    QTimer m_ticks;
    Clock::time_point m_start;
    Clock::time_point m_lastTick;
    Clock::time_point m_shown;
    std::optional<Clock::time_point> m_treeStart;
    std::optional<Clock::time_point> m_firstTick;
    Clock::duration m_longest{};
    bool m_painted = false;
};

// The program's open of a workspace of `n` drives (half VexaA, half VexaT) to its tree shown,
// in the default edition; the tree's building is the part from the workspace's first item.
void BM_ProgramOpenToTreeShown(benchmark::State& state)
{
    const int drives = static_cast<int>(state.range(0));
    ShownProgram program;
    if (!program.Start(drives)) {
        state.SkipWithError("the program or the workspace could not be made");
        return;
    }
    TzMorvaneApp& app = *program.app;
    double tree = 0;
    double whole = 0;
    double first = 0;
    double longest = 0;
    for (auto _ : state) {
        OpenWatch watch(*app.GetWorkspaceView());
        program.messages.Clear();
        const bool opened = watch.Run([&] { return app.OpenDocumentFile(program.file); });
        if (!opened || !app.GetOffLineRoot() || app.GetOffLineRoot()->GetChildren().size() != std::size_t(drives) ||
            !program.messages.Texts().empty()) {
            state.SkipWithError("the open left drives out or said a word");
            return;
        }
        state.SetIterationTime(watch.Seconds());
        whole += watch.Seconds();
        tree += watch.TreeSeconds();
        first = std::max(first, watch.FirstAnswerSeconds());
        longest = std::max(longest, watch.LongestWaitSeconds());
        state.PauseTiming();
        app.CloseDatabase();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["drives"] = static_cast<double>(drives);
    state.counters["tree_ms"] = tree / runs * 1000.0;
    state.counters["tree_share"] = tree / whole;
    state.counters["first_answer_ms"] = first * 1000.0;
    state.counters["longest_wait_ms"] = longest * 1000.0;
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(program.file)) / 1024.0;
}

// The program's open of a workspace of `n` drives (half VexaA, half VexaT) cancelled on its
// meter once it shows `at` percent (30: the objects are made; 75: the tree's nodes), to the
// word that the file was not opened: how long that takes from the press, and the longest
// wait of the window's event loop in it (a timer of 20 ms, as a question of the desktop comes
// in).
void BM_ProgramOpenCancelled(benchmark::State& state)
{
    const int drives = static_cast<int>(state.range(0));
    const int at = static_cast<int>(state.range(1));
    ShownProgram program;
    if (!program.Start(drives)) {
        state.SkipWithError("the program or the workspace could not be made");
        return;
    }
    TzMorvaneApp& app = *program.app;
    double answered = 0;
    double longest = 0;
    for (auto _ : state) {
        program.messages.Clear();
        bool opened = true;
        std::chrono::steady_clock::time_point pressedAt;
        bool cancelled = false;
        // The longest wait of a timer of 20 ms (a question of the desktop) after the press.
        std::chrono::steady_clock::time_point last;
        std::chrono::steady_clock::duration wait{};
        QTimer desktop;
        QObject::connect(&desktop, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            if (cancelled)
                wait = std::max(wait, now - last);
            last = now;
        });
        desktop.start(20);
        const bool pressed = PressMeterCancelDuring(
            *app.GetMainFrame(), [&] { opened = app.OpenDocumentFile(program.file); },
            [&] {
                pressedAt = last = std::chrono::steady_clock::now();
                cancelled = TzProgress::Instance()->GetPercentDone() >= at;
                return cancelled;
            });
        desktop.stop();
        const auto end = std::chrono::steady_clock::now();
        wait = std::max(wait, end - last);
        const double seconds = std::chrono::duration<double>(end - pressedAt).count();
        if (!pressed || opened || program.messages.Texts() != std::vector<std::string>{"Failed to open " + program.file}) {
            state.SkipWithError("the open was not cancelled, or said another word");
            return;
        }
        state.SetIterationTime(seconds);
        answered += seconds;
        longest = std::max(longest, std::chrono::duration<double>(wait).count());
    }
    state.counters["drives"] = static_cast<double>(drives);
    state.counters["cancel_to_word_ms"] = answered / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["longest_wait_ms"] = longest * 1000.0;
}

// The program's open of a workspace of two drives whose first drive's stored name is a text
// of 10 MB (a damaged file): the open takes the name cut to the name's length.
void BM_ProgramOpenStoredName10MB(benchmark::State& state)
{
    ShownProgram program;
    if (!program.Start(2) || !program.app->OpenDocumentFile(program.file) || !program.app->GetOffLineRoot() ||
        program.app->GetOffLineRoot()->GetChildren().size() != 2) {
        state.SkipWithError("the program or the workspace could not be made");
        return;
    }
    TzMorvaneApp& app = *program.app;
    const std::string name = app.GetOffLineRoot()->GetChildren().front()->GetName()->GetValue();
    const std::size_t length = name.size();
    if (!app.CloseDatabase()) {
        state.SkipWithError("the workspace did not close");
        return;
    }
    {
        platform::Database db = platform::Database::Open(program.file);
        auto update = db.Prepare("UPDATE Strings SET Value = hex(zeroblob(5000000)) WHERE Value = ?");
        update.Bind(1, name).Execute();
        if (db.Changes() < 1) {
            state.SkipWithError("the name was not found in the file");
            return;
        }
    }
    for (auto _ : state) {
        program.messages.Clear();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = app.OpenDocumentFile(program.file);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!opened || app.GetOffLineRoot()->GetChildren().size() != 2 ||
            app.GetOffLineRoot()->GetChildren().front()->GetName()->GetValue().size() > std::max<std::size_t>(length, 32)) {
            state.SkipWithError("the open failed or kept the whole name");
            return;
        }
        state.PauseTiming();
        app.CloseDatabase();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(program.file)) / 1e6;
}

} // namespace

BENCHMARK(BM_Create100Drives)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_Save100Drives)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_Open100Drives)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_Export100DrivesUxf)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_Import100DrivesUxf)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
// Run once (CI's sanitizer build), the cases of the whole program over workspaces they make
// first open smaller ones: making 1000 drives alone takes minutes there.
BENCHMARK(BM_ProgramOpenTarskAgainstDefault)
    ->Apply(bench::Once() ? bench::Sizes<20> : bench::Sizes<100, 600>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(3))
    ->UseManualTime();
BENCHMARK(BM_ProgramOpenToTreeShown)
    ->Apply(bench::Once() ? bench::Sizes<20> : bench::Sizes<100, 1000>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(3))
    ->UseManualTime();
BENCHMARK(BM_ProgramOpenCancelled)
    ->ArgNames({"drives", "at"})
    ->Apply(bench::Once() ? bench::Pairs<100, 30> : bench::Pairs<1000, 30, 1000, 75, 2000, 30, 2000, 75>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Runs(3))
    ->UseManualTime();
BENCHMARK(BM_ProgramOpenStoredName10MB)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseManualTime();
BENCHMARK(BM_OpenDBTarskClashingRows)->Apply(bench::Sizes<1000, 5000>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseManualTime();
