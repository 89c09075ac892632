#pragma once
// The bytes of a motor exchange file (".mxf"), apart from the database: a sequence of
// sections, each a 16-bit little-endian length and a body, then the check. A body ("MXR1",
// the column count, each column's name and type, the row count, the rows as tagged values)
// holds the rows of one table for the motor. The sections are Motor, the type table, and
// for rotary and linear motors Protection and FluxSaturation; an induction motor's
// sections end with a length of 0. The check is "MXC1" and the CRC-32 (little-endian) of
// every byte before it; nothing may follow it. A file without the check (one written
// before it existed) cannot be told from a damaged one and is refused.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace kandor::mxf {

// The rows of one section.
struct Table {
    std::vector<QString> names;
    std::vector<QString> types;
    std::vector<std::vector<QVariant>> rows;

    int IndexOf(const QString& name) const;
};

// The largest body a section's length can tell.
constexpr int kMaxBody = 32767;
constexpr char kBodyTag[4] = {'M', 'X', 'R', '1'};
constexpr char kCheckTag[4] = {'M', 'X', 'C', '1'};

// A whole file of the bodies (each at most kMaxBody bytes), with the end mark when
// `endMark`, and the check.
QByteArray Compose(const std::vector<QByteArray>& bodies, bool endMark);

// The sections of a file's bytes: Motor, Type and, unless the end mark follows, Prot and
// Flux; the Motor section has a row and the columns TypeID and Model. Throws MotorDbError
// (Refused) naming the file for a file without its check, one whose check fails, one with
// bytes after it, and one whose sections are damaged.
std::vector<Table> Parse(const QByteArray& bytes, const QString& fileName);

} // namespace kandor::mxf
