#include "drives/pdo/TzOperationMode.h"

#include "drives/models/DriveRules.h"
#include "framework/model/TzStringAttribute.h"

#include <algorithm>

TzOperation::TzOperation(int classId, std::uint32_t version) : m_classId(classId)
{
    SetClass(classId);
    SetVersion(version);
}

void TzOperation::Init()
{
    TzObject::Init();
    SetClass(m_classId);
}

TzOperationMode::~TzOperationMode()
{
    // Before Init the mode objects are not children yet.
    if (!m_initialised)
        for (TzObject* mode : m_modes)
            delete mode;
}

void TzOperationMode::Init()
{
    TzObject::Init();
    SetClass(m_family.configClass);
    GetName()->SetValue(kName, TzValueOrigin::Own);
    for (TzObject* mode : m_modes)
        AddChild(mode, false);
    m_initialised = true;
    for (TzObject* mode : m_modes)
        mode->Init();
}

TzObject* TzOperationMode::GetChild(int classId)
{
    auto found = std::ranges::find_if(m_modes, [classId](TzObject* mode) { return mode->GetClass() == classId; });
    return found == m_modes.end() ? nullptr : *found;
}

void TzOperationMode::AttachDBChildren()
{
    drive_rules::AttachFirstStoredOfEach(*this);
}

void TzOperationMode::AttachOnLineChildren()
{
    const std::uint32_t version = GetParent() ? GetParent()->GetVersion() : 0;
    for (TzObject* mode : m_modes)
        mode->Attach(GetDevice(), 1, version);
}
