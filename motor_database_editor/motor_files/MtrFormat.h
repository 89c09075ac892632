#pragma once
// The text forms of the motor text file (".mtr"): numbers by digit patterns, comments,
// field and name lines, and the 8-bit encoding the file is written in. Nothing here
// depends on the user's locale.

#include <QByteArray>
#include <QString>

namespace kandor {

class MtrFormat {
public:
    enum class Precision { Single, Double };

    // A pattern of "#" (optional digit), "0" (digit always written) and one ".": the
    // integer part in full with at least as many digits as "0"s stand before the point,
    // rounded half away from zero to the placeholders after it, trailing zeros dropped
    // where "#" stands. The value is rounded on its decimal form: 7 significant digits
    // for a single-precision value, 15 for a double.
    static QString Number(double value, const char* pattern, Precision precision = Precision::Single);

    // "/* [tag]...:description...*/": the bracketed tag padded to the width, the
    // description to 58 characters (a longer one is written whole).
    static QString Comment(const QString& tag, const QString& description, int tagWidth = 30);
    // The value text padded to 21 characters, then the comment.
    static QString FieldLine(const QString& value, const QString& comment);
    // {"model padded to 16"}, then the comment.
    static QString NameLine(const QString& model, const QString& comment);

    // The file's bytes: Windows-1252 text, every line ended by CR LF; a character the code
    // page lacks is written as "?".
    static QByteArray Encode(const QStringList& lines);
    // Windows-1252 bytes as text (a byte the code page leaves undefined reads as U+FFFD).
    static QString Decode(const QByteArray& bytes);
};

} // namespace kandor
