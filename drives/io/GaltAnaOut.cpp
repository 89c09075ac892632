#include "drives/io/GaltAnaOut.h"

#include "drives/io/GaltAnaIn.h"
#include "drives/models/TzLumeq.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/TzScopeGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"

namespace {

using namespace drive_param;
using galt_analog::Volts;

constexpr Def kAnaOut[] = {
    {.id = 132, .name = "Mode", .kind = Kind::Bool, .size = 4, .units = "", .valueKind = Value::Text,
     .value = "false", .falseText = "Manual", .trueText = "Auto", .firstVersion = 2},
    Volts(129, "Scale", GaltAnaOut::kInitialUnits, "1.0"),
    Volts(130, "Offset", "Volts", "0"),
    Volts(128, "Manual Value", "Volts", "0"),
    {.id = 133, .name = "Source", .kind = Kind::Ulong, .size = 3, .valueKind = Value::Internal, .value = "0",
     .firstVersion = 2},
    Volts(131, "Output", "Volts", nullptr, ReadOnly, 2),
    Volts(144, "Trim Gain", "", "1.0", ReadOnly, 4),
    Volts(145, "Trim Offset", "Volts", "0", ReadOnly, 4),
};
constexpr const char* kProperties[] = {"Mode", "Scale", "Offset", "Manual Value", "Source"};
constexpr const char* kStatus[] = {"Output", "Trim Gain", "Trim Offset"};

} // namespace

GaltAnaOut::GaltAnaOut()
{
    SetClass(kClassId);
    SetVersion(kObjectVersion);
}

GaltAnaOut::~GaltAnaOut()
{
    for (TzAttribute* observed : {m_mode, m_source})
        if (observed)
            observed->RemoveObserver(this);
}

void GaltAnaOut::Init()
{
    TablePage::Init();
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    GetName()->Define(2);
    Define(kAnaOut, kProperties, kStatus);
    m_mode = &Attr("Mode");
    m_source = &Attr("Source");
    m_mode->AddObserver(this);
    m_source->AddObserver(this);
}

void GaltAnaOut::NameAs(int)
{
    GetName()->SetValue("", TzValueOrigin::Own);
}

TzChannelOptionList* GaltAnaOut::ScopeSignals() const
{
    // The pin's bank hangs under the drive root.
    for (TzObject* owner = GetParent(); owner; owner = owner->GetParent())
        if (auto* root = dynamic_cast<TzLumeq*>(owner))
            return root->GetScope() ? root->GetScope()->GetChannelOptionList() : nullptr;
    return nullptr;
}

TzGridRow* GaltAnaOut::CreateChannelRow(TzAttribute* attribute)
{
    if (attribute != m_source)
        return nullptr;
    TzChannelOptionList* list = ScopeSignals();
    return list ? new TzKestChannelRow(attribute, list, nullptr) : nullptr;
}

void GaltAnaOut::FitScaleUnits(TzChannelOptionList* list)
{
    auto* source = dynamic_cast<TzUlongAttribute*>(m_source);
    auto* mode = dynamic_cast<TzBoolAttribute*>(m_mode);
    TzChannelOption* option = list && source ? list->FindOption(source->GetInternalValue()) : nullptr;
    TzAttribute& scale = Attr("Scale");
    if (mode && mode->GetValue() && option && option->GetUnitsObject())
        scale.SetUnits("Volts / " + option->GetUnitsObject()->GetUnits());
    else
        scale.SetUnits(kVolts);
    scale.UpdateAllObservers(TzUpdate::UnitsChanged);
}

void GaltAnaOut::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const bool fromMode = m_mode && subject == static_cast<platform::Subject*>(m_mode);
    const bool fromSource = m_source && subject == static_cast<platform::Subject*>(m_source);
    if (!fromMode && !fromSource)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged) {
        FitScaleUnits(ScopeSignals());
    } else if (reason == TzUpdate::UnitsChanged && fromSource) {
        UpdateAllObservers(TzUpdate::ValueChanged);
    } else if (reason == TzUpdate::Destroying) {
        (fromMode ? m_mode : m_source) = nullptr;
    }
}
