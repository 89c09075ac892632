/*
 * Tests three small widgets of the shell: the hex edit's key filter, the colour label's palette
 * and the pane frame's window flags and sizing. The widgets are driven through real Qt key events
 * and a real main window, so the fixture first makes sure that an application object exists.
 * Changes to docking are followed by a pass of the event loop before the result is read.
 */
#include "app/shell/TzChildFrame.h"
#include "app/shell/TzColorStatic.h"
#include "app/shell/TzHexEdit.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace tz_small_windows_test {
namespace {

class SmallWindows : public ::testing::Test {
protected:
    void SetUp() override { tztest::EnsureApplication(); }
};

TEST_F(SmallWindows, HexEditTakesOnlyHexDigitsAndBackspaceFromTheKeyboard)
{
    TzHexEdit edit;
    struct Case {
        const char* typed;
        const char* result;
    } cases[] = {{"x", ""}, {"G", ""}, {" ", ""}, {"f", "f"}, {"F", "F"}, {"0", "0"}, {"1a9Z-", "1a9"}};
    for (const Case& c : cases) {
        // Each row starts from an empty field; otherwise the "f" typed in one row would still
        // stand in front of the next row's text.
        edit.clear();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.result)) << c.typed;
    }
    edit.setText(QStringLiteral("AB"));
    // Puts the cursor behind the B with nothing selected, so Backspace removes one character: "AB"
    // becomes "A".
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "A");
    // Pasted text is not filtered.
    edit.insert(QStringLiteral("xyz"));
    EXPECT_EQ(edit.text(), "Axyz");
}

TEST_F(SmallWindows, ColorStaticStartsBlackOnButtonFace)
{
    TzColorStatic label;
    EXPECT_EQ(label.GetTextColor(), QColor(Qt::black));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    // Compared with the application's palette instead of a fixed colour, because the button colour
    // depends on the style in use.
    EXPECT_EQ(label.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    label.SetTextColor(QColor(0xFF, 0, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

// The pane frame: docked, the main window sizes it; floated, it has no maximize button and
// keeps its size; docked again, it can be sized again.
TEST_F(SmallWindows, ChildFrameHasNoMaximizeButtonAndNoSizingWhenFloating)
{
    struct Case {
        Qt::WindowFlags requested;
        // The first two requests leave out CustomizeWindowHint and gain a minimize button. The
        // third already customizes its title bar without asking for one, and stays without it.
        bool minimize;
    } cases[] = {{Qt::Tool, true},
                 {Qt::Window | Qt::WindowMaximizeButtonHint, true},
                 {Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint, false}};
    for (const Case& c : cases) {
        const Qt::WindowFlags flags = TzChildFrame::PreCreateWindow(c.requested);
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.requested & Qt::WindowType_Mask);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    }

    QMainWindow main;
    // The main window is the parent and deletes the pane, so the test must not delete it.
    auto* pane = new TzChildFrame(QStringLiteral("Workspace"), &main);
    pane->setWidget(new QLabel(QStringLiteral("tree")));
    main.addDockWidget(Qt::LeftDockWidgetArea, pane);
    main.resize(800, 600);
    main.show();
    QCoreApplication::processEvents();
    const QSize dockedMaximum = pane->maximumSize();
    // A limit above 1000 is wider than the 800-pixel main window, so the docked pane is not held
    // to a fixed width.
    EXPECT_GT(dockedMaximum.width(), 1000);

    pane->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the floating pane.
    EXPECT_EQ(pane->minimumSize(), pane->maximumSize());
    // Qt hides a widget when its window flags are changed, so a frame that alters them on floating
    // has to be shown again.
    EXPECT_TRUE(pane->isVisible());

    pane->setFloating(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.dockWidgetArea(pane), Qt::LeftDockWidgetArea);
    // The limit read before floating must come back; a leftover fixed size would stop the main
    // window from sizing the pane.
    EXPECT_EQ(pane->maximumSize(), dockedMaximum);
}

}  // namespace
}  // namespace tz_small_windows_test
