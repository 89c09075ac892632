// Kandor's file dialogs on a screen of 1366 by 768 pixels at the scale factor 2, whose area of
// 683 by 384 is smaller than a file dialog asks for: each dialog opens inside the screen with
// every button and its "Files of type" choice within reach, and still answers.

#include "motor_database_editor/motor_files/frmGenBlob.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"
#include "tests/motor_database_editor/TestScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace kandortest::wide_screen_test {
namespace {

const TestScreen s_screen(1366, 768, "2");

class WideScreenTest : public KandorTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(683, 384))
            << "1366 by 768 pixels at 2";
        AddMotor(1, "R1", 0);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { CheckDialog(); });
        m_poll.start(20);
    }

    // Every file dialog that comes up is checked, then given the path in `answer` or, with
    // none, cancelled; its title goes to `titles`.
    QString answer;
    QStringList titles;
    Messages messages;
    kandor::MainWin window;

private:
    void CheckDialog()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || m_checking)
            return;
        m_checking = true;
        Settle();
        QList<QWidget*> controls;
        for (QWidget* control : dialog->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control))
                && control->isVisibleTo(dialog))
                controls << control;
        EXPECT_TRUE(dialog->findChild<QComboBox*>("fileTypeCombo")->isVisibleTo(dialog));
        ExpectInReach(*dialog, controls);
        titles << dialog->windowTitle();
        if (answer.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the name box, as a user would.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(answer);
            static_cast<QDialog*>(dialog)->accept();
        }
        m_checking = false;
    }

    QTimer m_poll;
    bool m_checking = false;
};

TEST_F(WideScreenTest, EveryFileDialogOpensInsideTheScreenWithEachButtonInReach)
{
    // Start-up's Open dialog opens the database.
    answer = Path();
    ASSERT_TRUE(window.Load(QString()));
    EXPECT_FALSE(window.txtDBName->text().isEmpty());
    window.show();
    Settle();
    answer.clear();
    // The dialogs of Import, Export and Gen .mtr, the same window each time, and the blob window's own.
    EXPECT_TRUE(window.SelectImportFile().isEmpty());
    EXPECT_TRUE(window.SelectExportFile("R1").isEmpty());
    EXPECT_TRUE(window.GetMtrFileName("R1").isEmpty());
    kandor::frmGenBlob blob(window, 1);
    QTimer::singleShot(0, &blob, [&blob] {
        blob.findChild<QPushButton*>("btnGenerate")->click();
        blob.reject();
    });
    blob.exec();
    EXPECT_EQ(titles, QStringList({"Open Motor Database", "Open Import File", "Create Export File",
                                   "Save .mtr File As", "Write Blob File"}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    window.close();
}

} // namespace
} // namespace kandortest::wide_screen_test
