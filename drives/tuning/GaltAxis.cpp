/*
 * Creates the axis with its enabled state, service commands and regulators. The constructor adds
 * the regulators as children, and Init later defines the status and services before it initialises
 * the same regulators through Members().
 */
#include "drives/tuning/GaltAxis.h"

#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzBoolAttribute.h"

GaltAxis::GaltAxis()
    : m_enabled(std::make_unique<TzBoolAttribute>(GetDevice(), 1, -1)), m_pReg(new TzPRegGalt),
      m_vReg(new TzVRegGalt), m_iReg(new TzIRegGalt)
{
    SetClass(kClassId);
    SetVersion(legacy::kGaltVersion);
    for (TzObject* member : Members())
        AddChild(member, false);
}

// Defined here because the header only forward-declares TzBoolAttribute, and unique_ptr needs the
// complete type to delete it.
GaltAxis::~GaltAxis() = default;

std::vector<TzObject*> GaltAxis::Members() const
{
    return {m_pReg, m_vReg, m_iReg};
}

void GaltAxis::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    m_enabled->SetObject(this);
    m_enabled->Define(128);
    m_enabled->SetName("Enabled");
    m_enabled->SetWritable(false);
    AddStatus(m_enabled.get());
    // Service 128 enables the axis; attribute 128 above only shows its state.
    for (auto& [command, service] : {std::pair{&m_enable, kEnableService}, {&m_disable, kDisableService}, {&m_third, 130}}) {
        command->SetObject(this);
        command->Define(service);
    }
    for (TzObject* member : Members())
        member->Init();
}
