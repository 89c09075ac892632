/*
 * Keeps a folder object in step with its directory in the storage of its device: where a storage
 * exists, creating, renaming, moving and removing the object carry the same change over to it.
 * Paths are not stored but built from the parent's path, the name and the extension, so a path
 * read before a change differs from one read after it, and the methods depend on reading it at the
 * right moment. m_oldName remembers the name last in step with the directory, and observing the
 * name attribute brings an edit to OnUpdate. Storage errors caught here become messages to the
 * user.
 */
#include "app/programs/TzFolder.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProjectLists.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValIllegalChars.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kGenericFileClass = -159;

// Null for an object without a device, so the result is tested before use.
TzStorage* StorageOf(TzObject& object)
{
    return object.GetDevice() ? object.GetDevice()->GetStorage() : nullptr;
}

} // namespace

TzFolder::TzFolder()
{
    SetClass(-200);
    SetVersion(1);
}

TzFolder::~TzFolder()
{
    StopObservingName();
}

void TzFolder::Init()
{
    TzObject::Init();
    TzStringAttribute* name = GetName();
    name->Define(kNameId);
    name->SetName("Name");
    name->AddValidation(new TzValIllegalChars());
    name->SetLengthValidation(new TzValStringLength(8, 1));
    name->AddValidation(new TzValUniqueName());
    // Must come before m_pObservedName is replaced: a second Init would otherwise lose track of
    // the earlier attribute, or register this observer twice.
    StopObservingName();
    m_pObservedName = name;
    name->AddObserver(this);
    // The starting point for the first rename, which OldPath builds from this value.
    m_oldName = name->GetValue();
}

// Registers no observer, so OnUpdate does not react to a later change of this name.
void TzFolder::InitPlain(const std::string& text)
{
    TzObject::Init();
    GetName()->Define(kNameId);
    GetName()->SetValue(text, TzValueOrigin::Own);
}

void TzFolder::StopObservingName()
{
    // Clearing the pointer makes a second call harmless, as when the destructor runs after a
    // Destroying notice.
    if (m_pObservedName)
        m_pObservedName->RemoveObserver(this);
    m_pObservedName = nullptr;
}

bool TzFolder::IsSafeName(const std::string& name)
{
    return project_lists::IsSafeName(name);
}

// With the parent path "A.dir", the name "B" and the extension "dir" this gives "A.dir/B.dir"; an
// empty parent path adds no leading slash.
std::string TzFolder::GetPath()
{
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    path += GetName() ? GetName()->GetValue() : std::string();
    if (!m_extension.empty())
        path += "." + m_extension;
    return path;
}

std::string TzFolder::OldPath()
{
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    path += m_oldName;
    if (!m_extension.empty())
        path += "." + m_extension;
    return path;
}

void TzFolder::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // With nothing observed, a null subject would equal the null pointer, hence the second test.
    if (subject != m_pObservedName || !m_pObservedName)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        StopObservingName();
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    // A folder asks even for its own path: the storage settles the letter case.
    programs::RenameInStorage(*this, m_oldName, OldPath(), true, "Error renaming the directory %s to %s.\n%s");
    // Set after the rename, because OldPath still needs the former name, and read back from the
    // attribute so that the next rename starts from the name held by then.
    m_oldName = GetName()->GetValue();
}

void TzFolder::Create(TzDevice* device)
{
    SetDevice(device);
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (storage) {
        try {
            // A false result leaves before m_oldName is updated; a thrown error carries on to the
            // storing below.
            if (!storage->AddDir(GetPath()))
                return;
        } catch (const TzError& error) {
            programs::SayError("Error creating the directory %s.\n%s", GetPath(), error);
        }
    }
    if (!device || device->IsOffLine()) {
        TzObject::Create(device);
    } else {
        SaveAll();
        for (TzObject* child : GetChildren())
            StoreChild(child);
    }
    m_oldName = GetName() ? GetName()->GetValue() : std::string();
}

void TzFolder::Remove()
{
    // Path and storage both come from the parent and the device, so they are taken while the
    // object is still in place.
    const std::string path = GetPath();
    TzStorage* storage = StorageOf(*this);
    TzObject::Remove();
    if (!storage)
        return;
    try {
        storage->RemoveDir(path);
    } catch (const TzError& error) {
        programs::SayError("Error trying to delete the directory %s.\n%s", path, error);
    }
}

int TzFolder::ListedFileClass() const
{
    return kGenericFileClass;
}

void TzFolder::AttachOnLineChildren()
{
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    if (!programs::ListDirectory(*this, dirs, files))
        return;
    TzFactory* factory = GetFactory();
    for (const std::string& name : files) {
        // A listed name becomes a path part: one that would leave the folder gets no object.
        if (!IsSafeName(name) || !factory)
            continue;
        TzObject* file = factory->CreateObject(ListedFileClass());
        if (!file)
            continue;
        try {
            file->Init();
            file->SetInstance(-1);
            file->GetName()->SetInternalAsString(name);
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
        AddChild(file, true);
    }
}

void TzFolder::MoveChild(TzObject* child)
{
    // What moves in the storage is what the child holds there: its directory; or, for a
    // child without a directory of its own (its path is its folder's: a variable), each of
    // its own files, and nothing of the folder's other children.
    TzStorage* before = StorageOf(*child);
    TzObject* from = child->GetParent();
    // Without a storage or a parent there is nothing to compare, and the child counts as having
    // its own directory.
    const bool ownDirectory = !before || !from || child->GetPath() != from->GetPath();
    std::vector<TzObject*> moved;
    if (ownDirectory)
        moved.push_back(child);
    else
        for (TzObject* file : child->GetChildren())
            moved.push_back(file);
    // Collected before the base class moves the child, since the new parent changes the path of
    // the child and of its files.
    std::vector<std::string> oldPaths;
    for (TzObject* object : moved)
        oldPaths.push_back(before ? object->GetPath() : std::string());
    TzObject::MoveChild(child);
    TzStorage* after = StorageOf(*child);
    // A child that leaves the stored tree is renamed in its former storage. An empty string stands
    // for the side that has no storage, as the old path or as the new one.
    TzStorage* storage = after ? after : before;
    if (!storage)
        return;
    const char* failure =
        ownDirectory ? "Error renaming the directory %s to %s.\n%s" : "Error renaming the file %s to %s.\n%s";
    // A failure is said and the loop goes on, so one file that cannot be renamed does not hold
    // back the rest.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const std::string newPath = after ? moved[i]->GetPath() : std::string();
        try {
            // A file the child never stored (a variable without descriptions) has nothing to move.
            if (!ownDirectory && (newPath == oldPaths[i] || !storage->FileExists(oldPaths[i])))
                continue;
            storage->Rename(oldPaths[i], newPath);
        } catch (const TzError& error) {
            programs::SayError(failure, oldPaths[i], newPath, error);
        }
    }
}
