#include "drives/motion/TzMotion.h"

#include "drives/motion/TzCamGalt.h"
#include "drives/motion/TzCamTable.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMoveGalt.h"
#include "framework/model/TzStringAttribute.h"

TzMotion::TzMotion()
    : m_jog(new TzJogGalt), m_move(new TzMoveGalt), m_gear(new TzGearGalt), m_cam(new TzCamGalt),
      m_camTable(new TzCamTable)
{
    SetClass(kClassId);
    SetVersion(legacy::kGaltVersion);
    for (TzObject* member : Members())
        AddChild(member, false);
}

std::vector<TzObject*> TzMotion::Members() const
{
    return {m_jog, m_move, m_gear, m_cam, m_camTable};
}

void TzMotion::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    for (TzObject* member : Members())
        member->Init();
}
