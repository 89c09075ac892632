#include "drives/service/VexaABServiceInfo.h"

void VexaABServiceInfo::Init()
{
    VexaAnalogPage::Init();
    AddProductCodes({{1301, "ZYN : VexaA_L"}});
    DefineDriveModel(m_driveModel, {100, 200, 400, 800, 1000, 1500});
}
