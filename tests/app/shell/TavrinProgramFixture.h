#pragma once
// Tavrin as a user starts it: a motor database and an install folder in the settings, the
// serial port "COM3" mapped to a simulated VexaA drive at node 1 on a pseudo-terminal, and
// the program object that the test starts (InitInstance) and that ends with the test.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/app/shell/ProgramTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidgetItem>

namespace tztest {

// The message of a step that could not put back what the drive held, and the lines it
// writes to the output pane: the heading, then one line a value ("Save Powerup: 3").
inline std::vector<std::string> NotPutBackLines(const std::vector<std::string>& values)
{
    std::vector<std::string> lines{"These values could not be put back into the drive. It held them before:"};
    lines.insert(lines.end(), values.begin(), values.end());
    return lines;
}
inline std::string NotPutBackMessage(const std::vector<std::string>& values)
{
    std::string text;
    for (const std::string& line : NotPutBackLines(values))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

class TavrinProgram : public ShellTest {
protected:
    // `responseMs`: the response time-out of the serial settings.
    explicit TavrinProgram(int responseMs = 150) : m_responseMs(responseMs) {}

    void SetUp() override
    {
        ShellTest::SetUp();
        InstallProgram(m_install, m_sim.Path(), m_responseMs);
        SetVexaAValues(m_drive);
        m_sim.SetResponder(m_drive.Responder());
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        // A responder of a derived fixture goes before the line's thread stops.
        m_sim.SetResponder({});
        // Answers a test queued and nothing asked for go with it (ShellTest), not to the next
        // test's dialogs.
        ShellTest::TearDown();
    }

    // The node's copy command ("Copy to Offline and Save") into a new ".tdb" named `file` (the
    // file dialog answered with `saveAs`), which is closed and opened again; with `quiet`, the
    // messages are cleared before the opening, which must show none. The one drive of the
    // reopened file, or null after a failure.
    TzObject* CopySaveAndReopen(TzNodeMgr& driveNode, unsigned command, std::string& saveAs, const std::string& file,
                                bool quiet)
    {
        return CopySaveAndReopen([&] { return driveNode.OnCmdMsg(command, nullptr); }, saveAs, file, quiet);
    }
    // The same with the copy given as the user gives it (a menu's entry chosen): whether it ran.
    TzObject* CopySaveAndReopen(const std::function<bool()>& copy, std::string& saveAs, const std::string& file,
                                bool quiet)
    {
        saveAs = m_install.File(file);
        EXPECT_TRUE(copy());
        EXPECT_TRUE(std::filesystem::exists(saveAs)) << ::testing::PrintToString(m_messages.Texts());
        if (!std::filesystem::exists(saveAs) || !m_app->CloseDatabase())
            return nullptr;
        if (quiet)
            m_messages.Clear();
        if (!m_app->OpenDocumentFile(saveAs))
            return nullptr;
        if (quiet) {
            EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        }
        TzKestFolder* root = m_app->GetOffLineRoot();
        EXPECT_TRUE(root && root->GetChildren().size() == 1u);
        return root && root->GetChildren().size() == 1u ? root->GetChildren().front() : nullptr;
    }

    // The drive on the line is a Brenn drive (firmware 1.30.0 in new hardware), which the
    // serial drives' scan finds at node 1.
    void PutBrennOnTheLine()
    {
        m_drive.SetValue("SET702", "200");
        SetSerialDriveValues(m_drive, "1.30.0", "200");
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
        SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "1");
    }

    // The command texts the simulated drive received that begin with `prefix`, in order.
    std::vector<std::string> SentWith(const std::string& prefix) const
    {
        std::vector<std::string> sent;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    // The lines of the main window's output pane (none while it is empty).
    std::vector<std::string> OutputLines() const
    {
        std::vector<std::string> lines;
        auto* pane = m_app ? qobject_cast<QPlainTextEdit*>(m_app->GetOutputView()) : nullptr;
        if (!pane || pane->toPlainText().isEmpty())
            return lines;
        for (const QString& line : pane->toPlainText().split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
        // The pane's last line ends with its line end.
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    // Starts the program as a user does (with these command-line words) and waits for the
    // first scan of the line: its one drive, or null (with a failure) when it found another
    // number.
    TzObject* StartWithOneDrive(const std::vector<std::string>& arguments = {"Tavrin"})
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        EXPECT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        return online.GetChildren().size() == 1u ? online.GetChildren().front() : nullptr;
    }
    // Drags the item over the target in the workspace tree with or without Ctrl; drops it
    // unless told not to. The cursor the drag showed over the target.
    int Drag(QTreeWidgetItem* item, QTreeWidgetItem* target, bool ctrl, bool drop = true)
    {
        return DragInTree(*m_app->GetWorkspaceView(), item, target, ctrl, drop);
    }
    // The ids of the entries of the node's registered context menu, as the tree builds it.
    std::vector<unsigned> ContextMenuIds(QTreeWidgetItem* item)
    {
        m_app->GetWorkspaceView()->setCurrentItem(item);
        std::vector<unsigned> ids;
        if (QMenu* popup = m_app->GetWorkspaceView()->PrepareContextMenu(item))
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    ids.push_back(action->data().toUInt());
        return ids;
    }

    TempDir m_install;
    SimAsciiDrive m_drive{1, "310"};  // after the line, whose thread answers from it
    SimDrive m_sim{SimFraming::Ascii};
    std::unique_ptr<TzMorvaneApp> m_app;

private:
    int m_responseMs;
};

} // namespace tztest
