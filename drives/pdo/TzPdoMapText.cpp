/*
 * Builds, completes, checks and cuts the PDO texts by character position. FieldStart and
 * FieldLength hold the layout that the other functions count with, so a change of layout starts
 * there and must agree with the length constants of the class.
 */
#include "drives/pdo/TzPdoMapText.h"

#include <cctype>
#include <cstdio>

int TzPdoMapText::FieldStart(Kind kind, int k)
{
    if (k == 0)
        return 7;
    // Map entries begin at 10, 19, up to 91, and 91 + 8 gives the full 99; assignment indices
    // begin at 10, 15, 20 and 25, and 25 + 4 gives 29.
    return kind == Kind::Map ? 9 * k + 1 : 5 * k + 5;
}

int TzPdoMapText::FieldLength(Kind kind, int k)
{
    if (k == 0)
        return 2;
    return kind == Kind::Map ? 8 : 4;
}

std::string TzPdoMapText::Make(Kind kind, int count, std::span<const std::uint32_t> fields)
{
    char digits[12];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(count) & 0xFFu);
    std::string text = std::string(kHeader) + "&" + digits;
    auto field = fields.begin();
    for (int k = 1; k <= Fields(kind); ++k) {
        const std::uint32_t value = field != fields.end() ? *field++ : 0;
        // The width pads but never cuts, so an assignment value above 0xFFFF would lengthen the
        // text and Fits would reject it.
        std::snprintf(digits, sizeof digits, "%0*X", FieldLength(kind, k), static_cast<unsigned>(value));
        text += "&";
        text += digits;
    }
    return text;
}

std::string TzPdoMapText::Completed(Kind kind, std::string text)
{
    // A bare nine-character map head counts zero entries and gains ten of nine characters, making
    // 99. A partly present field is not counted and stays in the text.
    const int width = FieldLength(kind, 1) + 1;
    const std::string empty = "&" + std::string(static_cast<std::size_t>(width - 1), '0');
    // The count is signed: a text shorter than its head counts below zero.
    while ((static_cast<int>(text.size()) - 9) / width < Fields(kind))
        text += empty;
    return text;
}

bool TzPdoMapText::Fits(Kind kind, const std::string& text)
{
    // The exact length is tested first, which keeps every index below inside the text.
    if (static_cast<int>(text.size()) != Length(kind) || text[kHeaderLength] != '&')
        return false;
    for (int k = 0; k <= Fields(kind); ++k) {
        const int start = FieldStart(kind, k);
        if (text[static_cast<std::size_t>(start - 1)] != '&')
            return false;
        for (int i = 0; i < FieldLength(kind, k); ++i) {
            const char c = text[static_cast<std::size_t>(start + i)];
            if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(static_cast<unsigned char>(c)))
                return false;
        }
    }
    return true;
}

std::string TzPdoMapText::Field(Kind kind, const std::string& text, int k)
{
    const auto start = static_cast<std::size_t>(FieldStart(kind, k));
    const auto length = static_cast<std::size_t>(FieldLength(kind, k));
    return start + length <= text.size() ? text.substr(start, length) : std::string();
}
