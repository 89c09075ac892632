#pragma once
// The commands of the main window: every command of the main menu, the toolbars and the
// accelerators, written once with its menu text, prompt, accelerator, enabling rule and
// action. The main frame builds its menu bar, its four toolbars and its accelerators from
// these tables; the application object runs its commands and answers their states
// through them.
//
// A command is carried out by the application object (its rule and action are in the
// table), by the main frame itself, or by a window: the active document window or the
// selected workspace node. Windows and nodes see every command before the application
// does, so a node that takes an application command takes precedence; a window command
// that no window takes is greyed out.

#include <string>
#include <vector>

class TzMorvaneApp;
struct TzCmdUI;

class TzAppCommands {
public:
    enum class Target { App, Frame, Window };

    // The state of an application command (a command without one is always enabled);
    // `command` is the id that was asked for (one of a range).
    using Rule = void (*)(TzMorvaneApp& app, unsigned command, TzCmdUI& ui);
    using Action = void (*)(TzMorvaneApp& app, unsigned command);

    struct Command {
        unsigned id = 0;
        // The last id of a range of entries that share the row (the recent files).
        unsigned lastId = 0;
        // The main menu's text, "\t" before the accelerator's text; null: the command has
        // no menu item of its own.
        const char* text = nullptr;
        // The status bar's text, "\n" before the tooltip.
        const char* prompt = nullptr;
        // The accelerator (a key sequence); null: none.
        const char* shortcut = nullptr;
        Target target = Target::Window;
        Rule rule = nullptr;
        Action action = nullptr;
        // The menu item carries a check mark (set by the rule or the frame).
        bool checkable = false;
    };

    // A pop-up of the main menu: command ids in order, 0 for a separator. The Window
    // pop-up lists the open document windows after its commands.
    struct Menu {
        const char* title;
        std::vector<unsigned> items;
        bool windowList = false;
    };
    // A toolbar: its id, its name and its buttons' command ids, 0 for a separator.
    struct ToolBar {
        unsigned id;
        const char* name;
        std::vector<unsigned> buttons;
    };

    static const std::vector<Command>& Commands();
    // The row of the id (or of the range that holds it); null when the id has none.
    static const Command* Find(unsigned id);
    static const std::vector<Menu>& MainMenu();
    // The four toolbars in docking order.
    static const std::vector<ToolBar>& ToolBars();

    // The two parts of a row's prompt; the tooltip falls back on the menu text without
    // its "&" and accelerator.
    static std::string StatusText(const Command& command);
    static std::string ToolTip(const Command& command);

    // The application's command of a main menu item or a toolbar button: chosen there it
    // reaches the application alone, also when the active window's node uses the same id
    // for a command of its own (the node's menus and command rows reach the node). Its
    // state there is the application's rule, unless the window or node only greys or
    // checks the command (`TzCmdUI::stateOnly`). The application's commands without an
    // item or a button see the windows first.
    static bool IsMainWindowCommand(unsigned id);

    // Runs the command when it is one of the application's; false otherwise.
    static bool Run(TzMorvaneApp& app, unsigned command);
    // The state of the command when it is one of the application's; false otherwise.
    static bool Update(TzMorvaneApp& app, unsigned command, TzCmdUI& ui);

};
