#pragma once
// The record of the binary motor file of another configuration tool (".mtr", not the text
// file Kandor writes): a model name of its length byte, then 116 bytes of little-endian
// numbers and words. Read whole and checked apart from the database (Qt Core only).

#include <QByteArray>
#include <QString>

namespace kandor {

struct LegacyMtrRecord {
    // The record's fixed length after the model name.
    static constexpr int kFixedLength = 116;

    QString model;
    double resistance, intermittent, speed, thermal, torqueConstant, inertia, inductance, hallOffset, lines,
        continuous;
    int thermostat, startup, poles, protection;

    // The record of a file's bytes. A file that is shorter than its record, or with more
    // than one value that does not fit its column, throws MotorDbError (Refused) naming the
    // file as no file of the format; with one such value the refusal names that value.
    static LegacyMtrRecord Parse(const QByteArray& bytes, const QString& fileName);
};

} // namespace kandor
