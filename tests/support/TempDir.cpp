/*
 * Makes and removes per-test directories, and redirects the config environment variables and the
 * QSettings INI paths into one. ScopedConfigHome changes the environment first and then calls
 * ApplyConfigFolders, which reads it back, on entry and on restore alike. The environment is
 * process-wide, so nested objects must end in reverse order.
 */
#include "tests/support/TempDir.h"

#include <fstream>
#include <sstream>

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tztest {

namespace {

// Qt works out the settings folders once per process; a changed environment reaches the
// settings only when the folders are set again.
void ApplyConfigFolders()
{
    const char* home = std::getenv("XDG_CONFIG_HOME");
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const char* user = std::getenv("HOME");
    std::string userFolder = home && *home ? home : (std::string(user ? user : "") + "/.config");
    std::string systemFolder = dirs && *dirs ? std::string(dirs) : std::string("/etc/xdg");
    // The variable may list several folders but setPath takes one: "/a:/b" gives "/a", and without
    // a colon the whole string stays.
    systemFolder = systemFolder.substr(0, systemFolder.find(':'));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(userFolder));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(systemFolder));
}

} // namespace

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tztest-XXXXXX").string();
    // mkdtemp writes the final name over the X's in this buffer, so the path is taken from it
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // With the error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

ScopedConfigHome::ScopedConfigHome()
{
    const char* home = std::getenv("XDG_CONFIG_HOME");
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    // Unset and empty are both saved as "", so the flags tell the destructor which to restore.
    m_hadHome = home != nullptr;
    m_hadDirs = dirs != nullptr;
    m_oldHome = home ? home : "";
    m_oldDirs = dirs ? dirs : "";
    std::filesystem::create_directories(m_dir.Path() / "user");
    std::filesystem::create_directories(m_dir.Path() / "system");
    ::setenv("XDG_CONFIG_HOME", (m_dir.Path() / "user").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (m_dir.Path() / "system").c_str(), 1);
    ApplyConfigFolders();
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
    // m_dir is destroyed after this body, so Qt leaves the folders before they are deleted.
    ApplyConfigFolders();
}

std::string TempDir::Read(const std::string& name) const
{
    std::ifstream file(File(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace tztest
