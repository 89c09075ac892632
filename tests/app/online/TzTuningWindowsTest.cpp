// The application's tuning windows: one per family and kind, replaced when asked again,
// closed with their family's drive node.

#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzTuningWindow.h"
#include "framework/model/TzObject.h"

#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace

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
    EXPECT_EQ(app.ShowAutoSetupVexaA(&first), 0) << "no window class for the family: nothing opens";
}
