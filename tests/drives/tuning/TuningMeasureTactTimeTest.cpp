// The tact-time window ("Tuning with Programmed Run") over a VexaA drive on the simulated
// drive: the gain row of each mode and family as the application makes the window, the
// servo, start and stop buttons, Esc and closing, the gain checked before it is written
// (one box for one refusal, nothing written by a field left as it was), and an edit under
// way left alone by the refresh.

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/tuning/TuningMeasureTactTime.h"
#include "drives/tuning/TzTuningNodes.h"
#include "tests/drives/models/VexaAnalogOnLine.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tuning_measure_tact_time_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;
using Kind = TzMorvaneApp::TuningKind;

struct TactTime : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    TactTime()
    {
        link.drive.AnswerEveryRead("0");
        for (const char* command : {"TAS01", "TAS02", "TAS03", "TAS04", "SVROF"})
            link.drive.AddAcknowledged(command);
        Attach();
    }
    template <class W>
    static W* Control(QWidget& window, const char* id)
    {
        W* control = window.findChild<W*>(QString::fromLatin1(id));
        if (!control)
            throw std::logic_error(std::string("no control ") + id);
        return control;
    }
    static void Key(QWidget& window, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
    static void Focus(QWidget* edit, bool in)
    {
        QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
        QApplication::sendEvent(edit, &event);
    }
    bool Sent(const std::string& command) const
    {
        const Texts sent = link.Commands();
        return std::find(sent.begin(), sent.end(), command) != sent.end();
    }
};

TEST_F(TactTime, TheGainRowFollowsTheModeAndTheUnitsTheFamily)
{
    TzMorvaneApp app;
    tuning::RegisterTuningWindows(app);
    struct Case {
        const char* family;
        Kind kind;
        const char* name;
        const char* range;
        const char* units; // null: not shown
    };
    const Case cases[] = {
        {"VexaA", Kind::TactTime, "System Gain", "(Range : 10 - 500)", nullptr},
        {"VexaA", Kind::TuninglessTactTime, "Tuningless Gain", "(Range : 0 - 100)", nullptr},
        {"VexaAB", Kind::TactTime, "System Gain", "(Range : 10 - 500)", "Hz"},
        {"VexaNB", Kind::TuninglessTactTime, "Tuningless Gain", "(Range : 0 - 100)", "%"},
    };
    for (const Case& c : cases) {
        app.ShowTuningWindow(c.family, c.kind, drive.get());
        auto* window = dynamic_cast<TuningMeasureTactTime*>(app.GetTuningWindow(c.family, c.kind));
        ASSERT_NE(window, nullptr) << c.family;
        EXPECT_TRUE(window->IsTimerRunning()) << c.family;
        EXPECT_EQ(window->windowTitle(), "Tuning with Programmed Run");
        EXPECT_EQ(Control<QLabel>(*window, "1273")->text().toStdString(), c.name) << c.family;
        EXPECT_EQ(Control<QLabel>(*window, "1274")->text().toStdString(), c.range) << c.family;
        QLabel* units = Control<QLabel>(*window, "1324");
        EXPECT_EQ(!units->isHidden(), c.units != nullptr) << c.family;
        if (c.units) {
            EXPECT_EQ(units->text().toStdString(), c.units) << c.family;
        }
        app.CloseTuningWindows(c.family);
    }
}

TEST_F(TactTime, TheButtonsRunTheDrivesCommandsAndEscStopsWithoutClosing)
{
    TuningMeasureTactTime window(drive.get(), false);
    window.show();
    link.Clear();
    QPushButton* servo = Control<QPushButton>(window, "1321");
    EXPECT_EQ(servo->text(), "Servo On");
    servo->click();
    EXPECT_TRUE(Sent("TAS04"));
    link.drive.SetValue("STE", " P00100READY1"); // the drive reports itself enabled
    window.OnTimer();
    EXPECT_EQ(servo->text(), "Servo Off (ESC)");

    Control<QPushButton>(window, "1254")->click();
    Control<QPushButton>(window, "1255")->click();
    EXPECT_TRUE(Sent("TAS02"));
    EXPECT_TRUE(Sent("TAS03"));

    link.Clear();
    Key(window, Qt::Key_Escape);
    EXPECT_EQ(link.Commands(), (Texts{"TAS03", "SVROF"}));
    EXPECT_TRUE(window.isVisible()) << "Esc does not close";
    EXPECT_EQ(servo->text(), "Servo On");

    // The close box (the close the window system asks for, as a window manager's button
    // does) ends the run, switches the servo off and hides the window.
    link.Clear();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->close());
    EXPECT_EQ(link.Commands(), (Texts{"TAS01", "SVROF"}));
    EXPECT_FALSE(window.isVisible()) << "the close box hides the window";
}

TEST_F(TactTime, TheGainIsCheckedBeforeItIsWrittenAndAnEditUnderWaySurvivesTheTicks)
{
    TuningMeasureTactTime window(drive.get(), false);
    window.show();
    window.StartRefresh();
    link.Clear();
    boxes.Clear();

    QLineEdit* gain = Control<QLineEdit>(window, "1248");
    const QString before = gain->text();
    Focus(gain, true);
    gain->setText(QStringLiteral("600"));
    Focus(gain, false);
    EXPECT_FALSE(boxes.Texts().empty()) << "the gain's range refuses 600";
    const Texts sent = link.Commands();
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("CHP", 0) == 0; }))
        << ::testing::PrintToString(sent);
    EXPECT_EQ(gain->text(), before);
    EXPECT_TRUE(window.Refreshing(TuningMeasureTactTime::kGain));

    // The refusal's box takes the keyboard from the field as it shows: that loss of focus
    // commits nothing again, so one refusal is one box.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    int lost = 0;
    boxes.WhileShown(boxes.Texts().front(), [&] {
        if (lost++ == 0)
            Focus(gain, false);
    });
    Focus(gain, true);
    gain->setText(QStringLiteral("600"));
    Focus(gain, false);
    EXPECT_EQ(boxes.Texts().size(), 2u) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(lost, 1);
    // A field left as it was writes nothing and refuses nothing, even where the drive holds
    // a value outside the field's range (the zero every read answers here).
    link.Clear();
    for (const char* id : {"1244", "1245", "1246", "1248", "1249"}) {
        QLineEdit* field = Control<QLineEdit>(window, id);
        Focus(field, true);
        Focus(field, false);
    }
    EXPECT_EQ(boxes.Texts().size(), 2u) << ::testing::PrintToString(boxes.Texts());
    EXPECT_TRUE(link.Commands().empty()) << ::testing::PrintToString(link.Commands());

    QLineEdit* velocity = Control<QLineEdit>(window, "1245");
    Focus(velocity, true);
    velocity->setText(QStringLiteral("1234"));
    window.OnTimer();
    window.OnTimer();
    EXPECT_EQ(velocity->text(), "1234") << "the refresh leaves the edit alone";
    link.Clear();
    Key(window, Qt::Key_Return);
    const Texts written = link.Commands();
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const std::string& c) { return c.rfind("CHP", 0) == 0; }))
        << ::testing::PrintToString(written);
    EXPECT_FALSE(window.Refreshing(TuningMeasureTactTime::kTargetVelocity)) << "Enter keeps the edit in editing";
    EXPECT_TRUE(window.isVisible()) << "Enter does not close";
    window.StopTimer();
}

// Nothing clipped: the window fits a 1280 by 800 screen at a scale of 1.5 and every label
// gets the width it asks for.
TEST_F(TactTime, TheWindowFitsTheSmallScreenUnclipped)
{
    TuningMeasureTactTime window(drive.get(), true);
    window.StartRefresh();
    window.resize(window.sizeHint());
    window.show();
    QApplication::processEvents();
    EXPECT_LE(window.width(), 1280 * 2 / 3);
    EXPECT_LE(window.height(), 800 * 2 / 3);
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
        }
    if (const char* shot = std::getenv("TAVRIN_TACT_SHOT"))
        window.grab().save(QString::fromUtf8(shot));
    window.StopTimer();
}

}  // namespace
}  // namespace tuning_measure_tact_time_test
