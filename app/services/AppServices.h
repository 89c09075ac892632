#pragma once
// What the drive pages reach of the running application, each service through a small
// header of its own, so that a change inside the application class rebuilds no page. Every
// accessor gives null when no application object exists (a bare test).

class TzAppModes;
class TzAppCommandRunner;
class TzFirmwareCommands;
class TzOffLineCopy;
class TzOnLine;
class TzScopeLogWriter;
class TzTuningWindowHost;
class TzUlongOptions;

namespace app_services {

TzAppModes* Modes();
TzTuningWindowHost* TuningWindows();
TzOffLineCopy* OffLineCopy();
TzScopeLogWriter* ScopeLog();
TzFirmwareCommands* Firmware();
TzAppCommandRunner* Commands();
// The on-line connection (made on first use).
TzOnLine* OnLine();

// Appends the 24 product codes that drives report in parameter 702, each with its brand and
// series text; a null list is ignored. Needs no running application.
void AddProductCodeOptions(TzUlongOptions* options);

} // namespace app_services
