/*
 * Builds the current regulator page from constant tables and shows or hides its self-sensing rows
 * by two attributes of the motor. ObserveMotor finds those attributes and subscribes to them; a
 * changed value then arrives in OnUpdate, which recomputes the visibility. The stored pointers are
 * not owned, and each is cleared when observing stops or its attribute is destroyed.
 */
#include "drives/tuning/TzIRegGalt.h"

#include "drives/tuning/GaltRegulatorTables.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzUpdate.h"

namespace {
using namespace galt_reg;

constexpr Def Torque(int id, const char* name, const char* units)
{
    return ReadOnlyRow(Float(id, name, units, "0", 2));
}

constexpr Def kRegulator[] = {
    Float(160, "User Current Fault", "amps", "0", 3),
    Switch(161, "User Current Fault Enable", "Disabled", "Enabled", 3),
    Float(184, "Self-Sensing Current", "%", "16", 4),
    Float(185, "Lock Time", "seconds", "1", 4),
    Float(186, "Lock Delay", "seconds", "5", 4),
    Switch(187, "Move Direction", "Forward", "Reverse", 4),
    Float(188, "Move Time", "seconds", "8", 4),
    Float(189, "Move Delay", "seconds", "0.5", 4),
    Torque(144, "Torque Command", "amps"),
    Torque(145, "Torque Feedback", "amps"),
    Torque(146, "Torque Error", "amps"),
    Torque(147, "Torque Output", "volts"),
    Torque(133, "Average Current", "amps"),
};
constexpr Row kProperties[] = {{"User Current Fault", 160}, {"User Current Fault Enable", 161},
                               {"Self-Sensing Current", 184}, {"Lock Time", 185},
                               {"Lock Delay", 186},          {"Move Direction", 187},
                               {"Move Time", 188},           {"Move Delay", 189}};
// The torque values and the average current are defined in kRegulator but not listed as
// properties; the status and service lists are empty.
constexpr Record kRecord{"IReg", kRegulator, kProperties, {}, {}};
// These names must match those in kRegulator exactly, since UpdateSelfSensing looks the attributes
// up by name.
constexpr const char* kSelfSensing[] = {"Self-Sensing Current", "Lock Time", "Lock Delay",
                                        "Move Direction",       "Move Time", "Move Delay"};
} // namespace

TzIRegGalt::~TzIRegGalt()
{
    // The motor's attributes may outlive this page and must not keep a pointer to it.
    StopObserving();
}

void TzIRegGalt::Init()
{
    TzDrivePage::Init();
    SetFirstVersion(kFirstDeviceVersion);
    Build(kRecord);
}

void TzIRegGalt::StopObserving()
{
    // Goes through the members' addresses so that they can be cleared, which makes a second call
    // harmless.
    for (TzAttribute** attribute : {&m_startup, &m_autoIden})
        if (*attribute) {
            (*attribute)->RemoveObserver(this);
            *attribute = nullptr;
        }
}

void TzIRegGalt::ObserveMotor(TzObject* motor)
{
    // The previous motor is let go first, so the page never listens to two motors at once.
    StopObserving();
    m_startup = legacy::AttributeNamed(motor, "Sinusoidal Startup");
    m_autoIden = legacy::AttributeNamed(motor, "Auto Motor Iden");
    for (TzAttribute* attribute : {m_startup, m_autoIden})
        if (attribute)
            attribute->AddObserver(this);
}

void TzIRegGalt::UpdateSelfSensing()
{
    auto* autoIden = dynamic_cast<TzBoolAttribute*>(m_autoIden);
    const bool selfSensing = m_startup && m_startup->GetAsString() == "Self-Sensing";
    // A missing identification attribute counts as off, while a missing startup attribute hides
    // the rows. For example, "Self-Sensing" with identification on gives false, so all six are
    // hidden.
    const bool shown = selfSensing && !(autoIden && autoIden->GetValue());
    for (const char* name : kSelfSensing)
        Attr(name).SetHidden(!shown);
}

void TzIRegGalt::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // The null checks keep an unobserved attribute from matching a null subject.
    const bool fromStartup = m_startup && subject == static_cast<platform::Subject*>(m_startup);
    const bool fromAutoIden = m_autoIden && subject == static_cast<platform::Subject*>(m_autoIden);
    if (!fromStartup && !fromAutoIden)
        return;
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueChanged: UpdateSelfSensing(); break;
    // Only the dying attribute is dropped; the other stays observed. Clearing the pointer keeps
    // StopObserving from touching a destroyed object later.
    case TzUpdate::Destroying:
        (fromStartup ? m_startup : m_autoIden)->RemoveObserver(this);
        (fromStartup ? m_startup : m_autoIden) = nullptr;
        break;
    default: break;
    }
}
