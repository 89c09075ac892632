// The smart tuning auto-setup window over a VexaAB drive on the simulated drive: its texts
// for the motor type, the start and emergency stop of the run, the state display ticking
// through the drive's state codes, the window left alone while the scope reads, Esc,
// Enter and the close box, and the commits of the condition edits checked against their ranges.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/motor/TzMotorValues.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/VexaABTuningAutoSetup.h"
#include "drives/tuning/VexaABTuningTables.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/LiveObjects.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace vexa_ab_tuning_auto_setup_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;
using Look = VexaABTuningAutoSetup::Look;

struct AutoSetup : VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice> {
    AutoSetup()
    {
        link.drive.AnswerEveryRead("0");
        for (const char* command : {"TAS00", "TAS01"})
            link.drive.AddAcknowledged(command);
        Attach();
    }
    std::unique_ptr<VexaABTuningAutoSetup> Open()
    {
        auto window = std::make_unique<VexaABTuningAutoSetup>(drive.get(), vexaab_tuning::AutoSetupRecord());
        window->show();
        link.Clear();
        return window;
    }
    template <class W>
    static W* Control(QWidget& window, const char* id)
    {
        return window.findChild<W*>(QString::fromLatin1(id));
    }
    static void Key(QWidget& window, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
};

TEST_F(AutoSetup, ALinearMotorShowsPolePitchesAndTheRangeOfTheTargetPosition)
{
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    auto window = Open();
    EXPECT_EQ(Control<QLabel>(*window, "1362")->text().toStdString(),
              "(Actual distance(mm) = Motor per revolution(mm) x Pole Pitch)");
    EXPECT_EQ(Control<QLabel>(*window, "1363")->text().toStdString(), "Pole Pitch");
    EXPECT_EQ(Control<QLabel>(*window, "1276")->text().toStdString(), "(Range : 0.0 - 100.0)");
    EXPECT_EQ(Control<QLineEdit>(*window, "1244")->text().toStdString(), "3.0");
    if (const char* shot = std::getenv("TAVRIN_AUTOSETUP_SHOT")) {
        window->resize(window->sizeHint());
        QApplication::processEvents();
        window->grab().save(QString::fromUtf8(shot));
    }
}

TEST_F(AutoSetup, TheStateCodesDriveTheLabelsAndTheLockOfTheConditions)
{
    auto window = Open();
    window->OnStartAutosetup();
    EXPECT_EQ(link.Commands(), Texts{"TAS00"});
    EXPECT_FALSE(Control<QLineEdit>(*window, "1244")->isEnabled()) << "locked while the run goes";

    struct Case {
        const char* state;
        Look first, second, final;
        const char* finalText;
        const char* message;
        bool unlocked;
    };
    const Case cases[] = {
        {"0", Look::Normal, Look::Normal, Look::Normal, "Finalize", "", false},
        {"1", Look::Highlighted, Look::Normal, Look::Normal, "Finalize", "", false},
        {"1", Look::Highlighted, Look::Normal, Look::Normal, "Finalize", "", false}, // the same state: no toggle
        {"3", Look::Highlighted, Look::Highlighted, Look::Normal, "Finalize", "", false},
        {"4", Look::Highlighted, Look::Highlighted, Look::Normal, "Finalize", "", false},
        {"7", Look::Highlighted, Look::Highlighted, Look::Highlighted, "Complete",
         "\n\nSatisfy the condition of tuning State", true},
        {"2", Look::Highlighted, Look::Highlighted, Look::Failed, "Fail", "\n\nFail to estimate the inertia of the load",
         true},
    };
    for (const Case& c : cases) {
        link.drive.SetValue("MDE107", c.state);
        window->OnTimer();
        EXPECT_EQ(window->LabelLook(0), c.first) << c.state;
        EXPECT_EQ(window->LabelLook(1), c.second) << c.state;
        EXPECT_EQ(window->LabelLook(2), c.final) << c.state;
        EXPECT_EQ(window->FinalText().toStdString(), c.finalText) << c.state;
        EXPECT_EQ(window->MessageText().toStdString(), c.message) << c.state;
        EXPECT_EQ(Control<QLineEdit>(*window, "1244")->isEnabled(), c.unlocked) << c.state;
    }
    // The failed look: white on red.
    const QPalette failed = Control<QLabel>(*window, "1252")->palette();
    EXPECT_EQ(failed.color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(failed.color(QPalette::WindowText), QColor(255, 255, 255));
    link.drive.SetValue("MDE107", "7");
    window->OnTimer();
    const QPalette complete = Control<QLabel>(*window, "1252")->palette();
    EXPECT_EQ(complete.color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(complete.color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(window->IsTimerRunning()) << "each tick starts the next";
}

TEST_F(AutoSetup, WhileTheScopeReadsATickAsksTheDriveNothing)
{
    auto window = Open();
    drive->GetScopePage()->SetReading(true);
    window->OnTimer();
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());
    drive->GetScopePage()->SetReading(false);
    window->OnTimer();
    const Texts sent = link.Commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MDE107"), sent.end());
}

TEST_F(AutoSetup, EscStopsTheRunAndTheWindowStaysOpen)
{
    auto window = Open();
    Key(*window, Qt::Key_Escape);
    EXPECT_EQ(link.Commands(), Texts{"TAS01"});
    EXPECT_TRUE(window->isVisible());
    device.SetOffLine(true);
    link.Clear();
    Key(*window, Qt::Key_Escape);
    EXPECT_TRUE(link.Commands().empty()) << "off line Esc sends nothing";
    EXPECT_TRUE(window->isVisible());
}

// The close box (the close the window system asks for, as a window manager's button does)
// stops the refresh, whose timer nothing else owns, and hides the window; it sends nothing.
TEST_F(AutoSetup, TheCloseBoxStopsTheRefreshAndHidesTheWindow)
{
    auto window = Open();
    const auto before = RunningTimers();
    window->StartRefresh();
    ASSERT_EQ(RunningTimers().size(), before.size() + 1) << "the refresh runs";
    link.Clear();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->close());
    EXPECT_FALSE(window->isVisible()) << "the close box hides the window";
    EXPECT_EQ(RunningTimers(), before) << "the refresh stopped";
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());
}

TEST_F(AutoSetup, ConditionEditsWriteOnlyWhatTheirRangesTake)
{
    auto window = Open();
    struct Case {
        const char* id;
        const char* typed;
        const char* sent; // null: nothing written
        bool refused;
    };
    const Case cases[] = {
        {"1248", "abc", nullptr, true},   {"1248", "12.7", "CHP31812", false},
        {"1249", "1001", nullptr, true},  {"1249", "250", "CHP537250", false},
        {"1246", "12.7", "CHP53512", false}, {"1244", "100.1", nullptr, true},
        {"1244", " 5.5", "CHP53355", false},
    };
    for (const Case& c : cases) {
        auto* edit = Control<QLineEdit>(*window, c.id);
        ASSERT_NE(edit, nullptr) << c.id;
        link.Clear();
        boxes.Clear();
        edit->setFocus();
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(edit, &in);
        edit->setText(QString::fromLatin1(c.typed));
        Key(*window, Qt::Key_Return);
        const Texts sent = link.Commands();
        const bool wrote = std::any_of(sent.begin(), sent.end(), [](const std::string& s) { return s.rfind("CHP", 0) == 0; });
        if (c.sent)
            EXPECT_NE(std::find(sent.begin(), sent.end(), c.sent), sent.end()) << c.id << " " << c.typed << " "
                                                                                << ::testing::PrintToString(sent);
        else
            EXPECT_FALSE(wrote) << c.id << " " << c.typed << " " << ::testing::PrintToString(sent);
        EXPECT_EQ(boxes.Texts().size(), c.refused ? 1u : 0u) << c.id << " " << c.typed;
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }
}

}  // namespace
}  // namespace vexa_ab_tuning_auto_setup_test
