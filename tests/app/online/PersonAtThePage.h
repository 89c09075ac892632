#pragma once
// A person at a page on line, while the page polls the drive over a slow line: a
// double-click on a value cell, the keys of a text and Enter, each step at a person's pace
// and each given while the program waits on a reply (the moment a user's input used to
// be thrown away). The input goes in as the window system gives it: to the page's
// top-level window, which hands it to the widget under the mouse or with the focus.

#include "comm/WaitHook.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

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
        QWidget* top = grid.window();
        QWindow* window = top->windowHandle();
        if (!window)
            return false;
        const QPoint cell =
            grid.viewport()->mapTo(top, grid.CalcRectFromRowCol(row, TzAttributeRow::kValueCol).center());
        std::vector<std::function<void()>> steps{
            [window, cell] { QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, cell); }};
        for (char key : text)
            steps.push_back([window, key] { QTest::keyClick(window, key); });
        steps.push_back([window] { QTest::keyClick(window, Qt::Key_Return); });
        return Give(steps);
    }

    // Gives the steps one after the other, each during a wait; whether all came in one.
    static bool Give(const std::vector<std::function<void()>>& steps)
    {
        std::size_t next = 0;
        std::size_t inside = 0;
        QElapsedTimer since;
        since.start();
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (next == steps.size() || since.elapsed() < kPaceMs)
                return;
            const bool waiting = tzcomm::InsideWaitHook();
            if (!waiting && since.elapsed() < 2000)
                return;
            inside += waiting ? 1 : 0;
            since.restart();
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

} // namespace tztest
