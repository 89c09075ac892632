#pragma once
// The screen suites: the offscreen platform's one screen, of a size and scale factor the suite
// sets before the test environment makes the application, and what lies inside it.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace kandortest {

// Made as a static object of the suite's file, before the application exists.
struct TestScreen {
    TestScreen(int width, int height, const char* scaleFactor);
    tztest::TempDir folder;
};

// Whether the rectangle, in global coordinates, lies inside the screen's available area.
::testing::AssertionResult InsideScreen(const QRect& rect, const QString& what);

// The window inside the screen, frame included, and each of the controls in sight, or
// scrolled into sight, and then inside the window's visible part and the screen.
void ExpectInReach(QWidget& window, const QList<QWidget*>& controls);

} // namespace kandortest
