#pragma once
// A person at a page on line, while the page polls the drive over a slow line: a
// double-click on a value cell, the keys of a text and Enter, or a pick in the cell's
// drop-down list, each step at a person's pace and each given while the program waits on a
// reply (the moment a user's input used to be thrown away). The input goes in as the
// window system gives it: to the page's top-level window, which hands it to the widget
// under the mouse or with the focus, or to the open list's own window.

#include "comm/WaitHook.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tztest {

class PersonAtThePage {
public:
    static constexpr int kPaceMs = 80;  // between two steps, about a person's typing speed

    // Double-clicks the value cell of the grid's row, types `text` and presses Enter.
    // Whether every step came during a wait of an exchange (a step waits for one up to
    // two seconds, then comes anyway).
    static bool TypeIntoCell(TzPropertiesGrid& grid, int row, const std::string& text)
    {
        std::vector<std::function<void()>> steps;
        QWindow* window = DoubleClickCell(grid, row, steps);
        if (!window)
            return false;
        for (char key : text)
            steps.push_back([window, key] { QTest::keyClick(window, key); });
        steps.push_back([window] { QTest::keyClick(window, Qt::Key_Return); });
        return Give(steps);
    }

    // Double-clicks the value cell of the grid's row, which drops its list down, and picks
    // the entry at that position: with Down or Up to it and Return, or with a click on it in
    // the list. For a cell whose value is its entry's position (a choice, an on/off setting).
    // Whether every step came during a wait of an exchange.
    static bool PickInCell(TzPropertiesGrid& grid, int row, int entry, bool mouse)
    {
        std::vector<std::function<void()>> steps;
        QWindow* window = DoubleClickCell(grid, row, steps);
        if (!window)
            return false;
        if (mouse) {
            // Where the entry is in the list as it is open then: the click comes once the
            // list shows, as a person waits to see it.
            steps.push_back([entry] {
                QWidget* popup = QApplication::activePopupWidget();
                auto* list = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
                if (!list || !popup->windowHandle())
                    return;
                const QRect rect = list->visualRect(list->model()->index(entry, 0));
                QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  list->viewport()->mapTo(popup, rect.center()));
            });
        } else {
            const int from = std::atoi(grid.GetValueRowCol(row, TzAttributeRow::kValueCol).c_str());
            const Qt::Key key = entry > from ? Qt::Key_Down : Qt::Key_Up;
            for (int moves = std::abs(entry - from); moves > 0; --moves)
                steps.push_back([window, key] { QTest::keyClick(window, key); });
            steps.push_back([window] { QTest::keyClick(window, Qt::Key_Return); });
        }
        return Give(steps, [mouse](std::size_t step) { return !mouse || step == 0 || QApplication::activePopupWidget(); });
    }

    // The first step, a double-click on the value cell of the grid's row, and the window it
    // goes to (null when the page has none yet).
    static QWindow* DoubleClickCell(TzPropertiesGrid& grid, int row, std::vector<std::function<void()>>& steps)
    {
        QWidget* top = grid.window();
        QWindow* window = top->windowHandle();
        if (!window)
            return nullptr;
        const QPoint cell =
            grid.viewport()->mapTo(top, grid.CalcRectFromRowCol(row, TzAttributeRow::kValueCol).center());
        steps.push_back([window, cell] { QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, cell); });
        return window;
    }

    // Gives the steps one after the other, each during a wait and once `ready` says the
    // person can give it; whether all came in a wait.
    static bool Give(const std::vector<std::function<void()>>& steps,
                     const std::function<bool(std::size_t step)>& ready = {})
    {
        std::size_t next = 0;
        std::size_t inside = 0;
        QElapsedTimer since;
        since.start();
        // How long the person has been able to give the next step: a step given during a
        // long exchange may take effect only once it ends (the list shows after the poll), and
        // the person then waits for the next wait from there, not from the step before.
        QElapsedTimer able;
        able.start();
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (next == steps.size() || since.elapsed() < kPaceMs)
                return;
            if (ready && !ready(next)) {
                able.restart();
                return;
            }
            const bool waiting = tzcomm::InsideWaitHook();
            if (!waiting && able.elapsed() < 2000)
                return;
            inside += waiting ? 1 : 0;
            since.restart();
            able.restart();
            steps[next++]();
        });
        hand.start(2);
        QElapsedTimer total;
        total.start();
        while (next < steps.size() && total.elapsed() < 30000)
            QTest::qWait(10);
        return inside == steps.size();
    }
};

// The node's page opened by its default action, its window maximized in front of the main
// window's others and settled: its grid, or null when it has none or the window closed.
inline TzPropertiesGrid* OpenPageInFront(TzNodeMgr& node)
{
    node.DoDefaultAction();
    if (!node.GetPropsView())
        return nullptr;
    const QPointer<TzPropertiesGrid> grid(node.GetPropsView()->GetParamGrid());
    QMdiSubWindow* frame = nullptr;
    for (QWidget* up = grid; up && !frame; up = up->parentWidget())
        frame = qobject_cast<QMdiSubWindow*>(up);
    if (!frame)
        return nullptr;
    frame->showMaximized();
    frame->mdiArea()->setActiveSubWindow(frame);
    // Laid out, and the page's first polls made.
    if (!IdleRounds().RunFor(2))
        return nullptr;
    return grid;
}

// A row of a drop-down list picked in: its entries, and the one write that picking the
// entry at a position sends, as the drive stands before the pick.
struct PickedRow {
    std::string attribute;
    int entries = 2;
    std::function<std::string(int entry)> frame;
};

// On a page that polls its drive over a slow line, `each` picks from the keys and as many
// with the mouse (`each` a multiple of the rows' count), going round the rows, each row by
// turns from the keys and with the mouse, each time to the entry after the one the row
// shows (the first after the last), from the first row's value cell and every step during
// a wait on the drive's replies: each pick sends its entry's one write and nothing more
// (`writes`: every write the drive got so far), the row shows the entry, and no box speaks
// of a picked row (the polls of a sparsely simulated drive bring others).
inline void ExpectPicksReachTheDrive(TzPropertiesGrid& grid, const std::vector<PickedRow>& rows, int each,
                                     const std::function<std::vector<std::string>()>& writes,
                                     MessageRecorder& messages)
{
    messages.Clear();
    const QPointer<TzPropertiesGrid> alive(&grid);
    const std::size_t before = writes().size();
    for (int pick = 0; pick < 2 * each; ++pick) {
        const PickedRow& picked = rows[static_cast<std::size_t>(pick) % rows.size()];
        const bool mouse = pick / static_cast<int>(rows.size()) % 2 == 1;  // each row by turns
        const int row = RowOf(grid, picked.attribute);
        ASSERT_GT(row, 1) << picked.attribute;
        ASSERT_TRUE(OpenRow(grid, picked.attribute));
        ASSERT_TRUE(grid.SetCurrentCell(1, TzAttributeRow::kValueCol));
        grid.scrollTo(grid.model()->index(row - 1, TzAttributeRow::kValueCol));
        const int entry =
            (std::atoi(grid.GetValueRowCol(row, TzAttributeRow::kValueCol).c_str()) + 1) % picked.entries;
        SCOPED_TRACE(picked.attribute + (mouse ? " clicked at " : " keyed to ") + std::to_string(entry) +
                     ", pick " + std::to_string(pick + 1));
        const std::size_t sent = writes().size();
        ASSERT_EQ(sent, before + static_cast<std::size_t>(pick)) << "a write came late";
        const std::string frame = picked.frame(entry);
        EXPECT_TRUE(PersonAtThePage::PickInCell(grid, row, entry, mouse)) << "a step came outside every wait";
        RunEventsUntil([&] { return writes().size() != sent; }, 30000);
        ASSERT_TRUE(alive) << "the page closed: " << ::testing::PrintToString(messages.Texts());
        const std::vector<std::string> all = writes();
        ASSERT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(sent), all.end()),
                  std::vector<std::string>{frame});
        EXPECT_EQ(grid.GetValueRowCol(row, TzAttributeRow::kValueCol), std::to_string(entry));
    }
    // Nothing more comes in the round after, nor once every timer of the program has fired.
    IdleRounds rounds;
    ASSERT_TRUE(rounds.RunUntilEveryTimerFired()) << rounds.Unfired();
    EXPECT_EQ(writes().size(), before + 2 * static_cast<std::size_t>(each));
    for (const std::string& text : messages.Texts())
        for (const PickedRow& row : rows)
            EXPECT_NE(text.rfind(row.attribute + ":", 0), 0u) << text;
}

} // namespace tztest
