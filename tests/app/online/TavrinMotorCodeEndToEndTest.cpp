// Tavrin as a user starts it, with a Pramo or a Brenn drive on the line whose motor code is
// below the family's version (the code is stored under attribute 1, where another object
// keeps its version) and the family's catalogue file in the install folder: "Copy to
// Offline and Save" puts the drive in a file, which is opened again, saved and opened again;
// its drive pasted back onto the connected drive, which meanwhile took another code. The
// file and the drive keep the code; no frame carries the family's version as a motor code.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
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

// What the connected drive holds as its motor code: its answer to the read of parameter 1
// and the catalogue model that has the code.
struct HeldCode {
    const char* answer;
    const char* model;
};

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
    void ExpectKeptThroughTheFile(const HeldCode& held, const HeldCode& other, std::int64_t stored);

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// The drive holds `held`: it goes off line into a file, which is saved and opened again;
// the connected drive meanwhile takes `other`, and a paste of the file's drive brings
// `held` back. `stored` is what the file's row holds (its 32 bits as a signed number).
void TavrinMotorCode::ExpectKeptThroughTheFile(const HeldCode& held, const HeldCode& other, std::int64_t stored)
{
    const Family& family = GetParam();
    m_drive.SetValue("SET001", held.answer);
    TzObject* connected = StartWithOneDrive();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), family.driveClass);
    EXPECT_EQ(Shown(*connected, family.driveClass), held.model);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
    ASSERT_NE(node, nullptr);

    // Copied off line, saved and opened again: the file and its drive keep the code.
    TzObject* saved = CopySaveAndReopen(*node, kCopyToOffLineAndSave, m_saveAs, std::string(family.name) + ".tdb", true);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), stored);
    EXPECT_EQ(Shown(*saved, family.driveClass), held.model);
    EXPECT_EQ(saved->GetVersion(), family.classVersion) << "the class's own version, not the code";
    EXPECT_EQ(StoredCode(m_saveAs, family.motorClass), stored);
    EXPECT_EQ(Shown(*saved, family.motorClass), held.model);
    // Saved again and opened again: nothing changed it.
    ASSERT_TRUE(m_app->SaveDatabase());
    ASSERT_TRUE(m_app->CloseDatabase());
    m_messages.Clear();
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_FALSE(m_app->IsDatabaseModified());
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), stored);
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    saved = m_app->GetOffLineRoot()->GetChildren().front();
    EXPECT_EQ(Shown(*saved, family.driveClass), held.model);

    // The connected drive on the other code takes the file's drive back by a paste.
    m_drive.SetValue("SET001", other.answer);
    EXPECT_EQ(Shown(*connected, family.driveClass), other.model);
    m_sim.ClearLog();
    QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), saved);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(TzWorkspaceView::NodeMgrOf(item)->OnCmdMsg(TzCommandId::kCopy, nullptr));
    m_messages.Answer(platform::MsgAnswer::kOk);
    ASSERT_TRUE(node->OnCmdMsg(TzCommandId::kPaste, nullptr));
    const std::vector<std::string> frames = CodeFrames();
    ASSERT_FALSE(frames.empty());
    for (const std::string& frame : frames) {
        EXPECT_NE(frame, "CHP001" + std::to_string(family.classVersion)) << ::testing::PrintToString(frames);
        EXPECT_EQ(frame, std::string("CHP001") + held.answer) << ::testing::PrintToString(frames);
    }
    EXPECT_EQ(m_drive.Value("SET001"), held.answer);
    EXPECT_EQ(Shown(*connected, family.driveClass), held.model);
    EXPECT_EQ(StoredCode(m_saveAs, family.driveClass), stored);
}

TEST_P(TavrinMotorCode, ACodeBelowTheFamilysVersionSurvivesTheFileAndComesBackToTheDrive)
{
    ExpectKeptThroughTheFile({"200", "PRM-B"}, {"100", "PRM-A"}, 200);
}

// Codes of 2^31 and above, in a file of CR and CR LF line ends: the drive reports and takes
// the 32 bits as a signed number, as the file stores them; the code shown is the catalogue's.
TEST_P(TavrinMotorCode, ACodeWithItsTopBitSetSurvivesTheFileAndComesBackToTheDrive)
{
    const Family& family = GetParam();
    std::ofstream(m_install.File(family.catalogueFile), std::ios::trunc)
        << "100 PRM-A\r4294967295 PRM-TOP\r\n2147483648 PRM-HIGH\r";
    family.catalogue().Load(m_install.File(family.catalogueFile));
    ExpectKeptThroughTheFile({"-1", "PRM-TOP"}, {"-2147483648", "PRM-HIGH"}, -1);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinMotorCode, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_motor_code_end_to_end_test
