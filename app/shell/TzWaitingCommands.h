#pragma once
// The main window's commands given while a message box waits for its answer. The mouse and
// the keys cannot reach the menus under a modal box, but a screen reader presses a menu item
// or a toolbar button over the accessibility bus wherever it is. The step that asked goes on
// with the answer and must find its windows and objects where it left them (a rescan would
// delete the scan's window and every drive, a close of the database its windows), so each
// command waits: the idle steps after the answer give the commands in the order given, one
// a step, each once however often it was given meanwhile.

#include "platform/Observer.h"

#include <functional>
#include <vector>

class TzWaitingCommands : public platform::Observer {
public:
    using Give = std::function<void(unsigned command)>;

    // `now` gives a command at once, `after` one that waited.
    TzWaitingCommands(Give now, Give after);
    ~TzWaitingCommands() override;
    TzWaitingCommands(const TzWaitingCommands&) = delete;
    TzWaitingCommands& operator=(const TzWaitingCommands&) = delete;

    // Keeps the command until the open box is answered (the command is given at once when
    // no box is open).
    void Command(unsigned command);
    bool IsWaiting(unsigned command) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    void Listen(bool listen);

    Give m_now;
    Give m_after;
    std::vector<unsigned> m_waiting;
    bool m_listening = false;
};
