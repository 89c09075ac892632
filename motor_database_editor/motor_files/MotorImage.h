#pragma once
// The byte image of a binary motor file (motor blob, encoder data file): unsigned fields
// high byte first, values rounded half to even, and a value that does not fit its field
// refusing the whole image before any file is touched.

#include "motor_database_editor/motor_files/RecordValues.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {
class Database;
}

namespace kandor {

// A finished image, or the message that refused it.
struct MotorImageResult {
    QString error;
    QByteArray image;
};

class MotorImage {
public:
    MotorImage(int size, const QString& refusalPrefix) : bytes(size, '\0'), m_prefix(refusalPrefix) {}

    QByteArray bytes;

    // Rounded to the nearest whole number, a half to the even neighbour.
    static double Round(double value);

    void Byte(int at, double value, const char* what) { Put(at, Round(value), 0xFF, what, 1); }
    void Word(int at, double value, const char* what) { Put(at, Round(value), 0xFFFF, what, 2); }
    void Long(int at, double value, const char* what) { Put(at, Round(value), 2147483647.0, what, 4); }
    // The first 16 characters of the model, padded with spaces, in the file's code page.
    void Model(int at, const QString& model);
    // 255 × Saturation of the motor's flux rows, Index 1 to 8, one byte each from at.
    void FluxSaturation(platform::Database& db, short motorId, int at);
    // "0x" and hexadecimal digits, or a decimal number (rounded).
    double TextNumber(const QString& text, const char* column) const;

    // Runs the composition; a refusal or a database error becomes the result's message.
    static MotorImageResult Make(const std::function<QByteArray()>& compose);

private:
    void Put(int at, double value, double maximum, const char* what, int size);
    QString m_prefix;
};

} // namespace kandor
