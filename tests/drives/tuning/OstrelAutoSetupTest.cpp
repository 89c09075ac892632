// The smart tuning auto-setup window of an Ostrel axis on the simulated drive: opened from
// the tuningless node, the first display and the tick (bounded, never a condition), the
// condition writes, the Filter 1 list, the lock of the ten condition controls, its looks.

#include "app/shell/TzMorvaneApp.h"
#include "comm/OstrelComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/tuning/OstrelTuningAutoSetup.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzAttribute.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/tuning/AutoSetupWindowChecks.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ostrel_auto_setup_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;

void Focus(QWidget& edit, QEvent::Type type)
{
    QFocusEvent event(type);
    QApplication::sendEvent(&edit, &event);
}

Texts Writes(const Texts& sent)
{
    Texts writes;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(writes),
                 [](const std::string& s) { return s.rfind("CHP", 0) == 0; });
    return writes;
}

TzAttribute* Named(TzObject& page, const char* name)
{
    for (TzAttribute* attribute : page.GetProperties())
        if (attribute->GetName() == name)
            return attribute;
    return nullptr;
}

const char* const kLocked[] = {"1244", "1245", "1246", "1247", "1248", "1249", "1253", "1272", "1280", "1288"};

struct OstrelWindow : ::testing::Test {
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    std::unique_ptr<OstrelTuningAutoSetup> window;

    OstrelWindow()
    {
        on.link.drive.AnswerEveryRead("0");
        // A choice of a field writes its whole composite, which it reads from the drive first:
        // the tuningless composite 123 and the resonance composite 231 as a drive holds them.
        for (const char* composite : {"SET123", "SET231"})
            on.link.drive.SetValue(composite, "0000");
        for (const char* command : {"TAS00", "TAS01"})
            on.link.drive.AddAcknowledged(command);
    }
    void Open()
    {
        on.link.Clear();
        window = std::make_unique<OstrelTuningAutoSetup>(on.drive.get());
        window->show();
    }
    bool LockedEnabled(bool enabled) const { return AllEnabled(*window, kLocked, enabled); }
};

TEST(OstrelAutoSetup, TheTuninglessNodeOpensTheWindowInEngineeringMode)
{
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    TzMorvaneApp app;
    tuning::RegisterTuningWindows(app);
    app.SetEngMode(true);
    OstrelTuninglessNodeMgr node(&PageOf<OstrelTuningless>(*on.drive), nullptr, nullptr);
    node.DoCommand(61790);
    auto* window = dynamic_cast<OstrelTuningAutoSetup*>(app.GetTuningWindow("Ostrel", TzMorvaneApp::TuningKind::AutoSetup));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Smart Tuning Autosetup");
    app.CloseTuningWindows("Ostrel");
}

TEST_F(OstrelWindow, TheFirstDisplaySendsNothingAndATickReads30ValuesAndNoCondition)
{
    Open();
    EXPECT_TRUE(on.link.Commands().empty()) << ::testing::PrintToString(on.link.Commands());
    // The fourth and fifth notch rows show their own filters.
    for (const char* id : {"1256", "1259", "1262", "1273", "1276", "1279", "1282", "1290"})
        EXPECT_FALSE(Control<QWidget>(*window, id)->isEnabled()) << id << " is a display field";
    on.drive->GetScopePage()->SetReading(true);
    window->OnTimer();
    EXPECT_TRUE(on.link.Commands().empty()) << "the scope's capture goes first";
    on.drive->GetScopePage()->SetReading(false);
    window->OnTimer();
    const Texts sent = on.link.Commands();
    // Nine results, fifteen notch values, the filter type, four input shaper values and the
    // state, each read once.
    EXPECT_EQ(sent.size(), 30u) << ::testing::PrintToString(sent);
    EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), 30u) << ::testing::PrintToString(sent);
    EXPECT_TRUE(Has(sent, "MDE107")) << "the state";
    EXPECT_TRUE(Has(sent, "SET322")) << "the filter type";
    // "Viscous Friction : " shows the coefficient the drive estimated, not the user's 128.
    EXPECT_TRUE(Has(sent, "MDE120")) << ::testing::PrintToString(sent);
    EXPECT_FALSE(Has(sent, "SET128")) << ::testing::PrintToString(sent);
    // Tuning mode, target position and dwell time are never re-read.
    for (const char* condition : {"SET123", "SET533", "SET221"})
        EXPECT_FALSE(Has(sent, condition)) << condition << ::testing::PrintToString(sent);
    EXPECT_TRUE(window->IsTimerRunning());
}

// Each condition writes its own attribute, checked against its range; the dwell time takes
// its whole part, and Enter in an edit writes at once (twice for two presses).
TEST_F(OstrelWindow, TheConditionsWriteTheirOwnValues)
{
    Open();
    auto* mode = Control<QComboBox>(*window, "1244");
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    EXPECT_EQ(Writes(on.link.Commands()), Texts{"CHP1230001"});
    struct Case {
        const char* id;
        const char* typed;
        int enters;
        Texts written;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"1248", "612.7", 1, {"CHP221612"}, 0},
        {"1248", "1000", 2, {"CHP2211000", "CHP2211000"}, 0},
        {"1248", "abc", 1, {}, 1},
        {"1245", "100.1", 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.typed);
        on.link.Clear();
        on.boxes.Clear();
        auto* edit = Control<QLineEdit>(*window, c.id);
        Focus(*edit, QEvent::FocusIn);
        edit->setText(QString::fromLatin1(c.typed));
        for (int i = 0; i < c.enters; ++i)
            Key(*window, Qt::Key_Return);
        EXPECT_EQ(Writes(on.link.Commands()), c.written);
        EXPECT_EQ(on.boxes.Texts().size(), c.boxes);
        EXPECT_TRUE(window->isVisible());
        on.link.Clear();
        Focus(*edit, QEvent::FocusOut);
        if (!c.written.empty()) {
            EXPECT_EQ(Writes(on.link.Commands()).size(), 1u) << "leaving writes once more";
        }
    }
    on.link.Clear();
    auto* pvc = Control<QComboBox>(*window, "1280");
    pvc->setCurrentIndex(1);
    emit pvc->activated(1);
    EXPECT_EQ(Writes(on.link.Commands()).size(), 1u) << "the PVC enable";
}

// Filter 1 shows the vibration page's filter type as it stood at opening and writes
// nothing; Filter 2 shows the same type and follows the drive on every tick.
TEST_F(OstrelWindow, FilterOneShowsTheFilterTypeAtOpeningAndWritesNothing)
{
    TzAttribute* type = Named(PageOf<OstrelVibration>(*on.drive), "Vibration Filter Type");
    ASSERT_NE(type, nullptr);
    tuning::SetShown(type, 2, TzValueOrigin::Given);
    Open();
    auto* filter1 = Control<QComboBox>(*window, "1288");
    auto* filter2 = Control<QComboBox>(*window, "1290");
    EXPECT_EQ(filter1->currentIndex(), 2);
    EXPECT_EQ(filter2->currentIndex(), 2);
    ASSERT_EQ(filter1->count(), 3);
    EXPECT_EQ(filter1->itemText(2), "Advanced Vibration Filter");
    on.link.drive.SetValue("SET322", "0010");
    window->OnTimer();
    EXPECT_EQ(filter2->currentIndex(), 1) << "Filter 2 follows the drive";
    EXPECT_EQ(filter1->currentIndex(), 2) << "the tick leaves Filter 1";
    on.link.Clear();
    filter1->setCurrentIndex(0);
    emit filter1->activated(0);
    EXPECT_TRUE(on.link.Commands().empty()) << ::testing::PrintToString(on.link.Commands());
    EXPECT_EQ(tuning::Shown(type), 1) << "the filter type is the drive's";
}

TEST_F(OstrelWindow, AStartLocksTheTenConditionControlsAndAFinalStateUnlocksThem)
{
    Open();
    window->OnStartAutosetup();
    EXPECT_EQ(on.link.Commands(), Texts{"TAS00"});
    EXPECT_TRUE(LockedEnabled(false));
    on.link.drive.SetValue("MDE107", "1");
    window->OnTimer();
    EXPECT_TRUE(LockedEnabled(false));
    on.link.drive.SetValue("MDE107", "7");
    window->OnTimer();
    EXPECT_EQ(window->FinalText(), "Complete");
    EXPECT_TRUE(LockedEnabled(true));
    EXPECT_FALSE(Control<QWidget>(*window, "1290")->isEnabled()) << "Filter 2 is never unlocked";
    window->OnStartAutosetup();
    on.link.Clear();
    Key(*window, Qt::Key_Escape);
    EXPECT_EQ(on.link.Commands(), Texts{"TAS01"});
    EXPECT_TRUE(LockedEnabled(true));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(OstrelWindow, FitsTheSmallScreenWithEveryLabelAndButtonWhole)
{
    Open();
    ExpectFitsTheSmallScreen(*window);
}

}  // namespace
}  // namespace ostrel_auto_setup_test
