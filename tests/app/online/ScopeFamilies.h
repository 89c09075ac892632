#pragma once
// Tavrin as a user starts it with a simulated drive of one of the families that have an
// oscilloscope on the line, and that drive's oscilloscope window opened from its node: the
// families' table and the fixture that the scope tests share.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzGraphDisplay.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/support/SimScopeRecorder.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tztest {

// A family as its drive is put on the line, and what its oscilloscope window does.
struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values; // over the VexaA values of the program fixture
    bool savesOnClose;
    bool reCollection;
    int channels = 4;
    std::vector<std::string> edition = {};
    bool scanned = true; // found by the scan; else attached as the boot-mode conversion does
    const char* scanKey = nullptr; // the scan's user settings that look for the family at node 1
    std::vector<std::string> firstLabels = {}; // the labels a capture of 1000 c + j shows, where pinned
    int wordsPerBlock = 10; // the words of each channel in a block of the capture
};

inline void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}


inline const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}, true, true},
    {"VexaAB", [](SimAsciiDrive& d) { SetModelValues(d, "1301", nullptr, "0000"); }, true, true},
    {"VexaAD", [](SimAsciiDrive& d) { SetModelValues(d, "510", nullptr, nullptr); }, true, true},
    {"VexaT", [](SimAsciiDrive& d) { SetModelValues(d, "312", nullptr, nullptr); }, true, true},
    {"VexaNB", [](SimAsciiDrive& d) { SetModelValues(d, "1305", "2.10", "0000"); }, true, true},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, true, true},
    {"VexaND", [](SimAsciiDrive& d) { SetModelValues(d, "515", "0.90", "0000"); }, true, true, 4, {"-HBR"}},
    {"VexaN", [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); }, true, true},
    {"Travex", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "306", "1.20"); }, true, true},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "600", "1.18"); }, false, true},
    {"Quen", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "400", "1.18"); }, false, true},
    {"Brenn", [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); }, false,
     false, 2, {}, true, "Brenn"},
    {"Pramo", [](SimAsciiDrive& d) { d.SetValue("SET702", "0"), SetSerialDriveValues(d, "1.30.0", "200"); }, false,
     false, 2, {}, true, "Pramo", {}, 22},
    {"Solt", [](SimAsciiDrive& d) { SetSoltValues(d); }, false, false, 2, {}, false},
};

class ScopeFamilyProgram : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    // `responseMs`: the response time-out of the serial settings.
    explicit ScopeFamilyProgram(int responseMs = 150) : TavrinProgram(responseMs) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        family.values(m_drive);
        m_recorder.channels = family.channels;
        m_recorder.wordsPerChannel = family.wordsPerBlock;
        m_sim.SetResponder(m_recorder.Over(m_drive));
        if (!family.scanned) {
            TzScanInfo scan;
            for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i)
                scan.At(i).scan = 0;
            scan.Write();
        }
        if (family.scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
    }

    // The program started with the family's drive on the line and its oscilloscope window
    // open (with `fromContextMenu`, by the node's context menu's "Properties..."): the scope
    // node, or null after a failure.
    VexaScopeNodeMgr* OpenTheWindow(bool fromContextMenu = false)
    {
        const Family& family = GetParam();
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
        if (family.scanned) {
            EXPECT_NE(StartWithOneDrive(arguments), nullptr);
        } else {
            m_app = std::make_unique<TzMorvaneApp>();
            EXPECT_TRUE(m_app->InitInstance(arguments));
            EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
            AttachSoltDrive(m_app->GetOnLine());
        }
        if (m_screen.isValid()) {
            m_app->GetMainFrame()->setGeometry(TzFirstPlacement::Geometry(m_screen));
            RunEventsFor(20);
        }
        TzTreeItem* online = m_app->GetOnLineNodeMgr()->GetNode();
        QTreeWidgetItem* item = online->childCount() == 1 ? Child(online->child(0), "Oscilloscope") : nullptr;
        auto* node = item ? dynamic_cast<VexaScopeNodeMgr*>(TzWorkspaceView::NodeMgrOf(item)) : nullptr;
        EXPECT_NE(node, nullptr) << ::testing::PrintToString(m_messages.Texts());
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        unsigned command = VexaScopeNodeMgr::kProperties;
        if (fromContextMenu) {
            // As the menu's choice comes back from its loop: the entry's id to the node.
            QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item);
            QAction* properties = nullptr;
            for (QAction* action : popup ? CommandActions(popup) : std::vector<QAction*>{})
                if (action->data().toUInt() == VexaScopeNodeMgr::kProperties && action->isEnabled())
                    properties = action;
            EXPECT_NE(properties, nullptr) << ::testing::PrintToString(popup ? Lines(popup) : std::vector<std::string>{});
            command = properties ? properties->data().toUInt() : 0;
        }
        EXPECT_TRUE(command && m_app->GetWorkspaceView()->RouteCommand(command));
        EXPECT_NE(node->GetScopeView(), nullptr);
        return node->GetScopeView() ? node : nullptr;
    }

    // "Arm Trigger", then the window's polls until the capture is plotted.
    bool CaptureAndPlot(VexaScopeNodeMgr& node)
    {
        node.DoCommand(VexaScopeNodeMgr::kArmTrigger);
        const int channels = GetParam().channels;
        return RunEventsUntil([&] {
            for (int k = 0; k < channels; ++k)
                if (!node.GetScopeView()->GetLastShown()[static_cast<std::size_t>(k)])
                    return false;
            return true;
        });
    }

    // The points of each trace of the window's chart.
    static std::vector<int> Traces(VexaScopeNodeMgr& node)
    {
        std::vector<int> points;
        TzGraph* graph = node.GetScopeView()->GetGraphControl()->GetGraph();
        for (int i = 0; i < graph->GetComponentCount(); ++i)
            points.push_back(graph->GetComponent(i)->GetDataCount());
        return points;
    }

    SimScopeRecorder m_recorder;
    // Where set, the free area of a screen on which the main window is placed as on its first
    // start before the oscilloscope window opens.
    QRect m_screen;
    // "No" to the set-up wizard's question; every other dialog cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

inline std::string NameOf(const ::testing::TestParamInfo<Family>& info)
{
    return info.param.name;
}

} // namespace tztest
