// The "Host Command" terminal, opened by the application's command 33119, against a
// simulated drive on the Brenn protocol: the node field and the command field, the history
// it opens with, the checksum preview of the frame, the answer shown without its frame,
// the refusals of bad texts and the communication errors kept in the response field.

#include "app/shell/TzMorvaneApp.h"
#include "comm/BrennComm.h"
#include "drives/models/BrennHostCmnd.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenn_host_cmnd_test {
namespace {

using tztest::AsciiFrame;
using tztest::Ctl;
using Texts = std::vector<std::string>;

struct BrennTerminal : ::testing::Test {
    tztest::ScopedConfigHome home;
    tztest::MessageRecorder boxes;
    tztest::SimDriveLink link{BrennComm::Instance(), "200"};
    TzMorvaneApp app;
    BrennHostCmnd* terminal = nullptr;

    BrennTerminal()
    {
        link.sim.SetResponder({}); // scripted answers
        app.OnCommand(33119);
        terminal = dynamic_cast<BrennHostCmnd*>(app.GetBrennHostCmnd());
    }
    // The checksum the preview shows for the node and command typed.
    std::string Type(const char* node, const char* command)
    {
        terminal->NodeEdit()->setText(QString::fromUtf8(node));
        terminal->CommandEdit()->setText(QString::fromUtf8(command));
        return terminal->ChecksumEdit()->text().toStdString();
    }
    static std::string DigitOf(const std::string& frame) { return frame.substr(frame.size() - 2, 1); }
    std::string Response() const { return terminal->ResponseEdit()->text().toStdString(); }
    Texts History() const
    {
        Texts lines;
        for (int i = 0; i < terminal->History()->count(); ++i)
            lines.push_back(terminal->History()->item(i)->text().toStdString());
        return lines;
    }
};

TEST_F(BrennTerminal, ItOpensReadyToReadAParameterAndIsKept)
{
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_EQ(terminal->windowTitle().toStdString(), "Host Command");
    EXPECT_EQ(terminal->NodeEdit()->text().toStdString(), "01");
    EXPECT_EQ(terminal->CommandEdit()->text().toStdString(), "#SET");
    EXPECT_EQ(terminal->ChecksumEdit()->text().toStdString(), DigitOf(AsciiFrame("01#SET")));
    EXPECT_EQ(History(), (Texts{"01#SET", "01#LIV"}));

    terminal->findChild<QPushButton*>(QStringLiteral("close"))->click();
    EXPECT_FALSE(terminal->isVisible());
    app.OnCommand(33119);
    EXPECT_EQ(app.GetBrennHostCmnd(), terminal);
    EXPECT_TRUE(terminal->isVisible());

    terminal->adjustSize();
    QApplication::processEvents();
    for (QWidget* widget : terminal->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget)) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
        }
}

TEST_F(BrennTerminal, TheCommandGoesToTheNodeOfTheNodeField)
{
    // The preview is the digit of the very frame the node gets.
    const std::string frame = AsciiFrame("0A#LIV");
    EXPECT_EQ(Type("0A", "#LIV"), DigitOf(frame));
    const std::string answer = AsciiFrame("0A#0005");
    link.sim.Script({answer});
    terminal->Send();
    EXPECT_EQ(link.sim.Frames(), Texts{frame});
    EXPECT_EQ(Response(), answer.substr(3, answer.size() - 5)); // without STX, the node, checksum and ETX
    EXPECT_EQ(terminal->ResponseNodeEdit()->text().toStdString(), "0A");
    EXPECT_EQ(terminal->ResponseChecksumEdit()->text().toStdString(), DigitOf(answer));
    EXPECT_EQ(History().front(), "0A#LIV");

    // A history line double-clicked comes back into both fields.
    Type("02", "#XXX");
    terminal->History()->setCurrentRow(1);
    emit terminal->History()->itemDoubleClicked(terminal->History()->item(1));
    EXPECT_EQ(terminal->NodeEdit()->text().toStdString(), "01");
    EXPECT_EQ(terminal->CommandEdit()->text().toStdString(), "#SET");

    // A long command is previewed and sent as typed.
    const std::string longCommand = "#CHP955" + std::string(300, 'A');
    const std::string longFrame = AsciiFrame("01" + longCommand);
    EXPECT_EQ(Type("01", longCommand.c_str()), DigitOf(longFrame));
}

TEST_F(BrennTerminal, BadFieldsAreRefusedBeforeAnythingIsSent)
{
    Type("01", "#SE");
    terminal->Send();
    Type("1", "#SET");
    terminal->Send();
    Type("00", "#SET");
    terminal->Send();
    EXPECT_EQ(boxes.Texts(), (Texts{"Invalid Command!", "Node Address Empty!", "Invalid Node"}));
    EXPECT_EQ(History(), (Texts{"00#SET", "01#SET", "01#LIV"})) << "a refused node still enters the history";
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(BrennTerminal, CommunicationErrorsAreAppendedToTheResponse)
{
    link.sim.Script({Ctl(0x1F)});
    terminal->Send();
    EXPECT_EQ(Response(), " {US} Invalid Command");
    // Silence: the previous response stays, followed by a blank and the reason.
    terminal->Send();
    EXPECT_EQ(Response(), " {US} Invalid Command Timeout");
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace brenn_host_cmnd_test
