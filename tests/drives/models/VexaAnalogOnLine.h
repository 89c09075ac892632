#pragma once
// A drive of the analog line attached to the simulated drive at node 1: what an attach
// reads besides the page values is in the drive's table, the logs are clear.

#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tztest {

template <class DriveT, class StorageT, class DeviceT>
struct VexaAnalogOnLine : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDriveLink link;
    std::unique_ptr<StorageT> storage;
    DeviceT device;
    std::unique_ptr<DriveT> drive;

    VexaAnalogOnLine()
    {
        const std::pair<const char*, const char*> values[] = {
            {"VER", "00600"},     {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET960", "0"},
            {"SET953", "Counts"}, {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
            {"SET957", "Revs/s/s"}, {"SET956", "1.0"},       {"SET206", "3125"},   {"SET207", "3125"},
            {"MDM78", "62"},      {"SET002", "1000"},        {"SET700", "0"},      {"SET702", "1301"},
            {"SET123", "0000"}, // the tuning mode every attach of the tuningless page reads
        };
        for (const auto& [command, value] : values)
            link.drive.SetValue(command, value);
        SetMotorValues(link.drive);
        storage = std::make_unique<StorageT>(link.comm, 1);
        device.SetStorage(storage.get());
        device.SetOffLine(false);
        drive.reset(factory.template Make<DriveT>());
    }
    ~VexaAnalogOnLine() override
    {
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    void Attach()
    {
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
    // The "Fault/Warning" text after the drive reports this status.
    std::string StatusText(const char* reply)
    {
        link.drive.SetValue("STE", reply);
        EXPECT_TRUE(drive->Attr("Statuses").Refresh(true));
        return drive->Attr("Fault/Warning").GetAsString();
    }
};

} // namespace tztest
