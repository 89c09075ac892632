/*
 * Hands out the one application object under its separate service interfaces, so callers depend on
 * a small interface instead of the application class; a missing application comes through as null.
 */
#include "app/services/AppServices.h"

#include "app/shell/TzMorvaneApp.h"

namespace app_services {

TzAppModes* Modes()
{
    return TzMorvaneApp::GetApp();
}

TzTuningWindowHost* TuningWindows()
{
    return TzMorvaneApp::GetApp();
}

TzOffLineCopy* OffLineCopy()
{
    return TzMorvaneApp::GetApp();
}

TzScopeLogWriter* ScopeLog()
{
    return TzMorvaneApp::GetApp();
}

TzFirmwareCommands* Firmware()
{
    return TzMorvaneApp::GetApp();
}

TzAppCommandRunner* Commands()
{
    return TzMorvaneApp::GetApp();
}

TzOnLine* OnLine()
{
    TzMorvaneApp* app = TzMorvaneApp::GetApp();
    // The connection is a member object, so the application must be tested before its address is
    // taken.
    return app ? &app->GetOnLine() : nullptr;
}

void AddProductCodeOptions(TzUlongOptions* options)
{
    TzMorvaneApp::AddProductCodeOptions(options);
}

} // namespace app_services
