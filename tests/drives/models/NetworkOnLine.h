#pragma once
// A network drive (or a VexaT) of one family created by the program's factory and attached to a
// simulated drive at node 1 on a pseudo-terminal, at a firmware version; the drive's
// waits are recorded instead of slept, every message box is recorded, the logs are clear.

#include "framework/model/TzIdleController.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <memory>
#include <utility>
#include <vector>

namespace tztest {

template <class DriveClass, class Storage, class Device>
struct NetworkOnLine {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link;
    Storage storage{link.comm, 1};
    Device device;
    std::unique_ptr<DriveClass> drive;
    std::vector<int> waits;

    NetworkOnLine(DriveComm* comm, const char* modelCode, std::uint32_t version) : link(comm, modelCode)
    {
        const std::pair<const char*, const char*> values[] = {
            {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET007", "1"}, {"MDM78", "62"},
            {"SET318", "10"},          {"SET950", "Orm-A1-0100"},
            // The rates the attach reads, at the drive's default.
            {"SET206", "41667"},       {"SET207", "41667"},
        };
        for (const auto& [command, value] : values)
            link.drive.SetValue(command, value);
        SetMotorValues(link.drive);
        link.drive.AddAcknowledged("ETC16");
        link.drive.AddAcknowledged("SVRON");
        link.drive.AddAcknowledged("SVROF");
        link.drive.AddAcknowledged("RST");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<DriveClass*>(factory.factory.CreateObject(DriveClass::kClassId)));
        drive->SetVersion(version);
        drive->Init();
        drive->SetVersion(version);
        // An analog drive (VexaT) has no waits to record.
        if constexpr (requires { drive->SetWait([](int) {}); })
            drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
    }
    ~NetworkOnLine()
    {
        drive.reset();
        TzIdleController::DestroyInstance();
    }
};

} // namespace tztest
