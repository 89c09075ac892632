#include "drives/motor/TravexPalletRecord.h"

#include "platform/CText.h"

#include <cctype>
#include <climits>
#include <cstdlib>

TravexPalletRecord::TravexPalletRecord()
    : m_fields{{{m_device, 4}, {m_device, 4}, {m_device, 4}, {m_device, 4}, {m_device, 4}, {m_device, 4}}}
{
}

void TravexPalletRecord::Define(TzObject* owner, int index, int ftBase)
{
    m_index = index;
    const std::string prefix = platform::FormatC("%d", ftBase + index);
    for (int f = 0; f < kFields; ++f) {
        TzLongAttribute& value = Field(f);
        value.SetObject(owner);
        value.Define(-1);
        value.SetFTNumber(platform::FormatC("%s:%02d", prefix.c_str(), f + 1));
        value.SetName(kFieldNames[static_cast<std::size_t>(f)]);
        value.SetValue(0, TzValueOrigin::Own);
    }
}

std::string TravexPalletRecord::WriteArgument()
{
    std::int32_t values[kFields];
    for (int f = 0; f < kFields; ++f)
        values[f] = static_cast<std::int32_t>(Field(f).GetValue());
    return platform::FormatC("%03d%%%d&%d&%d&%d&%d&%d", m_index, values[0], values[1], values[2], values[3],
                             values[4], values[5]);
}

std::string TravexPalletRecord::ReadArgument() const
{
    return platform::FormatC("%03d*", m_index);
}

void TravexPalletRecord::SetFrom(const std::string& reply)
{
    const std::vector<std::int32_t> fields = ReplyFields(reply);
    for (int f = 0; f < kFields; ++f)
        Field(f).SetValue(static_cast<std::size_t>(f) < fields.size() ? fields[static_cast<std::size_t>(f)] : 0, TzValueOrigin::Held);
}

std::vector<std::int32_t> TravexPalletRecord::ReplyFields(const std::string& reply)
{
    std::vector<std::int32_t> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = reply.find('&', start);
        const std::string text = reply.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // strtol reads what atoi reads; out-of-range text is held at the 32-bit limits.
        const long long value = std::strtoll(text.c_str(), nullptr, 10);
        fields.push_back(static_cast<std::int32_t>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}
