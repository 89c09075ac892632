// Tavrin as a user starts it, with two simulated drives of one analog-line family on the
// line (nodes 2 and 3): the first holds Homing Control (1006) at "0101" or "0011", the
// second at "0000", and no Homing page of either is ever opened, so neither page holds in
// memory what its drive holds. Through the drive nodes' context menus: "Copy to Offline and
// Save" keeps the first drive's text in the file (and, where the page has the flag too, a
// flag that agrees); the file's drive copied and pasted onto the second drive writes 1006
// once, with that text; the first drive copied and pasted onto the second on line does the
// same. VexaAB rewrites the text as its page does: the polarity from the flag (the
// parameter read as a number), reverse homing "Enable".

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/AnalogHoming.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_homing_copy_end_to_end_test {
namespace {

using namespace tztest;
using motion::AnalogHoming;
using Texts = std::vector<std::string>;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

struct Family {
    const char* name;  // also the scan's word
    const char* modelCode;
    bool rewrites;  // VexaAB: polarity from the flag, reverse homing 0
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", "310", false},
    {"VexaAB", "1301", true},
    {"VexaAD", "510", false},
    {"VexaT", "312", false},
};

// The text a copy gives the target for the source's held text.
std::string Copied(const Family& family, std::string held)
{
    if (family.rewrites) {
        held[2] = '0';
        held[3] = std::stoi(held) != 0 ? '1' : '0';
    }
    return held;
}

AnalogHoming* HomingOf(TzObject& drive)
{
    for (TzObject* child : drive.GetChildren())
        for (TzObject* page : child->GetChildren())
            if (auto* homing = dynamic_cast<AnalogHoming*>(page))
                return homing;
    return nullptr;
}

class TavrinHomingCopy : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        m_drives.Install(m_sim, family.name, [&](SimAsciiDrive& drive) {
            drive.SetValue("SET702", family.modelCode);
            drive.SetValue("XET01006", "0000");
        });
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    // The command of the item's context menu, chosen.
    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item,
                                   [&](const QAction& action) { return action.data().toUInt() == command; });
    }
    // Copy on the first item, Paste on the second, which asks first, naming its drive
    // (answered OK).
    void CopyAndPaste(QTreeWidgetItem* from, QTreeWidgetItem* onto)
    {
        ASSERT_TRUE(Choose(from, TzCommandId::kCopy));
        m_sim.ClearLog();
        m_messages.Clear();
        TzObject* target = TzWorkspaceView::NodeMgrOf(onto)->GetObject();
        const std::string name = target->GetName()->GetValue();
        ASSERT_TRUE(Choose(onto, TzCommandId::kPaste));
        const Texts asked = m_messages.Texts();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), "Are you sure you want to replace the " + name + "?");
    }
    // The frames that wrote 1006, and what the second drive holds then, as its page reads it.
    void ExpectWrittenOnce(TzObject& target, const std::string& text)
    {
        EXPECT_EQ(SentWith("XHP01006"), Texts{"XHP01006" + text}) << ::testing::PrintToString(SentWith("X"));
        EXPECT_EQ(m_drives.second->Value("XET01006"), text);
        AnalogHoming* homing = HomingOf(target);
        ASSERT_NE(homing, nullptr);
        ASSERT_TRUE(homing->Control().Refresh(false));
        EXPECT_EQ(homing->Control().GetInternalAsString(), text);
    }

    TwoDrivesOnLine m_drives;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinHomingCopy, HomingControlGoesOverAsTheDriveHoldsItThoughNoHomingPageWasRead)
{
    const Family& family = GetParam();
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->GetMainFrame()->resize(1280, 800);
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    TzObject& source = *drives[0];
    TzObject& target = *drives[1];
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, &source);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, &target);
    ASSERT_TRUE(sourceItem && targetItem);

    for (const char* held : {"0101", "0011"}) {
        SCOPED_TRACE(held);
        m_drives.first->SetValue("XET01006", held);
        m_drives.second->SetValue("XET01006", "0000");
        const std::string copied = Copied(family, held);

        // "Copy to Offline and Save" into a new file, saved, closed and opened again.
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        m_saveAs = m_install.File(std::string(family.name) + held + ".tdb");
        ASSERT_TRUE(Choose(sourceItem, kCopyToOffLineAndSave));
        ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
        ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
        TzObject* file = m_app->GetOffLineRoot()->GetChildren().front();
        AnalogHoming* stored = HomingOf(*file);
        ASSERT_NE(stored, nullptr);
        ASSERT_TRUE(stored->Control().Refresh(false));
        EXPECT_EQ(stored->Control().GetInternalAsString(), copied) << "in the file";
        // The flag, where the page keeps it too, says the same polarity.
        if (stored->Flag().IsReadable()) {
            ASSERT_TRUE(stored->Flag().Refresh(false));
            EXPECT_EQ(static_cast<TzBoolAttribute&>(stored->Flag()).GetValue(), copied[3] == '1') << "the file's flag";
        }

        // The file's drive pasted onto the second drive.
        QTreeWidgetItem* fileItem = nullptr;
        for (int i = 0; i < m_app->GetOffLineItem()->childCount(); ++i)
            if (TzWorkspaceView::NodeMgrOf(m_app->GetOffLineItem()->child(i))->GetObject() == file)
                fileItem = m_app->GetOffLineItem()->child(i);
        ASSERT_NE(fileItem, nullptr);
        CopyAndPaste(fileItem, targetItem);
        ExpectWrittenOnce(target, copied);
        ASSERT_TRUE(m_app->CloseDatabase());

        // The first drive copied and pasted onto the second on line.
        m_drives.second->SetValue("XET01006", "0000");
        CopyAndPaste(sourceItem, targetItem);
        ExpectWrittenOnce(target, copied);
        EXPECT_EQ(m_drives.first->Value("XET01006"), held);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinHomingCopy, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_homing_copy_end_to_end_test
