#include "drives/models/TzLumeqDevice.h"

#include "drives/models/TzLumeq.h"
#include "app/programs/TzCamGalt.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMoveGalt.h"
#include "drives/models/LegacyPage.h"
#include "drives/motion/GaltAxis.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kInvalidDriveType = -44;
constexpr int kInvalidMotor = -43;

// A whole-number value of the page's attribute (0 when there is none).
long NumberOf(TzAttribute* attribute)
{
    if (!attribute)
        return 0;
    attribute->Refresh(false);
    if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute))
        return flag->GetValue() ? 1 : 0;
    if (auto* number = dynamic_cast<TzLongAttribute*>(attribute))
        return number->GetInternalValue();
    return static_cast<long>(attribute->GetInternalAsUINT());
}

long NumberOf(legacy::TablePage* page, const char* name)
{
    return NumberOf(page ? page->Find(name) : nullptr);
}

long NumberOf(TzCamGalt* cam, const char* name)
{
    return NumberOf(cam ? cam->Find(name) : nullptr);
}

} // namespace

void TzLumeqDevice::Disable()
{
    if (m_pAxis)
        m_pAxis->GetDisableCommand().Execute(true);
}

void TzLumeqDevice::SaveParameters()
{
    if (IsOffLine() || !m_pAxis)
        return;
    if (auto* root = dynamic_cast<TzLumeq*>(m_pAxis->GetParent()))
        root->GetSavePowerUpCommand().Execute(true);
}

bool TzLumeqDevice::IsEnabled()
{
    if (!m_pAxis)
        return false;
    m_pAxis->GetEnabled().Refresh(false);
    return m_pAxis->GetEnabled().GetValue();
}

void TzLumeqDevice::ToggleEnable()
{
    if (!m_pAxis)
        return;
    if (IsEnabled()) {
        m_pAxis->GetDisableCommand().Execute(true);
        return;
    }
    auto* root = dynamic_cast<TzLumeq*>(m_pAxis->GetParent());
    TzMotion* motion = root ? root->GetMotion() : nullptr;
    const bool moving = (motion && (NumberOf(motion->GetJog(), "Mode") != 0 || NumberOf(motion->GetMove(), "State") != 0 ||
                                    NumberOf(motion->GetCam(), "State") != 0 ||
                                    NumberOf(motion->GetGear(), "Gear Enabled") != 0)) ||
                        NumberOf(m_pAxis->GetPReg(), "Tuning State") != 0 ||
                        NumberOf(m_pAxis->GetVReg(), "Tuning State") != 0;
    if (moving &&
        TzMsgBox().Show("Drive is in a state of motion. \nEnabling drive might cause unexpected motion.",
                        platform::MsgType::kOkCancel | platform::MsgType::kIconWarning) == platform::MsgAnswer::kCancel)
        return;
    TzCommand& enable = m_pAxis->GetEnableCommand();
    if (enable.Execute(false))
        return;
    switch (enable.GetLastError()) {
    case kInvalidDriveType: TzMsgBox().Show("Can't Enable: Invalid Drive Type"); break;
    case kInvalidMotor: TzMsgBox().Show("Can't Enable: Invalid Motor"); break;
    default: TzMsgBox().Show(enable.GetLastMessage()); break;
    }
}
