// The "Solt Host Command" terminal, opened by the application's command 33112, against a
// simulated Solt drive: the node address in the text, the checksum preview, the answer
// shown without its frame, the refusals of bad texts, and communication errors kept in the
// response field.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/SoltHostCmnd.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimSoltLink.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace solt_host_cmnd_test {
namespace {

using tztest::AsciiFrame;
using tztest::Ctl;
using Texts = std::vector<std::string>;

struct SoltTerminal : ::testing::Test {
    tztest::ScopedConfigHome home;
    tztest::MessageRecorder boxes;
    tztest::SimSoltLink link;
    TzMorvaneApp app;
    SoltHostCmnd* terminal = nullptr;

    SoltTerminal()
    {
        link.sim.SetResponder({}); // scripted answers: terminal frames carry no "#"
        app.OnCommand(33112);
        terminal = dynamic_cast<SoltHostCmnd*>(app.GetSoltHostCmnd());
    }
    std::string Type(const char* text)
    {
        terminal->CommandEdit()->setText(QString::fromUtf8(text));
        return terminal->ChecksumEdit()->text().toStdString();
    }
    std::string Response() const { return terminal->ResponseEdit()->text().toStdString(); }
    Texts History() const
    {
        Texts lines;
        for (int i = 0; i < terminal->History()->count(); ++i)
            lines.push_back(terminal->History()->item(i)->text().toStdString());
        return lines;
    }
};

TEST_F(SoltTerminal, TheApplicationKeepsOneTerminal)
{
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_EQ(terminal->windowTitle().toStdString(), "Solt Host Command");
    terminal->findChild<QPushButton*>(QStringLiteral("close"))->click();
    EXPECT_FALSE(terminal->isVisible());
    app.OnCommand(33112);
    EXPECT_EQ(app.GetSoltHostCmnd(), terminal);
    EXPECT_TRUE(terminal->isVisible());
}

TEST_F(SoltTerminal, NoLabelOrButtonIsClipped)
{
    terminal->adjustSize();
    QApplication::processEvents();
    for (QWidget* widget : terminal->findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPushButton*>(widget))
            continue;
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
    }
}

TEST_F(SoltTerminal, ACommandGoesToTheNodeOfItsFirstTwoCharacters)
{
    EXPECT_EQ(Type("01SET001"), "E"); // the text's byte sum 0x1DE
    const std::string frame = AsciiFrame("01SET001");
    link.sim.Script({AsciiFrame("01#0005")});
    terminal->Send();
    EXPECT_EQ(link.sim.Frames(), Texts{frame});
    const std::string answer = AsciiFrame("01#0005");
    EXPECT_EQ(Response(), answer.substr(1, answer.size() - 3)); // without STX, checksum and ETX
    EXPECT_EQ(terminal->ResponseChecksumEdit()->text().toStdString(), answer.substr(answer.size() - 2, 1));
    EXPECT_EQ(History(), Texts{"01SET001"});

    // A history line double-clicked comes back into the command field.
    Type("0AGET5");
    terminal->History()->setCurrentRow(0);
    emit terminal->History()->itemDoubleClicked(terminal->History()->item(0));
    EXPECT_EQ(terminal->CommandEdit()->text().toStdString(), "01SET001");
}

TEST_F(SoltTerminal, BadTextsAreRefusedBeforeAnythingIsSent)
{
    Type("SET01");
    terminal->Send();
    Type("00SET001");
    terminal->Send();
    Type("ZZSET001");
    terminal->Send();
    EXPECT_EQ(boxes.Texts(), (Texts{"Invalid Command", "Invalid Node", "Invalid Node"}));
    EXPECT_EQ(History(), (Texts{"ZZSET001", "00SET001"})) << "a refused node still enters the history";
    EXPECT_TRUE(link.sim.Received().empty());
}

TEST_F(SoltTerminal, TheChecksumPreviewCoversTheCommandText)
{
    EXPECT_EQ(Type(":"), "A"); // the byte sum 0x3A
    EXPECT_EQ(Type("01SET002"), "F");
    EXPECT_EQ(Type(""), "0");
}

TEST_F(SoltTerminal, CommunicationErrorsAreAppendedToTheResponse)
{
    link.sim.Script({Ctl(0x1F)});
    Type("01SET001");
    terminal->Send();
    EXPECT_EQ(Response(), " {US} Invalid Command");
    // Silence: the previous response stays, followed by the reason.
    terminal->Send();
    EXPECT_EQ(Response(), " {US} Invalid Command Timeout");
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace solt_host_cmnd_test
