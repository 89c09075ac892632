#include "drives/motor/TzEncoderOutputGalt.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

namespace {

using namespace drive_param;

constexpr Option kModes[] = {{0, "Disabled"}, {1, "Hardware"}, {2, "Software"}};
constexpr OptionList kModeList{Options::Long, 4, kModes};
constexpr Option kLimits[] = {{0, "500"}, {1, "1000"}, {2, "2000"}, {3, "4000"}, {4, "8000"}};
constexpr OptionList kLimitList{Options::Long, 4, kLimits};
constexpr Option kDividers[] = {{0, "1"},  {1, "2"},  {2, "4"},   {3, "8"},  {4, "16"},
                                {5, "32"}, {6, "64"}, {7, "128"}, {8, "256"}};
constexpr OptionList kDividerList{Options::Long, 4, kDividers};

constexpr Def kOutput[] = {
    {.id = 0x80, .name = "Mode", .kind = Kind::Choice, .valueKind = Value::Text, .value = "Disabled",
     .options = &kModeList},
    {.id = 0x81, .name = "Limit", .kind = Kind::Choice, .units = "kHz", .valueKind = Value::Text, .value = "500",
     .options = &kLimitList, .flags = Disabled},
    {.id = 0x82, .name = "Divider", .kind = Kind::Choice, .valueKind = Value::Text, .value = "4",
     .options = &kDividerList, .flags = Disabled},
};
constexpr const char* kProperties[] = {"Mode", "Limit", "Divider"};

} // namespace

TzEncoderOutputGalt::TzEncoderOutputGalt()
{
    SetFirstVersion(kFirstVersion);
}

TzEncoderOutputGalt::~TzEncoderOutputGalt()
{
    if (m_mode)
        m_mode->RemoveObserver(this);
}

void TzEncoderOutputGalt::Init()
{
    TzDrivePage::Init();
    GetName()->Define(2);
    GetName()->SetValue("Encoder Output", TzValueOrigin::Own);
    Define(kOutput, kProperties, {});
    m_mode = &Attr("Mode");
    m_mode->AddObserver(this);
}

void TzEncoderOutputGalt::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) == TzUpdate::Destroying && subject == m_mode) {
        m_mode = nullptr;
        return;
    }
    if (subject != m_mode || TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged)
        return;
    const bool software = m_mode->GetAsString() == "Software";
    Attr("Limit").SetEnabled(software);
    Attr("Divider").SetEnabled(software);
}
