#include "drives/service/VexaADServiceInfo.h"

void VexaADServiceInfo::Init()
{
    VexaAnalogPage::Init();
    DefineDriveModel(m_driveModel, {100, 200, 400, 800, 1000, 1500, 2500, 3500, 5000});
}
