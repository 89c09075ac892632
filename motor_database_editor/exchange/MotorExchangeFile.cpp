/*
 * Frames table bodies with lengths and a CRC-32, and takes a file apart again only once that check
 * holds. Parse tests the last eight bytes first; if they are good, Sections walks the
 * length-prefixed bodies and ParseBody decodes each into a Table. If not, RefuseWithoutCheck
 * examines the bytes to choose the message and always throws. Compose and the reading functions
 * share one layout and must change together.
 */
#include "motor_database_editor/exchange/MotorExchangeFile.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "platform/Crc32.h"

#include <QDataStream>

#include <cstring>

namespace kandor::mxf {

namespace {

// Four bytes of tag and four of CRC-32.
constexpr qsizetype kCheckBytes = 8;

[[noreturn]] void Damaged(const QString& fileName)
{
    throw MotorDbError(MotorDbError::Kind::Refused,
                       fileName.toStdString() + " is not a motor exchange file, or it is damaged.");
}

quint32 CheckOf(const char* data, qsizetype size)
{
    return platform::Crc32(data, static_cast<std::size_t>(size));
}

Table ParseBody(const QByteArray& bytes, const QString& fileName)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    if (in.readRawData(tag, 4) != 4 || std::memcmp(tag, kBodyTag, 4) != 0)
        Damaged(fileName);
    Table table;
    quint16 columns = 0;
    in >> columns;
    for (quint16 c = 0; c < columns && in.status() == QDataStream::Ok; ++c) {
        QByteArray name, type;
        in >> name >> type;
        table.names.push_back(QString::fromUtf8(name));
        table.types.push_back(QString::fromUtf8(type));
    }
    quint16 rows = 0;
    in >> rows;
    // The stream status is tested once per row. A read past the end gives kind 0, so a cut row is
    // filled up with nulls, and the status test after the loop then refuses the body.
    for (quint16 r = 0; r < rows && in.status() == QDataStream::Ok; ++r) {
        std::vector<QVariant> row;
        for (quint16 c = 0; c < columns; ++c) {
            quint8 kind = 0;
            in >> kind;
            if (kind == 0) {
                row.emplace_back();
            } else if (kind == 1) {
                qint64 whole = 0;
                in >> whole;
                row.emplace_back(QVariant::fromValue<qlonglong>(whole));
            } else if (kind == 2) {
                double number = 0;
                in >> number;
                row.emplace_back(number);
            } else if (kind == 3) {
                QByteArray text;
                in >> text;
                row.emplace_back(QString::fromUtf8(text));
            } else {
                Damaged(fileName);
            }
        }
        table.rows.push_back(std::move(row));
    }
    // Bytes left over are refused too, so the counts in the body must account for its whole
    // length.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        Damaged(fileName);
    return table;
}

} // namespace

// The comparison is exact, case included; the first match counts, and -1 means the name is absent.
int Table::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

QByteArray Compose(const std::vector<QByteArray>& bodies, bool endMark)
{
    QByteArray bytes;
    // The length goes low byte first: a body of 300 bytes (0x012C) is preceded by 2C 01.
    for (const QByteArray& body : bodies)
        bytes.append(static_cast<char>(body.size() & 0xFF)).append(static_cast<char>(body.size() >> 8)).append(body);
    // A length of 0 in the place of the third section, where Sections stops.
    if (endMark)
        bytes.append(2, '\0');
    // Appended before the CRC is taken, so the CRC covers the tag as well; CheckHolds therefore
    // sums contents + 4 bytes.
    bytes.append(kCheckTag, 4);
    const quint32 check = CheckOf(bytes.constData(), bytes.size());
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((check >> shift) & 0xFF));
    return bytes;
}

namespace {

[[noreturn]] void Refuse(const QString& fileName, const char* why)
{
    throw MotorDbError(MotorDbError::Kind::Refused, fileName.toStdString() + why);
}

// A negative `contents`, from a file shorter than the check, is answered with false. Otherwise the
// caller must see to it that eight bytes follow at that position.
bool CheckHolds(const QByteArray& bytes, qsizetype contents)
{
    if (contents < 0 || std::memcmp(bytes.constData() + contents, kCheckTag, 4) != 0)
        return false;
    quint32 check = 0;
    // Starts from the last byte, as the CRC is stored low byte first: 78 56 34 12 is read back as
    // 0x12345678.
    for (int i = 3; i >= 0; --i)
        check = check << 8 | static_cast<quint8>(bytes[contents + 4 + i]);
    return check == CheckOf(bytes.constData(), contents + 4);
}

// The sections of the first `contents` bytes; throws (Damaged) unless they fill them exactly.
std::vector<Table> Sections(const QByteArray& bytes, qsizetype contents, const QString& fileName)
{
    std::vector<Table> sections;
    qsizetype at = 0;
    for (int section = 0; section < 4; ++section) {
        if (at + 2 > contents)
            Damaged(fileName);
        // Read as signed, so a stored length above kMaxBody turns negative (00 80 gives -32768)
        // and is refused below with the misplaced zeros.
        const auto length = static_cast<qint16>(static_cast<quint8>(bytes[at]) | (static_cast<quint8>(bytes[at + 1]) << 8));
        at += 2;
        // A zero length is accepted only here, so the result has either two or four tables, which
        // Import_mxf relies on.
        if (length == 0 && section == 2)
            break;
        if (length <= 0 || at + length > contents)
            Damaged(fileName);
        sections.push_back(ParseBody(bytes.mid(at, length), fileName));
        at += length;
    }
    // Nothing but the check after the last section.
    if (at != contents || sections[0].rows.empty() || sections[0].IndexOf(QStringLiteral("TypeID")) < 0
        || sections[0].IndexOf(QStringLiteral("Model")) < 0)
        Damaged(fileName);
    return sections;
}

// Why a file without a good check at its end is refused, as near as its bytes tell.
[[noreturn]] void RefuseWithoutCheck(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty())
        Refuse(fileName, " is empty.");
    // Also keeps the comparison at size - kCheckBytes further down within the bytes.
    if (bytes.size() < kCheckBytes)
        Refuse(fileName, " is too short to hold a check value.");
    // A good check further in: something was added to a whole file.
    for (qsizetype at = bytes.indexOf(QByteArray(kCheckTag, 4)); at >= 0 && at + kCheckBytes < bytes.size();
         at = bytes.indexOf(QByteArray(kCheckTag, 4), at + 1)) {
        if (CheckHolds(bytes, at))
            Refuse(fileName, " has bytes after its check value.");
    }
    // The search above leaves out a tag exactly eight bytes from the end: its CRC has already
    // failed in Parse.
    if (std::memcmp(bytes.constData() + bytes.size() - kCheckBytes, kCheckTag, 4) == 0)
        Refuse(fileName, " is damaged: its check value is wrong.");
    // Whole sections and nothing else: a file of the format before the check.
    bool whole = false;
    try {
        // Called only to see whether it throws; the tables are dropped. The whole size counts as
        // contents, since no check is expected.
        Sections(bytes, bytes.size(), fileName);
        whole = true;
    } catch (const MotorDbError&) {
    }
    if (whole)
        Refuse(fileName,
               " has no check value: it was written by an older version of Kandor. Export the motor again.");
    // Six bytes are a section's length and the body tag after it, enough to recognise the start of
    // an exchange file.
    if (bytes.size() >= 6 && std::memcmp(bytes.constData() + 2, kBodyTag, 4) == 0)
        Refuse(fileName, " has no check value: it is cut short or damaged.");
    Refuse(fileName, " is not a motor exchange file.");
}

} // namespace

std::vector<Table> Parse(const QByteArray& bytes, const QString& fileName)
{
    // Negative for a file of fewer than eight bytes, which CheckHolds answers with false.
    const qsizetype contents = bytes.size() - kCheckBytes;
    if (!CheckHolds(bytes, contents))
        RefuseWithoutCheck(bytes, fileName);
    return Sections(bytes, contents, fileName);
}

} // namespace kandor::mxf
