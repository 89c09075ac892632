// The "Fenn Host Command" terminal, opened by the application's command 32828, against a
// simulated Fenn drive: the node in the text's first two digits, the two-digit checksum
// preview, the answer and its checksum, the hexadecimal command field, a text too short for
// a node, and a new window each time the command runs.

#include "app/shell/TzMorvaneApp.h"
#include "comm/KestComm.h"
#include "app/shell/TzHexEdit.h"
#include "drives/models/TzKestHostCmnd.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimLegacyLink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tz_kest_host_cmnd_test {
namespace {

using namespace tztest;

struct KestTerminal : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    SimKestLink link;
    TzMorvaneApp app;
    TzKestHostCmnd* terminal = nullptr;

    KestTerminal()
    {
        app.OnCommand(32828);
        terminal = dynamic_cast<TzKestHostCmnd*>(app.GetKestHostCmnd());
    }
    std::string Type(const char* text)
    {
        terminal->CommandEdit()->setText(QString::fromUtf8(text));
        return terminal->ChecksumEdit()->text().toStdString();
    }
    std::string Response() const { return terminal->ResponseEdit()->text().toStdString(); }
    std::string ResponseChecksum() const { return terminal->ResponseChecksumEdit()->text().toStdString(); }
};

// The checksum the frame carries: the negated byte sum.
std::string Expected(const std::string& text)
{
    unsigned sum = 0;
    for (const char c : text)
        sum += static_cast<unsigned char>(c);
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return digits;
}

TEST_F(KestTerminal, ATextGoesToItsNodeAndTheAnswerShowsWithItsChecksum)
{
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->windowTitle().toStdString(), "Fenn Host Command");
    EXPECT_EQ(Type("0100"), TzKestHostCmnd::ChecksumText("0100"));
    EXPECT_EQ(TzKestHostCmnd::ChecksumText("0100"), Expected("0100"));
    EXPECT_EQ(TzKestHostCmnd::ChecksumText("0100").size(), 2u);

    link.drive.SetValue("0020", "0133");
    Type("010020");
    terminal->Send();
    EXPECT_EQ(link.Sent(), std::vector<std::string>{"0020"});
    // The drive echoes node and request, then the value; its own checksum closes the reply.
    const std::string reply = "0100200133";
    EXPECT_EQ(Response(), reply);
    EXPECT_EQ(ResponseChecksum(), Expected(reply));
    EXPECT_EQ(terminal->History()->item(0)->text().toStdString(), "010020");
    if (const char* shot = std::getenv("TAVRIN_KEST_TERMINAL_SHOT")) {
        QApplication::processEvents();
        terminal->grab().save(QString::fromUtf8(shot));
    }
}

TEST_F(KestTerminal, TheCommandFieldTakesHexadecimalDigitsOnly)
{
    QLineEdit* edit = terminal->CommandEdit();
    ASSERT_NE(qobject_cast<TzHexEdit*>(edit), nullptr);
    edit->clear();
    QTest::keyClicks(edit, "01ab");
    EXPECT_EQ(edit->text().toStdString(), "01AB");
    QTest::keyClicks(edit, "xz-9");
    EXPECT_EQ(edit->text().toStdString(), "01AB9");
}

TEST_F(KestTerminal, ATextShorterThanANodeSendsNothing)
{
    Type("1");
    terminal->Send();
    EXPECT_EQ(Response(), " Message to be sent to Node is too long");
    EXPECT_TRUE(link.Sent().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

// The terminal is made once and kept for the run: the command shows the same window again,
// with what it held.
TEST_F(KestTerminal, TheTerminalIsKeptForTheRunAndShownAgain)
{
    QPointer<QDialog> first = terminal;
    Type("010020");
    first->hide();
    app.OnCommand(32828);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(app.GetKestHostCmnd(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(terminal->CommandEdit()->text(), QStringLiteral("010020"));
}

TEST_F(KestTerminal, ADriveThatDoesNotAnswerShowsTheErrorAfterWhatCame)
{
    link.drive.SetSilent(1);
    Type("010020");
    terminal->Send();
    EXPECT_EQ(Response(), " No response from drive");
    EXPECT_TRUE(ResponseChecksum().empty());
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace tz_kest_host_cmnd_test
