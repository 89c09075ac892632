/*
 * Reacts to changes on the Fenn motor page and turns the motor of an imported legacy program into
 * a page model. Updates of observed attributes arrive in OnOwnUpdate, which re-reads dependent
 * values from the drive and shows or hides others. An import either looks up a listed model by its
 * code or writes a new custom motor to the database and then selects it by name. A motor that
 * cannot be imported ends the import with a result line and an exception.
 */
#include "drives/motor/TzMotorFenn.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzProtectionRS.h"
#include "app/shell/TzRotaryRS.h"
#include "app/shell/TzValAutoMotorIden.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "platform/Database.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr const char* kInductionText = "Error: Induction Motors are not supported.";

// The drive's values that identification from the encoder changes, read again.
const legacy_motor::Named kIdentified[] = {
    {"Motor Model", 0}, {"Motor Model", legacy_motor::kReadOnly}, {"Motor Type"}, {"Encoder"}, {"Lines/Meter"}, {"Intermittent Current"},
    {"Maximum Speed", 0xE6FFFF}, {"Gear Box"}, {"Gear Ratio Numerator"}, {"Gear Ratio Denominator"},
    {"Lines/Revolution"}, {"Maximum Speed", 0x38FFFF}};

// Does not return, so callers need no return after it, and values they read before the call can be
// relied on below it. The text goes to the converter's results before the throw.
[[noreturn]] void Refuse(TzIvoConverter& converter, const char* text)
{
    converter.AddResultLine(text);
    throw TzError(0, "");
}

} // namespace

void TzMotorFenn::Init()
{
    TzDrivePage::Init();
    TzAttribute* autoIden = Find("Auto Motor Iden");
    autoIden->AddValidation(new TzValAutoMotorIden(Find("Encoder"), autoIden));
    // OnOwnUpdate compares subjects with these attributes, so a new branch there needs its
    // attribute observed here too. The listed model is observed by the base class.
    for (const char* name : {"Auto Motor Iden", "Sinusoidal Startup", "Motor Parameter Source", "Encoder"})
        Observe(Find(name));
}

void TzMotorFenn::AttachAndRefresh(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    // The model is among the attributes read below; without the flag, its change could start a
    // database copy over values just read from the drive.
    Suppress suppress(*this);
    const legacy_motor::Named order[] = {
        {"Motor Model", 0},         {"Motor Model", legacy_motor::kReadOnly},          {"Motor Type"},
        {"Encoder"},                {"Lines/Meter"},              {"Intermittent Current"},
        {"Maximum Speed", 0x38FFFF}, {"Maximum Speed", 0xE6FFFF}, {"Auto Motor Iden"},
        {"Motor Parameter Source"}, {"Gear Box"},                 {"Gear Ratio Numerator"},
        {"Gear Ratio Denominator"}, {"Lines/Revolution"}};
    for (const legacy_motor::Named& named : order)
        if (TzAttribute* attribute = Named(named))
            attribute->Refresh(true);
}

// One update can lead to another: a new model or a new "Auto Motor Iden" re-reads the parameter
// source, which is itself observed and has its own branch below. There, "Motor Blob" hides both
// the identification setting and the model list, and any other source shows them again.
void TzMotorFenn::OnOwnUpdate(TzAttribute* subject)
{
    TzAttribute* source = Find("Motor Parameter Source");
    if (subject == GetModelAttribute()) {
        source->Refresh(true);
    } else if (subject == Find("Auto Motor Iden")) {
        source->Refresh(true);
        ShowSelfSensingCurrent();
        if (!IsAutoIdenDisabled())
            ReadIdentifiedValues();
    } else if (subject == Find("Sinusoidal Startup")) {
        ShowSelfSensingCurrent();
    } else if (subject == source) {
        const bool blob = source->GetAsString() == "Motor Blob";
        Find("Auto Motor Iden")->SetHidden(blob);
        GetModelAttribute()->SetHidden(blob);
    }
}

// The current is visible only while identification is disabled and the startup is "Self-Sensing".
// It depends on two attributes, so an update of either one has to call this.
void TzMotorFenn::ShowSelfSensingCurrent()
{
    Find("Self Sensing Current")
        ->SetHidden(!(IsAutoIdenDisabled() && Find("Sinusoidal Startup")->GetAsString() == "Self-Sensing"));
}

void TzMotorFenn::ReadIdentifiedValues()
{
    // Off line there is no drive to read from: the page keeps what it holds.
    if (!IsOnLine())
        return;
    Suppress suppress(*this);
    for (const legacy_motor::Named& named : kIdentified)
        if (TzAttribute* attribute = Named(named))
            attribute->Refresh(true);
    // The smart encoder type belongs to the drive's encoder page, not to this one, so it is
    // refreshed there if the drive has such a page.
    if (auto* drive = dynamic_cast<TzDrive*>(GetParent()))
        if (drive->GetEncoders())
            if (TzAttribute* smart = drive->GetEncoders()->Find("Smart Encoder Type"))
                smart->Refresh(true);
}

void TzMotorFenn::ImportLegacyMotor(TzIvoConverter& converter)
{
    Find("Auto Motor Iden")->SetAsString("Disabled", TzValueOrigin::Own);
    const std::int64_t code = converter.GetParameter(0);
    // 0xFFFF marks a custom motor and must be tested first, because it also has bit 0x80 set and
    // would otherwise be refused below as an induction motor. A code such as 0x85 is refused for
    // that bit, while 0x05 goes on to the model lookup.
    if (code == 0xFFFF) {
        AddCustomMotor(converter);
        return;
    }
    if (code == 0)
        Refuse(converter, "Error: There is no motor selected.");
    if (code & 0x80)
        Refuse(converter, kInductionText);
    std::string model;
    if (!converter.FindMotorModel(static_cast<int>(code), model))
        Refuse(converter, "Error: Motor model is no longer supported.");
    static_cast<TzIndexSelection*>(Find("Motor Flag"))->SetValue(1, TzValueOrigin::Own);
    GetModelAttribute()->SetAsString(model, TzValueOrigin::Held);
}

// Reads and scales the legacy parameters, picks a free id and name, writes the motor to four
// tables and finally selects it. The induction check and the search for a name come before the
// first insert, so a refusal there leaves the database as it was.
void TzMotorFenn::AddCustomMotor(TzIvoConverter& converter)
{
    if (converter.GetParameter(53) == 0)
        Refuse(converter, kInductionText);
    // The raw values are fixed-point integers, converted to double so that the divisions below
    // keep their fractions: a raw current of 320 gives 320 / 128 = 2.5.
    const auto p = [&](int number) { return static_cast<double>(converter.GetParameter(number)); };
    const double intermittent = p(45) / 128;
    const double continuous = p(46) / 128;
    const double torque = p(47) / 4096;
    const double inertia = p(48) / 64;
    const double resistance = p(50) / 256;
    const double inductance = p(51) / 256;
    const bool thermostat = converter.GetParameter(52) != 0;
    const bool protection = converter.GetParameter(55) != 0;
    const double capacitance = p(56);
    const std::int64_t poleCode = converter.GetParameter(57);
    // Codes 0 to 3 stand for 2, 4, 6 and 8 poles; any other code falls back to 2.
    const int poles = poleCode >= 0 && poleCode <= 3 ? 2 * static_cast<int>(poleCode + 1) : 2;
    // Only the low 16 bits count, read as a signed number, so 0xFFA6 becomes -90.
    const auto hallOffset = static_cast<std::int16_t>(converter.GetParameter(58) & 0xFFFF);
    const std::int64_t lines = converter.GetParameter(43);
    // Signed, truncated toward zero.
    std::int64_t speed = converter.GetParameter(44) / 65536;

    platform::Database& db = TzGlobalDataMgr::Instance()->GetMotorDatabase();
    // Starting at 1 makes the first id 2 when the table is empty; otherwise the new motor gets the
    // highest id plus one.
    std::int64_t highest = 1;
    {
        auto query = db.Prepare("SELECT MotorID FROM Motor");
        while (query.Step())
            if (!query.IsNull(0))
                highest = std::max(highest, query.Int64(0));
    }
    std::string name;
    // Takes the first name no motor has: with Custom1 and Custom2 present it is Custom3.
    // Custom9999 is the last one tried.
    for (int n = 1;; ++n) {
        if (n >= 10000)
            Refuse(converter, "Error: Ran out of custom names.");
        name = platform::FormatC("Custom%d", n);
        auto query = db.Prepare("SELECT COUNT(*) FROM Motor WHERE Model = ?");
        query.Bind(1, name);
        if (query.Step() && query.Int64(0) == 0)
            break;
    }
    const std::int64_t motorId = highest + 1;
    // The reference cast throws if the attribute is not a value attribute, which here happens
    // before the transaction begins. The voltage loses its fraction, so 460.7 is stored as 460.
    const double ratedVoltage = std::trunc(dynamic_cast<TzValAttribute&>(Attr("Rated Voltage")).GetValue());

    // The four tables take the motor together or not at all.
    platform::Transaction transaction(db);
    db.Prepare("INSERT INTO Motor (MotorID, Model, StandardMotor, TypeID, Resistance, Inductance, "
               "IntermittentCurrent, ContinuousCurrent, EncoderID, CommutationID, StartupID, HallInputOffset, "
               "IntegralThermostat, SoftwareProtection, RatedVoltage, IntegralLimits) "
               "VALUES (?, ?, 0, 0, ?, ?, ?, ?, 1, 2, 1, ?, ?, ?, ?, 0)")
        .Bind(1, motorId)
        .Bind(2, name)
        .Bind(3, resistance)
        .Bind(4, inductance)
        .Bind(5, intermittent)
        .Bind(6, continuous)
        .Bind(7, static_cast<int>(hallOffset))
        .Bind(8, thermostat ? 1 : 0)
        .Bind(9, protection ? 1 : 0)
        .Bind(10, ratedVoltage)
        .Execute();

    TzRotaryRS rotary(&db);
    rotary.Open();
    rotary.AddNew();
    rotary.m_MotorID = static_cast<std::int32_t>(motorId);
    rotary.m_TorqueConstant = static_cast<float>(torque);
    rotary.m_Inertia = inertia;
    rotary.m_PolesPerRevolution = static_cast<std::uint8_t>(poles);
    // A speed outside 300 to 32767 is moved to the nearer limit with a warning instead of stopping
    // the import, so 0 or a negative value becomes 300.
    if (speed < 300) {
        speed = 300;
        converter.AddResultLine("Warning: Max Rotation Speed value is out of range. Setting to min allowed.");
    } else if (speed > 32767) {
        speed = 32767;
        converter.AddResultLine("Warning: Max Rotation Speed value is out of range. Setting to max allowed.");
    }
    rotary.m_MaximumSpeed = static_cast<double>(speed);
    rotary.m_LinesPerRevolution = static_cast<std::int32_t>(lines);
    rotary.Update();
    rotary.Close();

    TzProtectionRS thermal(&db);
    thermal.Open();
    thermal.AddNew();
    thermal.m_MotorID = static_cast<std::int32_t>(motorId);
    // The capacitance is stored only for a motor with software protection; the two resistances are
    // fixed and written for every custom motor.
    if (protection)
        thermal.m_CthWA = capacitance;
    thermal.m_RthWA = 1.0;
    thermal.m_RthWE = 32.767;
    thermal.Update();
    thermal.Close();

    // Eight rows with currents from 0.125 to 1.0. The row with index 8 must exist, because the
    // database lookup joins a motor through it and would not find this one otherwise.
    for (int i = 1; i <= 8; ++i)
        db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`) VALUES (?, ?, ?)")
            .Bind(1, motorId)
            .Bind(2, i)
            .Bind(3, i * 0.125)
            .Execute();
    transaction.Commit();

    // Comes after the commit, so that the motor's rows are complete in the database when the
    // change of model is handled.
    GetModelAttribute()->SetAsString(name, TzValueOrigin::Given);
}

// Expects the drive two levels above the page. If a parent, the motor page or the attribute is
// missing the result is 0, so a caller should check for that before dividing by it. A fraction is
// cut off: 2000.7 gives 2000.
double TzMotorFenn::LinesAbove(const TzObject& page)
{
    const TzObject* mode = page.GetParent();
    auto* drive = dynamic_cast<const TzDrive*>(mode ? mode->GetParent() : nullptr);
    TzMotorFenn* motor = drive ? drive->GetMotor() : nullptr;
    auto* lines = motor ? dynamic_cast<TzValAttribute*>(motor->Find("Lines/Revolution")) : nullptr;
    return lines ? std::trunc(lines->GetValue()) : 0;
}
