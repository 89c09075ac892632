// Kandor's windows on a screen of 1280 by 800 pixels at the scale factor 1.5: every window
// opens inside the screen and each of its buttons can be reached; a window that fits keeps
// its own layout. A message box about a motor with a name of 300 characters stays inside it.

#include "motor_database_editor/app/MessageBox.h"
#include "motor_database_editor/app/ScreenFit.h"
#include "motor_database_editor/app/UpdateForm.h"
#include "motor_database_editor/app/frmAbout.h"
#include "motor_database_editor/motor_files/frmGenBlob.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "motor_database_editor/records/frmFlux.h"
#include "motor_database_editor/records/frmProtection.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace kandortest::small_screen_test {
namespace {

// The offscreen platform with one screen of 1280 by 800 pixels, at the scale factor 1.5: set
// before the test environment makes the application.
struct SmallScreen {
    tztest::TempDir folder;
    SmallScreen()
    {
        const std::string config = folder.File("screen.json");
        std::ofstream(config) << R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        setenv("QT_SCALE_FACTOR", "1.5", 1);
    }
};
const SmallScreen s_screen;

// Whether the rectangle, in global coordinates, lies inside the screen's available area.
::testing::AssertionResult InsideScreen(const QRect& rect, const QString& what)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.contains(rect))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what.toStdString() << " at (" << rect.x() << ", " << rect.y() << ") "
                                         << rect.width() << "x" << rect.height() << " outside the screen's "
                                         << area.width() << "x" << area.height();
}

// The window inside the screen, frame included, and every button it shows reachable: in
// sight, or scrolled into sight, and then inside the window's visible part and the screen.
void ExpectReachable(QWidget& window)
{
    SCOPED_TRACE(window.windowTitle().toStdString());
    EXPECT_TRUE(InsideScreen(window.frameGeometry(), QStringLiteral("the window")));
    QScrollArea* scroll = kandor::ScreenFit::ScrollAreaOf(window);
    int buttons = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->objectName().isEmpty())
            continue;
        ++buttons;
        if (scroll && scroll->widget()->isAncestorOf(button)) {
            scroll->ensureWidgetVisible(button, 0, 0);
            Settle();
        }
        const QRect global(button->mapToGlobal(QPoint()), button->size());
        const QWidget* shown = scroll && scroll->widget()->isAncestorOf(button) ? scroll->viewport() : &window;
        const QRect visible(shown->mapToGlobal(QPoint()), shown->size());
        EXPECT_TRUE(visible.contains(global)) << button->objectName().toStdString() << " out of sight";
        EXPECT_TRUE(InsideScreen(global, button->objectName()));
    }
    EXPECT_GT(buttons, 0);
}

class SmallScreenTest : public EveryEditorTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(853, 533))
            << "1280 by 800 pixels at 1.5";
        EveryEditorTest::SetUp();
    }
    void TearDown() override { window.close(); }
    // Shows the modal window, checks it once it is up, and closes it.
    static void WhileShown(QDialog& dialog, const std::function<void(QWidget&)>& check)
    {
        bool checked = false;
        QTimer::singleShot(0, &dialog, [&] {
            Settle();
            check(dialog);
            checked = true;
            dialog.reject();
        });
        dialog.exec();
        EXPECT_TRUE(checked);
    }
};

TEST_F(SmallScreenTest, EveryEditorOpensInsideTheScreenWithEachButtonInReach)
{
    window.show();
    Settle();
    ExpectReachable(window);
    for (const char* model : {"R1", "L2", "I3"}) {
        SCOPED_TRACE(model);
        QPointer<kandor::MotorEditor> editor = Open(model);
        ASSERT_TRUE(editor);
        ExpectReachable(*editor);
        // Enter still closes it, and so does its "Close" button.
        editor->findChild<QAbstractButton*>("btnOK")->click();
        Settle();
        EXPECT_FALSE(editor);
    }
}

TEST_F(SmallScreenTest, TheRowDialogsAndTheFileWindowsFitAsTheyAre)
{
    // Windows smaller than the screen keep the layout they have everywhere.
    kandor::frmFlux flux(window, 1, false, &window);
    kandor::frmProtection protection(window, 1, false, &window);
    kandor::frmGenBlob blob(window, 1);
    kandor::frmGenTef tef(window, 1);
    kandor::frmAbout about(&window);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&flux, &protection, &blob, &tef, &about})
        WhileShown(*dialog, [](QWidget& shown) {
            EXPECT_EQ(kandor::ScreenFit::ScrollAreaOf(shown), nullptr);
            ExpectReachable(shown);
        });
    kandor::UpdateForm progress;
    progress.show();
    Settle();
    EXPECT_TRUE(InsideScreen(progress.frameGeometry(), progress.windowTitle()));
}

TEST_F(SmallScreenTest, TheMigrationsBoxesAboutAMotorWithAVeryLongNameStayInsideTheScreen)
{
    // The open database refuses a custom motor whose model is 300 characters long: its box,
    // then the summary that names it.
    const std::string oldPath = m_dir.File("Old.mdb");
    {
        platform::Database old = tztest::CreateMotorDatabase(oldPath);
        old.ExecScript("PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO Motor (MotorID, Model, StandardMotor) VALUES (11, printf('%.300c', 'L'), 0);"
                       "INSERT INTO RotaryMotor (MotorID) VALUES (11);");
    }
    window.files = {QString::fromStdString(oldPath)};
    window.show();
    Settle();
    kandor::MessageBox::SetHandler({});
    struct Box {
        QString text;
        QString details;
    };
    std::vector<Box> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        EXPECT_TRUE(InsideScreen(box->frameGeometry(), box->text()));
        for (QAbstractButton* button : box->buttons())
            EXPECT_TRUE(InsideScreen(QRect(button->mapToGlobal(QPoint()), button->size()), button->text()));
        boxes.push_back({box->text(), box->detailedText()});
        box->accept();
    });
    answer.start(20);
    window.FileMigrate();
    answer.stop();

    const QString name(300, 'L');
    ASSERT_EQ(boxes.size(), 2u);
    const QString refused = "Motor " + name + ": Model must be 1 to 255 characters long";
    const QString summary = "0 custom motor(s) migrated. Not migrated: " + name;
    EXPECT_TRUE(boxes[0].details.startsWith(refused)) << boxes[0].details.toStdString();
    EXPECT_TRUE(boxes[1].details.startsWith(summary)) << boxes[1].details.toStdString();
    for (const Box& box : boxes) {
        // The box shows the name shortened in its middle, its details the whole text.
        EXPECT_FALSE(box.text.contains(name));
        EXPECT_TRUE(box.text.contains(QString(20, 'L') + QChar(0x2026) + QString(20, 'L')))
            << box.text.toStdString();
        EXPECT_EQ(box.text.section(QChar(0x2026), 1).section(' ', 1), box.details.section(name, 1).section(' ', 1))
            << "the words after the name are shown as they are";
    }
}

} // namespace
} // namespace kandortest::small_screen_test
