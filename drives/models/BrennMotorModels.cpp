#include "drives/models/BrennMotorModels.h"

#include "app/shell/TzGlobalDataMgr.h"

#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace brenn {

namespace {

struct Catalogue {
    std::vector<MotorModel> rows;
    std::vector<drive_param::Option> options;
    drive_param::OptionList list{drive_param::Options::Long, 4, {}};

    void Use(std::vector<MotorModel> catalogue)
    {
        rows = {{kStandardMotorCode, kStandardMotorName}};
        rows.insert(rows.end(), catalogue.begin(), catalogue.end());
        options.clear();
        for (const MotorModel& row : rows)
            options.push_back({static_cast<std::int32_t>(row.code), row.name.c_str()});
        list.entries = options;
    }
};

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
std::string InstalledFile()
{
    if (!TzGlobalDataMgr::Exists() || TzGlobalDataMgr::Instance()->GetInstallPath().empty())
        return {};
    return (std::filesystem::path(TzGlobalDataMgr::Instance()->GetInstallPath()) / kCatalogueFile).string();
}

Catalogue& TheCatalogue()
{
    static std::optional<Catalogue> s_catalogue;
    if (!s_catalogue) {
        s_catalogue.emplace();
        const std::string file = InstalledFile();
        s_catalogue->Use(file.empty() ? std::vector<MotorModel>{} : ReadFile(file));
    }
    return *s_catalogue;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) !=
                                    std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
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
            std::size_t used = 0;
            const unsigned long value = std::stoul(code, &used, 0);
            if (used != code.size() || value > 0xFFFFFFFFul)
                continue;
            rows.push_back({static_cast<std::uint32_t>(value), name});
        } catch (const std::exception&) {
            continue;
        }
    }
    return rows;
}

const std::vector<MotorModel>& MotorModels()
{
    return TheCatalogue().rows;
}

void LoadMotorModels(const std::string& file)
{
    TheCatalogue().Use(ReadFile(file));
}

void SetMotorModels(std::vector<MotorModel> rows)
{
    TheCatalogue().Use(std::move(rows));
}

const drive_param::OptionList& MotorModelOptions()
{
    return TheCatalogue().list;
}

const char* DefaultMotorModel()
{
    const auto& rows = MotorModels();
    return (rows.size() > 1 ? rows[1] : rows[0]).name.c_str();
}

bool IsCatalogueModel(const std::string& name)
{
    for (const MotorModel& row : MotorModels())
        if (row.name == name)
            return true;
    return false;
}

bool IsMakerSeries(const std::string& name)
{
    return StartsWithNoCase(name, "Orm") || StartsWithNoCase(name, "Pel");
}

} // namespace brenn
