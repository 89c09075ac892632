#pragma once
// A directory of the object tree: a folder of the Galt drive's file system or of the
// off-line database (and the base of projects, the Programs folder, the Galt drive root,
// archive folders and the variables list). Its name is the directory's name, its path the
// parent's path, "/" and the name with the folder extension ("Programs.dir", "Motor1.prj").
// It keeps the directory's name in step with its own: a name change renames the directory
// in the storage of its device.

#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <string>

class TzFolder : public TzObject, public platform::Observer {
public:
    static constexpr int kNameId = 2;

    TzFolder();
    ~TzFolder() override;
    // The name (id 2, "Name") with its checks: allowed characters, 1 to 8 characters,
    // unique among the siblings; observed from here on.
    void Init() override;
    std::string GetPath() override;
    // Makes the directory, then stores the object (off line) or its values and children
    // (on line). A refused directory stores nothing; a failed one is said and stored.
    void Create(TzDevice* device) override;
    // The object, then its directory.
    void Remove() override;
    // One generic file object (class -159) per file of the directory.
    void AttachOnLineChildren() override;
    // Moves the child here and renames its path in the storage: its directory, or the
    // files of a child that has none of its own (a variable's description file).
    void MoveChild(TzObject* child) override;
    // A name change renames the directory.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    const std::string& GetExtension() const { return m_extension; }

    // Whether a listed or entered name may become a path part: not empty, not "." or
    // "..", no "/", "\" or control character.
    static bool IsSafeName(const std::string& name);

protected:
    // The class of the file objects listed from the directory.
    virtual int ListedFileClass() const;
    // The name without its checks and without the rename (the drive's own folders).
    void InitPlain(const std::string& name);
    void SetExtension(const std::string& extension) { m_extension = extension; }
    // The path the directory has in the storage now (under its old name).
    std::string OldPath();

    std::string m_oldName;

private:
    void StopObservingName();

    std::string m_extension = "dir";
    TzStringAttribute* m_pObservedName = nullptr;
};
