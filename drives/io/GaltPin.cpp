#include "drives/io/GaltPin.h"

#include "drives/models/DriveRules.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

namespace {

using namespace drive_param;

constexpr Option kPolarities[] = {{0, "Active High"}, {1, "Active Low"}};
constexpr OptionList kPolarityList{Options::Long, 4, kPolarities};

constexpr Def kPin[] = {
    {.id = 129, .name = "Polarity", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Active High",
     .options = &kPolarityList, .firstVersion = 2},
    {.id = 128, .name = "State", .kind = Kind::Bool, .size = 4, .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Polarity"};
constexpr const char* kStatus[] = {"State"};

} // namespace

GaltPin::GaltPin(int classId, const char* kind) : m_classId(classId), m_kind(kind)
{
    SetClass(classId);
    SetVersion(kObjectVersion);
}

void GaltPin::Init()
{
    TablePage::Init();
    SetClass(m_classId);
    SetVersion(kObjectVersion);
    GetName()->Define(2);
    Define(kPin, kProperties, kStatus);
    m_polarity = &m_params.Get("Polarity");
    m_state = &m_params.Get("State");
    m_state->SetWritable(false);
    GetName()->AddObserver(this);
}

std::string GaltPin::DefaultName(int number) const
{
    return std::string(m_kind) + " " + std::to_string(number);
}

void GaltPin::NameAs(int number)
{
    const std::string name = DefaultName(number);
    GetName()->SetName(name + " Name");
    if (m_state)
        m_state->SetName(name + " State");
    if (m_polarity)
        m_polarity->SetName(name);
    GetName()->SetValue(name, TzValueOrigin::Own);
}

void GaltPin::NameIfEmpty(int number)
{
    // Shown so on line, where the drive keeps the empty name it holds.
    if (GetName()->GetValue().empty())
        drive_rules::ShowNameLabel(*GetName(), DefaultName(number));
}

void GaltPin::AttachPin(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
}

void GaltPin::Refresh()
{
    if (m_state)
        m_state->Refresh(false);
    TablePage::Refresh();
}

void GaltPin::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (subject != static_cast<platform::Subject*>(GetName()))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        GetName()->RemoveObserver(this);
        return;
    }
    if (reason == TzUpdate::ValueChanged && m_state)
        m_state->SetName(GetName()->GetValue());
}
