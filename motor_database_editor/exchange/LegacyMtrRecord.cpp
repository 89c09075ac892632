#include "motor_database_editor/exchange/LegacyMtrRecord.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/motor_files/MtrFormat.h"

#include <QLocale>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace kandor {

namespace {

constexpr double kSingleMax = std::numeric_limits<float>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// A number of the record, the column it is written to and that column's range. A whole
// column takes the value rounded, as the record layer stores it.
struct NumberField {
    int offset;  // from the end of the model name
    const char* column;
    double minimum;
    double maximum;
    bool whole;
    double LegacyMtrRecord::*value;
};

// clang-format off
constexpr NumberField kNumbers[] = {
    {.offset = 4,  .column = "Resistance",          .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyMtrRecord::resistance},
    {.offset = 20, .column = "IntermittentCurrent", .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyMtrRecord::intermittent},
    {.offset = 28, .column = "MaximumSpeed",        .minimum = 0,      .maximum = kDoubleMax, .whole = false, .value = &LegacyMtrRecord::speed},
    {.offset = 44, .column = "Torque Constant",     .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyMtrRecord::torqueConstant},
    {.offset = 52, .column = "Inertia",             .minimum = 0,      .maximum = kDoubleMax, .whole = false, .value = &LegacyMtrRecord::inertia},
    {.offset = 60, .column = "Inductance",          .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyMtrRecord::inductance},
    {.offset = 76, .column = "HallInputOffset",     .minimum = -32768, .maximum = 32767,      .whole = true, .value = &LegacyMtrRecord::hallOffset},
    {.offset = 84, .column = "LinesPerRevolution",  .minimum = 0,      .maximum = 2147483647, .whole = true, .value = &LegacyMtrRecord::lines},
    {.offset = 92, .column = "ContinuousCurrent",   .minimum = 0,      .maximum = kSingleMax, .whole = false, .value = &LegacyMtrRecord::continuous},
};
// clang-format on
// Protection.CthWA, written only when the software-protection flag is set.
constexpr NumberField kThermal = {.offset = 36, .column = "CthWA", .minimum = 0, .maximum = kDoubleMax, .whole = false,
                                 .value = &LegacyMtrRecord::thermal};

bool Fits(const NumberField& field, double value)
{
    if (!std::isfinite(value))
        return false;
    const double stored = field.whole ? std::round(value) : value;
    return stored >= field.minimum && stored <= field.maximum;
}

} // namespace

// Read whole and checked before anything is asked or written: a file that is shorter than
// its record, or whose values do not fit their columns (a text file, Kandor's own motor
// text file, anything else), is no motor file of this format. A record of the format with
// one value its column cannot take is refused naming that value.
LegacyMtrRecord LegacyMtrRecord::Parse(const QByteArray& bytes, const QString& fileName)
{
    const MotorDbError notAMotorFile(
        MotorDbError::Kind::Refused,
        fileName.toStdString() + " is not a binary motor file of the Pyrr Master MTR format; nothing was imported.");
    const int n = bytes.isEmpty() ? 0 : static_cast<quint8>(bytes[0]);
    // The model name is the Model column's value: at least one character.
    if (n == 0 || bytes.size() < 1 + n + kFixedLength)
        throw notAMotorFile;
    const char* data = bytes.constData() + 1 + n;
    // The values that do not fit, as "<column> value <value>".
    QStringList misfits;
    auto number = [&](const NumberField& field) {
        const quint64 bits = qFromLittleEndian<quint64>(data + field.offset);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!Fits(field, value))
            misfits << QLatin1String(field.column) + QStringLiteral(" value ")
                           + QString::number(value, 'g', QLocale::FloatingPointShortest);
        return value;
    };
    auto word = [&](int offset) { return static_cast<int>(qFromLittleEndian<qint16>(data + offset)); };
    LegacyMtrRecord r;
    r.model = MtrFormat::Decode(bytes.mid(1, n));
    for (const NumberField& field : kNumbers)
        r.*field.value = number(field);
    r.thermostat = word(108);
    r.startup = word(110);
    r.poles = word(112);
    r.protection = word(114);
    // PolesPerRevolution, a byte column, takes 2 x (pole value + 1).
    if (r.poles < -1 || 2 * (r.poles + 1) > 255)
        misfits << QStringLiteral("PolesPerRevolution value ") + QString::number(2 * (r.poles + 1));
    r.thermal = r.protection != 0 ? number(kThermal) : 0.0;
    if (misfits.size() > 1)
        throw notAMotorFile;
    if (!misfits.isEmpty())
        throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + ": the " + misfits.front().toStdString()
                                                            + " does not fit its column; nothing was imported.");
    return r;
}

} // namespace kandor
