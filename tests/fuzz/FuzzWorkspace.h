#pragma once
// A private folder for the working copies of the model targets, made once per process
// and removed at its end. It lies in memory where it can: the working copy is synced at
// every write, which on a disk would make each run take most of a second.

#include "framework/model/DBStorage.h"
#include "tests/fuzz/FuzzTree.h"
#include "tests/support/ModelDoubles.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tzfuzz {

class FuzzFolder {
public:
    FuzzFolder()
        : m_path(Base() / ("tavrin-fuzz-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~FuzzFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string File(const char* name) const { return (m_path / name).string(); }

private:
    static std::filesystem::path Base()
    {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec))
            return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_path;
};

// A new off-line workspace whose root folder has been created in it.
struct NewWorkspace {
    DBStorage db;
    tztest::TestDevice device{&db, true};
    Folder root;

    explicit NewWorkspace(const std::string& tempDir) : db(tempDir)
    {
        db.OpenDB();
        root.Init();
        root.Create(&device);
    }
};

} // namespace tzfuzz
