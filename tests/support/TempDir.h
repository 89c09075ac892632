#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace tztest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // The contents of a file in the folder (empty when there is none).
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// Points the user's and the system's config folders at a temporary directory for the
// life of the object, so that settings written by a test never touch the real ones.
class ScopedConfigHome {
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    const std::filesystem::path& Path() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    std::string m_oldHome;
    std::string m_oldDirs;
    bool m_hadHome;
    bool m_hadDirs;
};

} // namespace tztest
