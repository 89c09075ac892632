/*
 * Sets up the linear page's clear-angle command and looks that command up on either kind of linear
 * page, so callers need not know which they hold.
 */
#include "drives/motor/VexaNetworkLinear.h"

#include "drives/motor/TzSetupObject.h"

void VexaNetworkLinear::Init()
{
    TzObject::Init();
    m_clearAngle.SetObject(this);
    m_clearAngle.Define("CHP6110", "", 0);
}

DriveCommand* ClearAngleCommandOf(TzObject* linear)
{
    if (auto* setup = dynamic_cast<TzSetupObject*>(linear))
        return setup->Command("CHP6110");
    if (auto* minimal = dynamic_cast<VexaNetworkLinear*>(linear))
        return &minimal->GetClearAngleCommand();
    return nullptr;
}
