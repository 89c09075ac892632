// Reading every parameter of a VexaA drive from the simulated drive, whose line is paced at
// 57600 baud. The figure that matters is wire_ratio: the measured time over the time the
// bytes exchanged need on the wire (10 bits a byte). 1.0 is the physical limit.

#include "comm/SerialComm.h"
#include "comm/VexaAComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace tztest;

namespace {

constexpr int kBaud = 57600;

// A VexaA drive that answers every read it is asked: the values an attach needs to see a
// sane drive, and "0" for any other parameter, learnt the first time it is asked.
struct PacedDrive {
    SimDrive sim{SimFraming::Ascii};
    SimAsciiDrive drive;
    SerialComm port;
    DriveComm* comm = VexaAComm::Instance();

    PacedDrive()
    {
        const std::pair<const char*, const char*> values[] = {
            {"VER", "00526"},       {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET960", "0"},
            {"SET953", "Counts"},   {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
            {"SET957", "Revs/s/s"}, {"SET956", "1.0"},         {"SET206", "41667"},  {"SET207", "20833"},
            {"MDM78", "62"},        {"SET007", "12"},          {"SET950", "ORM-A1-0100"},
        };
        for (const auto& [command, value] : values)
            drive.SetValue(command, value);
        sim.SetResponder([this](const std::string& frame) {
            std::string answer = drive.Respond(frame);
            if (answer.size() == 1 && answer[0] == 0x1F && frame.size() > 7) {
                std::string command = frame.substr(4, frame.size() - 7);
                drive.SetValue(command, "0");
                answer = drive.Respond(frame);
            }
            return answer;
        });
        port.Init(sim.Path(), kBaud);
        comm->Init(&port, 1000, 3);
        for (int i = 0; i < 3 && !comm->IsNodeActive(1); ++i)
            comm->RefreshNode(1);
    }
    ~PacedDrive() { delete comm; }
};

// The paced line with the drive's storage and on-line device. One attach over the line
// unpaced teaches the simulated drive every parameter it is asked for; then the line is
// paced.
struct OnLineBench {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    PacedDrive line;
    VexaAStorage storage{line.comm, 1};
    VexaADevice device;

    OnLineBench()
    {
        device.SetStorage(&storage);
        device.SetOffLine(false);
        std::unique_ptr<VexaADrive> warm(factory.Make());
        warm->Attach(&device, 1, 0);
        line.sim.SetLineRate(kBaud);
    }
    ~OnLineBench() { TzIdleController::DestroyInstance(); }
};

void ReportWire(benchmark::State& state, std::size_t bytes, double seconds)
{
    const double wire = static_cast<double>(bytes) * 10.0 / kBaud;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["wire_ms"] = wire * 1000.0;
    state.counters["wire_ratio"] = wire > 0 ? seconds / wire : 0.0;
}

// Connecting to the drive: the attach reads the drive's properties, status and pages.
void BM_AttachVexaA(benchmark::State& state)
{
    OnLineBench bench;
    PacedDrive& line = bench.line;
    VexaAFactoryScope& factory = bench.factory;
    VexaADevice& device = bench.device;
    std::size_t bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VexaADrive> drive(factory.Make());
        line.sim.ClearLog();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        drive->Attach(&device, 1, 0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += line.sim.BytesExchanged();
        state.PauseTiming();
        drive.reset();
        state.ResumeTiming();
    }
    ReportWire(state, bytes / state.iterations(), seconds / state.iterations());
    state.counters["frames"] = static_cast<double>(line.sim.Frames().size());
}

// Reading every property of an attached drive again (a refresh of the parameter grid).
void BM_RefreshVexaAProperties(benchmark::State& state)
{
    OnLineBench bench;
    PacedDrive& line = bench.line;
    std::unique_ptr<VexaADrive> drive(bench.factory.Make());
    line.sim.SetLineRate(0);
    drive->Attach(&bench.device, 1, 0);
    line.sim.SetLineRate(kBaud);
    std::size_t bytes = 0;
    double seconds = 0;
    std::size_t read = 0;
    for (auto _ : state) {
        line.sim.ClearLog();
        const auto start = std::chrono::steady_clock::now();
        read = 0;
        for (TzAttribute* attribute : drive->GetProperties())
            read += attribute->Refresh(true) ? 1 : 0;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += line.sim.BytesExchanged();
    }
    ReportWire(state, bytes / state.iterations(), seconds / state.iterations());
    state.counters["properties_read"] = static_cast<double>(read);
    drive.reset();
}

} // namespace

BENCHMARK(BM_AttachVexaA)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RefreshVexaAProperties)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
