// Tavrin as a user starts it, with two simulated drives of one analog-line family on the line
// (nodes 2 and 3): the first holds Homing Control (1006) at a text other than the default, the
// second at "0000", and no page of either is opened. Through the tree's context menus: the
// first drive's "Export" writes a ".uxf" that carries 1006 as the drive holds it, and not the
// polarity flag that the drive's firmware does not read; the file imported under the
// workspace, copied and pasted onto the second drive, writes 1006 once, with that text; the
// workspace saved as a ".tdb" holds it, as its tables show once it is opened again. The same
// export with the line silent halfway through, the user giving the drive up, writes no file:
// the file of the first export stays as it was, and the program says that the export did not
// complete.

#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/SilentLine.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_export_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kRetryQuestion = "Communications have been lost with the drive, Retry?";

struct Family {
    const char* name; // also the scan's word
    const char* modelCode;
    const char* held; // Homing Control on the first drive
    int homingClass;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", "310", "0001", -594},
    {"VexaT", "312", "0101", -694},
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the ".tdb" holds as Homing Control of its one homing page of the class, read through a
// storage of its own.
std::string StoredHomingControl(const std::string& tdb, const std::string& work, int homingClass)
{
    DBStorage tables(work);
    tables.OpenDB(tdb);
    std::vector<std::int32_t> instances;
    tables.GetInstanceList(homingClass, instances);
    if (instances.size() != 1)
        return "homing pages: " + std::to_string(instances.size());
    std::string text;
    try {
        tables.ReadString(homingClass, instances.front(), 0x903EE, text);
    } catch (const TzError& error) {
        return error.GetMessage();
    }
    return text;
}

class TavrinExport : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        // Drives that hold every parameter the program asks for, and their scope's settings
        // and scaling (composites 958 and 959) in their lengths.
        m_drives.Install(m_sim, family.name, [&](SimAsciiDrive& drive) {
            drive.AnswerEveryRead("0000");
            drive.SetValue("SET958", kLinearScopeSettings);
            drive.SetValue("SET959", std::string(64, '0'));
            drive.SetValue("SET702", family.modelCode);
            drive.SetValue("XET01006", "0000");
        });
        m_drives.first->SetValue("XET01006", family.held);
        m_sim.SetResponder(m_line.Responder());
        // The export's save dialog chooses the file as the user does.
        TzFileDialog::SetChooser([this](const TzFileDialog::Request& request) {
            EXPECT_EQ(request.title, "Export To:");
            EXPECT_TRUE(request.save);
            return m_path;
        });
    }
    void TearDown() override
    {
        TzFileDialog::SetChooser({});
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, command);
    }

    TwoDrivesOnLine m_drives;
    SilentLine m_line{[this](const std::string& frame) {
        std::string answer = m_drives.first->Respond(frame);
        return answer.empty() ? m_drives.second->Respond(frame) : answer;
    }};
    // The file the next file dialog chooses.
    std::string m_path;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_path); }};
};

TEST_P(TavrinExport, AnExportCarriesHomingControlAsHeldAndOneCutOffWritesNoFile)
{
    const Family& family = GetParam();
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Started(m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(sourceItem && targetItem);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // The first drive exported.
    const std::string uxf = m_install.File(std::string(family.name) + ".uxf");
    m_path = uxf;
    m_messages.Clear();
    const int before = m_line.Frames();
    ASSERT_TRUE(Choose(sourceItem, VexaANodeMgr::kExport));
    const int frames = m_line.Frames() - before;
    ASSERT_GT(frames, 100);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    const std::string exported = FileBytes(uxf);
    EXPECT_NE(exported.find("\n590830:" + std::string(family.held) + "\n"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("Bool.590830."), std::string::npos) << "the flag this firmware does not read";

    // Imported under the workspace's root, copied and pasted onto the second drive.
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1);
    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(0), TzCommandId::kCopy));
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Choose(targetItem, TzCommandId::kPaste));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the Drive-3?");
    EXPECT_EQ(SentWith("XHP01006"), Texts{"XHP01006" + std::string(family.held)});
    EXPECT_EQ(m_drives.second->Value("XET01006"), family.held);
    EXPECT_EQ(m_drives.first->Value("XET01006"), family.held);

    // Saved as a ".tdb" (without copying the drives on line), closed and opened again.
    const std::string tdb = m_install.File(std::string(family.name) + ".tdb");
    m_path = tdb;
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileSave);
    ASSERT_TRUE(std::filesystem::exists(tdb)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(tdb));
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    EXPECT_EQ(StoredHomingControl(tdb, m_install.File("tables"), family.homingClass), family.held);

    // Exported again, over the first file, the line silent halfway through.
    m_path = uxf;
    m_messages.Clear();
    m_line.SilentAfter(frames / 2);
    ASSERT_TRUE(Choose(sourceItem, VexaANodeMgr::kExport));
    EXPECT_EQ(m_messages.Texts(), (Texts{kRetryQuestion, "Communications have been lost with node 2",
                                         "The export did not complete: communications with the drive were lost.\n"
                                         "The file was not written."}));
    EXPECT_EQ(FileBytes(uxf), exported) << "the first export's file as it was";
    EXPECT_FALSE(std::filesystem::exists(uxf + ".part"));
    m_line.SilentAfter(-1);
    ASSERT_TRUE(RunEventsUntil([&] { return m_app->GetOnLine().GetChildren().size() == 1u; }, 30000));
    EXPECT_EQ(FileBytes(uxf), exported);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinExport, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_export_end_to_end_test
