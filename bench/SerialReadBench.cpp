// Reading a VexaA drive from the simulated drive, whose line is paced like a serial line
// of the baud rate of each case, and scanning a line with one drive on it. The figure that
// matters is wire_ratio: the measured time over the time the bytes exchanged need on the
// wire (10 bits a byte). 1.0 is the physical limit.

#include "bench/BenchMain.h"
#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/SerialComm.h"
#include "comm/VexaAComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "platform/Settings.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace tztest;

namespace {

// A VexaA drive that answers every read it is asked: the values an attach needs to see a
// sane drive (those of the on-line tests), and "0" for any other parameter.
struct LearningDrive {
    SimAsciiDrive drive;

    explicit LearningDrive(int node) : drive(node, "310")
    {
        SetVexaAValues(drive);
        drive.AnswerEveryRead("0");
    }

    SimDrive::Responder Responder() { return drive.Responder(); }
};

// The drive at node 1 on a line of the baud rate, with its storage and on-line device. One
// attach over the line unpaced teaches the simulated drive every parameter it is asked
// for; then the line is paced.
struct OnLineBench {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    LearningDrive learner{1};  // outlives the line whose thread answers from it
    SimDrive sim{SimFraming::Ascii};
    SerialComm port;
    DriveComm* comm = VexaAComm::Instance();
    VexaAStorage storage{comm, 1};
    VexaADevice device;
    int baud;

    explicit OnLineBench(int baudRate) : baud(baudRate)
    {
        sim.SetResponder(learner.Responder());
        port.Init(sim.Path(), baud);
        comm->Init(&port, 1000, 3);
        for (int i = 0; i < 3 && !comm->IsNodeActive(1); ++i)
            comm->RefreshNode(1);
        device.SetStorage(&storage);
        device.SetOffLine(false);
        std::unique_ptr<VexaADrive> warm(factory.Make());
        warm->Attach(&device, 1, 0);
        sim.SetLineRate(baud);
    }
    ~OnLineBench()
    {
        delete comm;
        TzIdleController::DestroyInstance();
    }
};

double WireSeconds(std::size_t bytes, int baud)
{
    return static_cast<double>(bytes) * 10.0 / baud;
}

void ReportWire(benchmark::State& state, std::size_t bytes, double seconds, int baud)
{
    const double wire = WireSeconds(bytes, baud);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["wire_ms"] = wire * 1000.0;
    state.counters["wire_ratio"] = wire > 0 ? seconds / wire : 0.0;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Connecting to the drive: the attach reads the drive's properties, status and pages, and
// writes back the acceleration and deceleration times it read.
void BM_AttachVexaA(benchmark::State& state)
{
    OnLineBench bench(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VexaADrive> drive(bench.factory.Make());
        bench.sim.ClearLog();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        drive->Attach(&bench.device, 1, 0);
        seconds += SecondsSince(start);
        bytes += bench.sim.BytesExchanged();
        state.PauseTiming();
        drive.reset();
        state.ResumeTiming();
    }
    ReportWire(state, bytes / state.iterations(), seconds / state.iterations(), bench.baud);
    state.counters["frames"] = static_cast<double>(bench.sim.Frames().size());
}

// Reading every property of an attached drive again (a refresh of the parameter grid).
void BM_ReadVexaAProperties(benchmark::State& state)
{
    OnLineBench bench(static_cast<int>(state.range(0)));
    std::unique_ptr<VexaADrive> drive(bench.factory.Make());
    bench.sim.SetLineRate(0);
    drive->Attach(&bench.device, 1, 0);
    bench.sim.SetLineRate(bench.baud);
    std::size_t bytes = 0;
    double seconds = 0;
    std::size_t read = 0;
    for (auto _ : state) {
        bench.sim.ClearLog();
        const auto start = std::chrono::steady_clock::now();
        read = 0;
        for (TzAttribute* attribute : drive->GetProperties())
            read += attribute->Refresh(true) ? 1 : 0;
        seconds += SecondsSince(start);
        bytes += bench.sim.BytesExchanged();
    }
    ReportWire(state, bytes / state.iterations(), seconds / state.iterations(), bench.baud);
    state.counters["properties_read"] = static_cast<double>(read);
    drive.reset();
}

// The floor the machine sets: the same paced line and port, a frame of the size of a
// parameter read written and its reply read byte by byte to its end, without a protocol
// object, a storage or an attribute. The wire ratio of a case minus this one is the
// program's own share; this one is the two wake-ups per exchange of the simulated drive
// and the reader, which a busy machine makes long.
void BM_PacedLineFloor(benchmark::State& state)
{
    const int baud = static_cast<int>(state.range(0));
    const std::string frame = AsciiFrame("01#SET005");
    const std::string reply = AsciiReply(1, "12345");
    SimDrive sim{SimFraming::Ascii};
    sim.SetResponder([&reply](const std::string&) { return reply; });
    SerialComm port;
    port.Init(sim.Path(), baud);
    sim.SetLineRate(baud);
    constexpr int kExchanges = 44;  // as many as a full read of the drive
    std::size_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        sim.ClearLog();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kExchanges; ++i) {
            port.Write(reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
            unsigned char byte = 0;
            for (std::size_t got = 0; got < reply.size();)
                got += port.ReadByte(byte) ? 1 : 0;
        }
        seconds += SecondsSince(start);
        bytes += sim.BytesExchanged();
    }
    ReportWire(state, bytes / state.iterations(), seconds / state.iterations(), baud);
}

// A reply that arrives during an empty read's wait (at 1200 baud the port waits up to 8 ms
// per read): the drive answers 30 to 38 ms after each frame, one more each time, so that
// the replies fall at every point of such a wait. taken_ms is the median time from the reply's
// last byte handed to the line to the exchange returning it: a wake-up of the reader, not
// the rest of its wait.
void BM_ReplyDuringAWait(benchmark::State& state)
{
    SimDrive sim{SimFraming::Ascii};
    SerialComm port;
    port.Init(sim.Path(), 1200);
    DriveComm* comm = VexaAComm::Instance();
    comm->Init(&port, 1000, 3);
    for (int i = 0; i < 3 && !comm->IsNodeActive(1); ++i)
        comm->RefreshNode(1);
    int step = 0;
    sim.SetResponder([&step](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + step++ % 9));
        return AsciiReply(1, "1234");
    });
    std::vector<double> taken;
    for (auto _ : state) {
        std::string reply;
        DriveComm::CommandError error = DriveComm::Success;
        comm->SendAndGetResponse(1, "SET005", reply, error);
        taken.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sim.LastAnswerWritten()).count());
        if (reply != "1234")
            state.SkipWithError("the reply was not taken");
    }
    sim.SetResponder({});
    delete comm;
    std::nth_element(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(taken.size() / 2), taken.end());
    state.counters["taken_ms"] = taken.empty() ? 0.0 : taken[taken.size() / 2];
}

// A scan of nodes 1 to 16 for VexaA drives, with one drive at node 5 (the on-line root as
// the program runs it: one step per idle notification). The silent nodes cost their
// response time-out by the rules of the protocol; silence_ms is that time, and
// wait_ratio the measured time over the wire time and the silence together.
void BM_ScanNodes1To16(benchmark::State& state)
{
    constexpr int kBaud = 115200;
    constexpr int kResponseMs = 200;  // the shortest the serial settings allow
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    LearningDrive learner{5};
    SimDrive sim{SimFraming::Ascii};
    sim.SetResponder(learner.Responder());
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, "COM3", sim.Path());
        user.Sync();
    }
    TzMorvaneApp app;
    app.SetPortName("COM3");
    app.SetBaudRate(std::to_string(kBaud));
    app.SetResponseTimeout(kResponseMs);
    TzOnLine& online = app.GetOnLine();
    TzScanInfo& info = online.GetScanInfo();
    for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
        info.At(i).scan = 0;
    info[TzScanInfo::VexaA] = {1, 1, 16};

    auto scan = [&] {
        online.Refresh();
        while (online.IsScanning())
            TzIdleController::Instance()->DoIdle();
    };
    scan();  // teaches the simulated drive what an attach asks
    sim.SetLineRate(kBaud);

    std::size_t bytes = 0;
    std::size_t silent = 0;
    double seconds = 0;
    for (auto _ : state) {
        sim.ClearLog();
        const auto start = std::chrono::steady_clock::now();
        scan();
        seconds += SecondsSince(start);
        bytes += sim.BytesExchanged();
        for (const std::string& frame : sim.Frames())
            silent += frame.compare(1, 2, "05") == 0 ? 0 : 1;
        if (online.GetChildren().size() != 1)
            state.SkipWithError("the drive at node 5 was not found");
    }
    const double n = static_cast<double>(state.iterations());
    ReportWire(state, bytes / state.iterations(), seconds / n, kBaud);
    const double silence = static_cast<double>(silent) / n * kResponseMs / 1000.0;
    state.counters["silence_ms"] = silence * 1000.0;
    state.counters["wait_ratio"] = seconds / n / (WireSeconds(bytes / state.iterations(), kBaud) + silence);
    online.Shutdown();
    TzIdleController::DestroyInstance();
}

} // namespace

BENCHMARK(BM_AttachVexaA)->Apply(bench::Sizes<9600, 57600, 115200>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_ReadVexaAProperties)->Apply(bench::Sizes<9600, 57600, 115200>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_PacedLineFloor)->Apply(bench::Sizes<9600, 57600, 115200>)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
BENCHMARK(BM_ReplyDuringAWait)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(27))->UseRealTime();
BENCHMARK(BM_ScanNodes1To16)->Unit(benchmark::kMillisecond)->Iterations(bench::Runs(3))->UseRealTime();
