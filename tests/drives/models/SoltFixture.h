#pragma once
// A Solt drive object connected to a simulated Solt drive at node 1: its storage over the
// Solt protocol, its device on line, the drive made and attached as the on-line connection
// does it, and the logs cleared. The simulated drive answers what the attach reads.

#include "drives/models/SoltDevice.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/SoltStorage.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimSoltLink.h"

#include <string>
#include <vector>

namespace tztest {

// What the attach of a Solt drive reads besides the page values.
inline void SetSoltValues(SimAsciiDrive& drive)
{
    const std::pair<const char*, const char*> values[] = {
        {"VER", "2.15"},   {"SET3B7", "Drive"}, {"SET3B6", "Default Motor"}, {"STS", " P00000RDY0"},
        {"MDM0F", "0"},    {"SET00D", "1"},     {"SET0CA", "00000FA0"},      {"SET0CB", "00000FA0"},
        {"SET3C0", "0"},   {"SET3B9", "Counts"}, {"SET3B8", "3F800000"},     {"SET3BB", "RPM"},
        {"SET3BA", "3F800000"}, {"SET3BD", "Revs/s/s"}, {"SET3BC", "3F800000"}, {"SET0C9", "000001F4"},
        // The motor page: type, continuous current, rotary and linear maximum speeds.
        {"SET385", "0"},   {"SET389", "00000134"}, {"SET391", "00001388"}, {"SET396", "00000200"},
        // The oscilloscope's settings texts 958 and 959 as a new scope holds them.
        {"SET3BE", "00000000000000064510012005000100"}, {"SET3BF", "00000064000000000000006400000000"},
        // The service page: the first drive model, the calibration values.
        {"SET2BC", "0032"},     {"SET1FF", "00000000"}, {"SET25A", "00000000"}, {"SET25B", "00000000"},
        {"SET25D", "00000000"}, {"SET2BD", "00000000"}, {"SET2BE", "00000000"}, {"SET2BF", "00000000"},
        {"SET2C0", "00000000"}, {"SET2C1", "00000000"}, {"SET2C2", "00000000"}, {"SET2C3", "00000000"},
    };
    for (const auto& [command, value] : values)
        drive.SetValue(command, value);
    drive.AddUntilDone("STR");
    drive.AddUntilDone("ETC");
    for (const char* command : {"HWR", "SVROF", "SVRON", "JOG0", "JOG+", "JOG-"})
        drive.AddAcknowledged(command);
}

// A Solt drive at the node (1 unless told) added to the on-line root `root` as the boot-mode
// conversion makes one (no step of the scan probes Solt nodes): its storage on the Solt
// protocol singleton, its device on line, no wait after a reset.
inline SoltDrive* AttachSoltDrive(TzObject& root, int node = 1)
{
    auto* storage = new SoltStorage(SoltComm::Instance(), node);
    auto* device = new SoltDevice;
    device->SetStorage(storage);
    device->SetOffLine(false);
    auto* solt = new SoltDrive;
    solt->Init();
    solt->SetResetWait([](int) {});
    solt->Attach(device, 1, 0);
    root.AddChild(solt, true);
    return solt;
}

struct SoltOnLine {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    SimSoltLink link;
    SoltStorage storage{link.comm, 1};
    SoltDevice device;
    SoltDrive drive;

    SoltOnLine()
    {
        SetSoltValues(link.drive);
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.Init();
        drive.SetResetWait([](int) {});
        drive.Attach(&device, 1, 0);
        link.sim.ClearLog();
    }
    // The commands sent since the last call.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent = link.Commands();
        link.sim.ClearLog();
        return sent;
    }
};

} // namespace tztest
