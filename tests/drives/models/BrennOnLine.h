#pragma once
// A Brenn drive made by the program's factory and attached to a simulated drive at node 1
// at a firmware version (its values from SetSerialDriveValues); the logs are clear after.

#include "comm/BrennComm.h"
#include "drives/models/BrennDevice.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennStorage.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/SimDriveLink.h"

#include <memory>

namespace tztest {

struct BrennOnLine {
    SimDriveLink link{BrennComm::Instance(), "200"};
    BrennStorage storage{link.comm, 1};
    BrennDevice device;
    std::unique_ptr<BrennDrive> drive;

    void Connect(VexaAFactoryScope& factory, const char* version)
    {
        SetSerialDriveValues(link.drive, version);
        link.drive.AnswerEveryRead("0");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(factory.Make<BrennDrive>());
        drive->SetResetWait([](int) {});
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
    ~BrennOnLine()
    {
        if (drive)
            drive->Detach();
        drive.reset();
    }
};

} // namespace tztest
