/*
 * Builds a folder of six groups and carries them through set-up, restoring from the project
 * database and attaching on line. The constructor makes the groups and Init hands them to the
 * child list, which owns them from then on. Restoring looks groups up by class id, while attaching
 * on line walks them all.
 */
#include "drives/params/GroupMode.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzStringAttribute.h"

namespace group_mode {

Group::Group(int classId, std::uint32_t version) : m_classId(classId), m_version(version)
{
    SetClass(classId);
}

void Group::Init()
{
    TzObject::Init();
    // Version 0 means none was given, so the one in place after the base Init stays.
    if (m_version)
        SetVersion(m_version);
    SetClass(m_classId);
}

Folder::Folder(const Family& family, Group* (*make)(int classId, std::uint32_t version)) : m_family(family)
{
    SetClass(family.folderClassId);
    SetVersion(family.folderVersion);
    // Group ids follow the folder's own: a folder of -200 gets groups -199 to -194.
    for (int k = 0; k < 6; ++k)
        m_groups[static_cast<std::size_t>(k)] = make(family.folderClassId + 1 + k, family.groupVersion);
}

Folder::~Folder()
{
    // Once added, the groups are children and go with the child list.
    if (!m_added)
        for (Group* group : m_groups)
            delete group;
}

void Folder::Init()
{
    TzObject::Init();
    SetClass(m_family.folderClassId);
    GetName()->SetValue(m_family.folderNameId ? TzAppStrings::LoadOr(m_family.folderNameId, m_family.folderName)
                                              : std::string(m_family.folderName), TzValueOrigin::Own);
    for (Group* group : m_groups)
        AddChild(group, false);
    // Set before any group's Init runs, because the child list already owns the groups and the
    // destructor must not delete them too.
    m_added = true;
    for (Group* group : m_groups)
        group->Init();
}

TzObject* Folder::GetChild(int classId)
{
    for (Group* group : m_groups)
        if (group->GetClass() == classId)
            return group;
    return nullptr;
}

void Folder::AttachDBChildren()
{
    const std::string corrupt = TzAppStrings::LoadOr(45510, "Corrupted project database. Data may have been lost.");
    stored_children::ForEach(
        *this, corrupt.c_str(),
        [this](int classId) { return GetChild(classId); }, m_groups.size());
}

void Folder::AttachOnLineChildren()
{
    const TzObject* parent = GetParent();
    // The groups attach with the version of the folder's parent, or 0 when it has none.
    const std::uint32_t version = parent ? parent->GetVersion() : 0;
    for (Group* group : m_groups)
        group->Attach(GetDevice(), 1, version);
}

} // namespace group_mode
