// Tavrin as a user starts it, with two simulated drives of one analog-line family on the
// line (nodes 2 and 3, one firmware): the first holds Homing Control (1006) at a text other
// than the default, the second at another text, and no page of either drive, nor of a file's
// drive, is ever opened or read before the copy under test. Through the tree, as a user
// does it: "Copy to Offline and Save" of the first drive keeps its text in the file (the
// file's tables show it); the program started again with the file, the file's drive copied
// and pasted onto the second drive writes 1006 once, with that text, and so does the file's
// drive dropped on it; the first drive copied and pasted onto the second on line does the
// same. VexaAB rewrites the text as its page does: the polarity from the flag (the
// parameter read as a number), reverse homing "Enable". Below firmware 2.03 a VexaA drive
// holds the flag form: the file holds the flag, and the copy writes the flag.
// What the drives received and hold is read from the simulated drives' record, what the file
// holds from its tables: no check reads a page that a copy then takes.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/support/AsStored.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidgetItem>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin_homing_copy_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr int kHomingControl = 0x903EE; // the composite and the flag: parameter 1006
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

struct Family {
    const char* name;      // the test's name
    const char* scanWord;  // the scan's word
    const char* modelCode;
    const char* firmware;
    int homingClass;          // the homing page's class in the file
    Texts held;               // what the first drive holds, one after the other
    const char* other;        // what the second drive holds before each copy
    bool rewrites = false;    // VexaAB: polarity from the flag, reverse homing "Enable"
    bool flagForm = false;    // the firmware has the flag, not the composite
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA_2_02", "VexaA", "310", "2.02", -594, {"0001", "0011"}, "0000", false, true},
    {"VexaA_2_05", "VexaA", "310", "2.05", -594, {"1010", "0101"}, "0011"},
    {"VexaA_2_14", "VexaA", "310", "2.14", -594, {"1010", "0101"}, "0011"},
    {"VexaAD", "VexaAD", "510", "2.14", -1294, {"1010", "0101"}, "0011"},
    {"VexaAB", "VexaAB", "1301", "2.14", -894, {"0101", "0011"}, "0010", true},
    {"VexaT", "VexaT", "312", "2.14", -694, {"1010", "0101"}, "0011"},
};

// What a copy of a drive holding the text writes (and the target then holds): the text, the
// flag's digit for the flag form, or VexaAB's rewriting.
std::string Written(const Family& family, std::string held)
{
    if (family.flagForm)
        return std::stoi(held) != 0 ? "1" : "0";
    if (family.rewrites) {
        held[2] = '0';
        held[3] = std::stoi(held) != 0 ? '1' : '0';
    }
    return held;
}

class TavrinHomingCopy : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        m_drives.Install(m_sim, family.scanWord, [&](SimAsciiDrive& drive) {
            drive.SetValue("SET702", family.modelCode);
            drive.SetValue("VER", family.firmware);
            drive.SetValue("XET01006", family.other);
        });
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    // The program started as a user starts it (with the file, when one is given), and the two
    // drives its scan found; no page of either is read.
    void Start(const std::string& file = {})
    {
        if (m_app) {
            m_app->ExitInstance();
            m_app.reset();
        }
        m_app = std::make_unique<TzMorvaneApp>();
        std::vector<std::string> arguments{"Tavrin"};
        if (!file.empty())
            arguments.push_back(file);
        ASSERT_TRUE(m_app->InitInstance(arguments));
        m_app->GetMainFrame()->resize(1280, 800);
        const std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
        ASSERT_EQ(drives.size(), 2u);
        m_source = OnLineItemOf(*m_app, drives[0]);
        m_target = OnLineItemOf(*m_app, drives[1]);
        ASSERT_TRUE(m_source && m_target);
        m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    }
    // The command of the item's context menu, chosen.
    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, command);
    }
    // The one drive of the open file, in the tree.
    QTreeWidgetItem* FileDriveItem()
    {
        QTreeWidgetItem* offLine = m_app->GetOffLineItem();
        EXPECT_TRUE(offLine && offLine->childCount() == 1);
        return offLine && offLine->childCount() == 1 ? offLine->child(0) : nullptr;
    }
    // The second drive given the item's drive: by Copy and Paste, or dropped on it; it asks
    // first, naming the drive (answered OK).
    void CopyOnto(QTreeWidgetItem* from, bool drag)
    {
        m_drives.second->SetValue("XET01006", GetParam().other);
        const std::string name = TzWorkspaceView::NodeMgrOf(m_target)->GetObject()->GetName()->GetValue();
        if (!drag) {
            ASSERT_TRUE(Choose(from, TzCommandId::kCopy));
        }
        m_sim.ClearLog();
        m_messages.Clear();
        if (drag) {
            EXPECT_EQ(Drag(from, m_target, false), TzWorkspaceView::kCursorCopy);
        } else {
            ASSERT_TRUE(Choose(m_target, TzCommandId::kPaste));
        }
        const Texts asked = m_messages.Texts();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), "Are you sure you want to replace the " + name + "?");
    }
    // 1006 went to the second drive once, with the text, and to the first not at all; the
    // second drive holds the text.
    void ExpectWrittenOnce(const std::string& text)
    {
        EXPECT_EQ(ReceivedBy(m_sim, 3, "XHP01006"), Texts{"XHP01006" + text})
            << ::testing::PrintToString(ReceivedBy(m_sim, 3, "XHP"));
        EXPECT_EQ(ReceivedBy(m_sim, 2, "XHP"), Texts{}) << "the source was written";
        EXPECT_EQ(m_drives.second->Value("XET01006"), text);
    }
    // What the file's homing page holds for 1006, from the file's tables.
    std::optional<std::string> Stored(const std::string& file)
    {
        const StoredFile tables(file);
        const std::optional<StoredFile::Object> drive = tables.Drive("Drive-2");
        EXPECT_TRUE(drive) << file;
        const std::optional<StoredFile::Object> homing = drive ? tables.Below(*drive, GetParam().homingClass)
                                                               : std::nullopt;
        EXPECT_TRUE(homing) << file;
        if (!homing)
            return std::nullopt;
        if (GetParam().flagForm) {
            // The flag is stored as a whole number.
            const std::optional<std::int64_t> flag = tables.Integer(*homing, kHomingControl);
            return flag ? std::optional<std::string>(*flag != 0 ? "1" : "0") : std::nullopt;
        }
        return tables.String(*homing, kHomingControl);
    }

    TwoDrivesOnLine m_drives;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
    QTreeWidgetItem* m_source = nullptr;
    QTreeWidgetItem* m_target = nullptr;
};

TEST_P(TavrinHomingCopy, HomingControlGoesOverAsTheDriveHoldsItThoughNoPageWasRead)
{
    const Family& family = GetParam();
    Start();
    // Each text kept by "Copy to Offline and Save" in a file of its own.
    std::vector<std::string> files;
    for (const std::string& held : family.held) {
        SCOPED_TRACE(held);
        m_drives.first->SetValue("XET01006", held);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        m_saveAs = m_install.File(std::string(family.name) + held + ".tdb");
        ASSERT_TRUE(Choose(m_source, kCopyToOffLineAndSave));
        ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
        files.push_back(m_saveAs);
        EXPECT_EQ(Stored(m_saveAs), Written(family, held)) << "in the file";
        // The first drive copied and pasted onto the second on line.
        CopyOnto(m_source, false);
        ExpectWrittenOnce(Written(family, held));
        EXPECT_EQ(m_drives.first->Value("XET01006"), held) << "the source changed";
    }

    // The program started again with the first file: its drive pasted onto the second drive,
    // then the other file's drive (the file opened afresh) dropped on it; and the other way
    // round, each file opened afresh for each copy.
    Start(files[0]);
    for (bool drag : {false, true}) {
        for (std::size_t k = 0; k < files.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << family.held[k] << (drag ? " dropped" : " pasted"));
            if (drag || k > 0) {
                ASSERT_TRUE(m_app->CloseDatabase());
                ASSERT_TRUE(m_app->OpenDocumentFile(files[k]));
            }
            QTreeWidgetItem* fileDrive = FileDriveItem();
            ASSERT_NE(fileDrive, nullptr);
            CopyOnto(fileDrive, drag);
            ExpectWrittenOnce(Written(family, family.held[k]));
        }
    }
    // The copies changed nothing of the files.
    ASSERT_TRUE(m_app->CloseDatabase());
    for (std::size_t k = 0; k < files.size(); ++k)
        EXPECT_EQ(Stored(files[k]), Written(family, family.held[k])) << files[k];
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinHomingCopy, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_homing_copy_end_to_end_test
