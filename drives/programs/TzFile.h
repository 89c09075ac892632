#pragma once
// A file of the Galt drive's file system (class 5; the factory stamps the other file
// kinds' ids): its name carries its extension, its path is the parent's path, "/" and
// the name, and its contents are stored at that path in the drive or the database.

#include "framework/model/TzObject.h"

#include <cstdint>
#include <string>
#include <vector>

class TzFile : public TzObject {
public:
    static constexpr int kClassId = 5;

    TzFile();
    void Init() override;
    std::string GetPath() override;
    bool GetSize(std::int32_t& size) override;
    // The properties, then the contents at the file's path.
    void SaveAll() override;
    // The contents first, then the object.
    void Remove() override;
    void Copy(TzObject* source, bool withChildren) override;

    // Reads the contents from a file of the PC; std::runtime_error (with the system's
    // reason) when it cannot be read.
    virtual void LoadFromFile(const std::string& path);
    const std::vector<std::uint8_t>& GetContents() const { return m_contents; }

    // An 8.3 name: 1 to 8 characters, a period and 1 to 3 characters.
    static bool IsShortName(const std::string& name);
    // The same; a name that is not says "File name not valid. File name must be 8
    // characters and a 3 character extension." and gives false.
    static bool CheckFileName(const std::string& name);

private:
    std::vector<std::uint8_t> m_contents;
};
