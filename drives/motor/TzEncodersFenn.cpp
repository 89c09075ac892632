#include "drives/motor/TzEncodersFenn.h"

#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/tuning/TzTuning.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

using namespace drive_param;

constexpr int kDriveWithoutIndexing = -177;
constexpr std::uint32_t kFirmware = 0x10A00;

constexpr Option kSources[] = {{1, "Auxiliary Encoder"}, {0, "Motor Encoder"}};
constexpr OptionList kSourceList{Options::Long, 1, kSources};
constexpr Option kSignals[] = {{0, "Buffered"}, {1, "Divided"}, {2, "Interpolated"}};
constexpr OptionList kSignalList{Options::Long, 1, kSignals};
constexpr Option kFrequencies[] = {{0, "500 kHz"}, {1, "1 MHz"}, {2, "4 MHz"}, {3, "8 MHz"}};
constexpr OptionList kFrequencyList{Options::Long, 1, kFrequencies};
constexpr Option kInterpolations[] = {{0, "x4"},   {1, "x8"},   {2, "x16"},  {3, "x32"}, {4, "x64"},
                                      {5, "x128"}, {6, "x256"}, {7, "x512"}, {8, "x1024"}};
constexpr OptionList kInterpolationList{Options::Long, 1, kInterpolations};
constexpr Option kAuxTypes[] = {{1, "Linear"}, {0, "Rotary"}};
constexpr OptionList kAuxTypeList{Options::Long, 1, kAuxTypes};
constexpr Option kTestStates[] = {{0, "Idle"}, {1, "Test in progress..."}, {2, "Test success"}, {3, "Test failure"}};
constexpr OptionList kTestStateList{Options::Long, 1, kTestStates};
constexpr Option kTestResults[] = {{0, " "},
                                   {1, "Test aborted by user"},
                                   {2, "Test distance reached"},
                                   {3, "Marker found"},
                                   {4, "Wiring changes recommended"},
                                   {5, "Feedback resolution error"},
                                   {6, "Encoder alignment error"}};
constexpr OptionList kTestResultList{Options::Long, 1, kTestResults};
constexpr Option kWiring[] = {
    {0, " "},                   {1, "No change required"},  {2, "Move to S1 input"},   {3, "Move to S2 input"},
    {4, "Move to S3 input"},    {5, "Move to A input"},     {6, "Move to B input"},    {7, "Move to U input"},
    {8, "Move to V input"},     {9, "Move to W input"},     {10, "Set to 0 degrees"},  {11, "Set to 30 degrees"},
    {12, "Set to 60 degrees"},  {13, "Set to 90 degrees"},  {14, "Set to 120 degrees"}, {15, "Set to 150 degrees"},
    {16, "Set to 180 degrees"}, {17, "Set to 210 degrees"}, {18, "Set to 240 degrees"}, {19, "Set to 270 degrees"},
    {20, "Set to 300 degrees"}, {21, "Set to 330 degrees"}};
constexpr OptionList kWiringList{Options::Long, 1, kWiring};

constexpr Def Signal(const char* name, int id, int size, int bit, std::uint32_t firstVersion = 0)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = size, .bit = bit, .flags = ReadOnly,
            .firstVersion = firstVersion};
}
constexpr Def Wiring(const char* name, int index)
{
    return {.id = 0x19A0000 + index, .name = name, .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
            .options = &kWiringList, .flags = ReadOnly, .firstVersion = kFirmware};
}

// Listed as properties, in order; the encoder ratio goes after the source.
constexpr Def kSettings[] = {
    {.id = 0x2CFFFF, .name = "Position Feedback Source", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "1", .options = &kSourceList}, // "Motor Encoder"
    {.id = 0xEEFFFF, .name = "Output Signal", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Buffered",
     .options = &kSignalList},
    {.id = 0x59FFFF, .name = "Divider", .kind = Kind::Ulong, .size = 2, .range = Range::Shown, .min = 1,
     .max = 1000, .valueKind = Value::Internal, .value = "4", .flags = Disabled},
    {.id = 0xEFFFFF, .name = "Maximum Output Frequency", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kFrequencyList, .flags = Disabled},
    {.id = 0x1CFFFF, .name = "Marker Output Gating", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Not Gated", .trueText = "Gated with A and B"},
    {.id = 0xEDFFFF, .name = "Motor Encoder Interpolation", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "6", .options = &kInterpolationList, .flags = Hidden},
    {.id = 0x103FFFF, .name = "Type", .kind = Kind::Choice, .valueKind = Value::Index, .value = "1",
     .options = &kAuxTypeList}, // "Rotary"
    {.id = 0x100FFFF, .name = "Lines/Revolution", .kind = Kind::Ulong, .size = 2, .range = Range::Shown, .min = 100,
     .max = 64000, .valueKind = Value::Internal, .value = "2000"},
    {.id = 0xFFFFFF, .name = "Lines/Meter", .kind = Kind::Ulong, .range = Range::Shown, .min = 4000,
     .max = 10000000, .valueKind = Value::Internal, .value = "100000", .flags = Hidden},
    {.id = 0x19BFFFF, .name = "Test Current", .kind = Kind::Ulong, .size = 1, .units = "%", .range = Range::Shown,
     .min = 1, .max = 100, .valueKind = Value::Internal, .value = "10", .firstVersion = kFirmware},
    {.id = 0x196FFFF, .name = "Test Distance", .kind = Kind::Ulong, .size = 4, .units = "counts",
     .valueKind = Value::Internal, .value = "8000", .firstVersion = kFirmware},
};

// Listed as status values, in order.
constexpr Def kStatus[] = {
    {.id = 0x7EFFFF, .name = "Position - Motor Feedback", .kind = Kind::Long, .size = 4,
     .unitsObject = "TzPositionUnits", .scaleObject = "TzPositionScale", .valueKind = Value::Internal, .value = "0",
     .flags = ReadOnly},
    {.id = 0x18FFFFF, .name = "Encoder Temperature", .kind = Kind::Long, .size = 1, .units = "degrees C",
     .flags = ReadOnly, .firstVersion = kFirmware},
    Signal("A", 0x94FFFF, 2, 8),
    Signal("B", 0x94FFFF, 2, 7),
    Signal("Z", 0x94FFFF, 2, 6),
    Signal("S1", 0x94FFFF, 2, 5),
    Signal("S2", 0x94FFFF, 2, 4),
    Signal("S3", 0x94FFFF, 2, 3),
    {.id = 0x7FFFFF, .name = "Position - Auxiliary", .kind = Kind::Long, .size = 4,
     .unitsObject = "FennAuxPositionUnits", .scaleObject = "FennAuxPositionScale", .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
    Signal("A", 0x94FFFF, 2, 2),
    Signal("B", 0x94FFFF, 2, 1),
    Signal("Z", 0x94FFFF, 2, 0),
    {.id = 0x195FFFF, .name = "Test Status", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kTestStateList, .flags = ReadOnly, .firstVersion = kFirmware},
    {.id = 0x198FFFF, .name = "Test Results", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kTestResultList, .flags = ReadOnly, .firstVersion = kFirmware},
    {.id = 0x19CFFFF, .name = "Measured Feedback Resolution", .kind = Kind::Ulong, .size = 4,
     .units = "Counts/Electrical Cycle", .flags = ReadOnly, .firstVersion = kFirmware},
    {.id = 0x19DFFFF, .name = "Expected Feedback Resolution", .kind = Kind::Ulong, .size = 4,
     .units = "Counts/Electrical Cycle", .flags = ReadOnly, .firstVersion = kFirmware},
    {.id = 0x199FFFF, .name = "Marker Position", .kind = Kind::Ulong, .size = 4, .units = "Counts",
     .flags = ReadOnly, .firstVersion = kFirmware},
    Wiring("S1 Connection", 0),
    Wiring("S2 Connection", 1),
    Wiring("S3 Connection", 2),
    Wiring("A Connection", 3),
    Wiring("B Connection", 4),
    Wiring("U Connection", 5),
    Wiring("V Connection", 6),
    Wiring("W Connection", 7),
    Wiring("Hall Offset", 8),
    Signal("Marker", 0x94FFFF, 2, 6, kFirmware),
};

// In no list: the drive's monitor tree shows them; the programming reads the last.
constexpr Def kMonitor[] = {
    Signal("Position Strobe", 0xBAFFFF, 4, 22),
    Signal("Thermostat", 0x94FFFF, 2, 9),
    Signal("Negative Overtravel", 0x94FFFF, 2, 10),
    Signal("Positive Overtravel", 0x94FFFF, 2, 11),
    Signal("Tracking", 0xCFFFFF, 4, 6),
    Signal("Startup Commutation Complete", 0xCFFFFF, 4, 7),
    {.id = 0xC3FFFF, .name = "Sine", .kind = Kind::Ulong, .size = 2, .flags = ReadOnly},
    {.id = 0x106FFFF, .name = "Cosine", .kind = Kind::Ulong, .size = 2, .flags = ReadOnly},
    {.id = 0x18DFFFF, .name = "Smart Encoder Type", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
};

// The test trigger, in the misc list.
constexpr Def kTrigger[] = {
    {.id = 0x1970200, .name = "", .kind = Kind::Long, .size = 1, .valueKind = Value::Internal, .value = "0",
     .firstVersion = kFirmware},
};

// Kept by the page alone (the Program Encoder window), then the programming's own values.
constexpr Def kProgramming[] = {
    {.id = -1, .name = "Blob File", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = ""},
    {.id = -1, .name = "Serial Number", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = "1"},
    {.id = -1, .name = "Self Sensing Current", .kind = Kind::Long, .size = 4, .units = "% Motor Peak",
     .valueKind = Value::Internal, .value = "25"},
    {.id = -1, .name = "Status", .kind = Kind::String, .size = 0, .valueKind = Value::Text,
     .value = "Not Started                 "},
    {.id = 0x1800200, .name = "Encoder Serial Port Setup", .kind = Kind::Ulong, .size = 4},
    {.id = 0x1810200, .name = "Encoder Interface Type", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1830200, .name = "Encoder Address", .kind = Kind::Ulong, .size = 1},
    {.id = 0x184FFFF, .name = "Encoder Parameter 0x184", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1870000, .name = "Memory Area Status 0", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1870001, .name = "Memory Area Status 1", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1870002, .name = "Memory Area Status 2", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1870003, .name = "Memory Area Status 3", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1870004, .name = "Memory Area Status 4", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1880100, .name = "Memory Area Definition 0", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1880101, .name = "Memory Area Definition 1", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1880102, .name = "Memory Area Definition 2", .kind = Kind::Ulong, .size = 1},
    {.id = 0x1880103, .name = "Memory Area Definition 3", .kind = Kind::Ulong, .size = 1},
    {.id = 0x18C0200, .name = "Commutation Offset", .kind = Kind::Ulong, .size = 4},
    {.id = 0x192FFFF, .name = "Actual Encoder Type", .kind = Kind::Ulong, .size = 4},
};

// The encoder port of a drive whose motor encoder is not a serial one yet.
constexpr std::uint32_t kEncoderPortSetup = 0x25800100;
constexpr std::uint32_t kSerialInterface = 16;
constexpr int kHostVelocityMode = 1;

constexpr const char* kSettingsSection = "Encoder Programming";
constexpr const char* kStartupTimeoutKey = "Commutation Startup Timeout";
constexpr int kStartupTimeoutSeconds = 30;
constexpr int kStartupPollMs = 50;

TzEncodersFenn::Today& TodayFunction()
{
    static TzEncodersFenn::Today s_today;
    return s_today;
}

TzEncodersFenn::Date LocalToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A refresh the line refused or could not make.
bool Refreshed(TzAttribute* attribute)
{
    if (!attribute)
        return false;
    try {
        return attribute->Refresh(true);
    } catch (const TzError&) {
        return false;
    }
}

constexpr const char* kRefreshOnAttach[] = {"Motor Encoder Interpolation", "Type", "Position Feedback Source",
                                            "Lines/Revolution", "Lines/Meter", "Smart Encoder Type"};

} // namespace

TzEncodersFenn::~TzEncodersFenn()
{
    for (TzAttribute* attribute : m_observed)
        attribute->RemoveObserver(this);
}

void TzEncodersFenn::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Encoders", TzValueOrigin::Own);
    const auto built = [this](std::span<const Def> table) {
        const std::size_t from = m_params.All().size();
        m_params.Build(table);
        return std::vector<TzAttribute*>(m_params.All().begin() + static_cast<std::ptrdiff_t>(from),
                                         m_params.All().end());
    };
    const std::vector<TzAttribute*> settings = built(kSettings);
    m_ratio.SetObject(this);
    m_ratio.Define(0x102FFFF, 0x101FFFF);
    m_ratio.SetName("Encoder Ratio (Load:Motor)");
    m_ratio.SetValue(0x00010001, TzValueOrigin::Own);
    m_ratio.UpdateDefaultValue();
    for (TzAttribute* attribute : settings) {
        AddProperty(attribute);
        if (attribute == settings.front())
            AddProperty(&m_ratio);
    }
    for (TzAttribute* attribute : built(kStatus))
        AddStatus(attribute);
    built(kMonitor);
    m_trigger = built(kTrigger).front();
    AddMiscAttribute(m_trigger);
    built(kProgramming);
    const std::pair<TzCommand*, int> commands[] = {
        {&m_resetEncoder, 0x1820200}, {&m_writeMemory, 0x1850200}, {&m_configureMemory, 0x1890200}};
    for (const auto& [command, id] : commands) {
        command->SetObject(this);
        command->Define(id);
    }
    ApplyPositionFeedbackRule();

    Observe(Find("Output Signal"));
    Observe(Find("Type"));
    if (auto* drive = dynamic_cast<TzDrive*>(GetParent()); drive && drive->GetMotor()) {
        m_motorAutoIden = drive->GetMotor()->Find("Auto Motor Iden");
        m_motorEncoder = drive->GetMotor()->Find("Encoder");
        Observe(m_motorAutoIden);
        Observe(m_motorEncoder);
    }
}

void TzEncodersFenn::Observe(TzAttribute* attribute)
{
    if (!attribute)
        return;
    attribute->AddObserver(this);
    m_observed.push_back(attribute);
}

void TzEncodersFenn::ApplyPositionFeedbackRule()
{
    if (GetParent() && GetParent()->GetClass() == kDriveWithoutIndexing) {
        TzAttribute& source = Attr("Position Feedback Source");
        source.Define(-1);
        source.SetHidden(true);
    }
}

void TzEncodersFenn::AttachAndRefresh(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    ApplyPositionFeedbackRule();
    for (const char* name : kRefreshOnAttach)
        if (TzAttribute* attribute = Find(name); attribute && attribute->GetAttribute() != -1)
            attribute->Refresh(true);
}

void TzEncodersFenn::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    auto* attribute = static_cast<TzAttribute*>(subject);
    if (reason == TzUpdate::Destroying) {
        std::erase(m_observed, attribute);
        if (attribute == m_motorAutoIden)
            m_motorAutoIden = nullptr;
        if (attribute == m_motorEncoder)
            m_motorEncoder = nullptr;
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (attribute == Find("Type")) {
        const bool linear = attribute->GetAsString() == "Linear";
        Attr("Lines/Revolution").SetHidden(linear);
        Attr("Lines/Meter").SetHidden(!linear);
    } else if (attribute == m_motorAutoIden) {
        Attr("Encoder Temperature").SetHidden(attribute->GetAsString() == "Disabled");
    } else if (attribute == Find("Output Signal")) {
        const std::string text = attribute->GetAsString();
        Attr("Divider").SetEnabled(text == "Divided");
        Attr("Maximum Output Frequency").SetEnabled(text == "Divided" || text == "Interpolated");
    } else if (attribute == m_motorEncoder) {
        const std::string text = attribute->GetAsString();
        Attr("Motor Encoder Interpolation")
            .SetHidden(text != "SRS/SRM" && text != "SKS/SKM" && text != "Sine/Cosine");
    }
}

void TzEncodersFenn::ApplyLegacyEncoderOutput(int code)
{
    if (code != 0)
        Attr("Output Signal").SetAsString("Divided", TzValueOrigin::Own);
    static constexpr std::pair<int, int> kDividers[] = {{1, 2}, {2, 4}, {3, 8}};
    for (const auto& [legacy, divider] : kDividers)
        if (code == legacy)
            Attr("Divider").SetAsString(std::to_string(divider), TzValueOrigin::Held);
    Attr("Marker Output Gating").SetAsString("Gated with A and B", TzValueOrigin::Own);
    static_cast<TzIndexSelection&>(Attr("Maximum Output Frequency")).SetValue(2, TzValueOrigin::Own);
}

void TzEncodersFenn::SetStatus(const char* text)
{
    Attr("Status").SetAsString(text, TzValueOrigin::Own);
}

TzEncodersFenn::Today TzEncodersFenn::SetToday(Today today)
{
    Today previous = TodayFunction();
    TodayFunction() = std::move(today);
    return previous;
}

int TzEncodersFenn::CommutationStartupTimeout()
{
    const platform::Settings user(platform::Settings::Scope::User);
    return std::max(0, user.GetInt(kSettingsSection, kStartupTimeoutKey, kStartupTimeoutSeconds));
}

bool TzEncodersFenn::ReadBlobFile(blob::Image& image)
{
    switch (blob::Read(Attr("Blob File").GetAsString(), image)) {
    case blob::Load::CannotOpen: SetStatus(encoders_fenn::kStatusCannotOpen); return false;
    case blob::Load::TooShort: SetStatus(encoders_fenn::kStatusInvalid); return false;
    case blob::Load::Ok: break;
    }
    return true;
}

bool TzEncodersFenn::VerifyBlob(const blob::Image& image)
{
    const int revision = image[0];
    if (!blob::IsKnownRevision(image[0])) {
        const std::string question = std::string(encoders_fenn::kRevisionWarning) + "revision " +
                                     std::to_string(revision) +
                                     ". This may have unexpected results.\nDo you want to continue?";
        if (TzMsgBox().Show(question, platform::MsgType::kYesNo | platform::MsgType::kIconWarning) !=
            platform::MsgAnswer::kYes) {
            SetStatus(encoders_fenn::kStatusCancelled);
            return false;
        }
    }
    switch (blob::Verify(image)) {
    case blob::Check::UnsupportedMotorType: SetStatus(encoders_fenn::kStatusUnsupportedMotor); return false;
    case blob::Check::Corrupted: SetStatus(encoders_fenn::kStatusCorrupted); return false;
    case blob::Check::Ok: break;
    }
    return true;
}

void TzEncodersFenn::PutSerialNumber(blob::Image& image)
{
    blob::PutSerial(image, Attr("Serial Number").GetAsString());
}

void TzEncodersFenn::PutProgrammingDate(blob::Image& image)
{
    const Date today = TodayFunction() ? TodayFunction()() : LocalToday();
    blob::PutDate(image, today.year, today.month, today.day);
}

void TzEncodersFenn::UpdateBlobChecksums(blob::Image& image)
{
    blob::UpdateChecksums(image);
}

bool TzEncodersFenn::SetUpEncoderPort()
{
    const std::pair<const char*, std::uint32_t> writes[] = {
        {"Encoder Serial Port Setup", kEncoderPortSetup}, {"Encoder Interface Type", kSerialInterface},
        {"Encoder Address", 0}};
    const char* failures[] = {encoders_fenn::kStatusPortSetup, encoders_fenn::kStatusInterface,
                              encoders_fenn::kStatusAddress};
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        bool written = false;
        try {
            written = static_cast<TzUlongAttribute&>(Attr(writes[i].first)).SetInternalValue(writes[i].second);
        } catch (const TzError&) {
        }
        if (!written) {
            SetStatus(failures[i]);
            return false;
        }
    }
    if (!m_resetEncoder.Execute(false)) {
        SetStatus(encoders_fenn::kStatusReset);
        return false;
    }
    feedback::Wait(3000);
    return true;
}

bool TzEncodersFenn::CheckActualEncoder(std::uint8_t blobType)
{
    auto& actual = static_cast<TzUlongAttribute&>(Attr("Actual Encoder Type"));
    // A drive that cannot say which encoder it has is not contradicted.
    if (!Refreshed(&actual))
        return true;
    if (blob::BlobTypeOfActualEncoder(actual.GetInternalValue()) != blobType) {
        SetStatus(encoders_fenn::kStatusWrongEncoder);
        return false;
    }
    return true;
}

bool TzEncodersFenn::WaitForCommutationStartup()
{
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    TzAttribute* mode = drive && drive->GetTuning() ? drive->GetTuning()->Find("Operating Mode") : nullptr;
    const auto bound = std::chrono::seconds(CommutationStartupTimeout());
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (!Refreshed(mode)) {
            SetStatus(encoders_fenn::kStatusModeUnread);
            return false;
        }
        if (mode->GetAsString() != "Commutation Startup")
            return true;
        if (std::chrono::steady_clock::now() - start >= bound) {
            SetStatus(encoders_fenn::kStatusStartupTimeout);
            return false;
        }
        feedback::Wait(kStartupPollMs);
    }
}

bool TzEncodersFenn::MeasureOffset(std::int32_t& offset)
{
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    if (!drive)
        return false;
    auto& hostMode = static_cast<TzIndexSelection&>(drive->Attr("Host Control Mode"));
    const auto leave = [&] {
        if (TzDevice* device = GetDevice())
            device->Disable();
        hostMode.SetValue(0, TzValueOrigin::Own);
    };
    hostMode.SetValue(kHostVelocityMode, TzValueOrigin::Own);
    drive->Attr("Velocity Command").SetAsString("0", TzValueOrigin::Own);
    auto& enableActive = static_cast<TzBoolAttribute&>(drive->Attr("Enable Active"));
    for (;;) {
        Refreshed(&enableActive);
        if (enableActive.GetValue())
            break;
        if (TzMsgBox().Show(encoders_fenn::kHardwareEnable, platform::MsgType::kOkCancel) != platform::MsgAnswer::kOk) {
            hostMode.SetValue(0, TzValueOrigin::Own);
            return false;
        }
    }
    if (auto* kest = dynamic_cast<TzKestDevice*>(GetDevice()))
        kest->Enable();
    feedback::Wait(100);
    if (!WaitForCommutationStartup()) {
        leave();
        return false;
    }
    auto& measured = static_cast<TzUlongAttribute&>(Attr("Commutation Offset"));
    if (!Refreshed(&measured)) {
        SetStatus(encoders_fenn::kStatusOffsetUnread);
        leave();
        return false;
    }
    offset = static_cast<std::int32_t>(measured.GetInternalValue());
    leave();
    return true;
}

void TzEncodersFenn::ProgramEncoder()
{
    SetStatus(encoders_fenn::kStatusPreparing);
    blob::Image image{};
    if (!ReadBlobFile(image) || !VerifyBlob(image))
        return;
    const std::uint8_t type = image[blob::kEncoderType];
    if (!blob::IsKnownEncoderType(type)) {
        SetStatus(encoders_fenn::kStatusNotSmartEncoder);
        return;
    }
    PutSerialNumber(image);
    PutProgrammingDate(image);
    if (TzDevice* device = GetDevice())
        device->Disable();

    auto& smart = static_cast<TzUlongAttribute&>(Attr("Smart Encoder Type"));
    if (!Refreshed(&smart)) {
        SetStatus(encoders_fenn::kStatusEncoderTypeUnread);
        return;
    }
    const std::uint32_t port = smart.GetInternalValue() & 7;
    if (port != 1 && port != 2 && port != 4 && !SetUpEncoderPort())
        return;
    if (!CheckActualEncoder(type) || !ConfigureEncoderMemory())
        return;

    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    TzAttribute* autoIden = drive && drive->GetMotor() ? drive->GetMotor()->Find("Auto Motor Iden") : nullptr;
    if (autoIden)
        autoIden->SetAsString("Enabled", TzValueOrigin::Own);
    SetStatus(encoders_fenn::kStatusOffset);
    static_cast<TzUlongAttribute&>(Attr("Commutation Offset")).SetInternalValue(0);
    ApplyBlobToMotor(image);

    std::int32_t offset = 0;
    if (!MeasureOffset(offset))
        return;
    blob::PutOffset(image, blob::OffsetWord(type, offset, image[blob::kPoles]));
    UpdateBlobChecksums(image);

    SetStatus(encoders_fenn::kStatusWriting);
    if (!WriteBlobData(image))
        return;
    // The drive reads the motor data from the freshly written encoder.
    if (autoIden) {
        autoIden->SetAsString("Disabled", TzValueOrigin::Own);
        autoIden->SetAsString("Enabled", TzValueOrigin::Own);
    }
    SetStatus(encoders_fenn::kStatusComplete);
}

bool TzEncodersFenn::ConfigureEncoderMemory()
{
    int last = 0;
    bool mixed = false;
    for (int area = 0; area <= 4; ++area) {
        auto* status = static_cast<TzUlongAttribute*>(Find("Memory Area Status " + std::to_string(area)));
        try {
            if (!status->Refresh(true))
                break;
        } catch (const TzError&) {
            break;
        }
        const std::uint32_t value = status->GetInternalValue();
        if (!(value & 0x80))
            break;
        last = area;
        if ((value & 7) != 1) {
            mixed = true;
            break;
        }
    }
    // Areas 0 to 3 hold type 1 and area 4 is not defined: the memory is as it must be.
    if (!mixed && last == 3)
        return true;
    if (!m_configureMemory.Execute(false)) {
        SetStatus("Unable to configure encoder memory");
        return false;
    }
    for (int area = 0; area <= 3; ++area)
        static_cast<TzUlongAttribute*>(Find("Memory Area Definition " + std::to_string(area)))->SetInternalValue(193);
    return true;
}

bool TzEncodersFenn::WriteBlobData(const blob::Image& image)
{
    for (int area = 0; area < 4; ++area)
        for (int offset = 0; offset < 32; ++offset) {
            const std::string data = blob::MemoryData(area, offset, image[32 * area + offset]);
            if (!m_writeMemory.Execute(std::vector<std::uint8_t>(data.begin(), data.end()), false)) {
                SetStatus("Failed to write blob data to encoder memory.");
                return false;
            }
        }
    return true;
}

void TzEncodersFenn::ApplyBlobToMotor(const blob::Image& image)
{
    auto* drive = dynamic_cast<TzDrive*>(GetParent());
    TzMotorFenn* motor = drive ? drive->GetMotor() : nullptr;
    if (!motor)
        return;
    const auto shown = [&](const char* name, double value, int id = 0) {
        if (auto* attribute = dynamic_cast<TzValAttribute*>(id ? motor->Find(name, id) : motor->Find(name)))
            attribute->SetValue(value, TzValueOrigin::Held);
    };
    const auto driveValue = [&](const char* name, std::uint32_t value, int id = 0) {
        if (auto* attribute = dynamic_cast<TzUlongAttribute*>(id ? motor->Find(name, id) : motor->Find(name)))
            attribute->SetInternalValue(value);
    };
    const auto text = [&](const char* name, const char* value) { motor->Attr(name).SetAsString(value, TzValueOrigin::Held); };

    text("Commutation", "Sinusoidal");
    std::string model;
    for (std::size_t i = 2; i <= 17 && image[i] != 0; ++i)
        model += static_cast<char>(image[i]);
    model.erase(model.find_last_not_of(' ') + 1);
    motor->GetModelAttribute()->SetAsString(model, TzValueOrigin::Held);
    shown("Cth(w-a)", blob::At16(image, 96));
    shown("Cth(w-e)", blob::At16(image, 100));
    text("Encoder", "Sine/Cosine");
    for (int k = 1; k <= 8; ++k)
        shown(("Flux Saturation" + std::to_string(k)).c_str(), image[109 + k] / 255.0);
    const double continuous = blob::At16(image, 49) / 70.7107;
    shown("Continuous Current", continuous);
    shown("Poles/Revolution", image[blob::kPoles]);
    const double voltage = blob::At16(image, 66) == 650 ? 460 : 230;
    shown("Rated Voltage", voltage);
    const double poles = dynamic_cast<TzValAttribute&>(motor->Attr("Poles/Revolution")).GetValue();
    shown("Inductance", blob::At16(image, 78) / 185.12012 / poles / continuous * voltage);
    shown("Inertia", (blob::At16(image, 68) / 100.0) / (blob::At32(image, 45) / 1000000.0));
    shown("Intermittent Current", blob::At16(image, 51) / 70.7107);
    motor->Attr("Integral Limits").SetAsString((image[43] & 0x20) ? "Yes" : "No", TzValueOrigin::Held);
    driveValue("Lines/Revolution", blob::At16(image, 59));
    driveValue("Maximum Speed", blob::At16(image, 53), 0x38FFFF);
    text("Software Protection", "Yes");
    shown("Resistance", blob::At16(image, 72) * voltage / 35355.339 / continuous);
    shown("Rth(w-a)", blob::At16(image, 98) / 1000.0);
    shown("Rth(w-e)", blob::At16(image, 102) / 1000.0);
    motor->Attr("Integral Thermostat").SetAsString((image[43] & 0x04) ? "Yes" : "No", TzValueOrigin::Held);
    shown("Torque Constant", blob::At16(image, 70) / 4936.537);
    text("Motor Type", "Rotary");
    text("Sinusoidal Startup", "Self-Sensing");
    shown("Self Sensing Current", dynamic_cast<TzValAttribute&>(Attr("Self Sensing Current")).GetValue());
    text("Auto Motor Iden", "Disabled");
}

int TzEncodersFenn::GetInterpolationFactor(int index)
{
    static constexpr std::array<int, 11> kFactors{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
    if (index < 0 || index >= static_cast<int>(kFactors.size()))
        throw std::out_of_range("no interpolation factor for " + std::to_string(index));
    return kFactors[static_cast<std::size_t>(index)];
}
