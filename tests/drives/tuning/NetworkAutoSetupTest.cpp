// The smart tuning auto-setup windows of the VexaN, VexaND and VexaNV drives on the
// simulated drive: opened from their tuningless nodes through the application, the first
// display and the ticks (their reads bounded, none while the scope reads), the state codes
// on the labels, start and stop, Esc, Enter and the in-position size's whole number.

#include "app/shell/TzMorvaneApp.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/tuning/TzTuningNodes.h"
#include "drives/tuning/VexaNDTuningAutoSetup.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNTuningAutoSetup.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVTuningAutoSetup.h"
#include "drives/tuning/VexaNVTuningless.h"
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

namespace network_auto_setup_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;
using Look = VexaABTuningAutoSetup::Look;
using Kind = TzMorvaneApp::TuningKind;

using OnLineVexaN = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

// Types into an edit that has the focus and presses Enter.
void Enter(QWidget& window, const char* id, const char* text)
{
    auto* edit = Control<QLineEdit>(window, id);
    // The focus is simulated with an event, which does not depend on the platform giving this
    // window the real focus. It must come before the text and the key: Enter goes to the window,
    // which has to know which edit is in use. The caller sends the matching FocusOut afterwards.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(edit, &in);
    edit->setText(QString::fromLatin1(text));
    Key(window, Qt::Key_Return);
}

// Control ids of the inputs that are locked while an auto-setup runs; 1245 is the target velocity
// and 1248 the in-position size.
const char* const kConditions[] = {"1244", "1245", "1246", "1247", "1248", "1249", "1253"};

// The window works on the drive held by `on`, so it is declared after it and destroyed before it.
struct VexaNWindow : ::testing::Test {
    OnLineVexaN on{VexaNComm::Instance(), "305", 522};
    std::unique_ptr<VexaNTuningAutoSetup> window;

    VexaNWindow()
    {
        on.link.drive.AnswerEveryRead("0");
        for (const char* command : {"TAS00", "TAS01"})
            on.link.drive.AddAcknowledged(command);
        // The record is emptied before the window is made and not after it, so whatever its
        // construction and show() send remains visible to the tests.
        on.link.Clear();
        window = std::make_unique<VexaNTuningAutoSetup>(on.drive.get());
        window->show();
    }
    // The wanted state is passed in and the answer says whether the controls have it, so the check
    // for locked controls is EXPECT_TRUE(ConditionsEnabled(false)).
    bool ConditionsEnabled(bool enabled) const { return AllEnabled(*window, kConditions, enabled); }
};

TEST(NetworkAutoSetup, EachTuninglessNodeOpensItsFamilysWindow)
{
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    TzMorvaneApp app;
    // The application looks windows up by family and kind, so the registration has to come before
    // the first node command.
    tuning::RegisterTuningWindows(app);
    app.SetEngMode(true);
    struct Case {
        const char* family;
        int driveClass;
        unsigned command;
    };
    const Case cases[] = {{"VexaN", VexaNDrive::kClassId, 42545},
                          {"VexaND", VexaNDDrive::kClassId, 61594},
                          {"VexaNV", VexaNVDrive::kClassId, 6061}};
    // The drives live outside the loop because the windows opened on them stay open until the
    // CloseTuningWindows calls at the end.
    std::vector<std::unique_ptr<TzObject>> drives;
    for (const Case& c : cases) {
        drives.emplace_back(factory.factory.CreateObject(c.driveClass));
        drives.back()->Init();
        TzTuningless& page = PageOf<TzTuningless>(*drives.back());
        std::unique_ptr<TzTuninglessNodeMgr> node;
        // The node's class has to match the page's, so the page is tried against the classes in
        // turn; the last branch takes what remains, the VexaNV page.
        if (auto* n = dynamic_cast<VexaNTuningless*>(&page))
            node = std::make_unique<VexaNTuninglessNodeMgr>(n, nullptr, nullptr);
        else if (auto* nd = dynamic_cast<VexaNDTuningless*>(&page))
            node = std::make_unique<VexaNDTuninglessNodeMgr>(nd, nullptr, nullptr);
        else
            node = std::make_unique<VexaNVTuninglessNodeMgr>(dynamic_cast<VexaNVTuningless*>(&page), nullptr, nullptr);
        node->DoCommand(c.command);
        TzTuningWindow* window = app.GetTuningWindow(c.family, Kind::AutoSetup);
        ASSERT_NE(window, nullptr) << c.family;
        EXPECT_TRUE(window->GetWidget()->isVisible()) << c.family;
        EXPECT_EQ(window->GetWidget()->windowTitle(), "Smart Tuning Autosetup");
    }
    EXPECT_NE(dynamic_cast<VexaNTuningAutoSetup*>(app.GetTuningWindow("VexaN", Kind::AutoSetup)), nullptr);
    EXPECT_NE(dynamic_cast<VexaNDTuningAutoSetup*>(app.GetTuningWindow("VexaND", Kind::AutoSetup)), nullptr);
    EXPECT_NE(dynamic_cast<VexaNVTuningAutoSetup*>(app.GetTuningWindow("VexaNV", Kind::AutoSetup)), nullptr);
    for (const Case& c : cases)
        app.CloseTuningWindows(c.family);
}

TEST_F(VexaNWindow, TheFirstDisplaySendsNothingAndATickReadsAtMost24ValuesUnlessTheScopeReads)
{
    EXPECT_TRUE(on.link.Commands().empty()) << ::testing::PrintToString(on.link.Commands());
    // OnTimer is called directly, so the test waits for no real timer. The tick under the reading
    // flag must send nothing and the next one must read again: a busy scope skips a tick, it does
    // not end the refreshing.
    on.drive->GetScopePage()->SetReading(true);
    window->OnTimer();
    EXPECT_TRUE(on.link.Commands().empty()) << "the scope's capture goes first";
    on.drive->GetScopePage()->SetReading(false);
    window->OnTimer();
    const Texts sent = on.link.Commands();
    // Seven results, seven conditions, nine notch values and the state, each read once (the
    // tuning mode's composite reads its parameter twice on this page).
    const std::set<std::string> distinct(sent.begin(), sent.end());
    // The bound is on distinct commands, 7 + 7 + 9 + 1 = 24. The raw list may be longer because of
    // the double read, so its size would be the wrong measure.
    EXPECT_LE(distinct.size(), 24u) << ::testing::PrintToString(sent);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SET536"), 1) << "the direction";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "MDE107"), sent.end()) << "the state";
    EXPECT_TRUE(window->IsTimerRunning());
}

TEST_F(VexaNWindow, TheStateCodesPaintTheLabelsAndAFinalStateUnlocksTheConditions)
{
    window->OnStartAutosetup();
    EXPECT_EQ(on.link.Commands(), Texts{"TAS00"});
    EXPECT_TRUE(ConditionsEnabled(false));
    struct Case {
        const char* state;
        Look first, second, final;
        const char* word;
        const char* message;
        bool unlocked;
    };
    // The rows build on one another in one window. State 4 has to leave the labels as state 1 set
    // them, and 10 has to turn the Complete left by 7 into Fail without a new start in between.
    const Case cases[] = {
        {"1", Look::Highlighted, Look::Normal, Look::Normal, "Finalize", "", false},
        {"4", Look::Highlighted, Look::Normal, Look::Normal, "Finalize", "", false}, // shows nothing
        {"7", Look::Highlighted, Look::Highlighted, Look::Highlighted, "Complete",
         "\n\nSatisfy the condition of tuning State", true},
        {"10", Look::Highlighted, Look::Highlighted, Look::Failed, "Fail",
         "\nTuningless Gain increased to maximum value(100). Please Adjust the condition of Tuning.", true},
    };
    for (const Case& c : cases) {
        // The window learns of the state through its own read in the next tick, so the value goes
        // into the simulated drive first.
        on.link.drive.SetValue("MDE107", c.state);
        window->OnTimer();
        EXPECT_EQ(window->LabelLook(0), c.first) << c.state;
        EXPECT_EQ(window->LabelLook(1), c.second) << c.state;
        EXPECT_EQ(window->LabelLook(2), c.final) << c.state;
        EXPECT_EQ(window->FinalText().toStdString(), c.word) << c.state;
        EXPECT_EQ(window->MessageText().toStdString(), c.message) << c.state;
        EXPECT_TRUE(ConditionsEnabled(c.unlocked)) << c.state;
        if (std::string(c.state) == "1") {
            const QPalette lit = Control<QLabel>(*window, "1250")->palette();
            EXPECT_EQ(lit.color(QPalette::Window), QColor(255, 255, 128));
            EXPECT_EQ(lit.color(QPalette::WindowText), QColor(255, 0, 0));
        }
    }
    // Read after the loop, when the last row, state 10, has left the third label in its failed
    // colours.
    const QPalette failed = Control<QLabel>(*window, "1252")->palette();
    EXPECT_EQ(failed.color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(failed.color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(VexaNWindow, StopAndEscSendTheStopAndTheWindowStaysOpenOffLineEscSendsNothing)
{
    // A started run locks the conditions; without it the unlocking by the stop would prove
    // nothing.
    window->OnStartAutosetup();
    on.link.Clear();
    window->OnEmergencyStop();
    EXPECT_EQ(on.link.Commands(), Texts{"TAS01"});
    EXPECT_TRUE(ConditionsEnabled(true));
    on.link.Clear();
    // Esc acts as the stop here: it sends TAS01 again although the run has already been stopped,
    // and it must not close the window as it would a plain QDialog.
    Key(*window, Qt::Key_Escape);
    EXPECT_EQ(on.link.Commands(), Texts{"TAS01"});
    EXPECT_TRUE(window->isVisible());
    on.device.SetOffLine(true);
    on.link.Clear();
    Key(*window, Qt::Key_Escape);
    EXPECT_TRUE(on.link.Commands().empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(VexaNWindow, EnterWritesTheEditAtOnceAndTheInPositionSizeTakesItsWholeNumber)
{
    struct Case {
        const char* id;
        const char* typed;
        const char* sent; // null: no write
        bool refused;
    };
    // The number and the value follow CHP directly: 534 typed for parameter 534 gives CHP534534.
    // For parameter 318 the text 12.7 goes out as 12, cut and not rounded to 13. Text that is no
    // number sends no write and brings one message.
    const Case cases[] = {
        {"1245", "534", "CHP534534", false},
        {"1248", "12.7", "CHP31812", false},
        {"1248", "abc", nullptr, true},
    };
    for (const Case& c : cases) {
        on.link.Clear();
        on.boxes.Clear();
        Enter(*window, c.id, c.typed);
        const Texts sent = on.link.Commands();
        const bool wrote = std::any_of(sent.begin(), sent.end(), [](const std::string& s) { return s.rfind("CHP", 0) == 0; });
        if (c.sent)
            EXPECT_NE(std::find(sent.begin(), sent.end(), c.sent), sent.end()) << c.typed << ::testing::PrintToString(sent);
        else
            EXPECT_FALSE(wrote) << c.typed << ::testing::PrintToString(sent);
        EXPECT_EQ(on.boxes.Texts().size(), c.refused ? 1u : 0u) << c.typed;
        EXPECT_TRUE(window->isVisible());
        // While an edit has the focus the cyclic display must pass it by, or a tick would
        // overwrite what the user is typing.
        EXPECT_FALSE(window->Refreshing(c.id == std::string("1245") ? VexaABTuningAutoSetup::kTargetVelocity
                                                                     : VexaABTuningAutoSetup::kInPosition))
            << "the edit keeps its text while it has the focus";
        // Ends the editing, so the next row starts afresh; the last two rows use the same edit.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(Control<QLineEdit>(*window, c.id), &out);
    }
    EXPECT_EQ(Control<QLineEdit>(*window, "1266")->text(), Control<QLineEdit>(*window, "1248")->text())
        << "the overshoot's target is the in-position size";
}

TEST_F(VexaNWindow, FitsTheSmallScreenWithEveryLabelAndButtonWhole)
{
    // The screen of 1280 by 800 pixels at the scale factor the test runs with.
    ExpectFitsTheSmallScreen(*window);
}

}  // namespace
}  // namespace network_auto_setup_test
