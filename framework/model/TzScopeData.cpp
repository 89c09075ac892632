#include "framework/model/TzScopeData.h"

#include "framework/model/TzError.h"
#include "platform/CText.h"

#include <climits>
#include <locale>
#include <sstream>

namespace {
// Longest line a reader takes; the rest of a longer line is ignored.
constexpr std::size_t kMaxLine = 999;

class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}
    // The next line without its end (LF, CR LF); false at the end of the input.
    bool Next(std::string& line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        std::size_t end = m_bytes.find('\n', m_pos);
        if (end == std::string_view::npos)
            end = m_bytes.size();
        std::string_view text = m_bytes.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (text.size() > kMaxLine)
            text = text.substr(0, kMaxLine);
        // A NUL ends the text as it would for the C reader.
        line.assign(text.substr(0, text.find('\0')));
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// atoi without its overflow: leading blanks, a sign, digits; clamped to int.
int LeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// The text after the first "[" at or after `from`, up to its "]" (or the end of the line);
// `from` moves past the "]" (or to the end). False when there is no further "[".
bool NextBracketText(const std::string& line, std::size_t& from, std::string& text)
{
    const std::size_t open = line.find('[', from);
    if (open == std::string::npos)
        return false;
    const std::size_t close = line.find(']', open + 1);
    const std::size_t end = close == std::string::npos ? line.size() : close;
    text = line.substr(open + 1, end - open - 1);
    from = close == std::string::npos ? line.size() : close + 1;
    return true;
}

// Blanks, a sign and digits, and blanks after them: nothing else.
bool IsWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i == text.size();
}

// The code of the next bracket pair of `line` for the row: its number, or 0 with the row and
// the file's text kept as the file's first unreadable code. False when there is no further "[".
bool NextCode(TzScopeData& data, const std::string& row, const std::string& line, std::size_t& from, int& code)
{
    std::string text;
    if (!NextBracketText(line, from, text))
        return false;
    code = 0;
    if (IsWholeNumber(text))
        code = LeadingInt(text);
    else if (!data.unreadable)
        data.unreadable = TzScopeData::Unreadable{row, text};
    return true;
}

// The code of a trigger line's value; a value without a "[" is unreadable as it stands.
int TriggerCode(TzScopeData& data, const std::string& row, const std::string& value)
{
    std::size_t from = 0;
    int code = 0;
    if (!NextCode(data, row, value, from, code) && !data.unreadable)
        data.unreadable = TzScopeData::Unreadable{row, value};
    return code;
}
} // namespace

TzScopeData TzScopeData::Parse(std::string_view bytes)
{
    TzScopeData data;
    LineReader reader(bytes);
    std::string line;
    for (int header = 0; header < 6; ++header) {
        if (!reader.Next(line))
            throw TzError(0, kLoadError);
        const std::size_t at = line.find(kSeparator);
        if (at == std::string::npos || at == 0)
            continue;
        const std::string value = line.substr(at + 3);
        switch (header) {
        case 0: data.samplePeriod = value; break;
        case 1: data.samplesPerDivision = value; break;
        case 2: data.triggerSignalNum = TriggerCode(data, "Trigger Signal", value); break;
        case 3: data.triggerModeNum = TriggerCode(data, "Trigger Mode", value); break;
        case 4: data.triggerThreshold = value; break;
        default: data.pretrigger = value; break;
        }
    }
    if (!reader.Next(line) || line.find('[') == std::string::npos)
        throw TzError(0, kLoadError);
    std::size_t from = 0;
    int number = 0;
    while (data.channelNums.size() < kChannels &&
           NextCode(data, SignalRow(static_cast<int>(data.channelNums.size())), line, from, number))
        data.channelNums.push_back(number);

    // A value a line does not give keeps the one read for it before.
    std::array<float, kChannels> values{};
    while (data.rows.size() < kMaxRows && reader.Next(line)) {
        float time = 0.0f;
        platform::ScanC(line, "%f , %f , %f , %f , %f", &time, &values[0], &values[1], &values[2], &values[3]);
        data.rows.push_back(values);
    }
    return data;
}

std::string TzScopeData::Format(double interval) const
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    const std::string S = kSeparator;
    const char* crlf = "\r\n";
    out << "Sample Period" << S << samplePeriod.value_or("") << crlf;
    out << "Samples per division" << S << samplesPerDivision.value_or("") << crlf;
    out << "Trigger Signal" << S << platform::FormatC("[%d] ", triggerSignalNum.value_or(0)) << triggerSignal << crlf;
    out << "Trigger Mode" << S << platform::FormatC("[%d] ", triggerModeNum.value_or(0)) << triggerMode << crlf;
    out << "Trigger Threshold" << S << triggerThreshold.value_or("") << crlf;
    out << "Pretrigger" << S << pretrigger.value_or("") << crlf;
    out << "Time (ms)";
    for (const Column& column : columns)
        out << S << column.title;
    out << crlf;
    const std::size_t count = columns.empty() ? 0 : columns.front().values.size();
    double time = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        out << time;
        for (const Column& column : columns) {
            const double value = k < column.values.size() ? column.values[k] : 0.0;
            out << platform::FormatC("%s%.3f", S.c_str(), value);
        }
        out << crlf;
        time += interval;
    }
    return out.str();
}

std::string TzScopeData::ColumnTitle(int signalNum, const std::string& legend, const std::string& units)
{
    return platform::FormatC("[%d] %s (%s)", signalNum, legend.c_str(), units.c_str());
}

std::string TzScopeData::SignalRow(int channel)
{
    return std::string("Channel ") + static_cast<char>('A' + channel) + " Input Signal";
}
