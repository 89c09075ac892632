#include "drives/tuning/TzPRegGalt.h"

#include "framework/model/TzAttribute.h"

#include <utility>

namespace {
using namespace drive_param;
constexpr Option kStates[] = {{0, "Idle"}, {1, "Running"}, {2, "Stopping"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def Number(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Long, .valueKind = Value::Internal, .value = "0"};
}
constexpr Def Switch(int id, const char* name)
{
    return {.id = id, .name = name, .kind = Kind::Bool, .size = 1, .valueKind = Value::Text, .value = "false"};
}
constexpr Def Limit(const char* name, int bit)
{
    return {.id = 177, .name = name, .kind = Kind::Bool, .size = 4, .bit = bit, .flags = ReadOnly};
}
constexpr Def kRegulator[] = {
    Number(180, "Deceleration Rate"),
    Number(179, "Max Decel Distance"),
    Switch(188, "Soft Limits Enable"),
    Switch(190, "Motor Limits Enable"),
    Switch(189, "Hard Limits Enable"),
    Number(184, "Positive Soft Limit"),
    Number(185, "Negative Soft Limit"),
    Number(186, "Positive Hard Limit"),
    Number(187, "Negative Hard Limit"),
    {.id = 176, .name = "State", .kind = Kind::Long, .valueKind = Value::Internal, .value = "0", .flags = ReadOnly},
    Limit("Positive Soft Limit", 0),
    Limit("Negative Soft Limit", 1),
    Limit("Positive Motor Limit", 2),
    Limit("Negative Motor Limit", 3),
    Limit("Positive Hard Limit", 4),
    Limit("Negative Hard Limit", 5),
    {.id = 160, .name = "Tuning State", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kStateList, .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Deceleration Rate",   "Max Decel Distance",  "Soft Limits Enable",
                                       "Motor Limits Enable", "Hard Limits Enable",  "Positive Soft Limit",
                                       "Negative Soft Limit", "Positive Hard Limit", "Negative Hard Limit"};
constexpr const char* kStatus[] = {"State"};
} // namespace

void TzPRegGalt::Init()
{
    TzDrivePage::Init();
    Define(kRegulator, kProperties, kStatus);
    for (auto& [command, service] : {std::pair{&m_enableLimits, 144}, {&m_disableLimits, 145}, {&m_resetLimits, 146}}) {
        command->SetObject(this);
        command->Define(service);
        command->SetFirstVersion(3);
        command->SetEnabled(true);
        AddCommand(command);
    }
    // The state, the limit flags, the tuning state.
    for (TzAttribute* attribute : m_params.All())
        if (attribute->GetAttribute() == 177)
            AddStatus(attribute);
    AddStatus(&Attr("Tuning State"));
}

TzCommand* TzPRegGalt::GetLimitCommand(int service)
{
    switch (service) {
    case 144: return &m_enableLimits;
    case 145: return &m_disableLimits;
    case 146: return &m_resetLimits;
    default: return nullptr;
    }
}
