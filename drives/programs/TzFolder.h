#pragma once
// A folder of the Galt drive's file system (and the base of the Galt drive root): its
// name is the directory's name, its path the parent's path, "/" and the name with the
// folder extension ("Programs.dir"). The renaming of the directory and the listing of a
// drive's directories belong to the programs work and are not built here.

#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <string>

class TzFolder : public TzObject, public platform::Observer {
public:
    static constexpr int kNameId = 2;

    TzFolder();
    // The name (id 2, "Name") with its checks: allowed characters, 1 to 8 characters,
    // unique among the siblings.
    void Init() override;
    std::string GetPath() override;
    void OnUpdate(platform::Subject*, platform::Message*) override {}

    const std::string& GetExtension() const { return m_extension; }

protected:
    // The name without its checks (the drive's own folders).
    void InitPlain(const std::string& name);

private:
    std::string m_extension = "dir";
};
