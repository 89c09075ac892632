#pragma once
// For the readers that take a path: the input written to one file of this process, removed
// at its end.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tzfuzz {

inline const std::string& InputPath(const char* name)
{
    static const std::string path = [name] {
        const std::string made = (std::filesystem::temp_directory_path() /
                                  (std::string("tavrin-") + name + "-" + std::to_string(getpid())))
                                     .string();
        static std::string removed;
        removed = made;
        std::atexit([] { std::filesystem::remove(removed); });
        return made;
    }();
    return path;
}

inline const std::string& WriteInput(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::string& path = InputPath(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

} // namespace tzfuzz
