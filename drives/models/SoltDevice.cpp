#include "drives/models/SoltDevice.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/SoltDrive.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

void SoltDevice::Disable()
{
    if (m_drive)
        m_drive->Command("SVROF").Execute(true);
}

void SoltDevice::Reset(bool)
{
    if (m_drive)
        m_drive->Reset(true);
}

void SoltDevice::Save(bool)
{
    if (m_drive)
        m_drive->SaveParameters();
}

void SoltDevice::SaveParameters()
{
    if (m_drive)
        m_drive->SaveParameters();
}

bool SoltDevice::IsEnabled()
{
    if (!m_drive)
        return false;
    m_drive->Attr("Statuses").Refresh(false);
    return static_cast<TzBoolAttribute&>(m_drive->Attr("Soft Enabled")).GetValue();
}

void SoltDevice::ToggleEnable()
{
    if (!m_drive)
        return;
    if (IsEnabled())
        Disable();
    else if (IsOffLine())
        TzMsgBox().Show(TzAppStrings::Load(33040), platform::MsgType::kOk);
    else
        m_drive->Command("SVRON").Execute(true);
}
