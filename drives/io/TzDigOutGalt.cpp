/*
 * Gives a Galt output its on and off commands and ties their availability to the device it is
 * attached to or created on.
 */
#include "drives/io/TzDigOutGalt.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"

void TzDigOutGalt::Init()
{
    GaltPin::Init();
    // Both commands start disabled; AttachPin or Create enables them once a device is known to be
    // on line.
    for (auto& [command, service] : {std::pair{&m_on, kOnService}, std::pair{&m_off, kOffService}}) {
        command->SetObject(this);
        command->Define(service);
        AddCommand(command);
        command->SetEnabled(false);
    }
}

// Both commands follow the same condition, so a null or off-line device disables them together.
void TzDigOutGalt::EnableCommands(TzDevice* device)
{
    const bool onLine = device && !device->IsOffLine();
    m_on.SetEnabled(onLine);
    m_off.SetEnabled(onLine);
}

void TzDigOutGalt::AttachPin(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    EnableCommands(device);
}

void TzDigOutGalt::Create(TzDevice* device)
{
    GaltPin::Create(device);
    EnableCommands(device);
}

void TzDigOutGalt::Copy(TzObject* source, bool)
{
    GaltPin::Copy(source, false);
}

bool TzDigOutGalt::Toggle()
{
    State().Refresh(false);
    const bool on = static_cast<TzBoolAttribute&>(State()).GetValue();
    return (on ? m_off : m_on).Execute(true);
}
