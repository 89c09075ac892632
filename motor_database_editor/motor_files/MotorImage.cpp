/*
 * Turns numbers and text into the fixed-width fields of a binary motor image. Byte, Word and Long
 * round first and then go through Put, which checks the range and stores the bytes; a value that
 * fails throws FileRefusal, which Make converts to a message.
 */
#include "motor_database_editor/motor_files/MotorImage.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/records/MotorRecords.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace kandor {

double MotorImage::Round(double value)
{
    return std::nearbyint(value);
}

void MotorImage::Put(int at, double value, double maximum, const char* what, int size)
{
    // The finite test is needed because NaN passes both comparisons and has no defined conversion
    // to an integer.
    if (!std::isfinite(value) || value < 0 || value > maximum)
        throw FileRefusal{m_prefix + QLatin1String(what) + QStringLiteral(" does not fit its field.")};
    auto whole = static_cast<unsigned long long>(value);
    // Filled from the last byte back, which puts the high byte first: 707 in two bytes becomes 02
    // C3.
    for (int i = size - 1; i >= 0; --i) {
        bytes[at + i] = static_cast<char>(whole & 0xFF);
        whole >>= 8;
    }
}

void MotorImage::Model(int at, const QString& model)
{
    // Encode ends its line with CR LF; the outer cut to 16 bytes removes it.
    bytes.replace(at, 16, MtrFormat::Encode({model.left(16).leftJustified(16)}).left(16));
}

void MotorImage::FluxSaturation(platform::Database& db, short motorId, int at)
{
    Recordset flux = Recordset::Open(db, MotorRecords::FluxQuery(), {motorId});
    const RecordValues saturation(flux, m_prefix);
    for (int index = 1; index <= 8; ++index) {
        // Each search restarts at the first row, so the rows may come in any order. A saturation
        // of 0.5 gives 127.5, stored as 128.
        flux.MoveFirst();
        if (!flux.Find("Index", index))
            saturation.Refuse(QStringLiteral("The motor has no flux saturation row ") + QString::number(index)
                              + QLatin1Char('.'));
        Byte(at + index - 1, 255 * saturation.Number("Saturation"), "Saturation");
    }
}

MotorImageResult MotorImage::Make(const std::function<QByteArray()>& compose)
{
    MotorImageResult result;
    try {
        result.image = compose();
    } catch (const FileRefusal& refusal) {
        result.error = refusal.message;
    } catch (const MotorDbError& e) {
        result.error = QString::fromStdString(e.Description());
    }
    return result;
}

double MotorImage::TextNumber(const QString& text, const char* column) const
{
    bool ok = false;
    // "0x1F" gives 31. Decimal text is read in the C locale, so the decimal sign is a point
    // whatever the user's settings.
    const double value = text.startsWith(QLatin1String("0x")) ? static_cast<double>(text.mid(2).toLongLong(&ok, 16))
                                                              : Round(QLocale::c().toDouble(text.trimmed(), &ok));
    if (!ok)
        throw FileRefusal{m_prefix + QLatin1String(column) + QStringLiteral(" is not a number.")};
    return value;
}

} // namespace kandor
