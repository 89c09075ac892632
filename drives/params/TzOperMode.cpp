#include "drives/params/TzOperMode.h"

#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzPreset.h"

TzOperMode::TzOperMode(int classId)
    : m_analog(new FennAnalog), m_preset(new TzPreset), m_follower(new TzFollower)
{
    SetClass(classId);
    SetVersion(legacy::kFennVersion);
    if (classId == kIndexingClassId) {
        m_indexing = new TzIndexing;
        m_homing = new TzHoming;
    }
    // Owned through the child list from the start.
    for (TzObject* member : Members())
        AddChild(member, false);
}

std::vector<TzObject*> TzOperMode::Members() const
{
    std::vector<TzObject*> members{m_analog, m_preset, m_follower};
    if (m_indexing)
        members.insert(members.end(), {m_indexing, m_homing});
    return members;
}

TzObject* TzOperMode::GetChild(int classId)
{
    for (TzObject* member : Members())
        if (member->GetClass() == classId)
            return member;
    return nullptr;
}

void TzOperMode::Init()
{
    const int classId = GetClass();
    TzObject::Init();
    SetClass(classId);
    for (TzObject* member : Members())
        member->Init();
}

void TzOperMode::ImportPar(TzIvoConverter& converter)
{
    // The analog, follower, indexing and homing pages take nothing from the file yet.
    m_preset->ImportPar(converter);
}
