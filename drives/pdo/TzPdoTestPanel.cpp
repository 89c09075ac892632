#include "drives/pdo/TzPdoTestPanel.h"

#include "app/factory/DriveCommand.h"
#include "drives/pdo/TzPdoTestRecord.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "platform/CText.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcTestRun, "tavrin.pdo.testrun", QtInfoMsg)

constexpr int kCommandKind = 0;  // sent and acknowledged

// The lists of the panel, by value.
constexpr TzPdoTestPanel::Value kProperties[] = {
    TzPdoTestPanel::kAxis,         TzPdoTestPanel::kPosition0,     TzPdoTestPanel::kPosition1,
    TzPdoTestPanel::kSetHomeOffset, TzPdoTestPanel::kVelocity,     TzPdoTestPanel::kDeceleration,
    TzPdoTestPanel::kAcceleration, TzPdoTestPanel::kJerk,          TzPdoTestPanel::kDirection,
    TzPdoTestPanel::kBufferMode,   TzPdoTestPanel::kSetHome,       TzPdoTestPanel::kProfiles,
    TzPdoTestPanel::kErrCode,      TzPdoTestPanel::kTestType,      TzPdoTestPanel::kDwellTime,
    TzPdoTestPanel::kOperationMode, TzPdoTestPanel::kTaskRunMode,
};
constexpr TzPdoTestPanel::Value kStatus[] = {
    TzPdoTestPanel::kProfiles,   TzPdoTestPanel::kAxisChoice, TzPdoTestPanel::kMotionType,
    TzPdoTestPanel::kProfileStatus, TzPdoTestPanel::kAxisStatus,    TzPdoTestPanel::kProfile1,
    TzPdoTestPanel::kProfile2,   TzPdoTestPanel::kProfile3,        TzPdoTestPanel::kProfile4,
    TzPdoTestPanel::kProfile5,   TzPdoTestPanel::kProfile6,        TzPdoTestPanel::kProfile7,
    TzPdoTestPanel::kProfile8,   TzPdoTestPanel::kProfile5Double,  TzPdoTestPanel::kProfile7Double,
    TzPdoTestPanel::kErrCode,    TzPdoTestPanel::kErrCode1,        TzPdoTestPanel::kErrCode2,
    TzPdoTestPanel::kErrCode3,   TzPdoTestPanel::kErrCode4,        TzPdoTestPanel::kErrCode5,
    TzPdoTestPanel::kErrCode6,   TzPdoTestPanel::kErrCode7,        TzPdoTestPanel::kErrCode8,
    TzPdoTestPanel::kTaskRunStatusText, TzPdoTestPanel::kTaskRunStatusChoice, TzPdoTestPanel::kModeDisplay,
};

void Trace(const std::string& text)
{
    qCDebug(lcTestRun).noquote() << QString::fromStdString(text);
}

} // namespace

TzPdoTestPanel::TzPdoTestPanel(const TzPdoFamily& family)
    : m_family(family), m_values(this, GetDevice()), m_command(std::make_unique<DriveCommand>(GetDevice()))
{
    SetClass(family.testPanelClass);
    SetVersion(family.testPanelVersion);
}

TzPdoTestPanel::~TzPdoTestPanel()
{
    if (m_observing) {
        Get(kProfiles).RemoveObserver(this);
        Get(kErrCode).RemoveObserver(this);
    }
}

TzAttribute& TzPdoTestPanel::Get(Value value) const
{
    return *m_values.All().at(static_cast<std::size_t>(value));
}

void TzPdoTestPanel::Init()
{
    TzObject::Init();
    SetClass(m_family.testPanelClass);
    SetVersion(m_family.testPanelVersion);
    GetName()->SetValue(kName, TzValueOrigin::Own);
    m_values.Build(m_family.tables->testPanel);
    if (m_values.All().size() != kValueCount)
        throw std::logic_error("the test panel's table does not hold its values");
    m_values.LinkRefreshPartners();
    if (m_family.testRecordsByNode)
        StartRecordsWithNode();
    Get(kProfiles).AddObserver(this);
    Get(kErrCode).AddObserver(this);
    m_observing = true;
    m_command->SetObject(this);
    m_command->Define("PPE", "", kCommandKind);
    for (Value value : kProperties)
        AddProperty(&Get(value));
    for (Value value : kStatus)
        AddStatus(&Get(value));
    AddCommand(m_command.get());
}

void TzPdoTestPanel::StartRecordsWithNode()
{
    // The axis of a drive of three axes is its node, 1 to 3 (the folder's parent's).
    TzObject* folder = GetParent();
    TzObject* drive = folder ? folder->GetParent() : nullptr;
    const int node = drive ? drive->GetNodeNum() : 0;
    for (Value record : {kProfiles, kErrCode}) {
        const std::string initial = Get(record).GetAsString();
        const bool axis = node >= 1 && node <= 3;
        Get(record).SetAsString(axis ? platform::FormatC("%02d", node) + initial.substr(2) : std::string(), TzValueOrigin::Own);
        Get(record).UpdateDefaultValue();
    }
}

void TzPdoTestPanel::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzObject::Attach(device, instance, version);
    if (!device || device->IsOffLine()) {
        // What the records hold (the defaults or the off-line database's texts) is decoded.
        for (Value record : {kProfiles, kErrCode})
            Get(record).Refresh(true);
        return;
    }
    // Firmware before the family's version has no status words.
    const bool readable = m_family.HasMonitors(*this);
    for (Value composite : {kProfiles, kErrCode}) {
        if (readable)
            Get(composite).Refresh(true);
        else
            Get(composite).SetReadable(false);
    }
}

void TzPdoTestPanel::Copy(TzObject* source, bool)
{
    if (source && source->GetClass() == GetClass())
        TzObject::Copy(source, false);
}

int TzPdoTestPanel::Position(Value value) const
{
    return static_cast<TzIndexSelection&>(Get(value)).GetValue();
}

std::int32_t TzPdoTestPanel::Number(Value value) const
{
    return static_cast<TzLongAttribute&>(Get(value)).GetInternalValue();
}

bool TzPdoTestPanel::Send(const std::optional<std::string>& record, bool logFirst)
{
    if (!record) {
        TzMsgBox().Show("Invalid data value");
        return false;
    }
    if (logFirst)
        Trace(*record);
    const bool sent = m_command->ExecuteWithData(*record, true);
    if (!logFirst)
        Trace(*record);
    return sent;
}

bool TzPdoTestPanel::SendShortCommand(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode,
                                      std::int64_t argument1, std::int64_t argument2, std::int64_t code)
{
    return Send(TzPdoTestRecord::Short({axis, direction, bufferMode, argument1, argument2, code}), false);
}

bool TzPdoTestPanel::SendMotionCommand(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode,
                                       std::int64_t argument1, std::int64_t argument2, std::int64_t code)
{
    const TzPdoTestRecord::Words words = {Number(kPosition0), Number(kVelocity), Number(kAcceleration),
                                          Number(kDeceleration), Number(kJerk)};
    return Send(TzPdoTestRecord::Long({axis, direction, bufferMode, argument1, argument2, code}, words), true);
}

bool TzPdoTestPanel::FormatCommandRecord(std::int64_t axis, std::int64_t direction, std::int64_t bufferMode,
                                         std::int64_t argument1, std::int64_t argument2, std::int64_t code)
{
    const TzPdoTestRecord::Words words = {Number(kSetHomeOffset), Number(kVelocity), Number(kDeceleration),
                                          Number(kAcceleration), Number(kJerk)};
    return Send(TzPdoTestRecord::Long({axis, direction, bufferMode, argument1, argument2, code}, words), true);
}

void TzPdoTestPanel::Motion(std::int64_t argument1, std::int64_t argument2, int code, const char* trace)
{
    if (SendMotionCommand(Number(kAxis), Position(kDirection), Position(kBufferMode), argument1, argument2, code))
        Trace(trace);
}

void TzPdoTestPanel::Offset(int code, const char* trace)
{
    if (FormatCommandRecord(Number(kAxis), Position(kDirection), Position(kBufferMode), 0, 0, code))
        Trace(trace);
}

void TzPdoTestPanel::Short(std::int64_t argument1, std::int64_t argument2, int code, const char* trace)
{
    if (SendShortCommand(Number(kAxis), 0, 0, argument1, argument2, code))
        Trace(trace);
}

void TzPdoTestPanel::MoveVelocity() { Motion(0, 0, 1, "Velocity"); }
void TzPdoTestPanel::MoveRelative() { Motion(0, 0, 2, "Relative"); }
void TzPdoTestPanel::MoveAbsolute() { Motion(0, 0, 3, "Absolute"); }
void TzPdoTestPanel::Home() { Offset(4, "Home"); }
void TzPdoTestPanel::SetPosition() { Offset(5, "Set Pos"); }
void TzPdoTestPanel::PowerOnOff(bool on) { Motion(0, on ? 1 : 0, 6, "Power On/Off"); }
void TzPdoTestPanel::Reset() { Motion(0, 1, 7, "Reset"); }
void TzPdoTestPanel::Stop(bool flag) { Motion(0, flag ? 1 : 0, 8, "Stop"); }
void TzPdoTestPanel::Halt() { Motion(0, 0, 9, "Halt"); }
void TzPdoTestPanel::Pause(bool on) { Motion(1, on ? 1 : 0, 10, "Pause"); }
void TzPdoTestPanel::TestRun() { Motion(Position(kTestType), Number(kDwellTime), 12, "Test Run"); }
void TzPdoTestPanel::TaskRun() { Short(0, Position(kTaskRunMode), 13, "Task Run"); }
void TzPdoTestPanel::PauseOn() { Short(0, 1, 20, "Pause On"); }

void TzPdoTestPanel::SetOperationMode()
{
    auto& mode = static_cast<TzIndexSelection&>(Get(kOperationMode));
    auto* options = dynamic_cast<TzLongOptions*>(mode.GetOptions());
    if (!options || !options->IsValid(mode.GetValue()))
        return;
    Motion(options->GetData(mode.GetValue()), 0, 11, "OpMode");
}

void TzPdoTestPanel::TakeProfiles()
{
    const std::string reply = Get(kProfiles).GetAsString();
    const auto words = TzPdoTestRecord::ReadReply(reply);
    if (!words)
        return;
    const Value profiles[] = {kProfile1, kProfile2, kProfile3, kProfile4};
    for (std::size_t i = 0; i < std::size(profiles); ++i)
        static_cast<TzLongAttribute&>(Get(profiles[i])).SetInternalValue(static_cast<std::int32_t>((*words)[i]));
    Get(kProfile5Double).SetAsString(TzPdoTestRecord::DoubleText((*words)[4], (*words)[5]), TzValueOrigin::Held);
    Get(kProfile7Double).SetAsString(TzPdoTestRecord::DoubleText((*words)[6], (*words)[7]), TzValueOrigin::Held);
}

void TzPdoTestPanel::TakeErrCode()
{
    const std::string reply = Get(kErrCode).GetAsString();
    const auto words = TzPdoTestRecord::ReadReply(reply);
    if (!words)
        return;
    for (int i = 0; i < TzPdoTestRecord::kReplyWords; ++i)
        static_cast<TzLongAttribute&>(Get(static_cast<Value>(kErrCode1 + i)))
            .SetInternalValue(static_cast<std::int32_t>((*words)[static_cast<std::size_t>(i)]));
    Get(kTaskRunStatusText).SetAsString(TzPdoTestRecord::TaskRunState(reply), TzValueOrigin::Held);
}

void TzPdoTestPanel::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        m_observing = false;
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == static_cast<platform::Subject*>(&Get(kProfiles)))
        TakeProfiles();
    else if (subject == static_cast<platform::Subject*>(&Get(kErrCode)))
        TakeErrCode();
}
