#include "drives/motor/VexaNetworkLinear.h"

void VexaNetworkLinear::Init()
{
    TzObject::Init();
    m_clearAngle.SetObject(this);
    m_clearAngle.Define("CHP6110", "", 0);
}
