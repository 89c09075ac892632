#pragma once
// A hurried person at one page's grid: a seeded walk of clicks and double-clicks on its
// cells (anywhere in them, a cell's button included), letters, digits, Return, Escape, Tab
// and shift+Tab, the arrows, Delete, Backspace, F2 and the clipboard's keys and commands,
// the boxes answered with Return or Escape. Bounded by a count of events and by time; what
// it did last is kept for the report of a failure.

#include "app/shell/TzMainFrame.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertiesGrid.h"
#include "tests/app/keys/KeysSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace tztest {

class GridWalk {
public:
    struct Limits {
        int events = 300;
        int milliseconds = 20000;
    };

    GridWalk(TzPropertiesGrid& grid, TzMainFrame& frame, AnsweredBoxes& boxes, unsigned seed)
        : m_person(grid), m_frame(frame), m_boxes(boxes), m_random(seed)
    {
    }

    // Walks until the count or the time is reached or the page is gone; the events given.
    int Run(const Limits& limits)
    {
        QElapsedTimer clock;
        clock.start();
        int given = 0;
        while (given < limits.events && clock.elapsed() < limits.milliseconds && m_person.Alive()) {
            Step();
            ++given;
        }
        return given;
    }

    bool Alive() const { return m_person.Alive(); }
    // The last events, oldest first.
    std::string Last() const
    {
        std::string text;
        for (const std::string& event : m_last)
            text += event + "; ";
        return text;
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void Note(std::string event)
    {
        m_last.push_back(std::move(event));
        if (m_last.size() > 12)
            m_last.pop_front();
    }

    // A row a person sees (its height not 0), or 0 for none.
    int ShownRow()
    {
        TzPropertiesGrid& grid = m_person.Grid();
        std::vector<int> shown;
        for (int row = 1; row <= grid.GetRowCount(); ++row)
            if (grid.GetRowHeight(row) > 0)
                shown.push_back(row);
        return shown.empty() ? 0 : shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
    }

    void Key(const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Note(name);
        m_person.Key(key, modifiers);
    }

    void Command(const char* name, unsigned id)
    {
        Note(name);
        if (QAction* action = m_frame.CommandAction(id); action && action->isEnabled())
            action->trigger();
        GridPerson::Settle();
    }

    void Step()
    {
        // The boxes of the step are answered one way or the other.
        m_boxes.AnswerWithEscape(Pick(3) == 0);
        const int kind = Pick(100);
        if (kind < 26) {
            const int row = ShownRow();
            if (row == 0)
                return;
            const int choice = Pick(10);
            const int col = choice < 6 ? TzAttributeRow::kValueCol : choice < 8 ? 2 : 1 + Pick(10);
            const double along = (1 + Pick(98)) / 100.0;
            const bool twice = kind >= 17;
            Note(std::string(twice ? "double-click " : "click ") + std::to_string(row) + "," + std::to_string(col) +
                 " (\"" + m_person.Grid().GetValueRowCol(row, 2) + "\") at " +
                 std::to_string(static_cast<int>(along * 100)) + "%");
            m_person.ClickAt(row, col, along, twice);
        } else if (kind < 46) {
            const char letter = static_cast<char>(Pick(2) ? 'A' + Pick(26) : 'a' + Pick(26));
            Note(std::string("'") + letter + "'");
            m_person.Type(letter);
        } else if (kind < 56) {
            const char digit = "0123456789.-"[Pick(12)];
            Note(std::string("'") + digit + "'");
            m_person.Type(digit);
        } else if (kind < 62) {
            Key("Return", Qt::Key_Return);
        } else if (kind < 68) {
            Key("Escape", Qt::Key_Escape);
        } else if (kind < 73) {
            Key("Tab", Qt::Key_Tab);
        } else if (kind < 77) {
            Key("shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (kind < 85) {
            const int arrow = Pick(4);
            const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            const char* names[] = {"Up", "Down", "Left", "Right"};
            Key(names[arrow], keys[arrow]);
        } else if (kind < 88) {
            Key("Delete", Qt::Key_Delete);
        } else if (kind < 90) {
            Key("Backspace", Qt::Key_Backspace);
        } else if (kind < 93) {
            Key("F2", Qt::Key_F2);
        } else if (kind < 97) {
            const int which = Pick(5);
            if (which == 0)
                Key("ctrl+C", Qt::Key_C, Qt::ControlModifier);
            else if (which == 1)
                Key("ctrl+X", Qt::Key_X, Qt::ControlModifier);
            else if (which == 2)
                Key("ctrl+V", Qt::Key_V, Qt::ControlModifier);
            else if (which == 3)
                Key("shift+Insert", Qt::Key_Insert, Qt::ShiftModifier);
            else
                Key("alt+Down", Qt::Key_Down, Qt::AltModifier);
        } else if (kind < 99) {
            const int which = Pick(3);
            const unsigned ids[] = {TzCommandId::kCopy, TzCommandId::kCut, TzCommandId::kPaste};
            const char* names[] = {"Edit > Copy", "Edit > Cut", "Edit > Paste"};
            Command(names[which], ids[which]);
        } else {
            const char* texts[] = {"7", "1.5\t2", "abc", "-3", "99999999", ""};
            const char* text = texts[Pick(6)];
            Note(std::string("clipboard \"") + text + "\"");
            QApplication::clipboard()->setText(QString::fromUtf8(text));
        }
    }

    GridPerson m_person;
    TzMainFrame& m_frame;
    AnsweredBoxes& m_boxes;
    std::mt19937 m_random;
    std::deque<std::string> m_last;
};

} // namespace tztest
