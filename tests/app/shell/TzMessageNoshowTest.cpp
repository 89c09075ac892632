/*
 * Runs questions and notices that carry a "noShow" box through scripted dialogs, then checks both
 * the answer and the ShowMessage value stored under the message's key. Press builds the handler
 * that a DialogDriver applies to a shown dialog, and Ask builds and runs one question. The
 * driver's run count tells whether a dialog really appeared or the stored value answered in its
 * place. That value outlives the question object, so a test that needs the dialog again must
 * restore the messages first.
 */
#include "app/shell/TzChoicesNoshow.h"
#include "app/shell/TzMessageNoshow.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QCheckBox>
#include <QPushButton>

namespace tz_message_noshow_test {
namespace {

using MessageNoshow = tztest::ShellTest;

// Works a question: optionally ticks the box, then presses the button of that name.
std::function<int(QDialog&)> Press(const char* button, bool tick)
{
    // The capture copies the pointer, not the text, so the name must outlive the driver; the
    // callers pass literals. An empty name means Esc, while a null one would be dereferenced
    // below.
    return [button, tick](QDialog& dialog) {
        if (tick)
            dialog.findChild<QCheckBox*>(QStringLiteral("noShow"))->setChecked(true);
        if (*button)
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        else
            dialog.reject();
        return dialog.result();
    };
}

int Ask(const char* key = "Message3")
{
    TzChoicesNoshow question(key, "Do you want to copy on-line data to offline before saving?", 32821);
    return question.DoModal();
}

TEST_F(MessageNoshow, TickedYesAnswersYesOnceThenNoWithoutADialogUntilRestored)
{
    {
        tztest::DialogDriver driver(Press("yes", true));
        EXPECT_EQ(Ask(), TzChoicesNoshow::IDYES);
        // A hidden question answers no, not the yes given when the box was ticked. The run count
        // therefore stays at 1 over three calls.
        EXPECT_EQ(Ask(), TzChoicesNoshow::IDNO);
        EXPECT_EQ(Ask(), TzChoicesNoshow::IDNO);
        EXPECT_EQ(driver.Runs(), 1);
    }
    EXPECT_EQ(UserValue("Message3", "ShowMessage"), "0");

    TzMessageNoshow::RestoreAllHiddenMessages();
    EXPECT_EQ(UserValue("Message3", "ShowMessage"), "1");
    tztest::DialogDriver driver(Press("yes", false));
    EXPECT_EQ(Ask(), TzChoicesNoshow::IDYES);
    EXPECT_EQ(driver.Runs(), 1);
}

TEST_F(MessageNoshow, TheBoxIsStoredWithEveryAnswer)
{
    struct Case {
        const char* button; // empty: Esc
        bool tick;
        int answer;
        const char* stored;
    } cases[] = {
        {"no", true, TzChoicesNoshow::IDNO, "0"},
        {"yes", false, TzChoicesNoshow::IDYES, "1"},
        {"", true, TzChoicesNoshow::IDNO, "0"},
        {"no", false, TzChoicesNoshow::IDNO, "1"},
    };
    for (const Case& c : cases) {
        // Needed on each turn: the first row stores "0", and without a restore the second would
        // get IDNO with no dialog instead of IDYES.
        TzMessageNoshow::RestoreAllHiddenMessages();
        tztest::DialogDriver driver(Press(c.button, c.tick));
        EXPECT_EQ(Ask(), c.answer) << c.button << c.tick;
        EXPECT_EQ(UserValue("Message3", "ShowMessage"), c.stored) << c.button << c.tick;
    }
}

TEST_F(MessageNoshow, HelpContextIsTheQuestionsWhileItRuns)
{
    // Starts at a value that is neither 32821 nor 0, so a handler that did not run shows up as a
    // failure.
    int seen = -1;
    tztest::DialogDriver driver([&seen](QDialog& dialog) {
        seen = TzGlobalDataMgr::m_nHelpContext;
        dialog.done(TzChoicesNoshow::IDNO);
        return dialog.result();
    });
    Ask();
    EXPECT_EQ(seen, 32821);
    EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);
}

TEST_F(MessageNoshow, SharedKeySwitchesBothWizardOffersOff)
{
    {
        tztest::DialogDriver driver(Press("no", true));
        TzChoicesNoshow vexa("Message5", "Run the VexaA setup wizard?", 1392);
        EXPECT_EQ(vexa.DoModal(), TzChoicesNoshow::IDNO);
    }
    tztest::DialogDriver driver(Press("yes", false));
    // Same key as the question above, so the "0" stored there answers this one too: IDNO with no
    // run, although the driver would have pressed yes.
    TzChoicesNoshow brenn("Message5", "Run the Brenn setup wizard?", 1282);
    EXPECT_EQ(brenn.DoModal(), TzChoicesNoshow::IDNO);
    EXPECT_EQ(driver.Runs(), 0);
}

TEST_F(MessageNoshow, NoticeTakesTheBoxOnlyWithOK)
{
    auto closeWith = [](bool ok) {
        return [ok](QDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("noShow"))->setChecked(true);
            // The search gives no name and takes the first push button found, so a second button
            // in the notice could change what gets pressed.
            if (ok)
                dialog.findChild<QPushButton*>()->click();
            else
                dialog.reject();
            return dialog.result();
        };
    };
    {
        tztest::DialogDriver driver(closeWith(false));
        TzMessageNoshow::ShowDriveAddedMessage("Axis 1");
        // Rejecting drops the tick, which is why the next call shows the notice again and the
        // count reaches 2.
        EXPECT_EQ(UserValue("Message1", "ShowMessage"), "1");
        TzMessageNoshow::ShowDriveAddedMessage("Axis 1");
        EXPECT_EQ(driver.Runs(), 2);
    }
    tztest::DialogDriver driver(closeWith(true));
    TzMessageNoshow::ShowDriveAddedMessage("Axis 1");
    EXPECT_EQ(UserValue("Message1", "ShowMessage"), "0");
    TzMessageNoshow::ShowDriveAddedMessage("Axis 1");
    EXPECT_EQ(driver.Runs(), 1);
}

TEST_F(MessageNoshow, RestoreTouchesOnlyExistingSectionsOneToNine)
{
    SetUserValue("Message8", "ShowMessage", "0");
    SetUserValue("Message9", "ShowMessage", "0");
    SetUserValue("Message10", "ShowMessage", "0");
    SetUserValue("Tip Of Day", "ShowAtStartup", "0");
    TzMessageNoshow::RestoreAllHiddenMessages();
    EXPECT_EQ(UserValue("Message8", "ShowMessage"), "1");
    EXPECT_EQ(UserValue("Message9", "ShowMessage"), "1");
    EXPECT_EQ(UserValue("Message10", "ShowMessage"), "0");
    EXPECT_EQ(UserValue("Tip Of Day", "ShowAtStartup"), "1");
    // Message2 was not set above, and restoring must not create it.
    EXPECT_EQ(UserValue("Message2", "ShowMessage"), "<absent>");
    EXPECT_TRUE(m_messages.Texts().empty());
}

}  // namespace
}  // namespace tz_message_noshow_test
