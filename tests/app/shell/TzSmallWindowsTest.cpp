#include "app/shell/TzChildFrame.h"
#include "app/shell/TzColorStatic.h"
#include "app/shell/TzHexEdit.h"
#include "tests/app/shell/ShellTestSupport.h"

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
        edit.clear();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.result)) << c.typed;
    }
    edit.setText(QStringLiteral("AB"));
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
    EXPECT_EQ(label.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    label.SetTextColor(QColor(0xFF, 0, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

TEST_F(SmallWindows, ChildFrameHasNoMaximizeButtonAndNoSizing)
{
    const Qt::WindowFlags flags = TzChildFrame::PreCreateWindow(Qt::SubWindow | Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    TzChildFrame frame;
    EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    frame.resize(300, 200);
    frame.show();
    const QSize before = frame.size();
    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(frame.width() - 1, frame.height() - 1));
    QTest::mouseMove(&frame, QPoint(frame.width() + 60, frame.height() + 60));
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(frame.width() + 60, frame.height() + 60));
    EXPECT_EQ(frame.size(), before);
}

}  // namespace
}  // namespace tz_small_windows_test
