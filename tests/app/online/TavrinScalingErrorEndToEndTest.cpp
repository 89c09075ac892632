// Tavrin as a user starts it, with six simulated drives of one family on the line, one at
// each node, in each unit system ("Metric", "English", "User"), its user factors (position,
// velocity and acceleration, and a Fenn drive's auxiliary ones) read 0 as on a drive whose
// user units were never set up, or ordinary: the attach of every drive ends with the drive
// in the tree and no message box. Each drive's own window, its "Indexing" window with its
// first entry opened and its teaching window, where the family has them, show "Scaling
// Error" in exactly the rows whose scale cannot convert: some in User units without factors,
// none otherwise. The windows of one drive are closed before those of the next open.

#include "app/online/TzOnLine.h"
#include "app/online/TzOnLineStorage.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzDevice.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/online/FennProgramFixture.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/app/shell/WindowCloseSupport.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"

#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTreeWidgetItem>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_scaling_error_end_to_end_test {
namespace {

using namespace tztest;

const char* const kUnits[] = {"Metric", "English", "User"};

// What one drive of the line holds: the option data of its unit system, whether its user
// factors read 0.
struct Setting {
    int units;
    bool zero;
};
// Every case, one drive each, at consecutive nodes: from 2 on the drive protocol's line (a
// drive at node 1 ends its scan), from 1 on the Fenn line.
constexpr Setting kSettings[] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}};
constexpr int kFirstNode = 2;
constexpr int kFirstFennNode = 1;

std::string NameOf(const Setting& setting)
{
    return std::string(kUnits[setting.units]) + (setting.zero ? " without factors" : " with factors");
}

// The rows of scaled values of the window's grid, shown or in a closed group: each reads
// "Scaling Error" exactly when its scale cannot convert, none a number the scale did not
// give. How many read "Scaling Error".
int ScalingErrors(TzPropertiesView& view, const std::string& window)
{
    int errors = 0;
    TzPropertiesGrid* grid = view.GetParamGrid();
    for (TzGridRow* row : grid ? grid->GetRows() : TzNodeMgr::RowList{}) {
        auto* attributeRow = dynamic_cast<TzAttributeRow*>(row);
        auto* value = attributeRow ? dynamic_cast<TzValAttribute*>(attributeRow->GetAttribute()) : nullptr;
        if (!value || row->GetRow() <= 0 || value->IsHex())
            continue;
        const std::string text = grid->GetDisplayText(row->GetRow(), TzAttributeRow::kValueCol);
        EXPECT_EQ(text == "Scaling Error", !value->CanConvert()) << window << ": " << value->GetName() << " " << text;
        for (const char* wrong : {"inf", "nan"})
            EXPECT_EQ(text.find(wrong), std::string::npos) << window << ": " << value->GetName() << " " << text;
        errors += text == "Scaling Error";
    }
    return errors;
}

// The connected drives' tree items by node number; null where no drive of that node is in
// the tree.
std::vector<QTreeWidgetItem*> DriveItems(TzMorvaneApp& app, int firstNode, std::size_t count)
{
    std::vector<QTreeWidgetItem*> items(count, nullptr);
    TzTreeItem* online = app.GetOnLineNodeMgr()->GetNode();
    for (int i = 0; i < online->childCount(); ++i) {
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(online->child(i));
        TzDevice* device = node && node->GetObject() ? node->GetObject()->GetDevice() : nullptr;
        auto* storage = device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
        const int at = storage ? storage->GetNode() - firstNode : -1;
        if (at >= 0 && at < static_cast<int>(count))
            items[static_cast<std::size_t>(at)] = online->child(i);
    }
    return items;
}

// The drive of the tree item shows the unit system of the setting; its own window, its
// "Indexing" window with its first entry opened and its teaching window, where it has them,
// show "Scaling Error" in the rows that cannot convert, some only in User units without
// factors.
void ExpectScalingErrorsWhereUnshowable(TzMorvaneApp& app, QTreeWidgetItem* driveItem, const Setting& setting)
{
    SCOPED_TRACE(NameOf(setting));
    ASSERT_NE(driveItem, nullptr);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    TzObject* drive = driveNode->GetObject();
    ASSERT_NE(drive, nullptr);
    const bool unshowable = setting.units == 2 && setting.zero;

    // The drive's own window, which shows the unit system the drive holds.
    app.GetWorkspaceView()->setCurrentItem(driveItem);
    driveNode->DoDefaultAction();
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    TzAttribute* shownUnits = nullptr;
    for (TzAttribute* attribute : drive->GetProperties())
        if (attribute->GetName() == "Displayed Units")
            shownUnits = attribute;
    ASSERT_NE(shownUnits, nullptr);
    ASSERT_EQ(shownUnits->GetAsString(), kUnits[setting.units]);
    const int driveErrors = ScalingErrors(*driveNode->GetPropsView(), "drive");
    EXPECT_EQ(driveErrors > 0, unshowable) << driveErrors;

    // The "Indexing" window with its first entry opened, and its teaching window.
    QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    auto* indexNode = indexItem ? dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem)) : nullptr;
    if (!indexNode)
        return;
    app.GetWorkspaceView()->setCurrentItem(indexItem);
    indexNode->DoDefaultAction();
    TzPropertiesView* page = indexNode->GetPropsView();
    ASSERT_NE(page, nullptr);
    for (TzGridRow* row : page->GetParamGrid()->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row);
            group && group->IsCollapsed() && group->GetStaticHeader() && group->GetStaticHeader()->GetHeaderName() == "Index 0 Setup")
            group->OnClicked(0);
    const int entryErrors = ScalingErrors(*page, "Indexing");
    EXPECT_EQ(entryErrors > 0, unshowable) << entryErrors;
    indexNode->DoCommand(motion::MotionNodeMgr::kIndexingTeachingPanel);
    int at = 0;
    if (indexNode->FindIcon(motion::IndexNodeMgr::kTeachingIcon, at)) {
        TzPropertiesView* teaching = indexNode->GetPropsView(at);
        ASSERT_NE(teaching, nullptr);
        const int taught = ScalingErrors(*teaching, "Indexing Teaching Panel");
        EXPECT_EQ(taught > 0, unshowable) << taught;
    }
}

// Every document window of the main window closed by its close box, as the user closes the
// windows of one drive before opening those of the next.
void CloseEveryWindow(TzMorvaneApp& app)
{
    for (QMdiSubWindow* window : app.GetMainFrame()->MdiArea()->subWindowList()) {
        QPointer<QMdiSubWindow> open(window);
        const std::string title = window->windowTitle().toStdString();
        ASSERT_TRUE(ClickCloseBox(*window)) << title;
        ASSERT_TRUE(RunEventsAndDeletesUntil([&] { return open.isNull(); })) << title << ": the window stayed";
    }
}

// The line's answers: each frame answered by the drive of the node it names.
template <typename Drive>
SimDrive::Responder EachByItsNode(const std::vector<std::unique_ptr<Drive>>& drives)
{
    return [&drives](const std::string& frame) {
        for (const auto& drive : drives)
            if (std::string answer = drive->Respond(frame); !answer.empty())
                return answer;
        return std::string();
    };
}

// "No" to the set-up wizard's question; every other dialog cancelled.
int AnswerNoOrCancel(QDialog& dialog)
{
    if (dialog.findChild<QLabel*>(QStringLiteral("question")))
        return 7;
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
}

// A family of the drive protocol as its drives are put on the line.
struct Family {
    const char* name;
    // Over the VexaA values; every other read the drive answers.
    std::function<void(SimAsciiDrive&)> values;
    // The scan's word for the family; none for Solt, whose drives are attached as the
    // boot-mode conversion makes them.
    const char* scanWord;
    std::vector<std::string> edition = {};
    // The reads of "Displayed Units" and of the position, velocity and acceleration factors.
    const char* unitsRead = "SET960";
    std::array<const char*, 3> factorReads = {"SET952", "SET954", "SET956"};
    // The line's baud rate where the family's drives are not at the program's default.
    const char* baud = nullptr;
};

// Four groups of families of about the same run time, each its own suite, so that a parallel
// run takes them together.
const Family kVexaFamilies[] = {
    {"VexaA", [](SimAsciiDrive& d) { d.AnswerEveryRead("0000"); }, "VexaA"},
    {"VexaAB", [](SimAsciiDrive& d) { SetModelValues(d, "1301", nullptr, "0000"); }, "VexaAB"},
    {"VexaAD", [](SimAsciiDrive& d) { SetModelValues(d, "510", nullptr, "0000"); }, "VexaAD"},
    {"VexaT", [](SimAsciiDrive& d) { SetModelValues(d, "312", nullptr, "0000"); }, "VexaT"},
    {"VexaN", [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0000"); }, "VexaN"},
};
const Family kVexaNetworkFamilies[] = {
    {"VexaNB", [](SimAsciiDrive& d) { SetModelValues(d, "1305", "2.10", "0000"); }, "VexaNB"},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, "VexaNV"},
    {"VexaND", [](SimAsciiDrive& d) { SetModelValues(d, "515", "0.90", "0000"); }, "VexaND", {"-HBR"}},
};
const Family kLinearFamilies[] = {
    {"Travex", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "306", "1.20"); }, "Travex"},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "600", "1.18"), d.AnswerEveryRead("0000"); },
     "Ostrel"},
    // A Quen drive's "Velocity Limit Mode" (217), its analog output channels and its
    // blackbox settings are bit fields of four digits.
    {"Quen",
     [](SimAsciiDrive& d) {
         SetLinearScopeDriveValues(d, "400", "1.18"), d.AnswerEveryRead("0000");
         d.SetValue("SET217", "0000");
     },
     "Quen"},
};
const Family kSerialFamilies[] = {
    // The index entries' options of a Brenn or Pramo drive are bit fields of four digits.
    {"Brenn",
     [](SimAsciiDrive& d) {
         d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"), d.AnswerEveryRead("0000");
     },
     "Brenn", {}, "SET960", {"SET952", "SET954", "SET956"}, "38400"},
    {"Pramo",
     [](SimAsciiDrive& d) {
         d.SetValue("SET702", "0"), SetSerialDriveValues(d, "1.30.0", "200"), d.AnswerEveryRead("0000");
     },
     "Pramo", {}, "SET960", {"SET952", "SET954", "SET956"}, "38400"},
    {"Solt", [](SimAsciiDrive& d) { SetSoltValues(d), d.AnswerEveryRead("0000"); }, nullptr, {}, "SET3C0", {"SET3B8", "SET3BA", "SET3BC"}},
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

class TavrinScalingError : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        for (std::size_t i = 0; i < std::size(kSettings); ++i) {
            auto drive = std::make_unique<SimAsciiDrive>(kFirstNode + static_cast<int>(i), "310");
            SetVexaAValues(*drive);
            family.values(*drive);
            drive->SetValue(family.unitsRead, std::to_string(kSettings[i].units));
            if (kSettings[i].zero)
                for (const char* factor : family.factorReads)
                    drive->SetValue(factor, "0");
            m_drives.push_back(std::move(drive));
        }
        m_sim.SetResponder(EachByItsNode(m_drives));
        // The scan looks for the family at the drives' nodes alone.
        TzScanInfo scan;
        for (std::size_t i = 0; i < TzScanInfo::kFamilyCount; ++i) {
            const bool looked = family.scanWord && std::string(TzScanInfo::Rows()[i].word) == family.scanWord;
            scan.At(i) = {looked ? 1 : 0, kFirstNode, kFirstNode + static_cast<int>(std::size(kSettings)) - 1};
        }
        scan.Write();
        if (family.baud)
            SetUserValue("Serial Port", "Baud Rate", family.baud);
    }

    // The program started with the family's drives on the line: their tree items by node,
    // null where one is missing.
    std::vector<QTreeWidgetItem*> Start()
    {
        const Family& family = GetParam();
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }, 60000));
        if (!family.scanWord)
            for (std::size_t i = 0; i < std::size(kSettings); ++i)
                AttachSoltDrive(m_app->GetOnLine(), kFirstNode + static_cast<int>(i));
        m_app->GetMainFrame()->resize(1280, 800);
        return DriveItems(*m_app, kFirstNode, std::size(kSettings));
    }

    // After the line, whose thread answers from them.
    std::vector<std::unique_ptr<SimAsciiDrive>> m_drives;
    DialogDriver m_dialogs{AnswerNoOrCancel};
};

TEST_P(TavrinScalingError, TheAttachEndsWithoutABoxAndTheRowsThatCannotBeShownSaySo)
{
    m_messages.FailOnBox();
    const std::vector<QTreeWidgetItem*> items = Start();
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        ExpectScalingErrorsWhereUnshowable(*m_app, items[i], kSettings[i]);
        CloseEveryWindow(*m_app);
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

std::string FamilyName(const ::testing::TestParamInfo<Family>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Vexa, TavrinScalingError, ::testing::ValuesIn(kVexaFamilies), FamilyName);
INSTANTIATE_TEST_SUITE_P(VexaNetwork, TavrinScalingError, ::testing::ValuesIn(kVexaNetworkFamilies), FamilyName);
INSTANTIATE_TEST_SUITE_P(Linear, TavrinScalingError, ::testing::ValuesIn(kLinearFamilies), FamilyName);
INSTANTIATE_TEST_SUITE_P(Serial, TavrinScalingError, ::testing::ValuesIn(kSerialFamilies), FamilyName);

// The Fenn drives of the Kest protocol, scanned at their nodes as the Fenn line is.
class TavrinFennScalingError : public FennProgram {
protected:
    void SetUp() override
    {
        FennProgram::SetUp();
        for (std::size_t i = 0; i < std::size(kSettings); ++i) {
            auto drive = std::make_unique<SimKestDrive>(kFirstFennNode + static_cast<int>(i));
            drive->SetValue("0020", "0133");     // firmware 1.51
            drive->SetValue("1790", "01");       // .1
            drive->SetValue("0000", "00000001"); // product type: indexing
            drive->SetValue("09E0", platform::FormatC("%02X", kSettings[i].units));
            // The position, velocity and acceleration factors of the motor and of the
            // auxiliary encoder.
            for (const char* factor : {"0070", "0090", "00B0", "17A0", "17C0", "17E0"})
                drive->SetValue(factor, kSettings[i].zero ? "00000000" : "3F800000");
            m_drives.push_back(std::move(drive));
        }
        m_sim.SetResponder(EachByItsNode(m_drives));
    }

    // After the line, whose thread answers from them.
    std::vector<std::unique_ptr<SimKestDrive>> m_drives;
};

// The simulated Fenn drive holds only the values set here and refuses every other read, which
// the attach and the windows report parameter by parameter; no other box may show.
TEST_F(TavrinFennScalingError, TheAttachEndsWithoutABoxOfItsScalingAndTheRowsThatCannotBeShownSaySo)
{
    std::string message;
    ASSERT_NE(ScanFenn(message), nullptr) << message;
    for (std::size_t i = 1; i < std::size(kSettings); ++i) {
        TzObject* found = nullptr;
        m_app->GetOnLine().ScanNode(kFirstFennNode + static_cast<int>(i), found, message, TzOnLine::kFennScanType);
        EXPECT_NE(found, nullptr) << message;
    }
    m_app->GetMainFrame()->resize(1280, 800);
    const std::vector<QTreeWidgetItem*> items = DriveItems(*m_app, kFirstFennNode, std::size(kSettings));
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        ExpectScalingErrorsWhereUnshowable(*m_app, items[i], kSettings[i]);
        CloseEveryWindow(*m_app);
    }
    const std::string refused = "Invalid Parameter Number\nDo you want to access this parameter in the future?";
    for (const std::string& text : m_messages.Texts())
        EXPECT_TRUE(text.size() >= refused.size() && text.compare(text.size() - refused.size(), refused.size(), refused) == 0)
            << text;
}

} // namespace
} // namespace tavrin_scaling_error_end_to_end_test
