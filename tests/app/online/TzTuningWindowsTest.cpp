// The application's tuning windows: one per family and kind, replaced when asked again,
// closed with their family's drive node.

#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzTuningWindow.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADNodeMgr.h"
#include "framework/model/TzObject.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/online/WorkspaceDouble.h"

#include <QTreeWidgetItem>

#include <QWidget>

#include <gtest/gtest.h>

namespace tz_tuning_windows_test {
namespace {

struct Log {
    std::vector<std::string> events;
};

class TestWindow : public TzTuningWindow {
public:
    TestWindow(Log& log, TzObject* drive, std::string name) : m_log(log), m_drive(drive), m_name(std::move(name)) {}
    QWidget* GetWidget() override { return &m_widget; }
    void SetTuningless(bool on) override { m_tuningless = on; }
    int StartRefresh() override
    {
        m_log.events.push_back("start " + m_name + (m_tuningless ? " tuningless" : ""));
        return kTimerId;
    }
    void StopTimer() override { m_log.events.push_back("stop " + m_name); }
    TzObject* Drive() const { return m_drive; }

private:
    Log& m_log;
    TzObject* m_drive;
    std::string m_name;
    bool m_tuningless = false;
    QWidget m_widget;
};

TEST(TzTuningWindows, OneWindowPerFamilyAndKind)
{
    Log log;  // outlives the application, whose windows log until they close
    TzMorvaneApp app;
    using Kind = TzMorvaneApp::TuningKind;
    for (const char* family : {"VexaNB", "VexaNV", "VexaN"})
        app.SetTuningWindowMaker(family, [&log, family](TzObject* drive, Kind kind) {
            const char* kinds[] = {"auto", "tact", "tact"};
            return std::make_unique<TestWindow>(log, drive, std::string(family) + " " + kinds[static_cast<int>(kind)]);
        });
    TzObject first;
    TzObject second;
    EXPECT_EQ(app.ShowAutoSetupVexaNB(&first), TzTuningWindow::kTimerId);
    EXPECT_EQ(app.ShowAutoSetupVexaNB(&second), TzTuningWindow::kTimerId);
    auto* window = dynamic_cast<TestWindow*>(app.GetTuningWindow("VexaNB", Kind::AutoSetup));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Drive(), &second) << "made again for the drive now given";
    EXPECT_EQ(log.events, (std::vector<std::string>{"start VexaNB auto", "stop VexaNB auto", "start VexaNB auto"}));

    log.events.clear();
    app.ShowAutoSetupVexaNV(&first);
    app.ShowTactTimeVexaN(&first);
    app.ShowTuninglessTactTimeVexaN(&first);
    EXPECT_NE(app.GetTuningWindow("VexaNB", Kind::AutoSetup), nullptr) << "another family's window stays";
    EXPECT_NE(app.GetTuningWindow("VexaN", Kind::TactTime), nullptr);
    EXPECT_NE(app.GetTuningWindow("VexaN", Kind::TuninglessTactTime), nullptr) << "separate slots";
    EXPECT_EQ(log.events.back(), "start VexaN tact tuningless");

    log.events.clear();
    app.CloseTuningWindows("VexaN");
    EXPECT_EQ(log.events, (std::vector<std::string>{"stop VexaN tact", "stop VexaN tact"}));
    EXPECT_EQ(app.GetTuningWindow("VexaN", Kind::TactTime), nullptr);
    EXPECT_EQ(app.ShowAutoSetupQuen(&first), 0) << "no window class for the family: nothing opens";
}

using TuningWindowsOfADriveNode = tztest::OnLineFixture;

TEST_F(TuningWindowsOfADriveNode, RemovingTheDrivesRootNodeClosesItsThreeWindowsAutoSetupFirst)
{
    static Log log;  // outlives the fixture's application
    log.events.clear();
    tztest::WorkspaceDouble workspace(OnLine());
    using Kind = TzMorvaneApp::TuningKind;
    app.SetTuningWindowMaker("VexaAD", [](TzObject* drive, Kind kind) {
        const char* kinds[] = {"auto", "tact", "tuningless"};
        return std::make_unique<TestWindow>(log, drive, kinds[static_cast<int>(kind)]);
    });
    std::unique_ptr<VexaADDrive> drive(factory.Make<VexaADDrive>());
    ASSERT_NE(drive, nullptr);
    auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("AD")});
    auto* node = new VexaADNodeMgr(drive.get(), item, &workspace.tree);
    TzWorkspaceView::SetNodeMgr(item, node);
    node->SetupNode();
    app.ShowAutoSetupVexaAD(drive.get());
    app.ShowTactTimeVexaAD(drive.get());
    app.ShowTuninglessTactTimeVexaAD(drive.get());
    log.events.clear();

    node->Cleanup();
    EXPECT_EQ(log.events, (std::vector<std::string>{"stop auto", "stop tact", "stop tuningless"}));
    for (const Kind kind : {Kind::AutoSetup, Kind::TactTime, Kind::TuninglessTactTime})
        EXPECT_EQ(app.GetTuningWindow("VexaAD", kind), nullptr);
    TzWorkspaceView::SetNodeMgr(item, nullptr);
    delete node;
    delete item;
    app.CloseTuningWindows("VexaAD");
}

}  // namespace
}  // namespace tz_tuning_windows_test
