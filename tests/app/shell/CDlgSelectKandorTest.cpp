/*
 * Runs the motor database dialog over a temporary install folder and checks its list, its messages
 * and the name it stores. Each test puts files in the folder, and a stored "Kandor Filename" where
 * it needs one, before it builds the dialog. Most tests then call the dialog's handlers directly
 * in the order a person would cause them: OnInitDialog, OnSelChangeDatabase after a choice,
 * OnClickedOK. The last runs it modally and sends real key events.
 */
#include "app/shell/CDlgSelectKandor.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <fstream>

namespace c_dlg_select_kandor_test {
namespace {

class SelectKandor : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        tztest::ShellTest::SetUp();
        SetMachineValue("Install", m_install.Path().string());
    }
    // The temporary stream closes at the end of the statement, so the file is on disk before a
    // dialog looks for it.
    void AddFile(const char* name) { std::ofstream(m_install.File(name)) << "x"; }
    static QPushButton* Ok(QDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    tztest::TempDir m_install;
};

TEST_F(SelectKandor, WithoutDatabaseFilesTheListIsEmptyAndOKRefuses)
{
    // The folder is not empty, so the message is about database files, not about files of other
    // kinds.
    AddFile("readme.txt");
    CDlgSelectKandor dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetList()->count(), 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"No file in directory!"});
    dialog.OnClickedOK();
    EXPECT_EQ(m_messages.Texts().back(), "Not selected motor database.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(SelectKandor, StoredNameThatIsNotListedAsksForAChoice)
{
    // The extensions differ in case and both files must be listed; with A.MDB at 0, B.mdb is entry
    // 1, chosen below.
    AddFile("B.mdb");
    AddFile("A.MDB");
    SetUserValue("", "Kandor Filename", "Other.mdb");
    CDlgSelectKandor dialog;
    dialog.OnInitDialog();
    ASSERT_EQ(dialog.GetList()->count(), 2);
    EXPECT_EQ(dialog.GetList()->itemText(0), "A.MDB");
    EXPECT_EQ(m_messages.Texts().back(), "No registered motor database exists. Please change the motor database.");
    dialog.OnClickedOK();
    EXPECT_EQ(m_messages.Texts().back(), "Not selected motor database.");

    // Choosing an entry and OK stores it and asks for a restart.
    dialog.GetList()->setCurrentIndex(1);
    // QComboBox emits no activated signal for setCurrentIndex, so the test calls the handler
    // itself.
    dialog.OnSelChangeDatabase();
    dialog.OnClickedOK();
    EXPECT_EQ(UserValue("", "Kandor Filename"), "B.mdb");
    EXPECT_EQ(m_messages.Texts().back(), "The motor database has been changed. Please restart the program.");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SelectKandor, SameEntryClosesSilentlyAndACaseChangeIsStoredAsListed)
{
    AddFile("Motors.mdb");
    SetUserValue("", "Kandor Filename", "Motors.mdb");
    {
        CDlgSelectKandor dialog;
        dialog.OnInitDialog();
        dialog.OnClickedOK();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(m_messages.Texts().empty());
    }
    // MOTORS.MDB still selects entry 0, Motors.mdb, but the spelling differs, so OK counts it as a
    // change and writes the listed name.
    SetUserValue("", "Kandor Filename", "MOTORS.MDB");
    CDlgSelectKandor dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetList()->currentIndex(), 0);
    dialog.OnClickedOK();
    EXPECT_EQ(UserValue("", "Kandor Filename"), "Motors.mdb");
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"The motor database has been changed. Please restart the program."});
}

TEST_F(SelectKandor, AFailedWriteClaimsNoChange)
{
    AddFile("A.mdb");
    AddFile("B.mdb");
    SetUserValue("", "Kandor Filename", "A.mdb");
    const std::filesystem::path file = platform::Settings(platform::Settings::Scope::User).FilePath();
    CDlgSelectKandor dialog;
    dialog.OnInitDialog();
    dialog.GetList()->setCurrentIndex(1);
    dialog.OnSelChangeDatabase();
    // The settings file cannot be written while a folder stands in its place.
    std::filesystem::rename(file, file.string() + ".saved");
    std::filesystem::create_directory(file);
    dialog.OnClickedOK();
    // The folder must go before the file can take its name back, and the file must be back before
    // UserValue reads it.
    std::filesystem::remove(file);
    std::filesystem::rename(file.string() + ".saved", file);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Failed to store motor database information in the registry."});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserValue("", "Kandor Filename"), "A.mdb");
}

TEST_F(SelectKandor, EnterDoesNotPressOK)
{
    AddFile("A.mdb");
    AddFile("B.mdb");
    SetUserValue("", "Kandor Filename", "A.mdb");
    // The stored A.mdb is the current entry, so a pressed OK would end in Accepted; the keys go to
    // the list, the dialog and the OK button in turn.
    tztest::DialogDriver driver([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QTest::keyClick(Ok(dialog), Qt::Key_Return);
        return dialog.result();
    });
    CDlgSelectKandor dialog;
    EXPECT_NE(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(UserValue("", "Kandor Filename"), "A.mdb");
}

}  // namespace
}  // namespace c_dlg_select_kandor_test
