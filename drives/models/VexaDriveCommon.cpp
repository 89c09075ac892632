#include "drives/models/VexaDriveCommon.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"

namespace vexa_drive {

void DefineDriveName(TzStringAttribute& name)
{
    name.Define(951);
    name.SetName("Drive Name");
    name.SetLengthValidation(new TzValStringLength(32, 0));
    name.AddValidation(new TzValUniqueName());
    name.SetValue("Drive", TzValueOrigin::Own);
}

bool HbrEdition()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bHbr;
}

bool ZynEdition()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bZyn;
}

bool DravoEdition()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bDravo;
}

bool SornOption()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bSorn;
}

bool LinearOption()
{
    const TzAppModes* app = app_services::Modes();
    return app && app->m_bLinear;
}

} // namespace vexa_drive
