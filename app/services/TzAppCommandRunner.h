#pragma once
// The application's own commands (menus and toolbars of the main window), which a drive page
// may run or ask the state of (app_services::Commands()).

struct TzCmdUI;

class TzAppCommandRunner {
public:
    // Runs a command; false when it is not one of the application's.
    virtual bool OnCommand(unsigned command) = 0;
    // Fills in the state of a command; false when it is not one of the application's.
    virtual bool OnUpdateCommand(unsigned command, TzCmdUI& ui) = 0;

protected:
    TzAppCommandRunner() = default;
    ~TzAppCommandRunner() = default;
};
