#include "drives/models/VexaADevice.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/VexaADrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "platform/MessageBox.h"

void VexaADevice::Disable()
{
    if (m_drive)
        m_drive->GetServoOffCommand().Execute(true);
}

void VexaADevice::Reset(bool ask)
{
    if (m_drive)
        m_drive->ResetDrive(ask);
}

void VexaADevice::Save(bool)
{
    if (m_drive)
        m_drive->SaveParameters();
}

void VexaADevice::SaveParameters()
{
    if (m_drive)
        m_drive->SaveParameters();
}

bool VexaADevice::IsEnabled()
{
    if (!m_drive)
        return false;
    m_drive->Attr("Statuses").Refresh(true);
    return static_cast<TzBoolAttribute&>(m_drive->Attr("Drive Enabled")).GetValue();
}

void VexaADevice::ToggleEnable()
{
    if (IsEnabled())
        Disable();
    else if (IsOffLine())
        platform::ShowMessageBox("The Drive is Offline.");
    else if (m_drive)
        m_drive->GetServoOnCommand().Execute(true);
}

void VexaADevice::ClearFaults()
{
    if (m_drive)
        m_drive->ClearFaults();
}
