// A workspace of 100 VexaA drives under one off-line folder: creating it, saving it to a
// ".tdb" file, opening that file again with every drive, and exporting and importing the
// whole folder as a ".uxf" file. Each figure is the time of one whole operation.

#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzObject.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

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
    void AddDrives()
    {
        for (int i = 0; i < kDrives; ++i) {
            auto* drive = new VexaADrive;
            drive->Init();
            root.AddChild(drive, false);
        }
    }
};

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
    void MakeFile()
    {
        Workspace workspace(tmp);
        workspace.New();
        workspace.AddDrives();
        workspace.db.SaveDBAs(file);
    }
};

void BM_Create100Drives(benchmark::State& state)
{
    Environment env;
    for (auto _ : state) {
        Workspace workspace(env.tmp);
        workspace.New();
        workspace.AddDrives();
        state.PauseTiming();
        workspace.db.Close();
        state.ResumeTiming();
    }
}

void BM_Save100Drives(benchmark::State& state)
{
    Environment env;
    Workspace workspace(env.tmp);
    workspace.New();
    workspace.AddDrives();
    for (auto _ : state)
        workspace.db.SaveDBAs(env.file);
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(env.file)) / 1024.0;
}

void BM_Open100Drives(benchmark::State& state)
{
    Environment env;
    env.MakeFile();
    std::size_t drives = 0;
    for (auto _ : state) {
        Workspace workspace(env.tmp);
        workspace.Open(env.file);
        drives = workspace.root.GetChildren().size();
    }
    state.counters["drives"] = static_cast<double>(drives);
}

void BM_Export100DrivesUxf(benchmark::State& state)
{
    Environment env;
    env.MakeFile();
    Workspace workspace(env.tmp);
    workspace.Open(env.file);
    for (auto _ : state)
        TzExchangeFile::Export(env.uxf, workspace.root);
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(env.uxf)) / 1024.0;
}

void BM_Import100DrivesUxf(benchmark::State& state)
{
    Environment env;
    env.MakeFile();
    {
        Workspace workspace(env.tmp);
        workspace.Open(env.file);
        TzExchangeFile::Export(env.uxf, workspace.root);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Workspace target(env.tmp);
        target.New();
        state.ResumeTiming();
        if (!TzExchangeFile::Import(env.uxf, target.root))
            state.SkipWithError("import failed");
    }
}

} // namespace

BENCHMARK(BM_Create100Drives)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Save100Drives)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Open100Drives)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Export100DrivesUxf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Import100DrivesUxf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
