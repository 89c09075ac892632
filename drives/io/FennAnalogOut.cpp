#include "drives/io/FennAnalogOut.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"

namespace {

using namespace drive_param;

constexpr Option kSignals[] = {{0, "Unassigned"},        {17, "Current Average"},  {16, "Current Command"},
                               {36, "Current Feedback"}, {1, "Position Command"},  {2, "Position Error"},
                               {7, "Position Feedback"}, {23, "Velocity Command"}, {24, "Velocity Error"},
                               {22, "Velocity Feedback"}};
constexpr OptionList kSignalList{Options::Long, 1, kSignals};

constexpr Def kAnalogOut[] = {
    {.id = 0x4BFFFF, .name = "Signal", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kSignalList},
    {.id = FennAnalogOut::kScale16Id, .name = "Scale", .kind = Kind::Long, .size = 2,
     .unitsObject = "FennAnalogOutUnits", .scaleObject = "FennAnalogOutScale", .range = Range::Drive, .min = -32767,
     .max = 32767, .valueKind = Value::Internal, .value = "0"},
    {.id = FennAnalogOut::kScale32Id, .name = "Scale", .kind = Kind::Long, .unitsObject = "FennAnalogOutUnits",
     .scaleObject = "FennAnalogOutScale", .valueKind = Value::Internal, .value = "0", .flags = Hidden,
     .firstVersion = 0x11D00},
};

} // namespace

FennAnalogOut::~FennAnalogOut()
{
    if (m_signal)
        m_signal->RemoveObserver(this);
}

void FennAnalogOut::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Analog Output");
    Define(kAnalogOut, {}, {});
    AddProperty(Find("Signal"));
    AddProperty(Find("Scale", kScale16Id));
    AddProperty(Find("Scale", kScale32Id));
    m_signal = Find("Signal");
    m_signal->AddObserver(this);
}

bool FennAnalogOut::IsPositionSignal(int code)
{
    return code == 1 || code == 2 || code == 7;
}

void FennAnalogOut::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_signal || subject != static_cast<platform::Subject*>(m_signal))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged)
        ShowScaleOfSignal();
    else if (reason == TzUpdate::Destroying)
        m_signal = nullptr;
}

void FennAnalogOut::ShowScaleOfSignal()
{
    TzAttribute* scale16 = Find("Scale", kScale16Id);
    TzAttribute* scale32 = Find("Scale", kScale32Id);
    const bool wide = IsPositionSignal(legacy::OptionValue(m_signal)) && scale32->IsSupported();
    scale16->SetHidden(wide);
    scale32->SetHidden(!wide);
}
