// The main window: opening a database with its version check, the motor list, the record
// commands and the about box.

#include "motor_database_editor/app/frmAbout.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "platform/HelpFile.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

using kandor::MainWin;
using kandor::MessageBox;

namespace kandortest::main_win_test {
namespace {

// Runs the window's commands directly on the fixture database. A test adds its motors before
// Start, because Load fills the list from the rows it finds then.
class MainWinTest : public KandorTest {
protected:
    // Opens the fixture as start-up does; the dialog answers with the given files.
    bool Start(const QString& commandLine = QString(), std::deque<QString> more = {})
    {
        window.files = {Path()};
        for (QString& f : more)
            window.files.push_back(f);
        return window.Load(commandLine);
    }
    QStringList Column(int column)
    {
        QStringList texts;
        for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
            texts << window.lvwDB->topLevelItem(i)->text(column);
        return texts;
    }
    void Select(const QString& model)
    {
        for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
            if (window.lvwDB->topLevelItem(i)->text(MainWin::ColModel) == model) {
                window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(i));
                return;
            }
        // FAIL returns from Select alone: the test is marked failed but runs on with the row that
        // was current before.
        FAIL() << "no motor " << model.toStdString();
    }

    // Declared before the window, so it is destroyed after it and still answers a box that comes
    // up while the window goes.
    Messages messages;
    TestMainWin window;
};

TEST_F(MainWinTest, CurrentVersionOpensWithNameAndVersion)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(window.windowTitle(), "Motor Database");
    EXPECT_EQ(window.txtDBVersion->text(), "2015.05.04");
    EXPECT_EQ(window.txtDBName->text(), "Motors");
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(window.btnEdit->isEnabled()) << "an empty list";
    // isHidden tells a button hidden on purpose from one whose window was never shown; isVisible
    // would be false for both.
    EXPECT_TRUE(window.btnGenMtr->isHidden());
    EXPECT_TRUE(window.btnNewInduction->isHidden());
}

TEST_F(MainWinTest, OldOrBrokenFilesAreRefusedAndTheDialogComesAgain)
{
    // The first two files fail on their version, one too low and one missing. The third keeps its
    // Version table and gets the other message, which names the path.
    const struct {
        const char* name;
        const char* damage;
        const char* message;  // "%1" stands for the path
    } cases[] = {
        {"old.mdb", "UPDATE Version SET Version = 150503", "File is an old Database format."},
        {"noversion.mdb", "DROP TABLE Version", "File is an old Database format."},
        {"nomotor.mdb", "DROP TABLE RotaryMotor; DROP TABLE LinearMotor; DROP TABLE Motor",
         "%1 is not a valid Motor Database file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = m_dir.File(c.name);
        tztest::CreateMotorDatabase(file).ExecScript(c.damage);
        messages.texts.clear();
        window.dialogs = 0;
        // Load asks for the refused file first and then for the good one, which makes the two
        // dialogs counted below; the count starts at 0 for each case as the window is shared.
        window.files = {QString::fromStdString(file), Path()};
        ASSERT_TRUE(window.Load(QString()));
        EXPECT_EQ(messages.texts, QStringList{QString::fromLatin1(c.message).replace("%1", QString::fromStdString(file))});
        EXPECT_EQ(window.dialogs, 2);
        EXPECT_EQ(window.txtDBName->text(), "Motors");
    }
    // Cancelling the dialog after a refusal ends start-up.
    window.files = {QString::fromStdString(m_dir.File("old.mdb"))};
    EXPECT_FALSE(window.Load(QString()));
}

TEST_F(MainWinTest, ListShowsLinearThenRotaryAndInductionOnlyInInductionMode)
{
    AddMotor(1, "Rot A", 0, true);
    AddMotor(2, "Lin B", 1);
    AddMotor(3, "Ind C", 2);
    AddMotor(4, "Lin D", 1);
    ASSERT_TRUE(Start());
    // By MotorID the list would start with the rotary motor 1; it runs 2, 4, 1 instead, and the
    // induction motor 3 is left out without its switch.
    EXPECT_EQ(Column(MainWin::ColType), (QStringList{"Linear", "Linear", "Rotary"}));
    EXPECT_EQ(Column(MainWin::ColStd), (QStringList{" ", " ", "*"}));
    EXPECT_EQ(Column(MainWin::ColSpeed), (QStringList{"2", "2", "3000"}));
    EXPECT_TRUE(window.btnEdit->isEnabled());

    TestMainWin induction;
    induction.files = {Path()};
    ASSERT_TRUE(induction.Load("/Blob /Induction"));
    EXPECT_EQ(induction.lvwDB->topLevelItemCount(), 4);
    EXPECT_EQ(induction.lvwDB->topLevelItem(3)->text(MainWin::ColModel), "Ind C");
    EXPECT_FALSE(induction.btnNewInduction->isHidden());
    EXPECT_FALSE(induction.btnGenBlob->isHidden());
    EXPECT_FALSE(induction.InternalMode);
    TestMainWin lower;
    lower.files = {Path()};
    // The text has the capitalised form only as the start of a longer word, so a comparison of
    // whole words would miss it.
    ASSERT_TRUE(lower.Load("/internal x/Internalize"));
    EXPECT_TRUE(lower.InternalMode) << "the switch anywhere in the text, case kept";
}

TEST_F(MainWinTest, ModelSortsAscendingThenDescendingAndStaysSortedOnRefill)
{
    AddMotor(1, "b", 0);
    AddMotor(2, "c", 1);
    AddMotor(3, "a", 0);
    ASSERT_TRUE(Start());
    window.ColumnClick(MainWin::ColModel);
    EXPECT_EQ(Column(MainWin::ColModel), (QStringList{"a", "b", "c"}));
    window.ColumnClick(MainWin::ColModel);
    EXPECT_EQ(Column(MainWin::ColModel), (QStringList{"c", "b", "a"}));
    window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(1));
    window.FillList();
    EXPECT_EQ(Column(MainWin::ColModel), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(window.lvwDB->currentItem()->text(MainWin::ColModel), "b") << "the position is kept";
    // Another column starts upwards again, although the last order was downwards: Linear comes
    // before the two Rotary rows.
    window.ColumnClick(MainWin::ColType);
    EXPECT_EQ(Column(MainWin::ColType), (QStringList{"Linear", "Rotary", "Rotary"}));
}

TEST_F(MainWinTest, StandardMotorsAreProtectedOutsideInternalMode)
{
    AddMotor(1, "Std", 0, true);
    ASSERT_TRUE(Start());
    Select("Std");
    window.DeleteSelected();
    window.ToolbarButton("Delete");
    EXPECT_EQ(messages.texts, (QStringList{"Standard motors may not be deleted", "Standard motors may not be deleted"}));
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID = ?", 1), 1);

    messages.texts.clear();
    const int before = DataVersion();
    window.EditSelected();
    EXPECT_EQ(messages.texts, QStringList{"Standard motors may not be edited. Opening read-only."});
    // The key is Editor followed by the MotorID, here 1. QPointer turns null if the editor is
    // deleted, where a plain pointer would dangle.
    QPointer<kandor::MotorEditor> editor = window.Editors.value("Editor1");
    ASSERT_TRUE(editor);
    for (QLineEdit* box : editor->findChildren<QLineEdit*>())
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    // Check boxes and combo boxes have no read-only state as line edits have, so they are disabled
    // instead.
    for (QCheckBox* box : editor->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    for (QComboBox* box : editor->findChildren<QComboBox*>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    window.EditSelected();
    EXPECT_EQ(window.Editors.size(), 1) << "a second Edit brings the open editor forward";
    EXPECT_TRUE(editor->close());
    Settle();
    EXPECT_EQ(DataVersion(), before) << "a read-only editor stored nothing";
}

TEST_F(MainWinTest, RecordCommandsCreateDuplicateAndDelete)
{
    ASSERT_TRUE(Start());
    // In an empty database the new motor takes MotorID 0 and its model is the text 0; the copy
    // made of it below takes 1 and the name 0_Copy.
    window.NewMotor("Rotary");
    QPointer<kandor::MotorEditor> editor = window.Editors.value("Editor0");
    ASSERT_TRUE(editor) << "New Rotary opens the editor of MotorID 0";
    EXPECT_EQ(editor->findChild<QLineEdit*>("txtModel")->text(), "0");
    EXPECT_EQ(window.lvwDB->topLevelItemCount(), 0) << "listed once the editor closes";
    EXPECT_TRUE(editor->close());
    Settle();
    ASSERT_EQ(window.lvwDB->topLevelItemCount(), 1);

    Select("0");
    window.ToolbarButton("Duplicate");
    ASSERT_TRUE(window.Editors.value("Editor1"));
    EXPECT_EQ(window.Editors.value("Editor1")->findChild<QLineEdit*>("txtModel")->text(), "0_Copy");

    // Delete closes the motor's open editor first; Cancel in the question deletes nothing.
    window.Editors.value("Editor1")->close();
    Settle();
    Select("0_Copy");
    // One Cancel is queued for this question; the delete further down finds the queue empty and
    // gets Ok.
    messages.answers = {MessageBox::Answer::Cancel};
    window.DeleteSelected();
    EXPECT_EQ(messages.texts.last(), "Are you sure you want to delete motor 0_Copy");
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID = ?", 1), 1);
    window.EditSelected();
    window.DeleteSelected();
    EXPECT_FALSE(window.Editors.contains("Editor1"));
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID = ?", 1), 0);
    EXPECT_EQ(Column(MainWin::ColModel), QStringList{"0"});
}

TEST_F(MainWinTest, DeleteAndOpenStopWhileAnEditorRefusesToClose)
{
    AddMotor(1, "M1", 0);
    ASSERT_TRUE(Start());
    Select("M1");
    window.EditSelected();
    QPointer<kandor::MotorEditor> editor = window.Editors.value("Editor1");
    ASSERT_TRUE(editor);
    // A negative resistance fails the check the editor makes on closing, so a command that must
    // close the editor first stops there.
    editor->findChild<QLineEdit*>("txtResistance")->setText("-5");
    window.DeleteSelected();
    EXPECT_EQ(messages.texts.last(), "Validation Error: Resistance must not be negative");
    EXPECT_TRUE(editor);
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID = ?", 1), 1);

    // With a path queued, Open would have a file to go on with; it is the editor that holds it
    // back and not a cancelled dialog.
    window.files = {Path()};
    window.FileOpen();
    EXPECT_TRUE(editor) << "File, Open keeps the database while the editor stays";
    EXPECT_EQ(window.lvwDB->topLevelItemCount(), 1);

    editor->findChild<QLineEdit*>("txtResistance")->setText("5");
    EXPECT_TRUE(editor->close());
    Settle();
    // Closing with a valid value stores it; the column holds a real number, which SQLite writes as
    // 5.0 in text.
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 1), "5.0");
}

TEST_F(MainWinTest, EveryHelpButtonOpensTheHelpFileOnItsTopicOrSaysOnceThatNoneIsInstalled)
{
    AddMotor(1, "R1", 0);
    AddMotor(2, "L2", 1);
    AddMotor(3, "I3", 2);
    ASSERT_TRUE(Start("/Induction"));
    std::vector<std::pair<std::string, unsigned>> shown;
    platform::HelpFile::SetViewer([&shown](const std::string& file, unsigned topic) {
        shown.emplace_back(file, topic);
        return true;
    });
    // Takes the viewer back however the test ends, even at a failed ASSERT. It is declared after
    // shown, so it goes first and the viewer never outlives the vector it writes to; ResetNotice
    // lets a later test get the notice again.
    struct ViewerBack {
        ~ViewerBack()
        {
            platform::HelpFile::SetViewer({});
            platform::HelpFile::ResetNotice();
        }
    } viewerBack;
    // Four presses a round: the main window, then the linear, rotary and induction editor, the
    // order of the expected topics 1132, 1133, 1134 and 1134. A failed ASSERT inside leaves the
    // lambda and not the test.
    auto pressAll = [&] {
        window.btnHelp->click();
        for (const char* model : {"L2", "R1", "I3"}) {
            Select(model);
            window.EditSelected();
            QPointer<kandor::MotorEditor> editor =
                window.Editors.value(kandor::MotorEditor::EditorKeyFor(static_cast<short>(window.lvwDB->currentItem()->text(0).toInt())));
            ASSERT_TRUE(editor) << model;
            editor->findChild<QPushButton*>("btnHelp")->click();
            EXPECT_TRUE(editor->close());
            Settle();
        }
    };

    // Installed: each window's own topic, nothing said.
    const QString help = QString::fromStdString(m_dir.File("Morvane.chm"));
    {
        // The viewer is replaced, so the file has only to exist. The block ends the QFile, and so
        // closes it, before the first press.
        QFile file(help);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("help");
    }
    window.HelpFile = help;
    pressAll();
    const std::string path = help.toStdString();
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, unsigned>>{{path, 1132}, {path, 1133}, {path, 1134}, {path, 1134}}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();

    // Not installed: one plain notice for all the presses of the run.
    QFile::remove(help);
    shown.clear();
    pressAll();
    pressAll();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(messages.texts, QStringList{"Help is not installed: " + help + " was not found."});
}

// "Open Import File" opens with an empty file name, whatever an earlier dialog chose: the
// database's own Open dialog, the export's proposed and chosen name, or the last import.
TEST_F(MainWinTest, TheImportDialogOpensWithAnEmptyNameAfterEveryOtherDialog)
{
    AddMotor(1, "R1", 0);
    const QString exported = QString::fromStdString(m_dir.File("r1.mxf"));
    // Each file dialog that comes up: its title and the text of its name box, then the
    // next answer typed into that box and accepted (an empty answer cancels).
    std::deque<QString> answers = {Path()};
    QStringList shown;
    // A file dialog runs its own event loop inside trigger or Load, so the test is held up there;
    // the timer fires in that loop and answers the dialog.
    QTimer poll;
    bool answering = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || answering)
            return;
        // Settle runs the event loop while the dialog is still up; the flag turns away a timeout
        // that comes in meanwhile, so that a dialog is recorded and answered once.
        answering = true;
        Settle();
        // fileNameEdit is the name box of Qt's own file dialog; without it the dialog is rejected
        // rather than left open, which would hang the test.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        shown << dialog->windowTitle() + ": " + (name ? name->text() : QStringLiteral("(no name box)"));
        const QString answer = answers.empty() ? QString() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answer.isEmpty() || !name) {
            dialog->reject();
        } else {
            name->setText(answer);
            // QFileDialog makes accept protected; through QDialog it is public, and being virtual
            // still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        }
        answering = false;
    });
    poll.start(20);
    // A plain MainWin, since TestMainWin returns its paths without bringing up a dialog.
    MainWin real;
    ASSERT_TRUE(real.Load(QString()));
    real.show();
    Settle();
    QAction* import = nullptr;
    QAction* exportAction = nullptr;
    for (QAction* action : real.findChildren<QAction*>()) {
        if (action->text() == "&Import")
            import = action;
        if (action->text() == "&Export")
            exportAction = action;
    }
    ASSERT_TRUE(import && exportAction);
    real.lvwDB->setCurrentItem(real.lvwDB->topLevelItem(0));

    import->trigger();
    // The import above found the queue empty and was cancelled; this path is for the export.
    answers = {exported};
    exportAction->trigger();
    ASSERT_TRUE(QFile::exists(exported));
    import->trigger();
    // Chosen this time: the model exists, No and no new name cancel the import.
    answers = {exported};
    // No refuses the overwrite, and the empty names queue leaves the request for a new name
    // without one, which ends in Import Cancelled.
    messages.answers = {MessageBox::Answer::No};
    import->trigger();
    EXPECT_EQ(messages.texts, (QStringList{"Motor R1 already exists in database. Overwrite it?", "Import Cancelled"}));
    import->trigger();
    poll.stop();
    ASSERT_EQ(shown.size(), 6) << shown.join('|').toStdString();
    shown.removeFirst();  // the database's own dialog
    EXPECT_EQ(shown, (QStringList{"Open Import File: ", "Create Export File: R1.mxf", "Open Import File: ",
                                  "Open Import File: ", "Open Import File: "}));
    real.close();
}

TEST_F(MainWinTest, AboutBoxShowsTitleAndVersion)
{
    // The box is never shown: its title and labels are filled once it is constructed.
    kandor::frmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About Kandor");
    EXPECT_EQ(about.lblTitle->text(), "Motor Database Editor");
    EXPECT_EQ(about.lblVersion->text(), "Version 1.73.0");
}

} // namespace
} // namespace kandortest::main_win_test
