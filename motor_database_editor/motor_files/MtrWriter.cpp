/*
 * Writes the text record of a rotary, linear or induction motor from its database rows. Generate
 * picks the builder by type name; each builder runs inside Run, which opens the record, proposes a
 * file name and turns a refusal or database error into a message with no lines. The builders
 * append to a Lines object in the fixed order of the record, and the permanent-magnet ones share
 * helpers for the parts they have in common. Save is a separate step that takes the finished
 * lines.
 */
#include "motor_database_editor/motor_files/MtrWriter.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/motor_files/RecordValues.h"
#include "motor_database_editor/records/MotorRecords.h"

#include <QSaveFile>

#include <cfenv>
#include <cmath>
#include <limits>

namespace kandor {

namespace {

using Precision = MtrFormat::Precision;

// Divides a peak current to give its RMS value, and multiplies an RMS voltage to give the DC bus
// voltage.
const double kRootTwo = std::sqrt(2.0);

const QString kUnable = QStringLiteral("Unable to Generate Mtr File. ");

// Throws the message as it stands; callers that want the common opening words wrap the text in
// Unable first. Run catches the exception.
[[noreturn]] void Refuse(const QString& message)
{
    throw FileRefusal{message};
}

QString Unable(const QString& what)
{
    return kUnable + what;
}

// The record's values; a refusal names the column.
class Values : public RecordValues {
public:
    // Hands the prefix to the base class so that refusals raised while reading a column open like
    // those made with Unable.
    explicit Values(const Recordset& rs) : RecordValues(rs, kUnable) {}
};

// Collects the lines of one record: fields get a comma, except the record's last line.
class Lines {
public:
    QStringList lines = {QStringLiteral("/* WARNING!!!! DO NOT MODIFY COMMENT FIELDS ON RECORDS"),
                         QStringLiteral("    ...THEY ARE PARSED BY TEST ENGINEERING FOR FEEDBACK CONFIGURATION UTILITY */")};

    void Field(const QString& value, const char* tag, const char* description)
    {
        // The comma goes inside the padded value, so the comments still line up with that of the
        // last line, which has none.
        lines << MtrFormat::FieldLine(value + QLatin1Char(','),
                                      MtrFormat::Comment(QLatin1String(tag), QLatin1String(description)));
    }
    void Last(const QString& value, const char* tag, const char* description)
    {
        lines << MtrFormat::FieldLine(value, MtrFormat::Comment(QLatin1String(tag), QLatin1String(description)));
    }
    void Name(const QString& model)
    {
        // The name line brings its own comma and braces from NameLine, so it does not pass through
        // Field.
        lines << MtrFormat::NameLine(model, MtrFormat::Comment(QStringLiteral("name"),
                                                               QStringLiteral("Motor Character String 16 Characters")));
    }
};

QString Wrapped(const char* function, const QString& value)
{
    // Writes the call as text, for example RPS_CONVERT(3000.0); no conversion happens here.
    return QLatin1String(function) + QLatin1Char('(') + value + QLatin1Char(')');
}

Recordset OpenRecord(platform::Database& db, const QString& type, short motorId)
{
    // The query depends on the type, so a motor id is refused when that type's query returns no
    // row for it.
    Recordset rs = Recordset::Open(db, MotorRecords::RecordQuery(type), {motorId});
    if (rs.IsEOF())
        Refuse(Unable(QStringLiteral("Motor ") + QString::number(motorId) + QStringLiteral(" is not in the database.")));
    return rs;
}

void CheckModel(const Values& record)
{
    // Called first in every builder, so a blank model is reported before any fault in the numbers.
    if (record.Text("MtrModel").isEmpty())
        Refuse(QStringLiteral("Error: .mtr Model may not be blank"));
}

// Lines 29 to 32 from the motor's Protection row, and the flux line of its eight
// FluxSaturation rows (a saturation of 1 is 255; a missing one leaves an empty item).
void ThermalAndFlux(platform::Database& db, short motorId, Lines& out, const QString& ratioLine)
{
    // The permanent-magnet builders require this row; the induction builder writes fixed zeros and
    // never comes here.
    Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {motorId});
    if (protection.IsEOF())
        Refuse(Unable(QStringLiteral("The motor has no thermal protection data.")));
    const Values thermal(protection);
    out.Field(MtrFormat::Number(thermal.Number("RthWA"), "##0.00#"), "rth_wa",
              "Thermal resistance winding to ambient (J/deg C)");
    out.Field(MtrFormat::Number(thermal.Number("CthWA"), "####0.0#"), "cth_wa",
              "Thermal capacitance winding to ambient (J/deg C)");
    out.Field(MtrFormat::Number(thermal.Number("RthWE"), "####0.0#"), "rth_we",
              "Thermal resistance winding to encoder (J/deg C)");
    out.Field(MtrFormat::Number(thermal.Number("CthWE"), "##0.0#"), "cth_we",
              "Thermal capacitance winding to encoder (J/deg C)");
    out.Field(ratioLine, "gear_ratio", "Actuator ratio: Motor units/output units");

    Recordset flux = Recordset::Open(db, MotorRecords::FluxQuery(), {motorId});
    QStringList items;
    for (int index = 1; index <= 8; ++index) {
        // The search starts again from the first row, so the result does not depend on the order
        // of the rows.
        flux.MoveFirst();
        if (!flux.Find("Index", index))
            Refuse(Unable(QStringLiteral("The motor has no flux saturation row ") + QString::number(index)
                          + QLatin1Char('.')));
        // A row that exists with a null Saturation gives an empty item between the commas, whereas
        // a row that is not found has already refused the file. A saturation of 0.5 gives 127.5,
        // written as 128.
        const QVariant saturation = flux.Value("Saturation");
        // The product is taken in the single precision of the column.
        items << (saturation.isNull()
                      ? QString()
                      : MtrFormat::Number(static_cast<float>(saturation.toDouble()) * 255.0f, "###0"));
    }
    // Built by hand because the list needs its own spacing and a narrower tag; the comma after the
    // brace does the work of the one in Field.
    out.lines << QLatin1Char('{') + items.join(QLatin1Char(',')) + QStringLiteral("},   ")
                     + MtrFormat::Comment(QStringLiteral("flux_sat"), QStringLiteral("Flux saturation table  (255 = 100%)"),
                                          14);
}

void SerialAndDate(Lines& out, const char* snDescription, const char* lotDescription, const char* numberDescription,
                   const char* dateDescription)
{
    // Serial number, lot and date are fixed text, the same for every motor; the record types
    // differ only in the wording of the descriptions.
    out.Field(QStringLiteral("{\"          \"}"), "sn", snDescription);
    out.Field(QStringLiteral("'T'"), "lot_designator", lotDescription);
    out.Field(QStringLiteral("0"), "lot_number", numberDescription);
    out.Field(QStringLiteral("{ 1, 1, 1999}"), "[man_date[month][day][year]", dateDescription);
}

// Lines 3 to 5 of the permanent-magnet records: name, motor id and revision.
void Identity(Lines& out, const Values& r)
{
    out.Name(r.Text("MtrModel"));
    // Id and revision are copied as text, so "0x12" stays "0x12"; the blob parses the same columns
    // into numbers.
    out.Field(QLatin1Char('{') + r.Text("MtrMotorId") + QLatin1Char('}'), "id", "Unique motor ID");
    out.Field(r.Text("MtrRevision"), "revision", "Motor data revision");
}

// Lines 19 to 28 of the permanent-magnet records, which differ only in their values and
// in the spelling of the Vbus_max description.
void ElectricalAndRatings(Lines& out, const Values& r, double r1, double speed, const char* vbusMaxDescription,
                          double voltage, double bemf)
{
    // The caller supplies r1, speed, voltage and bemf because they are derived differently for
    // rotary and linear motors; the other ratings are read here.
    out.Field(MtrFormat::Number(r1, "#0.0000"), "R1", "Stator PU res. p-n, Rpn/(Vbus_rated/(sqrt(2)*I_motor))");
    out.Field(QStringLiteral("0.0"), "R2", "Rotor PU res. p-n referred to stator");
    // The column is divided by √2 like the continuous current, so 20 is written as 14.14.
    out.Field(MtrFormat::Number(r.Number("IntermittentCurrent") / kRootTwo, "###0.0#"), "I_peak",
              "Rated intermittent current, (RMS Amps)");
    out.Field(Wrapped("RPS_CONVERT", MtrFormat::Number(speed, "####0.0")), "max_speed",
              "Max speed (rev/min); (met/min)");
    out.Field(MtrFormat::Number(r.Number("RatedOutput"), "##0.0#"), "kw_rating", "Continuous Output power: (kW)");
    out.Field(QStringLiteral("0"), "Vbus_max", vbusMaxDescription);
    // Cut, not rounded: 460 V gives 650.54 and is written as 650.
    out.Field(MtrFormat::Number(std::trunc(voltage * kRootTwo), "##0"), "Vbus_rated",
              "Nominal/base bus voltage (volts DC)");
    out.Field(MtrFormat::Number(bemf, "##0.0#"), "K_bemf", "Phase-neutral bemf (Vrms/krpm); (Vrms/met/sec)");
    out.Field(QStringLiteral("0.0"), "t_damp", "t_damp: Damping Torque");
    out.Field(QStringLiteral("0.0"), "km", "PM magnet temperature coefficient %/deg C");
}

constexpr const char* kTypeDescription =
    "0=ROTARY_PM,1=ROTARY_INDUCTION,2=DUAL_INDUCTION,3=LINEAR_PM,4=LINEAR_PM_IRONLESS";
constexpr const char* kOptionsDescription = "Motor mechanical/electrical options, Default: 0x105";
constexpr const char* kBoostDescription = "maximum additional continuous current capability allowed";

// The shared frame of the three builders. The callback receives the open record and returns the
// finished lines; the FileRefusal and MotorDbError cases end up in the result's error, and other
// exceptions pass through.
template <typename Build>
MtrWriter::Result Run(platform::Database& db, short motorId, const QString& type, Build build)
{
    MtrWriter::Result result;
    try {
        Recordset rs = OpenRecord(db, type, motorId);
        const Values record(rs);
        const QString fileName = record.Text("MtrFileName");
        // Set before the build, so the proposed name is still there when the build refuses. An
        // empty column proposes "*".
        result.proposedName = fileName.isEmpty() ? QStringLiteral("*") : fileName;
        result.lines = build(record);
    } catch (const FileRefusal& refusal) {
        result.error = refusal.message;
        // A result with an error carries no lines, so a caller cannot take a partial record for a
        // whole one.
        result.lines.clear();
    } catch (const MotorDbError& e) {
        result.error = QString::fromStdString(e.Description());
        result.lines.clear();
    }
    return result;
}

} // namespace

MtrWriter::Result MtrWriter::GenMtrRotary(platform::Database& db, short motorId)
{
    // The lambda runs before Run returns, so capturing the locals by reference is sound.
    return Run(db, motorId, QStringLiteral("Rotary"), [&](const Values& r) {
        CheckModel(r);
        const double torqueConstant = r.Number("Torque Constant");
        // At the limit K_bemf reaches 132.7 × 49.3654 = 6550.8, and the blob's torque word 65508
        // of 65535.
        if (torqueConstant > 132.7)
            Refuse(QStringLiteral("Error: Torque Constant must be less then 132.7 to avoid firmware overflow."));
        const double numerator = r.Number("GearRatioNumerator");
        const double denominator = r.Number("GearRatioDenominator");
        const QString gearMessage = QStringLiteral("Unable to Generate Mtr File. Gear Ratio must be an integer from 0 to 255");
        // The zero test must come first, as the remainder is taken by the numerator. The columns
        // are used unrounded, while BlobWriter rounds them before the same test.
        if (numerator == 0 || std::fmod(denominator, numerator) != 0)
            Refuse(gearMessage);
        const double ratio = denominator / numerator;
        if (ratio < 0 || ratio > 255)
            Refuse(gearMessage);

        // A thermostat gives 0x105. A gear box adds 0x800 and the ratio from bit 12 up, so ratio 5
        // with a thermostat gives 0x5905. The ratio is known to be whole here, so the cast drops
        // nothing.
        long options = r.Flag("IntegralThermostat") ? 0x105 : 0;
        if (r.Flag("GearBox"))
            options += 0x800 + static_cast<long>(ratio) * 0x1000;
        const double continuous = r.Number("ContinuousCurrent");
        const double rmsCurrent = continuous / kRootTwo;
        const double poles = r.Number("PolesPerRevolution");
        const double voltage = r.Divisor("RatedVoltage");
        // The returned value is dropped. XM and R1 below divide by voltage / rmsCurrent, which has
        // this current in its denominator.
        r.Divisor("ContinuousCurrent");
        const double speed = r.Number("MaximumSpeed");
        const double stallTorque = r.Number("StallTorque");

        Lines out;
        Identity(out, r);
        out.Field(QStringLiteral("ROTARY_PM"), "type", kTypeDescription);
        // Zero is spelled "000" by hand; other values are written in upper case without padding,
        // as in {0x105}.
        out.Field(QStringLiteral("{0x") + (options ? QString::number(options, 16).toUpper() : QStringLiteral("000"))
                      + QLatin1Char('}'),
                  "options", kOptionsDescription);
        out.Field(MtrFormat::Number(rmsCurrent, "##0.00"), "I_motor", "Rated continuous current, (RMS Amps)");
        out.Field(MtrFormat::Number(poles, "##0"), "pole_count", "Rotary motor pole count; Linear motor pole pitch (mm)");
        out.Field(MtrFormat::Number(r.Number("ResolverPoles"), "##0"), "resolver_pole_count",
                  "Resolver pole count. If applicable");
        out.Field(MtrFormat::Number(stallTorque, "##0.00"), "rated_torque", "Stall torque (Nm); stall force (N) @ 40C");
        // Stall torque 5 and inertia 2 give RPSS_CONVERT(25000). The blob stores the same quotient
        // with a factor 100 times larger.
        out.Field(Wrapped("RPSS_CONVERT", MtrFormat::Number(10000 * stallTorque / r.Divisor("Inertia"), "#####0")),
                  "acceleration", "Accel (rad/sec^2); (met/sec^2)");
        out.Field(Wrapped("RPS_CONVERT", MtrFormat::Number(speed, "####0.0")), "base_speed",
                  "Base speed: (rev/min); (met/min)");
        out.Field(QStringLiteral("0.0"), "I_mag", "Magnetizing Current ratio (% I_motor)");
        out.Field(QStringLiteral("0.0"), "K_slip", "Asynchronous motor slip frequency (rad/s)");
        out.Field(QStringLiteral("0.0"), "X1", "Async mtr. stator PU leakage reactance");
        out.Field(QStringLiteral("0.0"), "X2", "Async mtr. rotor PU leakage reactance referred to stator");
        // voltage / rmsCurrent is the base impedance. Inductance 10, 4 poles, 230 V and 10 A RMS
        // give 2.0944 / 23 / 2 = 0.0455.
        const double xm = ((r.Number("Inductance") * 0.1047197) * (poles / 2)) / (voltage / rmsCurrent) / 2;
        out.Field(MtrFormat::Number(xm, "#0.0000"), "XM", "PU mag. react. p-n, Lpn/(Vbus_rated/(sqrt(2)*wb*I_motor))");
        // The same base impedance: resistance 2 at 230 V and 10 A RMS gives 2 / 23 / 2 = 0.0435.
        const double r1 = (r.Number("Resistance") / (voltage / rmsCurrent)) / 2;
        ElectricalAndRatings(out, r, r1, speed, "Constant power bus voltag (volts DC), asynch motors only", voltage,
                             torqueConstant * 49.3654);
        ThermalAndFlux(db, motorId, out, MtrFormat::Number(ratio, "##0"));
        // Uses the same threshold as the scale flag in BlobWriter, so both files of one motor
        // state 3 or 4 alike. The two must change together.
        out.Field(torqueConstant > 13.27 ? QStringLiteral("4") : QStringLiteral("3"), "mem_map_revision",
                  "Memory map revision");
        SerialAndDate(out, "10 character motor serial number", "Motor lot designator", "Motor lot number",
                      "Date of manufacture");
        double offset = 0;
        // The Hall offset counts for commutation 1, or for commutation 2 with startup 1; otherwise
        // 0.0 is written. An offset of 60 with 4 poles gives 3333.33 / 4 = 833.3.
        if (r.Is("CommutationID", 1) || (r.Is("CommutationID", 2) && r.Is("StartupID", 1)))
            offset = ((r.Number("HallInputOffset") * 10000) / 180) / r.Divisor("PolesPerRevolution");
        out.Field(MtrFormat::Number(offset, "####0.0"), "commutation_offset", "Commutation offset");
        // Must remain the final entry, since Last leaves out the comma that separates fields.
        out.Last(MtrFormat::Number(r.Number("MaxBoost"), "##0"), "max_cont_curr_boost", kBoostDescription);
        return out.lines;
    });
}

MtrWriter::Result MtrWriter::GenMtrLinear(platform::Database& db, short motorId)
{
    return Run(db, motorId, QStringLiteral("Linear"), [&](const Values& r) {
        CheckModel(r);
        const double forceConstant = r.Number("ForceConstant");
        // At the limit K_bemf is 13902.07 × 0.47140452 = 6553.5, a tenth of 65535.
        if (forceConstant > 13902.07)
            Refuse(QStringLiteral("Error: Force Constant must be less then 13902.07 to avoid firmware overflow."));
        const bool ironless = r.Flag("Ironless");
        // The bits are independent: thermostat, ironless and limits together give 11, written as
        // {0x000B}. Without any of them the line reads {0x0000}.
        const int options = (r.Flag("IntegralThermostat") ? 1 : 0) + (r.Flag("IntegralLimits") ? 8 : 0)
                            + (ironless ? 2 : 0);
        const double continuous = r.Number("ContinuousCurrent");
        const double rmsCurrent = continuous / kRootTwo;
        const double cycle = r.Number("ElectricalCycleLength");
        const double voltage = r.Divisor("RatedVoltage");
        r.Divisor("ContinuousCurrent");
        // The record states linear speed per minute, so the column is multiplied by 60 and 2.5
        // becomes RPS_CONVERT(150.0). Both speed lines use this product.
        const double speed = r.Number("MaximumSpeed") * 60;
        const double stallForce = r.Number("StallForce");

        Lines out;
        Identity(out, r);
        out.Field(ironless ? QStringLiteral("LINEAR_PM_IRONLESS") : QStringLiteral("LINEAR_PM"), "type",
                  kTypeDescription);
        out.Field(QStringLiteral("{0x") + QString::number(options, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                      + QLatin1Char('}'),
                  "options", kOptionsDescription);
        out.Field(MtrFormat::Number(rmsCurrent, "##0.00"), "I_motor", "Rated continuous current, (RMS Amps)");
        // For a linear motor this line holds a length in millimetres: a cycle of 0.032 is written
        // as 32.
        out.Field(MtrFormat::Number(cycle * 1000, "##0"), "pole_count",
                  "Rotary motor pole count; Linear motor pole pitch (mm)");
        out.Field(QStringLiteral("0"), "resolver_pole_count", "Resolver pole count, if applicable");
        out.Field(MtrFormat::Number(stallForce, "##0.00"), "rated_torque", "Stall torque (Nm); stall force (N) @ 40C");
        // Force over mass gives the acceleration directly, without the scale factor the rotary
        // record uses.
        out.Field(MtrFormat::Number(stallForce / r.Divisor("Mass"), "###0.00"), "acceleration",
                  "Accel (rad/sec^2); (met/sec^2)");
        out.Field(Wrapped("RPS_CONVERT", MtrFormat::Number(speed, "####0.0")), "base_speed",
                  "Base speed: (rev/min); (met/min)");
        out.Field(QStringLiteral("0.0"), "I_mag", "Magnetizing current ratio (% I_motor)");
        out.Field(QStringLiteral("0.0"), "K_slip", "Asychronous motor slip frequency (rad/s)");
        out.Field(QStringLiteral("0.0"), "X1", "Async mtr. stator PU leakage reactance");
        out.Field(QStringLiteral("0.0"), "X2", "Async mtr. rotor PU leakage reactance referred to stator");
        // Takes the peak current, not rmsCurrent, so the √2 is already in the factor. Inductance
        // 10, current 14.142, cycle 0.032 and 230 V give 0.0427.
        const double xm =
            0.0022214415 * r.Number("Inductance") * continuous / r.Divisor("ElectricalCycleLength") / voltage;
        out.Field(MtrFormat::Number(xm, "#0.0000"), "XM", "PU mag. react. p-n, Lpn/(Vbus_rated/(sqrt(2)*wb*I_motor))");
        const double r1 = r.Number("Resistance") / (voltage / rmsCurrent) / 2;
        ElectricalAndRatings(out, r, r1, speed, "Constant power bus voltage (volts DC), asynch motors only", voltage,
                             forceConstant * 0.47140452);
        // A linear record has a fixed ratio of 1 and reads no gear columns.
        ThermalAndFlux(db, motorId, out, QStringLiteral("1"));
        out.Field(QStringLiteral("4"), "mem_map_revision", "Memory map revision");
        SerialAndDate(out, "10 character motor serial number", "Motor Lot Designator", "Motor lot number",
                      "Date of manufacture");
        double offset = 0;
        // The condition is that of the rotary record, but the offset is taken over 360 and not
        // divided by poles: 90 gives 2500.0.
        if (r.Is("CommutationID", 1) || (r.Is("CommutationID", 2) && r.Is("StartupID", 1)))
            offset = r.Number("HallInputOffset") * 10000 / 360;
        out.Field(MtrFormat::Number(offset, "####0.0"), "commutation_offset", "Commutation offset");
        out.Last(MtrFormat::Number(r.Number("MaxBoost"), "##0"), "max_cont_curr_boost", kBoostDescription);
        return out.lines;
    });
}

MtrWriter::Result MtrWriter::GenMtrInduction(platform::Database& db, short motorId)
{
    return Run(db, motorId, QStringLiteral("Induction"), [&](const Values& r) {
        CheckModel(r);
        // Whole numbers, halves to the even neighbour.
        auto whole = [&](const char* column) {
            // The bounds keep the rounded value within a 32-bit integer; the refusal names the
            // column.
            const double value = std::nearbyint(r.Number(column));
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                Refuse(Unable(QLatin1String(column) + QStringLiteral(" is out of range.")));
            return value;
        };
        // nearbyint follows the current floating-point rounding mode, so nearest-even is set for
        // these two columns: 1750.5 becomes 1750 and 1751.5 becomes 1752.
        const int oldRounding = std::fegetround();
        std::fesetround(FE_TONEAREST);
        const double baseSpeed = whole("BaseSpeed");
        const double voltage = whole("RatedVoltage");
        std::fesetround(oldRounding);
        // Tested after rounding, because a speed of 0.4 also becomes 0 and would then divide the
        // back EMF. The voltage below is tested for the same reason.
        if (baseSpeed == 0)
            Refuse(Unable(QStringLiteral("BaseSpeed must not be 0.")));
        if (voltage == 0)
            Refuse(Unable(QStringLiteral("RatedVoltage must not be 0.")));
        const double continuous = r.Divisor("IndContCurrent");
        const double magnetizing = r.Number("MagnetizingCurrent");
        const double xm = r.Number("Xm");
        const double x2 = r.Number("X2");
        // This sum is the divisor in the back EMF formula further down.
        if (x2 + xm == 0)
            Refuse(Unable(QStringLiteral("X2 + Xm must not be 0.")));
        const double poles = r.Number("PolesPerRevolution");
        // Scales reactances and resistances to per-unit values, here with the current as stored.
        // 23 A at 230 V gives 0.1, so an X1 of 0.5 is written as 0.05.
        const float k = static_cast<float>(continuous / voltage);
        const QString comment = r.Text("MtrNameComment");

        Lines out;
        // Put together by hand because MtrNameComment, when filled, replaces the usual "16
        // Characters" in the description.
        out.lines << MtrFormat::NameLine(r.Text("MtrModel"),
                                         QStringLiteral("/* [name]                        :Motor Character String ")
                                             + (comment.isEmpty() ? QStringLiteral("16 Characters") : comment).leftJustified(35)
                                             + QStringLiteral("*/"));
        out.Field(QLatin1Char('{') + r.Text("MtrMotorId") + QLatin1Char('}'), "id", "ID");
        // This comment and the next do not pad their description to 58 characters, so Field is not
        // used and the comma is added here.
        out.lines << MtrFormat::FieldLine(r.Text("MtrRevision") + QLatin1Char(','),
                                          QStringLiteral("/* [revision]                    :Revision */"));
        out.lines << MtrFormat::FieldLine(QStringLiteral("ROTARY_INDUCTION,"),
                                          QStringLiteral("/* [type]                        :") + QLatin1String(kTypeDescription)
                                              + QStringLiteral(" */"));
        // Fixed for induction motors; the thermostat and gear box columns are not consulted.
        out.Field(QStringLiteral("{0x0105}"), "options", kOptionsDescription);
        // Written without the division by √2 that the permanent-magnet records apply; the peak
        // current below is treated the same way.
        out.Field(MtrFormat::Number(continuous, "##0.00"), "I_motor", "rated current");
        out.Field(MtrFormat::Number(poles, "##0"), "pole_count", "pole_count");
        out.Field(MtrFormat::Number(r.Number("ResolverPoles"), "##0"), "resolver_pole_count",
                  "Resolver Pole Count. If applicable");
        const double stallTorque = r.Number("StallTorque");
        out.Field(MtrFormat::Number(stallTorque, "##0.00"), "rated_torque", "rated_torque");
        out.Field(Wrapped("RPSS_CONVERT", MtrFormat::Number(stallTorque / r.Divisor("Inertia"), "#####0")),
                  "acceleration", "acceleration");
        out.Field(Wrapped("RPS_CONVERT", MtrFormat::Number(baseSpeed, "####0.0")), "base_speed",
                  "base_speed converted to rps");
        // A fraction of the rated current: 8 A of 23 A is written as 0.35.
        out.Field(MtrFormat::Number(magnetizing / continuous, "##0.00"), "I_mag", "Magnetizing Current");
        // Synchronous electrical speed less the speed at BaseSpeed. 60 Hz, 4 poles and 1750
        // rev/min give 376.991 - 366.519 = 10.472. It is formatted from 15 digits instead of 7.
        const double slip = (6.28318 * r.Number("BaseFrequency")) - (((baseSpeed * poles) * 3.14159) / 60);
        out.Field(MtrFormat::Number(slip, "##0.000", Precision::Double), "K_slip", "K_slip (rad/s)");
        out.Field(MtrFormat::Number(k * r.Number("X1"), "##0.00##"), "X1", "X1_PU Stator");
        out.Field(MtrFormat::Number(k * x2, "##0.00##"), "X2", "X2_PU Rotor");
        out.Field(MtrFormat::Number(k * xm, "##0.00##"), "XM", "XM_PU Magnetizing");
        out.Field(MtrFormat::Number(k * r.Number("R1"), "##0.00##"), "R1", "R1_PU Stator");
        out.Field(MtrFormat::Number(k * r.Number("R2"), "##0.00##"), "R2", "R2_PU Rotor");
        out.Field(MtrFormat::Number(r.Number("IndIntCurrent"), "###0.0#"), "I_peak", "peak current");
        out.Field(Wrapped("RPS_CONVERT", MtrFormat::Number(r.Number("MaximumSpeed"), "####0.0")), "max_speed",
                  "maximum speed, convert rpm to rps");
        out.Field(MtrFormat::Number(r.Number("RatedOutput"), "##0.0#"), "kw_rating", "kw_rating");
        // Only the induction record computes Vbus_max; the other two write 0.
        out.Field(MtrFormat::Number(std::trunc(r.Number("MaxVoltage") * kRootTwo), "##0"), "Vbus_max", "Vbus_max");
        out.Field(MtrFormat::Number(std::trunc(voltage * kRootTwo), "##0"), "Vbus_rated", "Vbus_rated");
        // Magnetizing current 8, Xm 10, X2 0.5 and 1750 rev/min give 800 / 10.5 × 1000 / 1750 =
        // 43.54, cut to 43 and written as 43.0.
        const double bemf = std::trunc(((((magnetizing * xm) * xm) / (x2 + xm)) * 1000) / baseSpeed);
        out.Field(MtrFormat::Number(bemf, "##0.0#", Precision::Double), "K_bemf", "K_bemf  Back Emf");
        out.Field(QStringLiteral("0.0"), "t_damp", "t_damp: Damping Torque");
        out.Field(QStringLiteral("0.0"), "km", "km: Magnet Temperature Coefficient");
        // From here to the flux table the values are constants, so an induction motor needs no
        // Protection or FluxSaturation rows.
        out.Field(QStringLiteral("0.0"), "rth_wa", "rth_wa: Thermal Resistance winding to ambient");
        out.Field(QStringLiteral("0.0"), "cth_wa", "cth_wa: Thermal Capaciance winding to ambient");
        out.Field(QStringLiteral("0.0"), "rth_we", "rth_we: Thermal Resistance winding to encoder");
        out.Field(QStringLiteral("0.0"), "cth_we", "cth_we: Thermal Capaciance winding to encoder");
        out.Field(QStringLiteral("0.0"), "gear_ratio", "ktc Motor motoring thermal time constant/ cool down ratio");
        out.Field(QStringLiteral("{0,0,0,0,0,0,0,0}"), "flux_sat", "Flux Saturation Table");
        out.Field(QStringLiteral("3"), "mem_map_revision", "mem_map_revision");
        SerialAndDate(out, "sn[10]: Motor Serial Number", "Motor Lot Designator", "Motor Lot Number",
                      "Date of Manufacture");
        out.Field(QStringLiteral("0.0"), "commutation_offset", "commutation offset");
        out.Last(MtrFormat::Number(r.Number("MaxBoost"), "##0"), "max_cont_curr_boost", kBoostDescription);
        return out.lines;
    });
}

MtrWriter::Result MtrWriter::Generate(platform::Database& db, short motorId, const QString& typeName)
{
    if (typeName == QLatin1String("Rotary"))
        return GenMtrRotary(db, motorId);
    if (typeName == QLatin1String("Linear"))
        return GenMtrLinear(db, motorId);
    // Every name other than "Rotary" and "Linear" ends here, including one that differs only in
    // case.
    return GenMtrInduction(db, motorId);
}

bool MtrWriter::Save(const QString& path, const QStringList& lines, QString& error)
{
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = MtrFormat::Encode(lines);
    // The order matters: nothing is written unless the file opened, and a short write stops before
    // commit. Without commit the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("Unable to write ") + path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace kandor
