// The small files of a program project over any bytes: "Versions.dat", "Libs.dat" and
// "Settings.prj" as the project reads them. A version or library name that passes the name
// check is a name of one file of the folder, and the settings give at most three texts.
#include "app/programs/ProjectLists.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void CheckName(const std::string& name)
{
    if (!project_lists::IsSafeName(name))
        return;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.size() > project_lists::kLineLimit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream versionsFile(bytes);
    std::string first;
    std::getline(versionsFile, first);
    std::vector<std::string> versions;
    if (project_lists::TargetVersions(first, versions)) {
        if (versions.empty())
            std::abort();
        for (const std::string& version : versions)
            CheckName(version);
    }
    std::istringstream libsFile(bytes);
    for (const std::string& name : project_lists::LibraryNames(libsFile)) {
        if (name.empty())
            std::abort();
        CheckName(name);
    }
    const std::vector<std::string> texts = project_lists::SettingsTexts(std::vector<std::uint8_t>(data, data + size));
    if (texts.size() > 3)
        std::abort();
    for (const std::string& text : texts)
        if (text.find('\0') != std::string::npos)
            std::abort();
    return 0;
}
