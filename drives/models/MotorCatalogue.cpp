#include "drives/models/MotorCatalogue.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzUlongOptions.h"

#include <algorithm>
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
    std::string_view rest(text);
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());
    // CR, LF and CR LF each end a line (the empty line between CR and LF is skipped below).
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::size_t pos = 0;
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        const std::size_t codeStart = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        const std::string_view code = line.substr(codeStart, pos - codeStart);
        std::size_t nameEnd = line.size();
        while (nameEnd > pos && IsBlank(line[nameEnd - 1]))
            --nameEnd;
        while (pos < nameEnd && IsBlank(line[pos]))
            ++pos;
        if (code.empty() || pos == nameEnd)
            continue;
        if (const std::optional<std::uint32_t> value = CodeOf(code))
            rows.push_back({*value, std::string(line.substr(pos, nameEnd - pos))});
    }
    return rows;
}

std::uint32_t MotorCatalogue::RefusedCode(drive_param::Options kind)
{
    return kind == drive_param::Options::Long ? static_cast<std::uint32_t>(TzLongOptions::kInvalidValue)
                                              : TzUlongOptions::kInvalidValue;
}

MotorCatalogue::MotorCatalogue(const char* fileName, std::optional<MotorModel> shipped, drive_param::Options kind)
    : m_fileName(fileName), m_shipped(std::move(shipped)), m_list{kind, 4, {}}
{
}

void MotorCatalogue::Use(std::vector<MotorModel> rows)
{
    m_loaded = true;
    m_rows.clear();
    if (m_shipped)
        m_rows.push_back(*m_shipped);
    // A row with the code of the list's entry for a value no option has would make that
    // entry write a catalogue motor's code: the row is left out.
    const std::uint32_t refused = RefusedCode(m_list.kind);
    for (MotorModel& row : rows)
        if (row.code != refused)
            m_rows.push_back(std::move(row));
    m_options.clear();
    // The entry holds the code's 32 bits; the list takes them back as its own value type.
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
