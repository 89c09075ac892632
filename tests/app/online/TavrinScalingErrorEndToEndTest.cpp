// Tavrin as a user starts it, with a simulated drive of each Vexa and linear family found by
// the scan, in each unit system ("Metric", "English", "User"), its user factors (position,
// velocity and acceleration) read 0 as on a drive whose user units were never set up, or
// ordinary: the attach ends with the drive in the tree and no message box. The drive's own window, its
// "Indexing" window with its first entry opened and its teaching window, where the family
// has them, show "Scaling Error" in exactly the rows whose scale cannot convert: some in User
// units without factors, none otherwise.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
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
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QLabel>
#include <QTreeWidgetItem>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin_scaling_error_end_to_end_test {
namespace {

using namespace tztest;

// A family as its drive is put on the line.
struct Family {
    const char* name;
    // Over the VexaA values of the program fixture; every other read the drive answers.
    std::function<void(SimAsciiDrive&)> values;
    std::vector<std::string> edition = {};
};

// The reads of "Displayed Units" and of the position, velocity and acceleration factors.
constexpr const char* kUnitsRead = "SET960";
constexpr const char* kFactorReads[] = {"SET952", "SET954", "SET956"};


const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive& d) { d.AnswerEveryRead("0000"); }},
    {"VexaAB", [](SimAsciiDrive& d) { SetModelValues(d, "1301", nullptr, "0000"); }},
    {"VexaAD", [](SimAsciiDrive& d) { SetModelValues(d, "510", nullptr, "0000"); }},
    {"VexaT", [](SimAsciiDrive& d) { SetModelValues(d, "312", nullptr, "0000"); }},
    {"VexaNB", [](SimAsciiDrive& d) { SetModelValues(d, "1305", "2.10", "0000"); }},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }},
    {"VexaND", [](SimAsciiDrive& d) { SetModelValues(d, "515", "0.90", "0000"); }, {"-HBR"}},
    {"VexaN", [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0000"); }},
    {"Travex", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "306", "1.20"); }},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "600", "1.18"), d.AnswerEveryRead("0000"); }},
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const char* const kUnits[] = {"Metric", "English", "User"};

// A family, the option data of its unit system, and whether its user factors read 0.
using Case = std::tuple<Family, int, bool>;

class TavrinScalingError : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const auto& [family, units, zero] = GetParam();
        family.values(m_drive);
        m_drive.SetValue(kUnitsRead, std::to_string(units));
        if (zero)
            for (const char* factor : kFactorReads)
                m_drive.SetValue(factor, "0");
    }

    // The program started with the family's drive on the line: the drive's tree item, or
    // null after a failure.
    QTreeWidgetItem* Start()
    {
        const Family& family = std::get<0>(GetParam());
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        EXPECT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }, 30000));
        m_app->GetMainFrame()->resize(1280, 800);
        TzTreeItem* online = m_app->GetOnLineNodeMgr()->GetNode();
        EXPECT_EQ(online->childCount(), 1) << ::testing::PrintToString(m_messages.Texts());
        return online->childCount() == 1 ? online->child(0) : nullptr;
    }

    // The rows of scaled values of the window's grid, shown or in a closed group: each
    // reads "Scaling Error" exactly when its scale cannot convert, none a number the scale
    // did not give. How many read "Scaling Error".
    static int ScalingErrors(TzPropertiesView& view, const std::string& window)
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

    // "Scaling Error" can show only in User units without factors.
    static bool Unshowable()
    {
        const auto& [family, units, zero] = GetParam();
        return units == 2 && zero;
    }

    // "No" to the set-up wizard's question; every other dialog cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinScalingError, TheAttachEndsWithoutABoxAndTheRowsThatCannotBeShownSaySo)
{
    const auto& [family, units, zero] = GetParam();
    m_messages.FailOnBox();
    QTreeWidgetItem* driveItem = Start();
    ASSERT_NE(driveItem, nullptr);
    TzNodeMgr* driveNode = TzWorkspaceView::NodeMgrOf(driveItem);
    ASSERT_NE(driveNode, nullptr);
    TzObject* drive = driveNode->GetObject();
    ASSERT_NE(drive, nullptr);
    TzAttribute* shownUnits = nullptr;
    for (TzAttribute* attribute : drive->GetProperties())
        if (attribute->GetName() == "Displayed Units")
            shownUnits = attribute;
    ASSERT_NE(shownUnits, nullptr);
    ASSERT_EQ(shownUnits->GetAsString(), kUnits[units]);

    // The drive's own window.
    m_app->GetWorkspaceView()->setCurrentItem(driveItem);
    driveNode->DoDefaultAction();
    ASSERT_NE(driveNode->GetPropsView(), nullptr);
    const int driveErrors = ScalingErrors(*driveNode->GetPropsView(), "drive");
    EXPECT_EQ(driveErrors > 0, Unshowable()) << driveErrors;

    // The "Indexing" window with its first entry opened, and its teaching window.
    QTreeWidgetItem* indexItem = Child(Child(driveItem, "Mode Configuration"), "Indexing");
    auto* indexNode = indexItem ? dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexItem)) : nullptr;
    if (indexNode) {
        m_app->GetWorkspaceView()->setCurrentItem(indexItem);
        indexNode->DoDefaultAction();
        TzPropertiesView* page = indexNode->GetPropsView();
        ASSERT_NE(page, nullptr);
        for (TzGridRow* row : page->GetParamGrid()->GetRows())
            if (auto* group = dynamic_cast<TzGroupRow*>(row);
                group && group->IsCollapsed() && group->GetStaticHeader() && group->GetStaticHeader()->GetHeaderName() == "Index 0 Setup")
                group->OnClicked(0);
        const int entryErrors = ScalingErrors(*page, "Indexing");
        EXPECT_EQ(entryErrors > 0, Unshowable()) << entryErrors;
        indexNode->DoCommand(motion::MotionNodeMgr::kIndexingTeachingPanel);
        int at = 0;
        if (indexNode->FindIcon(motion::IndexNodeMgr::kTeachingIcon, at)) {
            TzPropertiesView* teaching = indexNode->GetPropsView(at);
            ASSERT_NE(teaching, nullptr);
            const int taught = ScalingErrors(*teaching, "Indexing Teaching Panel");
            EXPECT_EQ(taught > 0, Unshowable()) << taught;
        }
    }
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [family, units, zero] = info.param;
    return std::string(family.name) + "_" + kUnits[units] + (zero ? "_NoFactors" : "_Factors");
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinScalingError,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Values(0, 1, 2),
                                            ::testing::Bool()),
                         NameOf);

} // namespace
} // namespace tavrin_scaling_error_end_to_end_test
