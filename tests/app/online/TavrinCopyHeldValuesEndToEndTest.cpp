// Tavrin as a user starts it, with two simulated drives of one analog-line family on the
// line (nodes 2 and 3), none of whose pages is ever opened. Through the drive nodes' context
// menus: "Copy to Offline and Save" keeps in the file what the first drive holds (checked
// through the file's tables); the reopened file's drive copied and pasted onto the second
// drive writes each value once, as the first drive held it; so does the first drive copied
// and pasted onto the second on line, and dragged onto it.
//
// On every family the first drive's acceleration and deceleration times (206, 207) and,
// but on the VexaT drive, which has none, its linear page's BiSS flash flag (611) go over
// once each, as held: the second drive runs another motor, and the new model that the first
// paste gives it clears the flag only where the copy brings no value of its own.
//
// A VexaAD drive holds "PWM Switching Frequency" at 1 ("10kHz" in the list its connected page
// takes at its attach, "16kHz" in the table's list that the copies keep). A VexaT drive of
// firmware 2.05 holds "Gain Bank Select" at a value no option names (101), then at 3, and 003
// at "1701", pasted onto one of firmware 2.03 (without real-time inertia estimation,
// character 0), which keeps its own character 0.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/FileTables.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidgetItem>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_copy_held_values_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// What the first drive holds and the second; the one write the copy makes of each, and what
// the file keeps of it (its page's class, the attribute, the table and the value).
struct Value {
    const char* read;
    const char* held;
    const char* other;
    const char* write;
    int page;
    int attribute;
    const char* table;
    const char* stored;
};

struct Family {
    const char* name;  // also the scan's word
    const char* modelCode;
    const char* sourceFirmware;
    const char* targetFirmware;
    std::vector<std::vector<Value>> rounds;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

constexpr int kGainBank = (9 << 16) | 10;

// The acceleration and deceleration times of a drive of that class and, on a linear page of
// that class, the BiSS flash flag, which a new motor model clears (none: the family has no
// such flag); with the family's own values.
std::vector<Value> Times(int driveClass, int linearPage, std::vector<Value> own = {})
{
    std::vector<Value> values{{"SET206", "12345", "777", "CHP20612345", driveClass, 206, "Integers", "12345"},
                              {"SET207", "23456", "888", "CHP20723456", driveClass, 207, "Integers", "23456"}};
    if (linearPage)
        values.push_back({"SET611", "1", "0", "CHP6111", linearPage, 611, "Integers", "1"});
    values.insert(values.end(), own.begin(), own.end());
    return values;
}

const Family kFamilies[] = {
    {"VexaA", "310", "2.05", "2.05", {Times(-600, -526)}},
    {"VexaAB", "1301", "2.05", "2.05", {Times(-900, -826)}},
    {"VexaAD", "510", "2.05", "2.05", {Times(-1300, -1226, {{"SET530", "1", "0", "CHP5301", -1290, 530, "Integers", "1"}})}},
    {"VexaT",
     "312",
     "2.05",
     "2.03",
     {Times(-700, 0,
            {{"XET00010", "101", "1", "XHP00010101", -695, kGainBank, "Integers", "101"},
             {"SET003", "1701", "5000", "CHP0035701", -688, 3, "Strings", "1701"}}),
      {{"XET00010", "3", "1", "XHP000103", -695, kGainBank, "Integers", "3"}}}},
};

class TavrinCopyHeldValues : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        m_drives.Install(m_sim, family.name, [&](SimAsciiDrive& drive) {
            drive.SetValue("SET702", family.modelCode);
            drive.AnswerEveryRead("0000");
        });
        m_drives.first->SetValue("VER", family.sourceFirmware);
        m_drives.second->SetValue("VER", family.targetFirmware);
        // The second drive runs another motor: the first paste gives it a new model.
        m_drives.second->SetValue("SET950", "Other Motor");
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, command);
    }
    // The drives hold their values again; the logs are clear.
    void Hold(const std::vector<Value>& values)
    {
        for (const Value& value : values) {
            m_drives.first->SetValue(value.read, value.held);
            m_drives.second->SetValue(value.read, value.other);
        }
        m_sim.ClearLog();
        m_messages.Clear();
    }
    // The name of the item's drive (which the copy then replaces).
    static std::string NameOf(QTreeWidgetItem* item)
    {
        return TzWorkspaceView::NodeMgrOf(item)->GetObject()->GetName()->GetValue();
    }
    // The second drive's node asked first, naming its drive (answered OK).
    void ExpectAsked(const std::string& name)
    {
        const Texts asked = m_messages.Texts();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), "Are you sure you want to replace the " + name + "?");
    }
    // Copy on the first item, Paste on the second.
    void CopyAndPaste(QTreeWidgetItem* from, QTreeWidgetItem* onto, const std::vector<Value>& values)
    {
        ASSERT_TRUE(Choose(from, TzCommandId::kCopy));
        Hold(values);
        const std::string name = NameOf(onto);
        ASSERT_TRUE(Choose(onto, TzCommandId::kPaste));
        ExpectAsked(name);
    }
    // Each value written once to the second drive, as the first held it; nothing to the first.
    void ExpectWrittenOnce(const std::vector<Value>& values, const std::string& path)
    {
        SCOPED_TRACE(path);
        for (const Value& value : values) {
            const std::string head = std::string(value.write).substr(0, value.read[0] == 'X' ? 8 : 6);
            EXPECT_EQ(CommandsTo(m_sim, 3, head), Texts{value.write});
            EXPECT_EQ(m_drives.second->Value(value.read), std::string(value.write).substr(head.size()));
        }
        EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});
        EXPECT_EQ(CommandsTo(m_sim, 2, "XHP"), Texts{});
    }

    TwoDrivesOnLine m_drives;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinCopyHeldValues, EachValueGoesOverOnceAsTheDriveHoldsItThoughNoPageWasRead)
{
    const Family& family = GetParam();
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Started(m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(sourceItem && targetItem);

    int round = 0;
    for (const std::vector<Value>& values : family.rounds) {
        SCOPED_TRACE(::testing::Message() << "round " << ++round);
        Hold(values);

        // "Copy to Offline and Save" into a new file, saved, closed and opened again.
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        m_saveAs = m_install.File(std::string(family.name) + std::to_string(round) + ".tdb");
        ASSERT_TRUE(Choose(sourceItem, kCopyToOffLineAndSave));
        ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
        for (const Value& value : values)
            EXPECT_EQ(FileValue(m_saveAs, value.page, value.attribute, value.table), value.stored) << value.read;
        ASSERT_TRUE(m_app->CloseDatabase());
        ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
        ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
        TzObject* file = m_app->GetOffLineRoot()->GetChildren().front();
        QTreeWidgetItem* fileItem = nullptr;
        for (int i = 0; i < m_app->GetOffLineItem()->childCount(); ++i)
            if (TzWorkspaceView::NodeMgrOf(m_app->GetOffLineItem()->child(i))->GetObject() == file)
                fileItem = m_app->GetOffLineItem()->child(i);
        ASSERT_NE(fileItem, nullptr);

        // The file's drive pasted onto the second drive.
        CopyAndPaste(fileItem, targetItem, values);
        ExpectWrittenOnce(values, "the file's drive pasted");
        ASSERT_TRUE(m_app->CloseDatabase());

        // The first drive copied and pasted onto the second on line, then dragged onto it.
        CopyAndPaste(sourceItem, targetItem, values);
        ExpectWrittenOnce(values, "pasted on line");
        Hold(values);
        const std::string name = NameOf(targetItem);
        Drag(sourceItem, targetItem, false);
        ExpectAsked(name);
        ExpectWrittenOnce(values, "dragged on line");
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinCopyHeldValues, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_copy_held_values_end_to_end_test
