#pragma once
// What the views need of the application (main window, help, workbook, workspace pane).
// The program installs its implementation at start-up; without one every service does
// nothing, so the views work in a bare test too.

#include "framework/views/TzViewsExport.h"

class QIcon;
class QMdiArea;
class QMenuBar;
class QWidget;
class CSizableChildFrame;

class TZTOOLS_API TzAppServices {
public:
    virtual ~TzAppServices() = default;

    // The installed services (never null: a do-nothing set when none is installed).
    static TzAppServices* Instance();
    // Installs the services (null goes back to the do-nothing set); not owned.
    static void SetInstance(TzAppServices* services);

    // Help at a context id (command 1) or the contents (topic 0, command 3).
    virtual void WinHelp(unsigned topic, unsigned command) { (void)topic; (void)command; }
    // The main window, its menu bar and its workbook of child frames.
    virtual QWidget* GetMainWindow() { return nullptr; }
    virtual QMenuBar* GetMenuBar() { return nullptr; }
    virtual QMdiArea* GetMdiArea() { return nullptr; }
    // Shows a node's icon on the tab of its properties frame.
    virtual void SetTabIcon(CSizableChildFrame* frame, const QIcon& icon) { (void)frame; (void)icon; }
    // The picture of a window icon id that nodes name; a null icon for an id the program
    // has no picture of.
    virtual QIcon WindowIcon(unsigned iconId);
    // The workspace pane: shows its dock when hidden and brings it forward.
    virtual void ActivateWorkspacePane() {}
    // Shows or hides a docked pane (the dock holding the given window).
    virtual void ShowControlBar(QWidget* bar, bool show);
    // Disables the main window while a progress meter shows; enables it again.
    virtual void EnableMainWindow(bool enable);
};
