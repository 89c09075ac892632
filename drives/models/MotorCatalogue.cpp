#include "drives/models/MotorCatalogue.h"

#include "app/shell/TzGlobalDataMgr.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

std::vector<MotorModel> ReadFile(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMotorModels(text.str());
}

// The catalogue file of the install folder; empty while the folder is not known.
std::string InstalledFile(const char* fileName)
{
    if (!TzGlobalDataMgr::Exists() || TzGlobalDataMgr::Instance()->GetInstallPath().empty())
        return {};
    return (std::filesystem::path(TzGlobalDataMgr::Instance()->GetInstallPath()) / fileName).string();
}

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A 32-bit code: decimal (a leading zero is no octal mark), or hexadecimal after "0x" or
// "0X"; nothing else (no sign, no blank, nothing after the digits).
std::optional<std::uint32_t> CodeOf(std::string_view code)
{
    const bool hex = code.size() > 2 && code[0] == '0' && (code[1] == 'x' || code[1] == 'X');
    if (hex)
        code.remove_prefix(2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value, hex ? 16 : 10);
    if (error != std::errc{} || end != code.data() + code.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<MotorModel> ParseMotorModels(const std::string& text)
{
    std::vector<MotorModel> rows;
    // A file saved with a UTF-8 byte-order mark: the mark is no part of the first code.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::size_t pos = 0;
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        const std::size_t codeStart = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        const std::string_view code = std::string_view(line).substr(codeStart, pos - codeStart);
        std::size_t nameEnd = line.size();
        while (nameEnd > pos && IsBlank(line[nameEnd - 1]))
            --nameEnd;
        while (pos < nameEnd && IsBlank(line[pos]))
            ++pos;
        if (code.empty() || pos == nameEnd)
            continue;
        if (const std::optional<std::uint32_t> value = CodeOf(code))
            rows.push_back({*value, line.substr(pos, nameEnd - pos)});
    }
    return rows;
}

MotorCatalogue::MotorCatalogue(const char* fileName, std::optional<MotorModel> shipped)
    : m_fileName(fileName), m_shipped(std::move(shipped))
{
}

void MotorCatalogue::Use(std::vector<MotorModel> rows)
{
    m_loaded = true;
    m_rows.clear();
    if (m_shipped)
        m_rows.push_back(*m_shipped);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    m_options.clear();
    for (const MotorModel& row : m_rows)
        m_options.push_back({static_cast<std::int32_t>(row.code), row.name.c_str()});
    m_list.entries = m_options;
}

void MotorCatalogue::LoadOnce()
{
    if (m_loaded)
        return;
    const std::string file = InstalledFile(m_fileName);
    Use(file.empty() ? std::vector<MotorModel>{} : ReadFile(file));
}

const std::vector<MotorModel>& MotorCatalogue::Models()
{
    LoadOnce();
    return m_rows;
}

void MotorCatalogue::Load(const std::string& file)
{
    Use(ReadFile(file));
}

void MotorCatalogue::Set(std::vector<MotorModel> rows)
{
    Use(std::move(rows));
}

const drive_param::OptionList& MotorCatalogue::Options()
{
    LoadOnce();
    return m_list;
}

const char* MotorCatalogue::DefaultModel()
{
    LoadOnce();
    const std::size_t first = m_shipped && m_rows.size() > 1 ? 1 : 0;
    return first < m_rows.size() ? m_rows[first].name.c_str() : nullptr;
}

bool MotorCatalogue::Contains(const std::string& name)
{
    for (const MotorModel& row : Models())
        if (row.name == name)
            return true;
    return false;
}
