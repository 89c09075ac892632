#include "app/programs/ProjectLists.h"

#include <algorithm>

namespace project_lists {

namespace {

std::string Cut(std::string line)
{
    line = line.substr(0, kLineLimit);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

bool IsSafeName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

bool TargetVersions(const std::string& firstLine, std::vector<std::string>& versions)
{
    versions.clear();
    const std::string line = Cut(firstLine);
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || line.substr(0, colon) != "Targeted Firmware" || colon + 1 >= line.size())
        return false;
    const std::string values = line.substr(colon + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = values.find(',', start);
        versions.push_back(values.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

std::vector<std::string> LibraryNames(std::istream& list)
{
    std::vector<std::string> names;
    std::string line;
    while (std::getline(list, line)) {
        line = Cut(line);
        if (!line.empty())
            names.push_back(line);
    }
    return names;
}

std::vector<std::string> SettingsTexts(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (texts.size() < 3 && at < bytes.size()) {
        const auto end = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), 0);
        texts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
        if (end == bytes.end())
            break;
        at = static_cast<std::size_t>(end - bytes.begin()) + 1;
    }
    return texts;
}

} // namespace project_lists
