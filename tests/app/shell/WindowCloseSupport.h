#pragma once
// The Close button of every document window of the main window, pressed in turn: each
// window goes by its own button, the main window stays and nothing is asked. A document
// window closed as a user closes it: the close box of its tab or of its title bar.

#include "app/shell/TzMainFrame.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tztest {

// A click on the window's close box: in the workbook's tabs the close button of its tab,
// else the close button of its title bar. False when the window shows neither.
inline bool ClickCloseBox(QMdiSubWindow& window)
{
    QMdiArea* area = window.mdiArea();
    if (!area)
        return false;
    if (area->viewMode() == QMdiArea::TabbedView) {
        auto* tabs = area->findChild<QTabBar*>();
        const int index = static_cast<int>(area->subWindowList().indexOf(&window));
        if (!tabs || index < 0 || index >= tabs->count())
            return false;
        QWidget* button = tabs->tabButton(index, QTabBar::RightSide);
        if (!button)
            button = tabs->tabButton(index, QTabBar::LeftSide);
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    QStyleOptionTitleBar title;
    title.initFrom(&window);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = window.windowFlags();
    title.titleBarState = static_cast<int>(window.windowState());
    title.rect = QRect(0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &window));
    const QRect box = window.style()->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarCloseButton, &window);
    if (box.isEmpty())
        return false;
    QTest::mouseClick(&window, Qt::LeftButton, {}, box.center());
    return true;
}

// The kinds of window closed, by the class of their view.
inline std::set<std::string> CloseEachWindowByItsButton(TzMainFrame& frame, MessageRecorder& messages)
{
    std::set<std::string> kinds;
    EXPECT_TRUE(frame.isVisible());
    const QList<QMdiSubWindow*> windows = frame.MdiArea()->subWindowList();
    EXPECT_FALSE(windows.isEmpty()) << ::testing::PrintToString(messages.Texts());
    for (QMdiSubWindow* window : windows) {
        QPushButton* close = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (!close && button->text() == QStringLiteral("Close"))
                close = button;
        if (!close)
            continue;
        const std::string title = window->windowTitle().toStdString();
        QWidget* view = window->widget();
        const std::string kind = view ? view->metaObject()->className() : "";
        QPointer<QMdiSubWindow> alive(window);
        messages.Clear();
        close->click();
        const auto gone = [&] { return !alive || !frame.MdiArea()->subWindowList().contains(alive.data()); };
        EXPECT_TRUE(RunEventsUntil(gone, 30000)) << title;
        EXPECT_TRUE(frame.isVisible()) << title << ": the program ended";
        EXPECT_TRUE(messages.Texts().empty()) << title << ::testing::PrintToString(messages.Texts());
        kinds.insert(kind);
    }
    return kinds;
}

// Among the kinds of window closed were a properties window and an oscilloscope window.
inline void ExpectPropertiesAndScopeWindowsAmong(const std::set<std::string>& kinds)
{
    for (const char* kind : {"TzPropertiesView", "TzScopeView"})
        EXPECT_TRUE(kinds.count(kind)) << kind << ::testing::PrintToString(kinds);
}

} // namespace tztest
