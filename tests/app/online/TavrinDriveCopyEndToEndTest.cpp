// Tavrin as a user starts it, with a simulated drive on the port the settings name: an
// off-line VexaN drive and an off-line Brenn drive, each with tuning, notch filter and
// analog output settings of their own, dragged in the workspace tree onto the connected
// VexaA drive write what the copy rules take into the drive; the same drops onto a
// connected VexaAB drive write nothing. A Pramo drive copied into an off-line Brenn drive
// keeps what its pages took through the save and the opening of the file.

#include "app/online/TzOnLine.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/motor/BrennMotor.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/CText.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzViewStrings.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/app/online/HeldCopySupport.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tavrin_drive_copy_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kInsertPramo = 33131;
constexpr unsigned kInsertBrenn = 33117;
constexpr unsigned kInsertVexaN = 42561;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// The property of that name of the page of that class below the drive; null when none.
TzAttribute* PageValue(TzObject& drive, int pageClass, const std::string& name)
{
    TzObject* page = drive.GetChild(pageClass);
    if (!page)
        for (TzObject* child : drive.GetChildren())
            if (child->GetClass() == pageClass)
                page = child;
    if (!page)
        return nullptr;
    for (TzAttribute* attribute : page->GetProperties())
        if (attribute->GetName() == name)
            return attribute;
    return nullptr;
}

// The tree item of the object below `parent`; null when none.
QTreeWidgetItem* ItemOf(QTreeWidgetItem* parent, const TzObject* object)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(parent->child(i)); node && node->GetObject() == object)
            return parent->child(i);
    return nullptr;
}

// One value set on the source's page and the destination's page and attribute that must
// take it; an attribute is named, or numbered (its parameter) when the name is null.
struct Taken {
    int sourcePage;
    const char* sourceName;
    int sourceId;
    const char* value; // shown text
    int targetPage;
    const char* targetName;
    int targetId = 0;
};

TzAttribute* ValueOf(TzObject& drive, int pageClass, const char* name, int id)
{
    if (name)
        return PageValue(drive, pageClass, name);
    TzObject* page = drive.GetChild(pageClass);
    for (TzAttribute* attribute : page ? page->GetProperties() : std::vector<TzAttribute*>{})
        if ((attribute->GetAttribute() & 0xFFFF) == id)
            return attribute;
    return nullptr;
}
TzAttribute* SourceValue(TzObject& drive, const Taken& taken)
{
    return ValueOf(drive, taken.sourcePage, taken.sourceName, taken.sourceId);
}
TzAttribute* TargetValue(TzObject& drive, const Taken& taken)
{
    return ValueOf(drive, taken.targetPage, taken.targetName, taken.targetId);
}

constexpr int kVexaATuning = -588, kVexaAResonant = -530, kVexaAAnalogOut = -587;

// VexaN: tuning gains and notch filters by name.
const Taken kFromVexaN[] = {
    {-547, "1st Velocity Regulator P Gain", 0, "377", kVexaATuning, "1st Velocity Regulator P Gain"},
    {-529, "1st Resonant Frequency Suppression Filter", 0, "1234", kVexaAResonant,
     "1st Resonant Frequency Suppression Filter"},
};
// Brenn: the gain switching and the notch filters of its tuning page, its analog outputs.
const Taken kFromBrenn[] = {
    {-108, nullptr, 124, "17", kVexaATuning, "Delay Time of Gain Switching"},
    {-108, nullptr, 110, "1500", kVexaAResonant, "1st Resonant Frequency Suppression Filter"},
    {-107, nullptr, 515, "321", kVexaAAnalogOut, "Analog Output Ch 1 Scale"},
};

// Sets the source drive's values.
void SetValues(TzObject& source, std::span<const Taken> values)
{
    for (const Taken& taken : values) {
        TzAttribute* attribute = SourceValue(source, taken);
        ASSERT_NE(attribute, nullptr) << taken.value;
        ASSERT_TRUE(attribute->SetAsString(taken.value, TzValueOrigin::Given)) << attribute->GetName();
    }
}

class TavrinDriveCopy : public TavrinProgram {
protected:
    // Starts the program with a connected drive and a new database; the connected drive.
    TzObject* Start()
    {
        TzObject* drive = StartWithOneDrive();
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        EXPECT_TRUE(m_app->IsDatabaseOpen());
        return drive;
    }
    TzObject* Insert(unsigned command) { return m_app->GetOffLineNodeMgr()->InsertDrive(command); }
    // A new off-line drive of the insert command with the values set on its pages.
    TzObject* InsertWith(unsigned command, std::span<const Taken> values)
    {
        TzObject* drive = Insert(command);
        EXPECT_NE(drive, nullptr);
        if (drive)
            SetValues(*drive, values);
        return drive;
    }
    // Drops the off-line drive on the connected one, which asks first (answered OK); a
    // reset question that a copied mode asks at an idle time may follow, and the copy's one
    // message of the values it took past their rows' ranges (the simulated drives hold 0
    // where a row starts at 1).
    void DropAsked(TzObject* offLine)
    {
        m_sim.ClearLog();
        m_messages.Clear();
        DropOnConnected(offLine);
        const std::vector<std::string> asked = m_messages.Texts();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.front(), "Are you sure you want to replace the Drive?");
        int pastRange = 0;
        for (std::size_t i = 1; i < asked.size(); ++i) {
            if (asked[i].starts_with(TzViewStrings::Load(TzViewStrings::kCopyPastRange).substr(0, 40)))
                ++pastRange;
            else
                EXPECT_EQ(asked[i], kResetQuestion);
        }
        EXPECT_LE(pastRange, 1);
    }
    // Drags the off-line drive's item onto the connected drive's item and drops it there.
    void DropOnConnected(TzObject* offLine)
    {
        QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), offLine);
        QTreeWidgetItem* target = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
        ASSERT_TRUE(item && target);
        EXPECT_EQ(Drag(item, target, false), TzWorkspaceView::kCursorCopy);
    }
    // Whether the simulated drive received the parameter's write with that value.
    bool Received(TzAttribute& attribute) const
    {
        char number[16];
        std::snprintf(number, sizeof number, "CHP%03d", attribute.GetAttribute() & 0xFFFF);
        const std::vector<std::string> sent = SentWith(number);
        return std::find(sent.begin(), sent.end(), number + attribute.GetInternalAsString()) != sent.end();
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

// A VexaN drive reaches a connected VexaA as the program loads a file into the connected
// drive (one off-line drive into the one connected), a Brenn drive also by a drop on the
// drive's node, which asks first.
TEST_F(TavrinDriveCopy, VexaNAndBrennDrivesCopiedIntoAConnectedVexaAWriteWhatItsPagesTake)
{
    // The velocity limit setting, of which both copies give one character: the others are
    // read first.
    m_drive.SetValue("SET217", "0000");
    TzObject* connected = Start();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), VexaADrive::kClassId);
    const auto expectWritten = [&](std::span<const Taken> values) {
        for (const Taken& taken : values) {
            TzAttribute* target = TargetValue(*connected, taken);
            ASSERT_NE(target, nullptr) << taken.targetName;
            EXPECT_EQ(target->GetAsString(), taken.value) << taken.targetName;
            EXPECT_TRUE(Received(*target)) << taken.targetName << ::testing::PrintToString(CommandsOf(m_sim));
        }
    };

    TzObject* vexaN = InsertWith(kInsertVexaN, kFromVexaN);
    ASSERT_NE(vexaN, nullptr);
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(m_app->ReplaceSingleDrive());
    expectWritten(kFromVexaN);
    // The copied operation modes ask for a reset at the next idle time: not now.
    m_messages.Answer(platform::MsgAnswer::kNo);
    RunEventsUntil([&] { return !m_messages.Texts().empty(); }, 3000);
    for (const std::string& text : m_messages.Texts())
        EXPECT_EQ(text, kResetQuestion);
    // A VexaN drive has no analog outputs: the connected drive's take their first signals.
    TzAttribute* scale = PageValue(*connected, kVexaAAnalogOut, "Analog Output Ch 1 Scale");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetInternalAsString(), "500");
    EXPECT_TRUE(Received(*scale)) << ::testing::PrintToString(CommandsOf(m_sim));

    TzObject* brenn = InsertWith(kInsertBrenn, kFromBrenn);
    ASSERT_NE(brenn, nullptr);
    DropAsked(brenn);
    expectWritten(kFromBrenn);
}

// A connected VexaAB drive takes only a drive of its own family: the same copies write
// nothing into it, though it takes the Brenn drive's drop.
class TavrinDriveCopyIntoVexaAB : public TavrinDriveCopy {
protected:
    void SetUp() override
    {
        TavrinDriveCopy::SetUp();
        m_drive.SetValue("SET702", "1301");
    }
};

TEST_F(TavrinDriveCopyIntoVexaAB, VexaNAndBrennDrivesWriteNothing)
{
    TzObject* connected = Start();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), -900);
    TzObject* vexaN = InsertWith(kInsertVexaN, kFromVexaN);
    ASSERT_NE(vexaN, nullptr);
    m_sim.ClearLog();
    EXPECT_TRUE(m_app->ReplaceSingleDrive());
    EXPECT_EQ(SentWith("CHP"), std::vector<std::string>{});

    TzObject* brenn = InsertWith(kInsertBrenn, kFromBrenn);
    ASSERT_NE(brenn, nullptr);
    DropAsked(brenn);
    EXPECT_EQ(SentWith("CHP"), std::vector<std::string>{});
    EXPECT_EQ(SentWith("XHP"), std::vector<std::string>{});
}

// A Pramo drive: the motor, encoder, analog output, scope and fault values its pages hold.
const Taken kFromPramo[] = {
    {-127, "Continuous Current", 0, "2.50", -110, "Continuous Current"},
    {-126, nullptr, 303, "1234", -109, nullptr, 303},
    {-124, nullptr, 515, "321", -107, nullptr, 515},
    {-128, nullptr, 958, "00000000000000100510011E05000200", -111, nullptr, 958},
    {-123, "Following Error Limit", 0, "12345", -106, "Following Error Limit"},
};

// A Pramo drive copied into an off-line Brenn drive by the node's overwrite (what a drop
// or a paste runs): the Brenn drive holds what its pages took after the file is saved,
// closed and opened again.
TEST_F(TavrinDriveCopy, APramoDriveCopiedIntoAnOffLineBrennKeepsItsValuesThroughSaveAndOpen)
{
    Start();
    TzObject* pramo = Insert(kInsertPramo);
    TzObject* brenn = Insert(kInsertBrenn);
    ASSERT_TRUE(pramo && brenn);
    SetValues(*pramo, kFromPramo);
    TzNodeMgr* brennNode = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOffLineItem(), brenn));
    ASSERT_NE(brennNode, nullptr);
    m_messages.Clear();
    ASSERT_TRUE(brennNode->Overwrite(pramo));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Are you sure you want to replace the Drive?"});

    m_saveAs = m_install.File("pramo-into-brenn.tdb");
    ASSERT_TRUE(m_app->SaveDatabase());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzObject* stored = nullptr;
    for (TzObject* drive : m_app->GetOffLineRoot()->GetChildren())
        if (drive->GetClass() == BrennDrive::kClassId)
            stored = drive;
    ASSERT_NE(stored, nullptr);
    for (const Taken& taken : kFromPramo) {
        TzAttribute* value = TargetValue(*stored, taken);
        ASSERT_NE(value, nullptr) << taken.value;
        value->Refresh(false);
        EXPECT_EQ(value->GetAsString(), taken.value) << value->GetName();
    }
}

TEST_F(TavrinDriveCopy, AVexaAInUserUnitsCopiedOffLineSavedAndPastedBackEndsWithExactlyItsValues)
{
    m_drive.SetValue("SET220", "100"); // the Zero Clamp a copy between VexaA drives reads back
    TzObject* connected = Start();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), VexaADrive::kClassId);
    const HeldRow rows[] = {
        {0, 952, 1234.5678, 2.5},    {0, 954, 0.33333334, 7.0},          {0, 956, 2.7182817, 3.0},
        {0, 318, 12345, 100},        {0, 319, 23457, 200},               {-590, 904, 999, 500},
        {-590, 905, 1003, 300},      {-590, 910, 12345, 1000},
    };
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_app->GetOnLineNodeMgr()->GetNode()->child(0));
    ASSERT_NE(node, nullptr);
    ExpectCopiedBackExactly(
        *connected, rows,
        [&] { return CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaA.tdb", false); },
        [&](TzObject* stored) { DropAsked(stored); }, [&](const std::string& head) { return SentWith(head); },
        [&] { m_sim.ClearLog(); });
}

// A connected VexaA drive whose resonance page holds values other than its defaults, some
// outside what the page lets the user type (a dwell time and a run count of 0, a period of
// 20000 ms): "Copy to Offline and Save", the file saved and opened again, the drive given
// other values, the file's drive dropped back: the file and the drive hold the first values
// and none of the page's defaults is written.
TEST_F(TavrinDriveCopy, AResonancePageCopiedOffLineAndDroppedBackKeepsTheDrivesValues)
{
    const std::pair<int, const char*> held[] = {{221, "0"}, {222, "20000"}, {223, "0"}, {413, "1234"}, {415, "37"}};
    for (const auto& [id, value] : held)
        m_drive.SetValue(platform::FormatC("SET%03d", id), value);
    m_drive.SetValue("SET220", "0"); // the zero clamp, which the drop writes too
    TzObject* connected = Start();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), VexaADrive::kClassId);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_app->GetOnLineNodeMgr()->GetNode()->child(0));
    ASSERT_NE(node, nullptr);
    TzObject* stored =
        CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaAResonance.tdb", false);
    ASSERT_NE(stored, nullptr);
    for (const auto& [id, value] : held) {
        TzAttribute* kept = ById(*stored, kVexaAResonant, id);
        ASSERT_NE(kept, nullptr) << id;
        kept->Refresh(false);
        EXPECT_EQ(kept->GetInternalAsString(), value) << "stored " << id;
    }
    for (const auto& [id, value] : held)
        m_drive.SetValue(platform::FormatC("SET%03d", id), "600");
    DropAsked(stored);
    for (const auto& [id, value] : held) {
        EXPECT_EQ(m_drive.Value(platform::FormatC("SET%03d", id)), value) << id;
        EXPECT_EQ(SentWith(platform::FormatC("CHP%03d", id)),
                  std::vector<std::string>{platform::FormatC("CHP%03d%s", id, value)})
            << id;
    }
}

// The same through a VexaAB drive, whose motor page has its own table.
TEST_F(TavrinDriveCopyIntoVexaAB, InUserUnitsCopiedOffLineSavedAndPastedBackEndsWithExactlyItsValues)
{
    m_drive.SetValue("SET220", "100");
    TzObject* connected = Start();
    ASSERT_NE(connected, nullptr);
    ASSERT_EQ(connected->GetClass(), -900);
    const HeldRow rows[] = {
        {0, 952, 1234.5678, 2.5},    {0, 954, 0.33333334, 7.0},          {0, 956, 2.7182817, 3.0},
        {0, 318, 12345, 100},        {0, 319, 23457, 200},               {-890, 904, 999, 500},
        {-890, 905, 1003, 300},      {-890, 910, 12345, 1000},
    };
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(m_app->GetOnLineNodeMgr()->GetNode()->child(0));
    ASSERT_NE(node, nullptr);
    ExpectCopiedBackExactly(
        *connected, rows,
        [&] { return CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "VexaAB.tdb", false); },
        [&](TzObject* stored) { DropAsked(stored); }, [&](const std::string& head) { return SentWith(head); },
        [&] { m_sim.ClearLog(); });
}

// A Brenn drive found by the scan of the serial drives.
class TavrinBrennDriveCopy : public TavrinDriveCopy {
protected:
    BrennDrive* StartBrenn()
    {
        m_drive.SetValue("SET702", "0"); // no drive of the analog line at startup
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        SetSerialDriveValues(m_drive, "1.39.5");
        m_drive.SetValue("SET702", "200");
        TzObject* attached = nullptr;
        std::string message;
        online.ScanNode(1, attached, message, 4);
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        return dynamic_cast<BrennDrive*>(attached);
    }
};

TEST_F(TavrinBrennDriveCopy, ABrennInUserUnitsCopiedOffLineSavedAndPastedBackEndsWithExactlyItsValues)
{
    BrennDrive* connected = StartBrenn();
    ASSERT_NE(connected, nullptr) << ::testing::PrintToString(m_messages.Texts());
    const HeldRow rows[] = {
        {0, 952, 1234.5678, 2.5}, {0, 954, 0.33333334, 3.0}, {0, 956, 2.7182817, 3.0}, {0, 201, 1234, 17},
        {0, 212, 4321, 19},       {0, 500, 12345, 100},       {0, 502, 23457, 200},
    };
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, connected));
    ASSERT_NE(node, nullptr);
    ExpectCopiedBackExactly(
        *connected, rows,
        [&] { return CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "Brenn.tdb", false); },
        [&](TzObject* stored) { DropAsked(stored); }, [&](const std::string& head) { return SentWith(head); },
        [&] { m_sim.ClearLog(); });
}

// A Brenn drive whose motor page holds 907 = 0 and 925 = 0, values that none of the
// encoder's or commutation's options has: "Copy to Offline and Save", the file saved and
// opened again, the drive given options of both, the file's drive dropped back: the file and
// the drive hold 0, and neither the option the page shows (SA35, 4) nor the first
// commutation is written. The drive runs the standard motor, whose code the file keeps.
TEST_F(TavrinBrennDriveCopy, ChoicesHoldingValuesNoOptionHasAreKeptByTheFileAndTheDrop)
{
    m_drive.SetValue("SET001", std::to_string(0x90000));
    BrennDrive* connected = StartBrenn();
    ASSERT_NE(connected, nullptr) << ::testing::PrintToString(m_messages.Texts());
    m_drive.SetValue("SET907", "0");
    m_drive.SetValue("SET925", "0");
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, connected));
    ASSERT_NE(node, nullptr);
    TzObject* stored = CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "BrennHeld.tdb", false);
    ASSERT_NE(stored, nullptr);
    for (int id : {907, 925}) {
        auto* choice = dynamic_cast<TzIndexSelection*>(ById(*stored, BrennMotor::kClassId, id));
        ASSERT_NE(choice, nullptr) << id;
        choice->Refresh(false);
        EXPECT_EQ(choice->GetUnlisted().value_or(-1), 0) << id << " holds " << choice->GetAsString();
    }
    m_drive.SetValue("SET907", "2");
    m_drive.SetValue("SET925", "2");
    DropAsked(stored);
    for (const char* id : {"907", "925"}) {
        EXPECT_EQ(m_drive.Value(std::string("SET") + id), "0") << id;
        EXPECT_EQ(SentWith(std::string("CHP") + id), std::vector<std::string>{std::string("CHP") + id + "0"}) << id;
    }
    EXPECT_EQ(m_drive.Value("SET001"), std::to_string(0x90000));
}

}  // namespace
}  // namespace tavrin_drive_copy_end_to_end_test
