#pragma once
// The "Group Mode Configuration" folder of a Vexa drive and its six group objects. The
// folder is a child of the drive object, made by it; it makes, adds and attaches the six
// groups (group k with the folder's class id plus 1 + k). Neither carries parameters: the
// group pages show the attributes of the drive and its pages (GroupModeNodes).

#include "drives/params/GroupModeTables.h"
#include "framework/model/TzObject.h"

#include <array>

namespace group_mode {

class Group : public TzObject {
public:
    Group(int classId, std::uint32_t version);
    void Init() override;

private:
    int m_classId;
    std::uint32_t m_version;
};

template <class G>
Group* Make(int classId, std::uint32_t version)
{
    return new G(classId, version);
}

class Folder : public TzObject {
public:
    // `make` makes the family's group objects.
    Folder(const Family& family, Group* (*make)(int classId, std::uint32_t version));
    ~Folder() override;

    void Init() override;
    // The group of that class id; null for any other id.
    TzObject* GetChild(int classId) override;
    // Off line: attaches each stored group row to its group; a row that cannot be looked
    // up is said once, removed, and the others follow.
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    // The groups carry no data.
    void Copy(TzObject*, bool) override {}

    const Family& Record() const { return m_family; }
    Group* GroupAt(int k) const { return m_groups.at(static_cast<std::size_t>(k)); }

private:
    const Family& m_family;
    std::array<Group*, 6> m_groups{};
    bool m_added = false;
};

} // namespace group_mode
