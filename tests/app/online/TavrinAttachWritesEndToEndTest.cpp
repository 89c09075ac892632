// Tavrin as a user starts it, with one simulated drive of a family on the line whose pages
// are never opened: connecting to a drive reads it and writes nothing into it. The drive
// holds acceleration and deceleration parameters other than the program's; it is attached
// with good answers, again with the answer to one of the two reads garbled (the box "...:
// Drive returned bad data / Do you want to access this parameter in the future?" answered
// Yes or No; a Brenn or Pramo drive reads them when its node's page opens, which follows),
// on the analog line also enabled and after "Reset to Factory Settings": the drive's record
// shows no write, and the drive holds what it held. The garbled read is asked about once in
// its attach, though each of the attach's refreshes meets its kept answer again. A VexaA,
// Brenn or Pramo drive that refuses the read of its name keeps its name, and is listed and
// offered the setup wizard as "Drive". Every family whose update handlers
// derive one parameter from another is in the table (Solt, whose line speaks its own
// protocol, has its unit test).
//
// Then, through the tree of a VexaA drive whose deceleration could not be read at the
// attach: the acceleration typed in the drive's properties view goes to the drive once,
// the deceleration not at all; "Copy to Offline and Save" keeps the drive's values in the
// ".tdb", and the reopened file's drive pasted onto the drive (attached again, with
// another motor and other values) writes each of 206, 207 and 611 once, as the file holds
// it.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/FileTables.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_attach_writes_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr int kYes = platform::MsgAnswer::kYes;
constexpr int kNo = platform::MsgAnswer::kNo;
constexpr const char* kBadData = "Drive returned bad data";

struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;
    // The two rate parameters the update handlers derive from and into, by read command.
    const char* rates[2] = {"SET206", "SET207"};
    const char* scanKey = nullptr; // a serial drive's scan word
    // The analog line: every case (each read garbled with either answer, enabled, after a
    // factory reset); the other lines one garbled read of each parameter.
    bool analog = false;
    // The drive refuses the read of its name (VexaA, Brenn, Pramo: the families that offer
    // the setup wizard).
    bool nameRefused = false;
    // The attach does not read the rate parameters: the garbled answer comes when the drive
    // node's page opens, as a double-click opens it (Brenn, Pramo).
    bool readByPage = false;
    const char* edition = nullptr;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

void Linear(SimAsciiDrive& drive, const char* model, const char* version)
{
    SetLinearDriveValues(drive, model, version);
    drive.AnswerEveryRead("0");
}

void Serial(SimAsciiDrive& drive, const char* modelCode)
{
    drive.SetValue("SET702", modelCode);
    SetSerialDriveValues(drive, "1.30.0", "200");
}

const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}, {"SET206", "SET207"}, nullptr, true, true},
    {"VexaAB", [](SimAsciiDrive& d) { d.SetValue("SET702", "1301"); }, {"SET206", "SET207"}, nullptr, true},
    {"VexaAD", [](SimAsciiDrive& d) { d.SetValue("SET702", "510"); }, {"SET206", "SET207"}, nullptr, true},
    {"VexaT", [](SimAsciiDrive& d) { d.SetValue("SET702", "312"); }, {"SET206", "SET207"}, nullptr, true},
    {"VexaN", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.05"); }},
    {"VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }},
    {"VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, {"SET206", "SET207"}, nullptr, false,
     false, false, "-HBR"},
    {"Ostrel", [](SimAsciiDrive& d) { Linear(d, "600", "1.18"); }},
    {"Quen", [](SimAsciiDrive& d) { Linear(d, "400", "1.18"); }},
    {"Travex", [](SimAsciiDrive& d) { Linear(d, "306", "1.20"); }},
    {"Brenn", [](SimAsciiDrive& d) { Serial(d, "200"); }, {"SET202", "SET203"}, "Brenn", false, true, true},
    {"Pramo",
     [](SimAsciiDrive& d) {
         Serial(d, "0");
         d.SetValue("SET001", "589824"); // the Pramo drive's model code
     },
     {"SET202", "SET203"}, "Pramo", false, true, true},
};

// Answers every box whose text holds `part` with `answer` and keeps its text; hands every
// other box on to the presenter before it.
class AnswerBoxes : public platform::MessagePresenter {
public:
    static std::shared_ptr<AnswerBoxes> Install(std::string part, int answer)
    {
        auto boxes = std::make_shared<AnswerBoxes>();
        boxes->m_part = std::move(part);
        boxes->m_answer = answer;
        boxes->m_next = platform::SetMessagePresenter(boxes);
        return boxes;
    }
    void Remove() { platform::SetMessagePresenter(m_next); }
    int Present(const std::string& text, unsigned type, unsigned help) override
    {
        if (text.find(m_part) == std::string::npos)
            return m_next->Present(text, type, help);
        asked.push_back(text);
        return m_answer;
    }
    Texts asked;

private:
    std::string m_part;
    int m_answer = 0;
    std::shared_ptr<platform::MessagePresenter> m_next;
};

class TavrinAttachWrites : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        family.values(m_drive);
        m_drive.SetValue(family.rates[0], "12345");
        m_drive.SetValue(family.rates[1], "23456");
        m_drive.SetValue("SET951", "Line 7");
        m_drive.AddUntilDone("ETC");
        if (family.scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
        // The drive refuses the read of its name while `m_refuseName` is set.
        m_sim.SetResponder([this](const std::string& frame) {
            if (m_refuseName && frame.size() > 7 && frame.substr(4, frame.size() - 7) == "SET951")
                return Ctl(0x1F);
            return m_drive.Respond(frame);
        });
    }

    // The drive attached again as a new scan attaches it (every page unread); its tree item.
    QTreeWidgetItem* Rescan()
    {
        m_sim.ClearLog();
        TzOnLine& online = m_app->GetOnLine();
        online.Refresh();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        EXPECT_EQ(online.GetChildren().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
        return online.GetChildren().size() == 1u ? OnLineItemOf(*m_app, online.GetChildren().front()) : nullptr;
    }
    // Nothing was written, and the drive holds its own values. (A properties window of a
    // drive that a rescan takes away makes the drive store its parameters, with its own
    // "Save Powerup" read first: no value of it changes.)
    void ExpectNothingWritten(const std::string& step)
    {
        SCOPED_TRACE(step);
        Texts written = TakeWrites(m_sim);
        std::erase_if(written, [](const std::string& frame) { return frame.rfind("STR007", 0) == 0; });
        EXPECT_EQ(written, Texts{});
        const Family& family = GetParam();
        EXPECT_EQ(m_drive.Value(family.rates[0]), "12345");
        EXPECT_EQ(m_drive.Value(family.rates[1]), "23456");
        EXPECT_EQ(m_drive.Value("SET951"), "Line 7");
    }
    // An attach with the answer to the read garbled, every box about it answered so.
    void AttachGarbled(const char* read, int answer)
    {
        const std::string step = std::string(read) + (answer == kYes ? " garbled, Yes" : " garbled, No");
        m_drive.SetValue(read, "zz");
        const std::shared_ptr<AnswerBoxes> boxes = AnswerBoxes::Install(kBadData, answer);
        QTreeWidgetItem* item = Rescan();
        EXPECT_NE(item, nullptr);
        if (item && GetParam().readByPage) {
            m_app->GetWorkspaceView()->setCurrentItem(item);
            TzWorkspaceView::NodeMgrOf(item)->DoDefaultAction();
        }
        boxes->Remove();
        m_drive.SetValue(read, read == GetParam().rates[0] ? "12345" : "23456");
        EXPECT_EQ(boxes->asked.size(), 1u) << step << ": " << ::testing::PrintToString(boxes->asked);
        ExpectNothingWritten(step);
    }

    bool m_refuseName = false;
    // The questions of the dialogs answered (the setup wizard's offer).
    Texts m_offers;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (const auto* question = dialog.findChild<QLabel*>(QStringLiteral("question")))
            m_offers.push_back(question->text().toStdString());
        return AnswerNoOrSaveAs(dialog, {});
    }};
};

TEST_P(TavrinAttachWrites, ConnectingReadsTheDriveAndWritesNothingIntoIt)
{
    const Family& family = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    if (family.edition)
        arguments.push_back(family.edition);
    ASSERT_NE(StartWithOneDrive(arguments), nullptr);
    ExpectNothingWritten("good answers");

    for (int which = 0; which < 2; ++which)
        for (int answer : {kYes, kNo})
            if (family.analog || answer == (which == 0 ? kYes : kNo))
                AttachGarbled(family.rates[which], answer);

    if (family.analog) {
        m_drive.SetEnabled(true);
        EXPECT_NE(Rescan(), nullptr);
        ExpectNothingWritten("enabled");
        m_drive.SetEnabled(false);

        // "Reset to Factory Settings" from the drive node's context menu, answered Yes: the
        // drive is attached again and reset.
        QTreeWidgetItem* item = Rescan();
        ASSERT_NE(item, nullptr);
        auto* node = dynamic_cast<VexaANodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
        ASSERT_NE(node, nullptr);
        node->SetWait([](int) {});
        m_sim.ClearLog();
        m_messages.Answer(kYes);
        ASSERT_TRUE(ChooseInContextMenu(*m_app->GetWorkspaceView(), item, [](const QAction& action) {
            return action.text() == QStringLiteral("Reset to Factory Settings");
        }));
        const Texts sent = CommandsOf(m_sim);
        EXPECT_NE(std::find(sent.begin(), sent.end(), "ETC12"), sent.end()) << ::testing::PrintToString(sent);
        ExpectNothingWritten("factory reset");
    }

    if (family.nameRefused) {
        m_refuseName = true;
        for (int answer : {kYes, kNo}) {
            const std::string step = answer == kYes ? "name refused, Yes" : "name refused, No";
            const std::shared_ptr<AnswerBoxes> boxes = AnswerBoxes::Install("Name: ", answer);
            m_offers.clear();
            QTreeWidgetItem* item = Rescan();
            boxes->Remove();
            EXPECT_EQ(boxes->asked.size(), 1u) << step << ": " << ::testing::PrintToString(boxes->asked);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(0).toStdString(), "Drive") << step;
            EXPECT_EQ(m_offers, Texts{std::string("Connected to ") + family.name +
                                      " Drive: \"Drive\" on node 1.\nWould you like to run a wizard to help you "
                                      "configure this drive?"})
                << step;
            ExpectNothingWritten(step);
        }
        m_refuseName = false;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinAttachWrites, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// ---- Through the tree, the properties view and a saved file ------------------------------

class TavrinAttachWritesVexaA : public TavrinProgram {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drive.AnswerEveryRead("0000");
        m_drive.SetValue("SET206", "12345");
        m_drive.SetValue("SET207", "zz"); // garbled at the first attach
        m_drive.SetValue("SET611", "1");
        m_drive.SetValue("SET950", "Other Motor");
    }
    // The frames of the parameter written since the log was cleared.
    Texts Written(const std::string& head) const
    {
        Texts written;
        for (const std::string& frame : TakeWritesKept())
            if (frame.rfind(head, 0) == 0)
                written.push_back(frame);
        return written;
    }
    Texts TakeWritesKept() const
    {
        Texts writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind("CHP", 0) == 0 && command.size() > 3)
                writes.push_back(command);
        return writes;
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_F(TavrinAttachWritesVexaA, ATypedRateGoesOnceAnUnreadOneNeverAndTheFilesValuesArePastedOnceEach)
{
    const std::shared_ptr<AnswerBoxes> garbled = AnswerBoxes::Install(kBadData, kYes);
    TzObject* drive = StartWithOneDrive();
    garbled->Remove();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(garbled->asked.front(),
              "Deceleration Time: Drive returned bad data\nDo you want to access this parameter in the future?");
    EXPECT_EQ(TakeWrites(m_sim), Texts{});

    // The drive's properties from its node's context menu; the acceleration typed in its row.
    QTreeWidgetItem* item = OnLineItemOf(*m_app, drive);
    ASSERT_NE(item, nullptr);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    ASSERT_TRUE(ChooseInContextMenu(*m_app->GetWorkspaceView(), item, [](const QAction& action) {
        return action.text() == QStringLiteral("Properties...");
    }));
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *node->GetPropsView()->GetParamGrid();
    QMdiSubWindow* frame = nullptr;
    for (QWidget* up = &grid; up && !frame; up = up->parentWidget())
        frame = qobject_cast<QMdiSubWindow*>(up);
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    frame->mdiArea()->setActiveSubWindow(frame);
    ASSERT_TRUE(RunEventsUntil([&] { return frame->isMaximized() && grid.isVisible(); }));
    ASSERT_TRUE(OpenRow(grid, "Acceleration"));
    const int row = RowOf(grid, "Acceleration");
    ASSERT_TRUE(grid.SetCurrentCell(1, TzAttributeRow::kValueCol));
    grid.scrollTo(grid.model()->index(row - 1, TzAttributeRow::kValueCol));
    TzAttribute* acceleration = nullptr;
    for (TzGridRow* candidate : grid.GetRows())
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate); attributeRow && attributeRow->GetRow() == row)
            acceleration = attributeRow->GetAttribute();
    ASSERT_NE(acceleration, nullptr);
    m_sim.ClearLog();
    m_sim.SetLineRate(9600); // the page's polls keep the line busy while the keys come
    EXPECT_TRUE(PersonAtThePage::TypeIntoCell(grid, row, "200"));
    EXPECT_TRUE(RunEventsUntil([&] { return !Written("CHP206").empty(); }, 30000));
    m_sim.SetLineRate(0);
    const std::string typed = acceleration->GetInternalAsString();
    EXPECT_EQ(typed, "20000") << "200.00 as shown";
    EXPECT_EQ(Written("CHP206"), Texts{"CHP206" + typed});
    EXPECT_EQ(Written("CHP207"), Texts{}) << "the deceleration was never read";
    EXPECT_EQ(m_drive.Value("SET207"), "zz");

    // The drive answers again; "Copy to Offline and Save" into a new file, reopened.
    m_drive.SetValue("SET207", "23456");
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    TzObject* stored = CopySaveAndReopen(*node, VexaANodeMgr::kCopyToOffLineAndSave, m_saveAs, "attach.tdb", false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(FileValue(m_saveAs, VexaADrive::kClassId, 206, "Integers"), typed);
    EXPECT_EQ(FileValue(m_saveAs, VexaADrive::kClassId, 207, "Integers"), "23456");
    EXPECT_EQ(FileValue(m_saveAs, -526, 611, "Integers"), "1");

    // The drive now runs another motor with other values, and is attached again; the file's
    // drive copied and pasted onto it.
    for (const auto& [read, value] : {std::pair{"SET206", "777"}, std::pair{"SET207", "888"}, std::pair{"SET611", "0"},
                                      std::pair{"SET950", "Another Motor"}})
        m_drive.SetValue(read, value);
    m_app->GetOnLine().Refresh();
    ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }, 30000));
    ASSERT_EQ(m_app->GetOnLine().GetChildren().size(), 1u);
    QTreeWidgetItem* target = OnLineItemOf(*m_app, m_app->GetOnLine().GetChildren().front());
    QTreeWidgetItem* fileItem = nullptr;
    for (int i = 0; i < m_app->GetOffLineItem()->childCount(); ++i)
        if (TzWorkspaceView::NodeMgrOf(m_app->GetOffLineItem()->child(i))->GetObject() == stored)
            fileItem = m_app->GetOffLineItem()->child(i);
    ASSERT_TRUE(target && fileItem);
    m_messages.AnswerAlways("The drive must be reset to make your change take effect. Reset drive now?", kNo);
    ASSERT_TRUE(ChooseInContextMenu(*m_app->GetWorkspaceView(), fileItem, TzCommandId::kCopy));
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(ChooseInContextMenu(*m_app->GetWorkspaceView(), target, TzCommandId::kPaste));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the Drive?");
    EXPECT_EQ(Written("CHP206"), Texts{"CHP206" + typed});
    EXPECT_EQ(Written("CHP207"), Texts{"CHP20723456"});
    EXPECT_EQ(Written("CHP611"), Texts{"CHP6111"});
    EXPECT_EQ(m_drive.Value("SET950").substr(0, 11), "Other Motor");
}

} // namespace
} // namespace tavrin_attach_writes_end_to_end_test
