// The smart tuning auto-setup window of a Quen axis (the Ostrel window over the axis's own
// pages): opened by the tuningless node in engineering mode, a drive already in a final
// state at the first tick, the start that locks the ten condition controls, Esc on and
// off line, the inertia box that toggles with state 1 and the states that show nothing.

#include "app/shell/TzMorvaneApp.h"
#include "comm/QuenComm.h"
#include "drives/models/QuenDevice.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/QuenStorage.h"
#include "drives/tuning/QuenTuningAutoSetup.h"
#include "drives/tuning/QuenTuningless.h"
#include "drives/tuning/TzTuningNodes.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/tuning/AutoSetupWindowChecks.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quen_auto_setup_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

using QuenOnLine = NetworkOnLine<QuenDrive, QuenStorage, QuenDevice>;
using Look = VexaABTuningAutoSetup::Look;

const char* const kLocked[] = {"1244", "1245", "1246", "1247", "1248", "1249", "1253", "1272", "1280", "1288"};

struct QuenWindow : ::testing::Test {
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    std::unique_ptr<QuenTuningAutoSetup> window;

    QuenWindow()
    {
        on.link.drive.AnswerEveryRead("0");
        for (const char* command : {"TAS00", "TAS01"})
            on.link.drive.AddAcknowledged(command);
    }
    void Open()
    {
        on.link.Clear();
        window = std::make_unique<QuenTuningAutoSetup>(on.drive.get());
        window->show();
    }
    bool LockedEnabled(bool enabled) const { return AllEnabled(*window, kLocked, enabled); }
};

TEST(QuenAutoSetup, TheTuninglessNodeOpensTheWindowInEngineeringMode)
{
    QuenOnLine on{QuenComm::Instance(), "400", 260};
    TzMorvaneApp app;
    tuning::RegisterTuningWindows(app);
    app.SetEngMode(true);
    QuenTuninglessNodeMgr node(&PageOf<QuenTuningless>(*on.drive), nullptr, nullptr);
    node.DoCommand(46030);
    auto* window = dynamic_cast<QuenTuningAutoSetup*>(app.GetTuningWindow("Quen", TzMorvaneApp::TuningKind::AutoSetup));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Smart Tuning Autosetup");
    app.CloseTuningWindows("Quen");
}

TEST_F(QuenWindow, ADriveAlreadyCompleteShowsItAtTheFirstTickWithTheConditionsFree)
{
    on.link.drive.SetValue("MDE107", "7");
    Open();
    EXPECT_EQ(window->FinalText().toStdString(), "Finalize");
    window->OnTimer();
    EXPECT_EQ(window->FinalText().toStdString(), "Complete");
    EXPECT_EQ(window->MessageText().toStdString(), "\n\nSatisfy the condition of tuning State");
    EXPECT_TRUE(LockedEnabled(true));
}

TEST_F(QuenWindow, AStartLocksTheConditionsAndEscStopsOnlyOnLine)
{
    Open();
    window->OnStartAutosetup();
    EXPECT_EQ(on.link.Commands(), Texts{"TAS00"});
    EXPECT_TRUE(LockedEnabled(false));
    on.link.Clear();
    Key(*window, Qt::Key_Escape);
    EXPECT_EQ(on.link.Commands(), Texts{"TAS01"});
    EXPECT_TRUE(LockedEnabled(true));
    on.device.SetOffLine(true);
    on.link.Clear();
    Key(*window, Qt::Key_Escape);
    EXPECT_TRUE(on.link.Commands().empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(QuenWindow, StateOneTogglesTheInertiaBoxAndStatesFourAndFiveShowNothing)
{
    Open();
    struct Case {
        const char* state;
        Look inertia;
        Look search;
    };
    const Case cases[] = {{"1", Look::Highlighted, Look::Normal}, {"3", Look::Highlighted, Look::Highlighted},
                          {"1", Look::Normal, Look::Normal},      {"4", Look::Normal, Look::Normal},
                          {"5", Look::Normal, Look::Normal}};
    for (const Case& c : cases) {
        on.link.drive.SetValue("MDE107", c.state);
        window->OnTimer();
        EXPECT_EQ(window->LabelLook(0), c.inertia) << c.state;
        EXPECT_EQ(window->LabelLook(1), c.search) << c.state;
        EXPECT_EQ(window->FinalText().toStdString(), "Finalize") << c.state;
    }
    EXPECT_EQ(Control<QLabel>(*window, "1250")->palette().color(QPalette::Window),
              window->palette().color(QPalette::Button));
}

TEST_F(QuenWindow, FitsTheSmallScreenWithEveryLabelAndButtonWhole)
{
    Open();
    ExpectFitsTheSmallScreen(*window);
}

}  // namespace
}  // namespace quen_auto_setup_test
