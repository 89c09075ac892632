#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tztest {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tztest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

ScopedConfigHome::ScopedConfigHome()
{
    const char* home = std::getenv("XDG_CONFIG_HOME");
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    m_hadHome = home != nullptr;
    m_hadDirs = dirs != nullptr;
    m_oldHome = home ? home : "";
    m_oldDirs = dirs ? dirs : "";
    std::filesystem::create_directories(m_dir.Path() / "user");
    std::filesystem::create_directories(m_dir.Path() / "system");
    ::setenv("XDG_CONFIG_HOME", (m_dir.Path() / "user").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (m_dir.Path() / "system").c_str(), 1);
}

ScopedConfigHome::~ScopedConfigHome()
{
    if (m_hadHome)
        ::setenv("XDG_CONFIG_HOME", m_oldHome.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    if (m_hadDirs)
        ::setenv("XDG_CONFIG_DIRS", m_oldDirs.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_DIRS");
}

} // namespace tztest
