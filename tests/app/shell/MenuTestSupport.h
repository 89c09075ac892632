#pragma once
// What the tests of the workspace's context menus ask of a menu: its entries as lines with
// their states, the actions that run commands, their command ids, and a message presenter
// that refuses every question, for running every entry of a menu once.

#include "platform/MessageBox.h"

#include <QAction>
#include <QMenu>

#include <string>
#include <vector>

namespace tztest {

// The entries of a menu as lines: "Text", "(Text)" when disabled, "-" for a separator and
// "Sub>Text" for the entries of a sub-menu.
inline std::vector<std::string> Lines(QMenu* menu, const std::string& prefix = "")
{
    std::vector<std::string> lines;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            lines.push_back(prefix + "-");
        } else if (action->menu()) {
            for (const std::string& line : Lines(action->menu(), prefix + action->text().toStdString() + ">"))
                lines.push_back(line);
        } else {
            const std::string text = action->text().toStdString();
            lines.push_back(prefix + (action->isEnabled() ? text : "(" + text + ")"));
        }
    }
    return lines;
}

// Every action of a menu and its sub-menus that runs a command.
inline std::vector<QAction*> CommandActions(QMenu* menu)
{
    std::vector<QAction*> actions;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            for (QAction* inner : CommandActions(action->menu()))
                actions.push_back(inner);
        else if (!action->isSeparator())
            actions.push_back(action);
    }
    return actions;
}

// The command ids of a menu's entries in order (0 for a separator), sub-menus inlined.
inline std::vector<unsigned> Ids(QMenu* menu)
{
    std::vector<unsigned> ids;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            for (unsigned id : Ids(action->menu()))
                ids.push_back(id);
        else
            ids.push_back(action->isSeparator() ? 0 : action->data().toUInt());
    }
    return ids;
}

// Says No or Cancel to every question (and OK to a notice), keeping the texts asked.
class Refuser : public platform::MessagePresenter {
public:
    int Present(const std::string& text, unsigned type, unsigned) override
    {
        texts.push_back(text);
        switch (type & platform::MsgType::kButtonMask) {
        case platform::MsgType::kYesNo: return platform::MsgAnswer::kNo;
        case platform::MsgType::kOk: return platform::MsgAnswer::kOk;
        default: return platform::MsgAnswer::kCancel;
        }
    }
    std::vector<std::string> texts;
};

} // namespace tztest
