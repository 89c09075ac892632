#include "drives/models/VexaDevice.h"

#include "app/factory/DriveCommand.h"
#include "platform/MessageBox.h"

void VexaDevice::Disable()
{
    // The disable stops whatever the drive runs: it goes as a stop, kept while the line is
    // lost and sent first once it answers.
    if (m_drive)
        m_drive->GetServoOffCommand().GiveStop({}, true);
}

void VexaDevice::Reset(bool ask)
{
    if (m_drive)
        m_drive->ResetDrive(ask);
}

void VexaDevice::Save(bool)
{
    if (m_drive)
        m_drive->SaveParameters();
}

void VexaDevice::SaveParameters()
{
    if (m_drive)
        m_drive->SaveParameters();
}

bool VexaDevice::IsEnabled()
{
    return m_drive && m_drive->RefreshEnabled();
}

void VexaDevice::ToggleEnable()
{
    if (IsEnabled())
        Disable();
    else if (IsOffLine())
        platform::ShowMessageBox("The Drive is Offline.");
    else if (m_drive)
        m_drive->GetServoOnCommand().Execute(true);
}

void VexaDevice::ClearFaults()
{
    if (m_drive)
        m_drive->ClearFaults();
}
