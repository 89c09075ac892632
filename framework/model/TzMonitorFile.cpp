#include "framework/model/TzMonitorFile.h"

#include "framework/model/TzError.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorrupted = "Monitor setup is corrupted.";
constexpr std::string_view kForbidden = "\\/:*?\"<>|";

// Splits the bytes into lines; a CR before the LF belongs to the line end.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}
    bool Next(std::string_view& line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        std::size_t end = m_bytes.find('\n', m_pos);
        if (end == std::string_view::npos)
            end = m_bytes.size();
        line = m_bytes.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// The leading decimal number of the text, as the C library's atol reads it (leading
// blanks, a sign, digits), held within the range of a long.
long LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const int digit = text[i] - '0';
        if (value > (LONG_MAX - digit) / 10)
            return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool IsWritableDir(const fs::path& dir)
{
    std::error_code ec;
    return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

fs::path UserDataBase()
{
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    return base / "Orvik Dirivarado" / "Tavrin";
}

bool LessNoCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

TzMonitorFile TzMonitorFile::Parse(std::string_view bytes)
{
    LineReader reader(bytes);
    std::string_view line;
    if (!reader.Next(line) || line != kVersionLine)
        throw TzError(0, kCorrupted);
    if (!reader.Next(line))
        throw TzError(0, kCorrupted);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || line.substr(0, colon) != "Format")
        throw TzError(0, kCorrupted);
    TzMonitorFile file;
    file.format = LeadingNumber(line.substr(colon + 1));
    while (reader.Next(line))
        if (!line.empty())
            file.lines.emplace_back(line);
    return file;
}

std::string TzMonitorFile::ToText() const
{
    std::string text = std::string(kVersionLine) + "\r\n";
    text += "Format:" + std::to_string(format) + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool TzMonitorFile::IsValidName(const std::string& name)
{
    return !name.empty() && name.find_first_of(kForbidden) == std::string::npos &&
           name.find("..") == std::string::npos;
}

const char* TzMonitorFile::InvalidNameMessage()
{
    return "A name can not contain any of the following characters:\n       \\/:*?\"<>|";
}

fs::path TzMonitorFile::Directory(const std::string& installPath, const std::string& family)
{
    if (!IsValidName(family))
        return {};
    const fs::path install(installPath);
    // The install folder serves while its family folder (or, before the first save, the
    // install folder itself) can be written.
    if (!installPath.empty()) {
        std::error_code ec;
        const fs::path own = install / family;
        if (fs::exists(own, ec) ? IsWritableDir(own) : IsWritableDir(install))
            return own;
    }
    return UserDataBase() / family;
}

fs::path TzMonitorFile::PathOf(const fs::path& directory, const std::string& name)
{
    if (directory.empty() || !IsValidName(name))
        return {};
    return directory / (name + kExtension);
}

std::vector<std::string> TzMonitorFile::List(const fs::path& directory)
{
    std::vector<std::string> names;
    std::error_code ec;
    const std::string extension = kExtension;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.size() <= extension.size() || file.compare(file.size() - extension.size(), extension.size(), extension))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = file.substr(0, file.size() - extension.size());
        if (name != kNoSetup && IsValidName(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}

TzMonitorFile TzMonitorFile::Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in)
        throw TzError(0, "Load failed.");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw TzError(0, "Load failed.");
    return Parse(bytes.str());
}

void TzMonitorFile::Write(const fs::path& file) const
{
    const std::string failed = "Can not save the monitor setup " + file.string() + ".";
    if (file.empty())
        throw TzError(0, failed);
    // Written beside the old file first, so a failed write leaves the old one whole; the
    // part file does not end in ".mnr" and is never listed.
    const fs::path part = file.parent_path() / ("." + file.filename().string() + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::string text = ToText();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(part, ignored);
            throw TzError(0, failed);
        }
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        throw TzError(0, failed);
    }
}

bool TzMonitorFile::Remove(const fs::path& file)
{
    std::error_code ec;
    return !file.empty() && fs::remove(file, ec) && !ec;
}
