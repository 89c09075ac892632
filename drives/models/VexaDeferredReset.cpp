#include "drives/models/VexaDeferredReset.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzUpdate.h"

VexaDeferredReset::~VexaDeferredReset()
{
    if (m_pending)
        TzIdleController::Instance()->RemoveObserver(this);
}

void VexaDeferredReset::Schedule(TzDevice* device)
{
    if (!device || m_pending || device->IsOffLine())
        return;
    TzIdleController::Instance()->AddObserver(this);
    m_pending = true;
}

void VexaDeferredReset::OnUpdate(platform::Subject*, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) != TzUpdate::Idle || !m_pending)
        return;
    m_pending = false;
    TzIdleController::Instance()->RemoveObserver(this);
    m_ask();
}
