#pragma once
// Command routing of the views: a numeric command id goes to a chain of targets (the
// selected node manager, a frame, a view); each either handles it or passes. With a state
// object the target only answers whether it would handle the command and in which state
// (menu and toolbar states); without one it runs the command.

#include "framework/views/TzViewsExport.h"

struct TZTOOLS_API TzCmdUI {
    bool enabled = true;
    bool checked = false;
    // Set by the target that answered.
    bool answered = false;
    // Set by a target that only shows the state of a command it does not carry out (it
    // has no command of its own under the id): that state holds also for the main
    // window's item or button of the application's command, which still runs the
    // application's command.
    bool stateOnly = false;
    void Enable(bool on) { enabled = on; answered = true; }
    void SetCheck(bool on) { checked = on; answered = true; }
    // Shows disabled and unchecked a command the target carries out nothing for.
    void Grey()
    {
        Enable(false);
        SetCheck(false);
        stateOnly = true;
    }
};

class TZTOOLS_API TzCommandTarget {
public:
    virtual ~TzCommandTarget() = default;
    // True when this target handles the command (ran it, or answered its state in `ui`).
    virtual bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) = 0;
};

// Command ids shared by the views and the program.
namespace TzCommandId {
constexpr unsigned kEnableDrive = 42500;
constexpr unsigned kLocate = 42501;
constexpr unsigned kResetDrive = 32853;
constexpr unsigned kSaveParameters = 42585;
constexpr unsigned kClearFaults = 32855;
constexpr unsigned kHelp = 57670;
constexpr unsigned kErase = 57632;
constexpr unsigned kCopy = 57634;
constexpr unsigned kCut = 57635;
constexpr unsigned kPaste = 57637;
constexpr unsigned kClose = 57602;
constexpr unsigned kSave = 57603;
constexpr unsigned kPrint = 57607;
constexpr unsigned kPrintDirect = 57608;
constexpr unsigned kPrintPreview = 57609;
constexpr unsigned kNextPane = 57680;
constexpr unsigned kPrevPane = 57681;
// Help commands of the application's help operation.
constexpr unsigned kHelpContext = 1;
constexpr unsigned kHelpContents = 3;
} // namespace TzCommandId
