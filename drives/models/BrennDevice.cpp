/*
 * Passes the device's commands on to the linked Brenn drive. Without a linked drive the commands
 * do nothing and IsEnabled answers false. ToggleEnable builds on IsEnabled, which reads the
 * drive's status anew each time.
 */
#include "drives/models/BrennDevice.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/BrennDrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

void BrennDevice::Disable()
{
    if (m_drive)
        m_drive->GetServoOffCommand().Execute(true);
}

void BrennDevice::Reset(bool)
{
    if (m_drive)
        m_drive->ResetDrive(true);
}

void BrennDevice::Save(bool)
{
    if (m_drive)
        m_drive->SaveParameters();
}

void BrennDevice::SaveParameters()
{
    if (m_drive)
        m_drive->SaveParameters();
}

bool BrennDevice::IsEnabled()
{
    if (!m_drive)
        return false;
    m_drive->Attr("Statuses").Refresh(false);
    return static_cast<TzBoolAttribute&>(m_drive->Attr("Enabled")).GetValue();
}

void BrennDevice::ToggleEnable()
{
    // An enabled drive is switched off without further checks; switching on is refused off line
    // with a message.
    if (IsEnabled())
        Disable();
    else if (IsOffLine())
        TzMsgBox().Show(TzAppStrings::Load(33040), platform::MsgType::kOk);
    else if (m_drive)
        m_drive->Command("SVRON").Execute(true);
}

void BrennDevice::ClearFaults()
{
    if (m_drive)
        m_drive->ClearFaults();
}
