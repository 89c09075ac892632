#pragma once
// What the motor and feedback page tests share: an analog drive of a family on the
// simulated drive at node 1 (every read answered "0" unless set), the motors of a test
// database in the program's motor database, and the pauses of the pages skipped.

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/motor/FeedbackWait.h"
#include "framework/model/TzIdleController.h"
#include "platform/Database.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/SimDriveLink.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tztest {

template <class DriveT, class StorageT, class DeviceT>
struct AnalogOnLine {
    VexaAFactoryScope factory;
    SimDriveLink link;
    std::unique_ptr<StorageT> storage;
    DeviceT device;
    std::unique_ptr<DriveT> drive;

    AnalogOnLine()
    {
        const std::pair<const char*, const char*> values[] = {
            {"VER", "00600"}, {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET702", "1301"}, {"MDM78", "62"},
        };
        link.drive.AnswerEveryRead("0");
        for (const auto& [command, value] : values)
            link.drive.SetValue(command, value);
        SetMotorValues(link.drive);
        storage = std::make_unique<StorageT>(link.comm, 1);
        device.SetStorage(storage.get());
        device.SetOffLine(false);
        drive.reset(factory.template Make<DriveT>());
        drive->Attach(&device, 1, 0);
        link.Clear();
    }
    ~AnalogOnLine()
    {
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    // The frames received since the last Clear whose command starts with one of the prefixes.
    std::vector<std::string> Sent(const std::vector<std::string>& prefixes) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : link.Commands())
            for (const std::string& prefix : prefixes)
                if (command.rfind(prefix, 0) == 0) {
                    sent.push_back(command);
                    break;
                }
        return sent;
    }
};

// The drive takes the Program Encoder sequence: the servo off and every "SED" byte write.
inline void AcknowledgeEncoderWrites(SimAsciiDrive& drive)
{
    drive.AddAcknowledged("SVROF");
    for (int i = 0; i < 80; ++i)
        for (int byte = 0; byte < 256; ++byte) {
            char data[16];
            std::snprintf(data, sizeof data, "SED%04X%04X", i, byte);
            drive.AddAcknowledged(data);
        }
}

// A valid ".tef" image: bytes i, blanks at 22 to 31 and the checksum 0x40.
inline void WriteImage(const std::string& file)
{
    std::vector<char> bytes(80);
    for (int i = 0; i < 79; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(i >= 22 && i <= 31 ? ' ' : i);
    bytes[79] = 0x40;
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A motor row of the test database: the Motor table, its flux saturation row of index 8,
// its protection row and its rotary or linear row.
struct TestMotor {
    int id;
    std::string model;
    int type = 0;
    int encoder = 1;
    double resistance = 2.5;
    double inductance = 8.0;
    double torqueConstant = 0.5;
    double maximumSpeed = 3000.9;
    int lines = 2500;
    double cycleLength = 0.06; // metres (linear)
};

inline void AddMotor(platform::Database& db, const TestMotor& motor)
{
    db.Prepare("INSERT INTO Motor (MotorID, Model, TypeID, StandardMotor, EncoderID, Resistance, Inductance, "
               "IntermittentCurrent, ContinuousCurrent, RatedVoltage, IntegralThermostat, SoftwareProtection, "
               "CommutationID, StartupID, HallInputOffset, IntegralLimits) "
               "VALUES (?, ?, ?, 0, ?, ?, ?, 6.0, 2.0, 230, 1, 0, 2, 2, 60, 1)")
        .Bind(1, motor.id)
        .Bind(2, motor.model)
        .Bind(3, motor.type)
        .Bind(4, motor.encoder)
        .Bind(5, motor.resistance)
        .Bind(6, motor.inductance)
        .Execute();
    db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, 8, 1, 1)")
        .Bind(1, motor.id)
        .Execute();
    db.Prepare("INSERT INTO Protection (MotorID) VALUES (?)").Bind(1, motor.id).Execute();
    if (motor.type == 0)
        db.Prepare("INSERT INTO RotaryMotor (MotorID, \"Torque Constant\", Inertia, PolesPerRevolution, MaximumSpeed, "
                   "LinesPerRevolution) VALUES (?, ?, 0.2, 8, ?, ?)")
            .Bind(1, motor.id)
            .Bind(2, motor.torqueConstant)
            .Bind(3, motor.maximumSpeed)
            .Bind(4, motor.lines)
            .Execute();
    else
        db.Prepare("INSERT INTO LinearMotor (MotorID, ForceConstant, Mass, ElectricalCycleLength, MaximumSpeed, "
                   "LinesPerMeter) VALUES (?, 40, 1.5, ?, 2, 50000)")
            .Bind(1, motor.id)
            .Bind(2, motor.cycleLength)
            .Execute();
}

// The shell's settings with an installed motor database holding the motors, and the
// pages' pauses skipped.
class MotorDatabaseTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        ASSERT_TRUE(TzGlobalDataMgr::Instance()->Open());
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        ShellTest::TearDown();
    }
    platform::Database& Db() { return TzGlobalDataMgr::Instance()->GetMotorDatabase(); }

    TempDir m_install;
};

} // namespace tztest
