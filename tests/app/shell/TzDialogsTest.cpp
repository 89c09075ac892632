/*
 * Runs the user options, About and tip dialogs with a DialogDriver in the user's place: its
 * handler gets the open dialog, reads or clicks widgets found by object name, and returns the
 * dialog's result. What the handler saw is copied into local variables and checked after the call
 * that showed the dialog has returned. Settings are seeded with SetUserValue and read back with
 * UserValue, so each test covers both what is displayed and what is stored. The version text and
 * the tips file name are checked without a dialog.
 */
#include "app/shell/TzAboutDlg.h"
#include "app/shell/TzTipOfDay.h"
#include "app/shell/TzUserOptions.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <fstream>

namespace tz_dialogs_test {
namespace {

using Dialogs = tztest::ShellTest;

TEST_F(Dialogs, UserOptionsWithEmptySettingsShowsTheFirstEntriesAndOKWritesThem)
{
    QString language, depth;
    {
        // The inner block ends this driver before the loop below creates its own.
        tztest::DialogDriver driver([&](QDialog& dialog) {
            language = dialog.findChild<QComboBox*>(QStringLiteral("language"))->currentText();
            depth = dialog.findChild<QComboBox*>(QStringLiteral("copyDepth"))->currentText();
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
        TzUserOptions::Run();
    }
    EXPECT_EQ(language, "English");
    EXPECT_EQ(depth, "Ft parameters only");
    EXPECT_EQ(UserValue("User Option", "Language"), "0");
    EXPECT_EQ(UserValue("User Option", "CopyDepth"), "0");

    // A choice goes in after OK only.
    for (bool ok : {false, true}) {
        // Cancel comes first, while the stored values are still the 0 written by the run above.
        // After an OK run they would be 2 and 1, and the Cancel case could not expect 0.
        tztest::DialogDriver driver([ok](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("language"))->setCurrentIndex(2);
            dialog.findChild<QComboBox*>(QStringLiteral("copyDepth"))->setCurrentIndex(1);
            dialog.findChild<QDialogButtonBox*>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return dialog.result();
        });
        TzUserOptions::Run();
        EXPECT_EQ(UserValue("User Option", "Language"), ok ? "2" : "0");
        EXPECT_EQ(TzUserOptions::ReadCopyDepth(), ok ? 1 : 0);
    }
}

TEST(TzAboutDlgText, VersionLineWithSuffixesInOrder)
{
    EXPECT_EQ(TzAboutDlg::ShortVersion("1.6.2.0"), "1.6.2");
    EXPECT_EQ(TzAboutDlg::ShortVersion("1.6.2.3"), "1.6.2.3");
    EXPECT_EQ(TzAboutDlg::ShortVersion(""), "");
    TzAboutDlg::Editions all;
    all.tarsk = all.wexo = all.linear = all.multi = true;
    EXPECT_EQ(TzAboutDlg::ComposeVersionText("Tavrin", "1.6.2.0", all),
              "Tavrin Version 1.6.2 (Tarsk) (WEXO) (Linear) (Multi-Axis)");
    // Empty name and version still leave the word with a space on both sides, and no edition adds
    // no suffix.
    EXPECT_EQ(TzAboutDlg::ComposeVersionText("", "", TzAboutDlg::Editions {}), " Version ");
}

TEST_F(Dialogs, AboutBoxShowsTheProgramsVersionWithItsHelpContext)
{
    QString version, title;
    // Starts at a value that is neither the dialog's context nor the 0 expected afterwards, so a
    // handler that did not run would show up.
    int context = -1;
    tztest::DialogDriver driver([&](QDialog& dialog) {
        version = dialog.findChild<QLabel*>(QStringLiteral("version"))->text();
        title = dialog.windowTitle();
        // Must be read while the box is open, since the context is back at 0 once ShowAbout
        // returns.
        context = TzGlobalDataMgr::m_nHelpContext;
        dialog.accept();
        return dialog.result();
    });
    TzAboutDlg::Editions editions;
    editions.wexo = true;
    TzAboutDlg::ShowAbout(editions);
    EXPECT_TRUE(version.startsWith("Tavrin Version ")) << version.toStdString();
    EXPECT_TRUE(version.endsWith(" (WEXO)")) << version.toStdString();
    EXPECT_EQ(title, "About Tavrin");
    EXPECT_EQ(context, 57664);
    EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);
}

// Writes a tips file of six numbered lines for language 0, so a test can tell from the text which
// tip was shown. The base SetUp has to run first, and each test gets its own install folder.
class TipOfDay : public tztest::ShellTest {
protected:
    void SetUp() override
    {
        tztest::ShellTest::SetUp();
        std::ofstream tips(TzTipOfDay::TipsFile(m_install.Path().string(), 0));
        for (int i = 1; i <= 6; ++i)
            tips << "Tip number " << i << "\n";
    }
    tztest::TempDir m_install;
};

TEST_F(TipOfDay, StartsAfterTheLastTipShownAndRemembersIt)
{
    SetUserValue("Tip Of Day", "CurrentTip", "4");
    std::string shown;
    tztest::DialogDriver driver([&](QDialog& dialog) {
        // The cast is unchecked, so this handler may only meet the tip dialog.
        auto& tip = static_cast<TzTipOfDay&>(dialog);
        shown = tip.GetTipText();
        tip.NextTip();
        dialog.accept();
        return dialog.result();
    });
    // Stored 4 shows tip 5, and NextTip moves on to 6, which is what gets stored. Language 2 finds
    // the tips although only the file for language 0 was written, because both lead to the same
    // name.
    TzTipOfDay::ShowTipOfDay(false, m_install.Path().string(), 2);
    EXPECT_EQ(shown, "Tip number 5");
    EXPECT_EQ(UserValue("Tip Of Day", "CurrentTip"), "6");
    EXPECT_EQ(UserValue("Tip Of Day", "ShowAtStartup"), "1");
    // Past the last tip it starts again at the first.
    TzTipOfDay::ShowTipOfDay(false, m_install.Path().string(), 0);
    EXPECT_EQ(shown, "Tip number 1");
}

// A remembered tip from a damaged or hand-edited settings file, up to the ends of the
// number's range, starts again at the first tip.
TEST_F(TipOfDay, AStoredTipPastAnyTipStartsAtTheFirst)
{
    // With six tips, 6 is the smallest stored value with nothing after it. 2147483647 is the
    // largest 32-bit signed number, where adding one would overflow, and the next two values do
    // not fit that type at all. -1 is the one whose successor is 0.
    for (const char* stored : {"6", "2147483646", "2147483647", "2147483648", "4294967295", "-1", "-2147483648"}) {
        SCOPED_TRACE(stored);
        SetUserValue("Tip Of Day", "CurrentTip", stored);
        std::string shown;
        tztest::DialogDriver driver([&](QDialog& dialog) {
            shown = static_cast<TzTipOfDay&>(dialog).GetTipText();
            dialog.accept();
            return dialog.result();
        });
        // The stored value is set anew for each round, because this call overwrites it with 1.
        TzTipOfDay::ShowTipOfDay(false, m_install.Path().string(), 0);
        EXPECT_EQ(shown, "Tip number 1");
        EXPECT_EQ(UserValue("Tip Of Day", "CurrentTip"), "1");
    }
}

TEST_F(TipOfDay, SwitchedOffAtStartUpButShownFromTheMenu)
{
    SetUserValue("Tip Of Day", "ShowAtStartup", "0");
    tztest::DialogDriver driver([](QDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("showAtStartup"));
        EXPECT_FALSE(box->isChecked());
        dialog.accept();
        return dialog.result();
    });
    TzTipOfDay::ShowTipOfDay(false, m_install.Path().string(), 0);
    // Runs() adds up over the driver's life, so 0 here and 1 below prove that only the menu call
    // opened the dialog.
    EXPECT_EQ(driver.Runs(), 0);
    TzTipOfDay::ShowTipOfDay(true, m_install.Path().string(), 0);
    EXPECT_EQ(driver.Runs(), 1);
    // Showing the tip from the menu must not switch the start-up display on again.
    EXPECT_EQ(UserValue("Tip Of Day", "ShowAtStartup"), "0");
    EXPECT_EQ(UserValue("Tip Of Day", "CurrentTip"), "1");
}

TEST_F(TipOfDay, WithoutTipsNothingShowsAtStartUpAndTheMenuSaysSo)
{
    // This folder has no tips file, unlike m_install, which the fixture has filled.
    tztest::TempDir empty;
    std::string shown;
    tztest::DialogDriver driver([&](QDialog& dialog) {
        shown = dialog.findChild<QLabel*>(QStringLiteral("tip"))->text().toStdString();
        dialog.accept();
        return dialog.result();
    });
    TzTipOfDay::ShowTipOfDay(false, empty.Path().string(), 0);
    EXPECT_EQ(driver.Runs(), 0);
    TzTipOfDay::ShowTipOfDay(true, empty.Path().string(), 0);
    EXPECT_EQ(driver.Runs(), 1);
    EXPECT_EQ(shown, "No tips are available.");
}

// Index 1 selects the Korean tag, while 2 falls back to the English file just as 0 does.
TEST(TzTipOfDayFile, LanguageTagOfTheTipsFile)
{
    EXPECT_EQ(TzTipOfDay::TipsFile("/opt/t", 0), "/opt/t/Tavrin_Eng.tip");
    EXPECT_EQ(TzTipOfDay::TipsFile("/opt/t", 1), "/opt/t/Tavrin_Kor.tip");
    EXPECT_EQ(TzTipOfDay::TipsFile("/opt/t", 2), "/opt/t/Tavrin_Eng.tip");
}

}  // namespace
}  // namespace tz_dialogs_test
