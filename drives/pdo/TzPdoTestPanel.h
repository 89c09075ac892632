#pragma once
// The PDO test panel of a network drive: the values of a test run (axis, positions,
// velocity, ramps, direction, buffer mode, test and task-run settings, operation mode),
// never stored by themselves, and the two status words the drive reports ("Profiles",
// "Err Code"), which fill the monitored profile and error words. Each test-run operation
// sends one "PPE" record built from the values at that moment (TzPdoTestRecord); the
// record and the operation's name go to the debug output (category "tavrin.pdo.testrun").

#include "drives/models/DriveParameterBuilder.h"
#include "drives/pdo/TzPdoFamily.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class DriveCommand;
class TzAttribute;

class TzPdoTestPanel : public TzObject, public platform::Observer {
public:
    static constexpr const char* kName = "PDO Map";

    // The values of the panel in declaration order (the family's table follows it).
    enum Value : int {
        kAxis, kPosition0, kPosition1, kSetHomeOffset, kVelocity, kDeceleration, kAcceleration, kJerk,
        kDirection, kBufferMode, kSetHome, kProfiles, kAxisChoice, kMotionType, kProfileStatus, kAxisStatus,
        kProfile1, kProfile2, kProfile3, kProfile4, kProfile5, kProfile6, kProfile7, kProfile8,
        kProfile5Double, kProfile7Double, kErrCode, kErrCode1, kErrCode2, kErrCode3, kErrCode4, kErrCode5,
        kErrCode6, kErrCode7, kErrCode8, kTestType, kDwellTime, kOperationMode, kModeDisplay, kTaskRunMode,
        kTaskRunStatusChoice, kTaskRunStatusText, kValueCount,
    };

    explicit TzPdoTestPanel(const TzPdoFamily& family);
    ~TzPdoTestPanel() override;

    void Init() override;
    // Attaches, then (on line, from the family's firmware version on) reads both status
    // words; below that version they are not readable. Off line the words it holds are
    // decoded.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // It holds no stored rows: any the file gives it is kept and named.
    void AttachDBChildren() override { KeepStoredChildren(); }
    void AttachOnLineChildren() override {}
    // From a panel of the same class: its properties, without children.
    void Copy(TzObject* source, bool withChildren) override;

    // The test-run operations.
    void MoveVelocity();
    void MoveRelative();
    void MoveAbsolute();
    void Home();
    void SetPosition();
    void PowerOnOff(bool on);
    void Reset();
    void Stop(bool flag);
    void Halt();
    void Pause(bool on);
    void SetOperationMode();
    void TestRun();
    void TaskRun();
    void PauseOn();

    // The record senders (fields 1 to 6): short form; long form with Position 0,
    // Velocity, Acceleration, Deceleration, Jerk; offset form with Set/Home Offset,
    // Velocity, Deceleration, Acceleration, Jerk. True when the drive took the record; a
    // record with a field wider than a byte is not sent ("Invalid data value").
    bool SendShortCommand(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode, std::int64_t argument1,
                          std::int64_t argument2, std::int64_t code);
    bool SendMotionCommand(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode, std::int64_t argument1,
                           std::int64_t argument2, std::int64_t code);
    bool FormatCommandRecord(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode,
                             std::int64_t argument1, std::int64_t argument2, std::int64_t code);

    TzAttribute& Get(Value value) const;
    DriveCommand& GetCommand() const { return *m_command; }
    const TzPdoFamily& Family() const { return m_family; }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    // Sends the record (its text to the debug output before a long record, after a short
    // one); false after "Invalid data value" when it could not be built.
    bool Send(const std::optional<std::string>& record, bool logFirst);
    // The operations: the long or offset form with the panel's axis, direction and buffer
    // mode, or the short form with its axis; then the trace text.
    void Motion(std::int64_t argument1, std::int64_t argument2, int code, const char* trace);
    void Offset(int code, const char* trace);
    void Short(std::int64_t argument1, std::int64_t argument2, int code, const char* trace);
    int Position(Value value) const;
    std::int32_t Number(Value value) const;
    // The initial status records of a drive of several axes: its node number first.
    void StartRecordsWithNode();
    void TakeProfiles();
    void TakeErrCode();

    const TzPdoFamily& m_family;
    drive_param::Builder m_values;
    std::unique_ptr<DriveCommand> m_command;
    bool m_observing = false;
};
