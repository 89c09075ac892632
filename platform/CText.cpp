/*
 * Gives formatting, parsing and place filling whose result does not depend on the user's locale.
 * The printf, scanf, strtod and strftime wrappers open a CLocaleScope first, so the C library call
 * runs under "C" rules and the thread's former locale returns on exit, also when an exception
 * leaves the function. FillIn needs no locale, since it only searches and replaces text.
 */
#include "platform/CText.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Switches the calling thread to the C locale until the end of the scope.
class CLocaleScope {
public:
    CLocaleScope() : m_old(::uselocale(CLocale())) {}
    ~CLocaleScope() { ::uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale()
    {
        // Built once, on first use, and kept for the life of the process, so a scope costs only
        // two uselocale calls.
        static const locale_t s_c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return s_c;
    }
    locale_t m_old;
};

} // namespace

std::string FormatC(const char* format, ...)
{
    CLocaleScope scope;
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken beforehand.
    va_list again;
    va_copy(again, args);
    // Most texts are short: one pass into a buffer on the stack, a second only when longer.
    char shortText[256];
    const int length = std::vsnprintf(shortText, sizeof shortText, format, args);
    va_end(args);
    std::string text;
    // The length leaves out the closing zero: 255 characters still fit the 256 bytes, 256 take the
    // second pass. A negative length, a formatting error, gives an empty text.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof shortText) {
        text.assign(shortText, static_cast<std::size_t>(length));
    } else if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

int ScanC(const std::string& text, const char* format, ...)
{
    CLocaleScope scope;
    va_list args;
    va_start(args, format);
    // Outputs beyond the returned count are left unwritten, so the caller has to compare the count
    // before using them.
    const int count = std::vsscanf(text.c_str(), format, args);
    va_end(args);
    return count;
}

double StrToDoubleC(const std::string& text, std::size_t* end)
{
    CLocaleScope scope;
    char* stop = nullptr;
    // "12.5kW" gives 12.5 with end 4; "12,5" stops at the comma and gives 12 with end 2.
    const double value = std::strtod(text.c_str(), &stop);
    if (end)
        *end = static_cast<std::size_t>(stop - text.c_str());
    return value;
}

std::string FormatTimeC(const char* format, const std::tm& time)
{
    CLocaleScope scope;
    char buffer[256];
    // strftime returns 0 when the result does not fit the buffer, which gives an empty string.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &time);
    return std::string(buffer, length);
}

std::string FillIn(std::string text, std::initializer_list<std::string> values)
{
    return FillIn(std::move(text), std::vector<std::string>(values));
}

std::string FillIn(std::string text, const std::vector<std::string>& values)
{
    std::size_t from = 0;
    for (const std::string& value : values) {
        // npos is the largest size_t, so the minimum is the nearer place, or npos when neither is
        // left.
        const std::size_t at = std::min(text.find("%s", from), text.find("%d", from));
        if (at == std::string::npos)
            break;
        text.replace(at, 2, value);
        // The search goes on behind the inserted value: "%s of %d" with "50%d" and "3" gives "50%d
        // of 3".
        from = at + value.size();
    }
    return text;
}

} // namespace platform
