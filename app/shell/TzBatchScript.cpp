#include "app/shell/TzBatchScript.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace batch_script {

bool NextLine(std::istream& script, std::string& line)
{
    if (!std::getline(script, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Entry(const std::string& line, std::string& key, std::string& value)
{
    if (line.empty() || line[0] == ';')
        return false;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    key = Trim(line.substr(0, colon));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    value = Trim(line.substr(colon + 1));
    return true;
}

bool IsPlainName(const std::string& value)
{
    return !value.empty() && value != "." && value != ".." && value.find('/') == std::string::npos &&
           value.find('\\') == std::string::npos;
}

int DelayMs(const std::string& value)
{
    const long wanted = std::strtol(value.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(wanted, 0, kLongestDelayMs));
}

bool DigitStep(const std::string& value, int& parameter, int& position, unsigned& digit)
{
    parameter = 0;
    position = -1;
    digit = 16;
    return std::sscanf(value.c_str(), "%d %d %x", &parameter, &position, &digit) == 3 && position >= 0 &&
           position <= 3 && digit <= 15;
}

bool SetDigit(std::string& reply, int position, unsigned digit)
{
    // Only a reply of four digits was read for sure; nothing else is written back.
    if (reply.size() < 4 || position < 0 || position > 3 || digit > 15)
        return false;
    reply[static_cast<std::size_t>(3 - position)] = "0123456789ABCDEF"[digit];
    return true;
}

bool TypeFits(int type, const std::string& value)
{
    return type == 0 || (type == 1 && value == "ANALOG") || (type == 2 && value == "NETWORK");
}

std::string Revision(const std::string& value)
{
    std::string revision = value;
    for (std::size_t at; (at = revision.find("REV.")) != std::string::npos;)
        revision.erase(at, 4);
    return Trim(revision);
}

bool RevisionFits(const std::string& revision, int drive)
{
    static const std::string kLetters = "BCDEF";
    const std::size_t letter = revision.size() == 1 ? kLetters.find(revision[0]) : std::string::npos;
    return (revision == "A" && (drive == 0 || drive == 1)) ||
           (letter != std::string::npos && drive == static_cast<int>(letter) + 2);
}

} // namespace batch_script
