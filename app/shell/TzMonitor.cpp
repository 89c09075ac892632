/*
 * Stamps the monitor's class, version and name after the base set-up has run.
 */
#include "app/shell/TzMonitor.h"

#include "framework/model/TzStringAttribute.h"

void TzMonitor::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(1);
    GetName()->SetValue("Monitor", TzValueOrigin::Own);
}
