#include "drives/motion/TzMotion.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "drives/models/DriveRules.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMoveGalt.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"

TzMotion::TzMotion()
    : m_jog(new TzJogGalt), m_move(new TzMoveGalt), m_cam(new TzCamGalt), m_gear(new TzGearGalt),
      m_camTable(new TzCamTable)
{
    SetClass(kClassId);
    SetVersion(1);
    for (TzObject* member : Members())
        AddChild(member, false);
}

std::vector<TzObject*> TzMotion::Members() const
{
    return {m_jog, m_move, m_cam, m_gear, m_camTable};
}

TzCamGalt* TzMotion::PresentCam() const
{
    return m_cam->GetInstance() == -1 ? nullptr : m_cam;
}

void TzMotion::NameChildren()
{
    const std::pair<TzObject*, const char*> names[] = {{m_jog, "Jog"}, {m_move, "Move"}, {m_cam, "Cam"}, {m_gear, "Gear"}};
    for (const auto& [child, name] : names)
        drive_rules::ShowNameLabel(*child->GetName(), name);
}

void TzMotion::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(1);
    // The folder is the program's own grouping, not an object of the drive's store: its
    // name is not read from the drive.
    GetName()->SetValue("Motion", TzValueOrigin::Own);
    for (TzObject* member : Members())
        member->Init();
    NameChildren();
    m_camTable->GetName()->SetValue("Cam Table", TzValueOrigin::Own);
}

void TzMotion::AttachOnLineChildren()
{
    MemberPages::AttachOnLineChildren();
    NameChildren();
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!PresentCam() || !storage)
        return;
    const std::string path = m_cam->GetPath();
    try {
        if (!storage->DirExists(path))
            storage->AddDir(path);
    } catch (const TzError& error) {
        programs::SayError("Error creating the Cam directory %s in the drive.\n%s", path, error);
    }
}

void TzMotion::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    if (source->GetClass() == kClassId) {
        MemberPages::Copy(source, true);
        return;
    }
    for (TzObject* member : Members())
        if (member->GetClass() == source->GetClass()) {
            member->Copy(source, true);
            return;
        }
}

TzObject* TzMotion::GetChild(int classId)
{
    for (TzObject* member : Members())
        if (member->GetClass() == classId)
            return member;
    return nullptr;
}

std::string TzMotion::GetPath()
{
    return GetParent() ? GetParent()->GetPath() : std::string();
}
