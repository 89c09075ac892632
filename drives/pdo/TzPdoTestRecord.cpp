#include "drives/pdo/TzPdoTestRecord.h"

#include "platform/CText.h"

#include <bit>
#include <cctype>

namespace {

bool IsHexWord(const std::string& text, std::size_t start)
{
    for (std::size_t i = start; i < start + 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

} // namespace

std::optional<std::string> TzPdoTestRecord::Short(const Fields& fields)
{
    for (std::int64_t field : fields)
        if (field < 0 || field > 0xFF)
            return std::nullopt;
    return platform::FormatC("%02X%02X%02X&%02X%02X%02X", static_cast<unsigned>(fields[0]),
                             static_cast<unsigned>(fields[1]), static_cast<unsigned>(fields[2]),
                             static_cast<unsigned>(fields[3]), static_cast<unsigned>(fields[4]),
                             static_cast<unsigned>(fields[5]));
}

std::optional<std::string> TzPdoTestRecord::Long(const Fields& fields, const Words& words)
{
    std::optional<std::string> record = Short(fields);
    if (!record)
        return std::nullopt;
    for (std::int32_t word : words)
        *record += platform::FormatC("&%08X", static_cast<unsigned>(word));
    return record;
}

std::optional<TzPdoTestRecord::ReplyWords> TzPdoTestRecord::ReadReply(const std::string& reply)
{
    if (reply.size() < kReplyLength)
        return std::nullopt;
    ReplyWords words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t start = 10 + 9 * i;
        if (!IsHexWord(reply, start))
            return std::nullopt;
        words[i] = static_cast<std::uint32_t>(std::stoul(reply.substr(start, 8), nullptr, 16));
    }
    return words;
}

std::string TzPdoTestRecord::TaskRunState(const std::string& reply)
{
    const std::string state = reply.size() >= 18 ? reply.substr(14, 4) : std::string();
    if (state == "1000")
        return "Disabled";
    if (state == "1001")
        return "Enabled";
    return "Unexpected Value";
}

std::string TzPdoTestRecord::DoubleText(std::uint32_t low, std::uint32_t high)
{
    const double value = std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
    return platform::FormatC("%.3f", value);
}
