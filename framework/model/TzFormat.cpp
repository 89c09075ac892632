/*
 * Turns a number into text through a stored printf format and reads one back. Observers hear of
 * format changes and of its destruction.
 */
#include "framework/model/TzFormat.h"

#include "platform/CText.h"

TzFormat::~TzFormat()
{
    UpdateAllObservers(TzUpdate::Destroying);
}

void TzFormat::SetFormatString(const std::string& format)
{
    // Stored before the observers are told, so a redisplay they start already uses the new format.
    m_format = format;
    UpdateAllObservers(TzUpdate::ValueChanged);
}

void TzFormat::Format(std::string& text, double value)
{
    // The format comes from the program's own code, never from outside input.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    text = platform::FormatC(m_format.c_str(), value);
#pragma GCC diagnostic pop
}

bool TzFormat::Unformat(const std::string& text, double& value)
{
    return platform::ScanC(text, "%lf", &value) == 1;
}
