#pragma once
// printf/scanf-style formatting and parsing under the "C" locale rules, whatever locale
// the process runs in (Qt switches the process to the user's locale, where "%f" could
// produce a decimal comma). Only this thread's locale is switched, and only for the call.

#include <cstddef>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// The printf text of the format and arguments.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text with its "%s" and "%d" places filled in turn by the values, whatever a language
// table's text holds: a place too many stays as it is, a value too many is left out, and a
// value's own characters are never taken for places.
std::string FillIn(std::string text, std::initializer_list<std::string> values);
std::string FillIn(std::string text, const std::vector<std::string>& values);

// sscanf of the text with the format; the number of fields converted (EOF as -1).
int ScanC(const std::string& text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// strtod of the text under the C locale; `end` (when given) receives the number of
// characters the conversion used (0 when it read nothing).
double StrToDoubleC(const std::string& text, std::size_t* end);

// strftime of the time with the format ("%c" gives the C locale's date and time).
std::string FormatTimeC(const char* format, const std::tm& time);

} // namespace platform
