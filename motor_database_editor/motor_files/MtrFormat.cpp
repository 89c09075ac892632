/*
 * Produces the text pieces of the motor file and converts between text and its Windows-1252 bytes.
 * Number works on a string of decimal digits instead of on the binary value, so rounding follows
 * the digits a reader would see. The line builders pad to fixed widths but do not cut, and Encode
 * turns the finished lines into bytes.
 */
#include "motor_database_editor/motor_files/MtrFormat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kandor {

namespace {

// Adds one unit to the last digit of a string of decimal digits.
void Increment(std::string& digits)
{
    // Carries leftwards through the nines: "129" becomes "130". When all digits are nines the
    // string grows by one, "999" to "1000".
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QString MtrFormat::Number(double value, const char* pattern, Precision precision)
{
    // Traced with 12.345 and "##0.0#": one required whole digit, two decimals, one of them
    // required. The mantissa is "1234500" with exponent 1, four digits are kept, and "1234"
    // followed by a 5 rounds to "1235", which splits into "12.35".
    const std::string text(pattern);
    const auto point = text.find('.');
    const std::string integerPart = text.substr(0, point);
    const std::string decimalPart = point == std::string::npos ? std::string() : text.substr(point + 1);
    const int minimumDigits = static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
    const int decimals = static_cast<int>(decimalPart.size());
    const int requiredDecimals = static_cast<int>(std::count(decimalPart.begin(), decimalPart.end(), '0'));

    const int significant = precision == Precision::Single ? 7 : 15;
    // Narrowing first makes the digits those of a single-precision column, even when the caller
    // computed in double.
    if (precision == Precision::Single)
        value = static_cast<float>(value);
    const bool negative = std::signbit(value);
    // The value's decimal digits d0.d1d2... and its exponent.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string mantissa(buffer, std::strchr(buffer, 'e'));
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());

    // The digits of value × 10^decimals as a whole number, rounded half away from zero.
    const int keep = exponent + decimals + 1;  // digits of the mantissa left of the cut
    std::string scaled;
    // The value lies below the last decimal place. With two decimals, 0.005 has keep 0 and rounds
    // up to 0.01, while 0.0005 has keep -1 and becomes 0.
    if (keep <= 0) {
        scaled.assign(1, keep == 0 && mantissa[0] >= '5' ? '1' : '0');
    } else if (keep >= static_cast<int>(mantissa.size())) {
        // Digits beyond the precision are written as zeros: 12345678 in single precision comes out
        // as 12345680.
        scaled = mantissa + std::string(static_cast<size_t>(keep) - mantissa.size(), '0');
    } else {
        scaled = mantissa.substr(0, static_cast<size_t>(keep));
        if (mantissa[static_cast<size_t>(keep)] >= '5')
            Increment(scaled);
    }
    // Small values need leading zeros before the split: 0.05 under "##0.0#" is "5" here and
    // becomes "005", giving "0" and "05".
    if (static_cast<int>(scaled.size()) < decimals + minimumDigits)
        scaled.insert(0, static_cast<size_t>(decimals + minimumDigits) - scaled.size(), '0');
    // Guarantees one digit before the point even when the pattern has no "0" there.
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, static_cast<size_t>(decimals + 1) - scaled.size(), '0');
    std::string whole = scaled.substr(0, scaled.size() - static_cast<size_t>(decimals));
    std::string fraction = scaled.substr(whole.size());
    // Leading zeros beyond the pattern's minimum go.
    while (whole.size() > static_cast<size_t>(std::max(minimumDigits, 1)) && whole[0] == '0')
        whole.erase(0, 1);
    // Under "##0.0#", 7.10 ends as "7.1" and 7.00 as "7.0", since one decimal is required.
    while (static_cast<int>(fraction.size()) > requiredDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Tested after rounding, so that -0.001 under "##0.00" reads "0.00" without a minus sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos
                      && fraction.find_first_not_of('0') == std::string::npos;
    std::string result = (negative && !zero ? "-" : "") + whole;
    if (!fraction.empty())
        result += "." + fraction;
    return QString::fromStdString(result);
}

QString MtrFormat::Comment(const QString& tag, const QString& description, int tagWidth)
{
    // The brackets are added before padding, so they count towards the tag width.
    return QStringLiteral("/* ") + (QLatin1Char('[') + tag + QLatin1Char(']')).leftJustified(tagWidth)
           + QLatin1Char(':') + description.leftJustified(58) + QStringLiteral("*/");
}

QString MtrFormat::FieldLine(const QString& value, const QString& comment)
{
    // A value longer than 21 characters is kept whole and pushes the comment to the right.
    return value.leftJustified(21) + comment;
}

QString MtrFormat::NameLine(const QString& model, const QString& comment)
{
    return QStringLiteral("{\"") + model.leftJustified(16) + QStringLiteral("\"},") + comment;
}

namespace {

// The characters of 0x80 to 0x9F in Windows-1252; 0 where the code page has none.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString MtrFormat::Decode(const QByteArray& bytes)
{
    QString text;
    for (char c : bytes) {
        const auto byte = static_cast<quint8>(c);
        // Only 0x80 to 0x9F needs the table; elsewhere the byte equals the Unicode code point.
        // Byte 0x80 gives U+20AC.
        if (byte >= 0x80 && byte < 0xA0)
            text += QChar(kHigh[byte - 0x80] ? kHigh[byte - 0x80] : char16_t(0xFFFD));
        else
            text += QChar(byte);
    }
    return text;
}

QByteArray MtrFormat::Encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        for (QChar c : line) {
            const char16_t u = c.unicode();
            char byte = '?';
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                // Works on UTF-16 units, so a character outside the basic plane becomes two
                // question marks, one for each surrogate.
                byte = static_cast<char>(u);
            } else {
                for (int i = 0; i < 32; ++i)
                    if (kHigh[i] == u && u != 0)
                        byte = static_cast<char>(0x80 + i);
            }
            bytes += byte;
        }
        // The last line is ended as well; a caller wanting bare text must cut these two bytes off,
        // as MotorImage::Model does.
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace kandor
