#include "drives/models/MotorCatalogue.h"

#include "app/shell/TzGlobalDataMgr.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace

std::vector<MotorModel> ParseMotorModels(const std::string& text)
{
    std::vector<MotorModel> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::size_t pos = 0;
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
        const std::size_t codeStart = pos;
        while (pos < line.size() && !std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
        const std::string code = line.substr(codeStart, pos - codeStart);
        std::string name = line.substr(pos);
        const auto first = name.find_first_not_of(" \t");
        const auto last = name.find_last_not_of(" \t\r");
        if (code.empty() || first == std::string::npos)
            continue;
        name = name.substr(first, last - first + 1);
        try {
            // Decimal, or hexadecimal after "0x": a leading zero is no octal mark.
            const bool hex = code.size() > 2 && code[0] == '0' && (code[1] == 'x' || code[1] == 'X');
            if (!std::isdigit(static_cast<unsigned char>(code[hex ? 2 : 0])))
                continue;
            std::size_t used = 0;
            const unsigned long value = std::stoul(hex ? code.substr(2) : code, &used, hex ? 16 : 10);
            if (used != code.size() - (hex ? 2 : 0) || value > 0xFFFFFFFFul)
                continue;
            rows.push_back({static_cast<std::uint32_t>(value), name});
        } catch (const std::exception&) {
            continue;
        }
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
