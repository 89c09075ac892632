// Tavrin as a user starts it, with a Pramo or a Brenn drive on the line whose motor code is
// below the family's version (the code is stored under attribute 1, where another object
// keeps its version) and the family's catalogue file in the install folder: "Copy to
// Offline and Save" puts the drive in a file, which is opened again, saved and opened again;
// its drive pasted back onto the connected drive, which meanwhile took another code. The
// file and the drive keep the code; no frame carries the family's version as a motor code.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennMotorModels.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/PramoMotorModels.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoMotor.h"
#include "framework/model/DBStorage.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <fstream>
#include <string>
#include <vector>

namespace tavrin_motor_code_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kCopyToOffLineAndSave = 32946;

struct Family {
    const char* name;
    const char* catalogueFile;
    MotorCatalogue& (*catalogue)();
    int driveClass;
    int motorClass;
    const char* scanKey;
    const char* modelCode;  // what the drive answers to the scan's model read
    std::uint32_t classVersion;
};

const Family kFamilies[] = {
    {"Pramo", pramo::kCatalogueFile, &pramo::Catalogue, PramoDrive::kClassId, PramoMotor::kClassId, "Pramo", "0",
     PramoDrive::kModelVersion},
    {"Brenn", brenn::kCatalogueFile, &brenn::Catalogue, BrennDrive::kClassId, BrennMotor::kClassId, "Brenn", "200",
     BrennDrive::kNewVersion},
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

// Attribute 1 of the first object of the class in a saved file; -1 when there is none.
std::int64_t StoredCode(const std::string& file, int classId)
{
    platform::Database db = platform::Database::Open(file, platform::Database::Mode::ReadOnly);
    auto st = db.Prepare("SELECT i.Value FROM Integers i JOIN Objects o ON o.Object = i.Object "
                         "WHERE o.Class = ? AND i.Attribute = 1 ORDER BY o.Object, i.rowid");
    st.Bind(1, classId);
    return st.Step() ? st.Int64(0) : -1;
}

class TavrinMotorCode : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        std::ofstream(m_install.File(family.catalogueFile)) << "100 PRM-A\n200 PRM-B\n";
        family.catalogue().Load(m_install.File(family.catalogueFile));
        m_drive.SetValue("SET702", family.modelCode);
        SetSerialDriveValues(m_drive, family.driveClass == BrennDrive::kClassId ? "1.39.5" : "1.30.0", "200");
        m_drive.SetValue("SET001", "200");
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanVexaA", "0");
        SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
        SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
    }
    void TearDown() override
    {
        TavrinProgram::TearDown();
        // The next test's drives offer the catalogue of no file.
        GetParam().catalogue().Load(m_install.File("none.txt"));
    }

    static QTreeWidgetItem* ItemOf(QTreeWidgetItem* parent, const TzObject* drive)
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(parent->child(i)); node && node->GetObject() == drive)
                return parent->child(i);
        return nullptr;
    }
    // The motor code the object of the class (the drive or its motor page) shows.
    static std::string Shown(TzObject& drive, int classId)
    {
        TzObject* object = &drive;
        for (TzObject* child : drive.GetChildren())
            if (child->GetClass() == classId)
                object = child;
        for (TzAttribute* attribute : object->GetProperties()) {
            if (attribute->GetAttribute() == 1) {
                attribute->Refresh(false);
                return attribute->GetAsString();
            }
        }
        return "no attribute 1 on " + std::to_string(classId);
    }
    // The frames that wrote a motor code (parameter 1) to the drive.
    std::vector<std::string> CodeFrames() const { return SentWith("CHP001"); }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinMotorCode, ACodeBelowTheFamilysVersionSurvivesTheFileAndComesBackToTheDrive)
{
    const Family& family = GetParam();
    TzObject* connected = StartWithOneDrive();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), family.driveClass);
    EXPECT_EQ(Shown(*connected, family.driveClass), "PRM-B");
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
    ASSERT_NE(node, nullptr);

    // Copied off line, saved and opened again: the file and its drive keep the code.
    TzObject* stored = CopySaveAndReopen(*node, kCopyToOffLineAndSave, m_saveAs, std::string(family.name) + ".tdb", true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), 200);
    EXPECT_EQ(Shown(*stored, family.driveClass), "PRM-B");
    EXPECT_EQ(stored->GetVersion(), family.classVersion) << "the class's own version, not the code";
    EXPECT_EQ(StoredCode(m_saveAs, family.motorClass), 200);
    EXPECT_EQ(Shown(*stored, family.motorClass), "PRM-B");
    // Saved again and opened again: nothing changed it.
    ASSERT_TRUE(m_app->SaveDatabase());
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(m_app->IsDatabaseModified());
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), 200);
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    stored = m_app->GetOffLineRoot()->GetChildren().front();
    EXPECT_EQ(Shown(*stored, family.driveClass), "PRM-B");

    // The connected drive on code 100 takes the file's drive back by a paste.
    m_drive.SetValue("SET001", "100");
    EXPECT_EQ(Shown(*connected, family.driveClass), "PRM-A");
    m_sim.ClearLog();
    QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), stored);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(item)->OnCmdMsg(TzCommandId::kCopy, nullptr));
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(node->OnCmdMsg(TzCommandId::kPaste, nullptr));
    const std::vector<std::string> frames = CodeFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), "CHP001200") << "the drive's own code first";
    for (const std::string& frame : frames)
        EXPECT_NE(frame, "CHP001" + std::to_string(family.classVersion)) << ::testing::PrintToString(frames);
    for (const std::string& frame : frames)
        EXPECT_EQ(frame, "CHP001200") << ::testing::PrintToString(frames);
    EXPECT_EQ(m_drive.Value("SET001"), "200");
    EXPECT_EQ(Shown(*connected, family.driveClass), "PRM-B");
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), 200);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinMotorCode, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_motor_code_end_to_end_test
