#include "drives/motion/GaltAxis.h"

#include "drives/tuning/TzIRegGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"

#include <bit>
#include <cstring>

namespace {

// An autotuning setting of the axis: kept with the object only, from object version 3.
void DefineSetting(TzAttribute& attribute, GaltAxis& axis, const char* name)
{
    attribute.SetObject(&axis);
    attribute.Define(-1);
    attribute.SetName(name);
    attribute.SetFirstVersion(GaltAxis::kObjectVersion);
    axis.AddProperty(&attribute);
}

void DefineSwitch(TzBoolAttribute& flag, GaltAxis& axis, const char* name)
{
    DefineSetting(flag, axis, name);
    flag.SetStrings("Disabled", "Enabled");
    flag.SetValue(false, TzValueOrigin::Own);
}

void DefineService(TzCommand& command, GaltAxis& axis, int service)
{
    command.SetObject(&axis);
    command.Define(service);
    command.SetEnabled(true);
    axis.AddCommand(&command);
}

} // namespace

GaltAxis::GaltAxis()
    : m_enabled(std::make_unique<TzBoolAttribute>(GetDevice(), 4, -1)),
      m_response(std::make_unique<TzFloatAttribute>(GetDevice())),
      m_velocityIGain(std::make_unique<TzBoolAttribute>(GetDevice(), 4, -1)),
      m_bandwidthFilter(std::make_unique<TzBoolAttribute>(GetDevice(), 4, -1)), m_pReg(new TzPRegGalt),
      m_vReg(new TzVRegGalt), m_iReg(new TzIRegGalt)
{
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    for (TzObject* member : Members())
        AddChild(member, false);
}

GaltAxis::~GaltAxis() = default;

std::vector<TzObject*> GaltAxis::Members() const
{
    return {m_pReg, m_vReg, m_iReg};
}

void GaltAxis::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetFirstVersion(3);
    GetName()->Define(2);
    GetName()->SetValue("Tuning", TzValueOrigin::Own);
    m_enabled->SetObject(this);
    m_enabled->Define(128);
    m_enabled->SetName("Enabled");
    m_enabled->SetWritable(false);
    AddStatus(m_enabled.get());
    DefineService(m_enable, *this, kEnableService);
    DefineService(m_disable, *this, kDisableService);

    DefineSetting(*m_response, *this, "Response");
    m_response->SetUnits("");
    auto* range = new TzRangeValidation;
    range->SetMin(0);
    range->SetMax(2);
    m_response->AddValidation(range);
    m_response->SetValue(1.0f, TzValueOrigin::Own);
    DefineSwitch(*m_velocityIGain, *this, "Velocity IGain");
    DefineSwitch(*m_bandwidthFilter, *this, "Bandwidth Filter");

    m_autotune.SetFirstVersion(kObjectVersion);
    DefineService(m_autotune, *this, kAutotuneService);
    for (TzObject* member : Members())
        member->Init();
}

std::array<std::uint8_t, 8> GaltAxis::AutotuneResults() const
{
    const std::uint32_t response = std::bit_cast<std::uint32_t>(m_response->GetValue());
    const std::uint32_t flags = (m_velocityIGain->GetValue() ? 1u : 0u) | (m_bandwidthFilter->GetValue() ? 2u : 0u);
    std::array<std::uint8_t, 8> data{};
    for (int k = 0; k < 4; ++k) {
        data[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(response >> (8 * k));
        data[static_cast<std::size_t>(4 + k)] = static_cast<std::uint8_t>(flags >> (8 * k));
    }
    return data;
}
