/*
 * Runs the analog page's own initialisation, then adds the two product codes, 301 and 302.
 */
#include "drives/service/VexaTServiceInfo.h"

void VexaTServiceInfo::Init()
{
    VexaAnalogPage::Init();
    AddProductCodes({{301, "TARSK : VexaA_T"}, {302, "TARSK : VexaA_T Advanced"}});
}
