/*
 * Keeps a page of analog scales, offsets and limits described by one table, and lets it be filled
 * from another page, from the present input reading or from a legacy parameter file. Attributes
 * are found by name, so the table's names bind all the code here, and Init must define them before
 * they are looked up. The import also reads the drive's motor values, which turn the old figures
 * into this page's own. The node shows the same attributes in groups and passes commands to the
 * page or, for homing, to the drive.
 */
#include "drives/params/FennAnalog.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

#include <cmath>
#include <string>

namespace {

using namespace drive_param;

// The parameter number goes above the low 16 bits, which are all set: 0x47 gives 0x47FFFF. The
// motor ids in ImportIvoParameters have the same form.
constexpr int FennId(int parameter)
{
    return parameter << 16 | 0xFFFF;
}

// Held as a double so that a computed value can be compared with it before being cast to an
// integer.
constexpr double kMaxLong = 2147483647.0;

constexpr Def Ranged(int parameter, const char* name, Kind kind, int size, const char* units,
                     const char* unitsObject, const char* scaleObject, double min, double max, const char* value)
{
    return {.id = FennId(parameter), .name = name, .kind = kind, .size = size, .units = units,
            .unitsObject = unitsObject, .scaleObject = scaleObject, .range = Range::Drive, .min = min, .max = max,
            .valueKind = Value::Internal, .value = value};
}

constexpr Def Offset(int parameter, const char* name)
{
    return Ranged(parameter, name, Kind::Long, 2, "millivolts", nullptr, nullptr, -10000, 10000, "0");
}

constexpr Def kAnalog[] = {
    Ranged(0x118, "Velocity Scale", Kind::Long, 2, nullptr, "FennAnalogVelocityUnits", "FennAnalogVelocityScale",
           -200, 200, "100"),
    Offset(0x47, "Velocity Offset"),
    Ranged(0x119, "Current Scale", Kind::Long, 2, "Amps/Volt", nullptr, "FennAnalogCurrentScale", -400, 400, "100"),
    Offset(0x49, "Current Offset"),
    Ranged(0x28, "Position Scale", Kind::Long, 2, "counts/Volt", "FennAnalogPositionUnits", "FennAnalogPositionScale",
           -32767, 32767, "1000"),
    Offset(0x29, "Position Offset"),
    {.id = FennId(0xA8), .name = "Accel/Decel Limits", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Inactive", .trueText = "Active"},
    Ranged(0x5D, "Accel Limit", Kind::Ulong, 4, nullptr, "FennAccelUnits", "FennAccelScale", 0, kMaxLong, "100000"),
    Ranged(0x5E, "Decel Limit", Kind::Ulong, 4, nullptr, "FennAccelUnits", "FennAccelScale", 0, kMaxLong, "100000"),
    {.id = FennId(0x7A), .name = "Analog Command In", .kind = Kind::Long, .size = 2, .units = "millivolts",
     .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
    {.id = FennId(0xCF), .name = "Remove Command Offset", .kind = Kind::Bool, .size = 4, .bit = 28,
     .flags = ReadOnly},
};

constexpr const char* kProperties[] = {"Velocity Scale",     "Velocity Offset", "Current Scale",
                                       "Current Offset",     "Position Scale",  "Position Offset",
                                       "Accel/Decel Limits", "Accel Limit",     "Decel Limit"};
constexpr const char* kStatus[] = {"Analog Command In"};

// An attribute that is not a signed long reads as 0, the same as a real zero.
long Internal(TzAttribute& attribute)
{
    auto* value = dynamic_cast<TzLongAttribute*>(&attribute);
    return value ? value->GetInternalValue() : 0;
}

// The cast cuts off the fraction, and a value outside the integer's range has no defined result,
// so the import rounds and limits its computed scales and limits beforehand. An attribute of any
// other type is left untouched.
void SetInternal(TzAttribute& attribute, double value)
{
    if (auto* signedValue = dynamic_cast<TzLongAttribute*>(&attribute))
        signedValue->SetInternalValue(static_cast<long>(value));
    else if (auto* unsignedValue = dynamic_cast<TzUlongAttribute*>(&attribute))
        unsignedValue->SetInternalValue(static_cast<unsigned long>(value));
}

// The motor value of that name and id (the motor page has more than one "Maximum Speed").
double MotorValue(TzDrive* drive, const char* name, int id)
{
    // No drive, no motor page, no such attribute or one of another type all end as 0, which the
    // import treats as a missing value.
    TzAttribute* attribute = drive && drive->GetMotor() ? drive->GetMotor()->Find(name, id) : nullptr;
    auto* value = dynamic_cast<TzValAttribute*>(attribute);
    return value ? value->GetValue() : 0;
}

// Rounded half up, then cut toward zero.
double Rounded(double x)
{
    return std::trunc(x + 0.5);
}

// What stays unconverted without the motor value it divides by.
std::string Unconverted(const char* what, const char* without)
{
    return std::string("Warning: ") + what + " cannot be converted without " + without + ". Left as it was.";
}

} // namespace

void FennAnalog::Init()
{
    TzDrivePage::Init();
    SetVersion(legacy::kFennVersion);
    GetName()->SetValue("Analog", TzValueOrigin::Own);
    Define(kAnalog, kProperties, kStatus);
}

void FennAnalog::Copy(TzObject* source, bool withChildren)
{
    auto* other = dynamic_cast<FennAnalog*>(source);
    if (!other)
        return;
    // All three scales are tested before anything is copied, so a single misfit leaves the whole
    // page as it was. A scale without a range object passes.
    for (const char* name : {"Position Scale", "Velocity Scale", "Current Scale"}) {
        TzAttribute& theirs = other->Attr(name);
        theirs.Refresh(false);
        TzAttribute& mine = Attr(name);
        TzRangeValidation* range = mine.GetRangeValidation();
        std::string message;
        mine.SetTestString(theirs.GetAsString());
        if (range && !range->Test(message))
            return;
    }
    TzObject::Copy(source, withChildren);
}

bool FennAnalog::RemoveOffset(unsigned commandId)
{
    const char* offset = commandId == kRemoveVelocityOffset   ? "Velocity Offset"
                         : commandId == kRemoveCurrentOffset  ? "Current Offset"
                         : commandId == kRemovePositionOffset ? "Position Offset"
                                                              : nullptr;
    if (!offset)
        return false;
    // The sign is turned so that offset and reading cancel: a reading of 120 stores -120. Both are
    // in millivolts, so no conversion is needed.
    SetInternal(Attr(offset), -static_cast<double>(Internal(Attr("Analog Command In"))));
    return true;
}

void FennAnalog::ImportIvoParameters(TzIvoConverter& converter)
{
    // The drive is two levels up, from page to mode object to drive. Without it the import still
    // runs, but the motor values read 0, so the conversions that need them are skipped with a
    // warning.
    auto* drive = dynamic_cast<TzDrive*>(GetParent() ? GetParent()->GetParent() : nullptr);
    // Entries become doubles so that the products and quotients below keep their fractions until
    // they are rounded.
    const auto entry = [&converter](int e) { return static_cast<double>(converter.GetEntry(e)); };
    // A file of a format below 6 leaves both position settings as they are.
    if (converter.GetValues().formatVersion >= 6) {
        SetInternal(Attr("Position Scale"), entry(233));
        SetInternal(Attr("Position Offset"), entry(232));
    }
    SetInternal(Attr("Velocity Offset"), entry(14));

    const double maxSpeed = MotorValue(drive, "Maximum Speed", 0x38FFFF);
    if (maxSpeed == 0) {
        converter.AddResultLine(Unconverted("Analog Velocity Command Scale", "a motor Maximum Speed"));
    } else {
        // An entry of 300 with a maximum speed of 3000 gives 300 * 1000 / 3000 = 100. The bounds
        // below repeat the range of the Velocity Scale row in kAnalog and must change with it.
        double scale = Rounded(entry(15) * 1000 / maxSpeed);
        if (scale < -200) {
            scale = -200;
            converter.AddResultLine("Warning: Analog Velocity Command Scale value is out of range. Setting to min allowed.");
        } else if (scale > 200) {
            scale = 200;
            converter.AddResultLine("Warning: Analog Velocity Command Scale value is out of range. Setting to max allowed.");
        }
        SetInternal(Attr("Velocity Scale"), scale);
    }
    SetInternal(Attr("Current Offset"), entry(16));

    const double motorCurrent = MotorValue(drive, "Intermittent Current", 0x39FFFF);
    const double peak = drive ? drive->GetPeakCurrent() : 0;
    // The lower of the motor's and the drive's current counts, in steps of 1/256: 5 and 10 give 5
    // * 256 = 1280. A missing drive or motor value makes this 0, which the next test keeps out of
    // the division.
    const double rating = std::trunc((motorCurrent < peak ? motorCurrent : peak) * 256);
    if (rating == 0) {
        converter.AddResultLine(Unconverted("Analog Torque Command Scale", "a current rating"));
    } else {
        // With a rating of 1280, an entry of 128 gives 128 * 1000 / 1280 = 100. The bounds repeat
        // the range of the Current Scale row.
        double scale = Rounded(entry(17) * 1000 / rating);
        if (scale < -400) {
            scale = -400;
            converter.AddResultLine("Warning: Analog Torque Command Scale value is out of range. Setting to min allowed.");
        } else if (scale > 400) {
            scale = 400;
            converter.AddResultLine("Warning: Analog Torque Command Scale value is out of range. Setting to max allowed.");
        }
        SetInternal(Attr("Current Scale"), scale);
    }

    const double lines = MotorValue(drive, "Lines/Revolution", 0x37FFFF);
    const struct {
        const char* name;
        int entry;
        const char* what;
    } limits[] = {
        {"Accel Limit", 50, "Analog Acceleration limit"},
        {"Decel Limit", 51, "Analog Deceleration limit"},
    };
    // The line count is tested inside the loop so that each limit left unconverted gets its own
    // warning line.
    for (const auto& limit : limits) {
        if (lines == 0) {
            converter.AddResultLine(Unconverted(limit.what, "the motor Lines/Revolution"));
            continue;
        }
        // An entry of 1500 with 1000 lines gives 1500 * 4 * 1000 / 60 = 100000.
        double value = std::trunc(entry(limit.entry) * 4 * lines / 60 + 0.5);
        if (value > kMaxLong) {
            value = kMaxLong;
            converter.AddResultLine(std::string("Warning: ") + limit.what +
                                    " value is out of range. Setting to max allowed.");
        }
        // The limits are unsigned, so a negative result is stored as 0, without a warning line.
        SetInternal(Attr(limit.name), value < 0 ? 0 : value);
    }
    // Any non-zero entry 49 switches the limits on, even when the limits themselves could not be
    // converted. The cast is unchecked and relies on this row staying a Bool in kAnalog.
    static_cast<TzBoolAttribute&>(Attr("Accel/Decel Limits")).SetValue(converter.GetEntry(49) != 0, TzValueOrigin::Held);
}

// ---- the node ---------------------------------------------------------------------------

namespace {

constexpr unsigned kButtonControl = 52514;

struct CommandRow {
    unsigned id;
    const char* text;
};
// The button rows and OnCmdMsg share this list: an id added here gets a row and is handled by this
// node, while an id not listed goes to the base class.
constexpr CommandRow kCommands[] = {{FennAnalog::kRemoveVelocityOffset, "Remove Velocity Input Offset"},
                                    {FennAnalog::kRemoveCurrentOffset, "Remove Current Input Offset"},
                                    {FennAnalog::kRemovePositionOffset, "Remove Position Input Offset"},
                                    {FennAnalog::kDefineHome, "Define Home"}};

bool IsCommand(unsigned id)
{
    for (const CommandRow& command : kCommands)
        if (command.id == id)
            return true;
    return false;
}

TzPropertyGroup* Group(FennAnalog& page, const char* name, std::initializer_list<const char*> attributes)
{
    auto* group = new TzPropertyGroup;
    group->SetName(name);
    for (const char* attribute : attributes)
        group->AddProperty(&page.Attr(attribute));
    return group;
}

} // namespace

FennAnalogNodeMgr::FennAnalogNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pAnalog(dynamic_cast<FennAnalog*>(page))
{
}

void FennAnalogNodeMgr::SetupNode()
{
    if (!m_pAnalog)
        return;
    TzObject* mode = m_pAnalog->GetParent();
    TzObject* drive = mode ? mode->GetParent() : nullptr;
    SetMenu(kMenu, kMenuSub);
    SetViewTitle("%s - Analog", drive ? drive->GetName() : nullptr);
    SetIconID(19724);
    SetHelpTopic(1068);
    SetPropsHelpTopic(1084);
    SetHasCommands(true);
    TzPropertyGroup* properties = GetProperties();
    properties->SetName("Analog");
    properties->AddGroup(Group(*m_pAnalog, "Velocity Command Input",
                               {"Velocity Scale", "Velocity Offset", "Accel/Decel Limits", "Accel Limit", "Decel Limit"}));
    properties->AddGroup(Group(*m_pAnalog, "Current Command Input", {"Current Scale", "Current Offset"}));
    properties->AddGroup(Group(*m_pAnalog, "Position Command Input", {"Position Scale", "Position Offset"}));
    GetStatuses()->AddProperty(&m_pAnalog->Attr("Analog Command In"));
}

void FennAnalogNodeMgr::BuildCommandRows(RowList& rows)
{
    for (const CommandRow& command : kCommands)
        rows.push_back(new TzCommandRow(command.text, command.id, this, kButtonControl));
}

void FennAnalogNodeMgr::DoCommand(unsigned commandId)
{
    if (!m_pAnalog)
        return;
    // Homing is the drive's own command, so it is run there, and without a drive nothing happens.
    // Other ids go to RemoveOffset, which ignores those it does not know.
    if (commandId == FennAnalog::kDefineHome) {
        TzObject* mode = m_pAnalog->GetParent();
        if (auto* drive = dynamic_cast<TzDrive*>(mode ? mode->GetParent() : nullptr))
            drive->GetDefineHomeCommand().Execute(true);
        return;
    }
    m_pAnalog->RemoveOffset(commandId);
}

bool FennAnalogNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (!IsCommand(commandId))
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    // With a ui object the call only sets whether the command is enabled; without one the command
    // is carried out. Both count as handled.
    if (ui)
        ui->Enable(drive_node::IsOnLine(*this));
    else
        DoCommand(commandId);
    return true;
}
