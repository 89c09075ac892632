/*
 * Gives Qt's offscreen platform a single screen of a chosen size and scale, then checks that
 * widgets lie within it. The constructor only prepares a file and two environment variables, which
 * Qt reads when the application is made; the checks later ask that application for its primary
 * screen. Both compare rectangles in global coordinates, and ExpectInReach reports through
 * InsideScreen.
 */
#include "tests/motor_database_editor/TestScreen.h"

#include "motor_database_editor/app/ScreenFit.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <cstdlib>
#include <fstream>

namespace kandortest {

TestScreen::TestScreen(int width, int height, const char* scaleFactor)
{
    const std::string config = folder.File("screen.json");
    // The unnamed stream closes at the end of this statement, so the file is complete before Qt is
    // pointed to it.
    std::ofstream(config) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" << width
                          << R"(, "height": )" << height << "}]}";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    setenv("QT_SCALE_FACTOR", scaleFactor, 1);
}

::testing::AssertionResult InsideScreen(const QRect& rect, const QString& what)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.contains(rect))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what.toStdString() << " at (" << rect.x() << ", " << rect.y() << ") "
                                         << rect.width() << "x" << rect.height() << " outside the screen's "
                                         << area.width() << "x" << area.height();
}

void ExpectInReach(QWidget& window, const QList<QWidget*>& controls)
{
    SCOPED_TRACE(window.windowTitle().toStdString());
    EXPECT_TRUE(InsideScreen(window.frameGeometry(), QStringLiteral("the window")));
    QScrollArea* scroll = kandor::ScreenFit::ScrollAreaOf(window);
    for (QWidget* control : controls) {
        const QString name = control->objectName().isEmpty() ? control->property("text").toString()
                                                             : control->objectName();
        // Only a control within the scrolled content can be brought into view; one beside the
        // scroll area is held against the whole window.
        const bool scrolled = scroll && scroll->widget()->isAncestorOf(control);
        if (scrolled) {
            scroll->ensureWidgetVisible(control, 0, 0);
            Settle();
        }
        // Taken after the scrolling, which moves the control.
        const QRect global(control->mapToGlobal(QPoint()), control->size());
        const QWidget* shown = scrolled ? scroll->viewport() : &window;
        const QRect visible(shown->mapToGlobal(QPoint()), shown->size());
        EXPECT_TRUE(visible.contains(global)) << name.toStdString() << " out of sight";
        EXPECT_TRUE(InsideScreen(global, name));
    }
}

} // namespace kandortest
