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
// offered the setup wizard as "Drive"; a drive of any family whose name reads empty is
// listed as "Drive", and its name stays empty. Every family whose update handlers
// derive one parameter from another is in the table (Solt, whose line speaks its own
// protocol, has its unit test).
//
// A drive whose limits are off, its pages unopened: "Acceleration Limits" picked in its
// properties view writes the rates its rows show, or the no-limit values, once each, on the
// families that share the limit rules. A VexaNV drive whose touch probe composite could not
// be read: a pick that would send its other bits sends nothing and says so.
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

#include <algorithm>
#include <array>
#include <cstdio>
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

// The program with one simulated drive of a family on its line, its rate parameters
// holding these values.
class TavrinFamilyOnTheLine : public TavrinProgram {
protected:
    void OnTheLine(const Family& family, const std::array<std::string, 2>& rates)
    {
        family.values(m_drive);
        m_drive.SetValue(family.rates[0], rates[0]);
        m_drive.SetValue(family.rates[1], rates[1]);
        m_drive.AddUntilDone("ETC");
        if (family.scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
    }
    // The drive's page, opened as a double-click opens it: its properties grid, or null.
    TzPropertiesGrid* OpenDrivePage(TzObject& drive)
    {
        QTreeWidgetItem* item = OnLineItemOf(*m_app, &drive);
        if (!item)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
        node->DoDefaultAction();
        return node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
    }
};

class TavrinAttachWrites : public TavrinFamilyOnTheLine, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinFamilyOnTheLine::SetUp();
        const Family& family = GetParam();
        OnTheLine(family, {"12345", "23456"});
        m_drive.SetValue("SET951", "Line 7");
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
        EXPECT_EQ(m_drive.Value("SET951"), m_heldName);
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
    // The name the drive holds.
    std::string m_heldName = "Line 7";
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

    // A drive whose name reads empty is listed as "Drive"; its name stays empty.
    m_heldName.clear();
    m_drive.SetValue("SET951", m_heldName);
    QTreeWidgetItem* nameless = Rescan();
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->text(0).toStdString(), "Drive");
    ExpectNothingWritten("empty name");
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinAttachWrites, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

const Family& FamilyNamed(const std::string& name)
{
    for (const Family& family : kFamilies)
        if (family.name == name)
            return family;
    ADD_FAILURE() << "no family " << name;
    return kFamilies[0];
}

// ---- The Default column of rows without a default text of their own ---------------------

// A row whose default is the text it shows when first asked: the Brenn display rates and
// the Pramo braking, each with a drive value other than the program's own first value.
struct FirstShownDefault {
    const char* family;
    const char* row;
    const char* parameter;  // the drive's parameter that gives the row its value
    const char* held;
    const char* programs;   // the program's own value before the drive's was read
};

void PrintTo(const FirstShownDefault& row, std::ostream* out)
{
    *out << row.family << " " << row.row;
}

const FirstShownDefault kFirstShownDefaults[] = {
    {"Brenn", "Acceleration", "SET202", "12345", "41667"},
    {"Brenn", "Deceleration", "SET203", "23456", "41667"},
    {"Pramo", "Fault and Disable Braking", "SET002", "0002", "Brake and Hold"},
};

class TavrinFirstShownDefault : public TavrinFamilyOnTheLine,
                                public ::testing::WithParamInterface<FirstShownDefault> {
protected:
    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
};

// The drive's properties view, opened as a double-click opens it: the row's Default column
// shows the text its value column shows, never the program's value from before the read.
TEST_P(TavrinFirstShownDefault, TheDefaultColumnShowsTheFirstShownText)
{
    constexpr int kDefaultCol = 8;
    const FirstShownDefault& wanted = GetParam();
    OnTheLine(FamilyNamed(wanted.family), {"12345", "23456"});
    m_drive.SetValue(wanted.parameter, wanted.held);
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    TzPropertiesGrid* page = OpenDrivePage(*drive);
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page;
    OpenRow(grid, wanted.row);
    const int row = RowOf(grid, wanted.row);
    ASSERT_GT(row, 0);
    const std::string value = grid.GetDisplayText(row, TzAttributeRow::kValueCol);
    EXPECT_NE(value, wanted.programs) << "the drive's value is shown";
    EXPECT_EQ(grid.GetDisplayText(row, kDefaultCol), value);
}

INSTANTIATE_TEST_SUITE_P(Rows, TavrinFirstShownDefault, ::testing::ValuesIn(kFirstShownDefaults));

// ---- The limit switch picked in the properties view -------------------------------------

// A drive of the family whose limits are off, its pages unopened: "Acceleration Limits"
// picked in the drive's properties view, as a user picks it.
struct LimitSwitch {
    const char* family;
    const char* noLimit; // what each rate parameter holds with the limits off
    // A pick of "Active" writes the rates the rows show; Pramo's only shows them.
    bool activeWrites;
    std::vector<std::string> picks; // in order
};

void PrintTo(const LimitSwitch& limits, std::ostream* out)
{
    *out << limits.family;
}

const std::vector<std::string> kOnThenOff{"Active", "Inactive"};
const LimitSwitch kLimitSwitches[] = {
    {"VexaA", "2147483647", true, kOnThenOff},  {"VexaAB", "2147483647", true, kOnThenOff},
    {"VexaN", "2147483647", true, kOnThenOff},  {"Ostrel", "2147483647", true, kOnThenOff},
    {"Travex", "2147483647", true, kOnThenOff}, {"Brenn", "2147483647", true, kOnThenOff},
    {"Pramo", "0", false, {"Inactive", "Active"}},
};

class TavrinLimitSwitch : public TavrinFamilyOnTheLine, public ::testing::WithParamInterface<LimitSwitch> {
protected:
    void SetUp() override
    {
        TavrinFamilyOnTheLine::SetUp();
        OnTheLine(FamilyNamed(GetParam().family), {GetParam().noLimit, GetParam().noLimit});
    }
    // The attribute the named row of the grid shows.
    static TzAttribute* AttributeOfRow(TzPropertiesGrid& grid, const std::string& name)
    {
        const int row = RowOf(grid, name);
        for (TzGridRow* candidate : grid.GetRows())
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(candidate); attributeRow && attributeRow->GetRow() == row)
                return attributeRow->GetAttribute();
        return nullptr;
    }

    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
};

// Each pick goes to the drive once: "Active" the rates its rows then show (the program's,
// the drive having held none), "Inactive" the no-limit values; the rows then show what the
// drive holds, and nothing is refused.
TEST_P(TavrinLimitSwitch, APickOfTheSwitchWritesWhatTheRowsShowOnceEach)
{
    const Family& family = FamilyNamed(GetParam().family);
    std::vector<std::string> arguments{"Tavrin"};
    if (family.edition)
        arguments.push_back(family.edition);
    TzObject* drive = StartWithOneDrive(arguments);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(TakeWrites(m_sim), Texts{});

    TzPropertiesGrid* page = OpenDrivePage(*drive);
    ASSERT_NE(page, nullptr);
    TzPropertiesGrid& grid = *page;
    ASSERT_TRUE(OpenRow(grid, "Acceleration Limits"));
    EXPECT_EQ(TakeWrites(m_sim), Texts{}) << "opening the page";
    m_messages.Clear();

    for (const std::string& pick : GetParam().picks) {
        SCOPED_TRACE(pick);
        const bool active = pick == "Active";
        ASSERT_TRUE(ChooseIn(grid, "Acceleration Limits", pick));
        EXPECT_EQ(grid.GetDisplayText(RowOf(grid, "Acceleration Limits"), TzAttributeRow::kValueCol), pick);
        Texts expected;
        for (int i = 0; i < 2; ++i) {
            const char* row = i == 0 ? "Acceleration" : "Deceleration";
            TzAttribute* rate = AttributeOfRow(grid, row);
            ASSERT_NE(rate, nullptr);
            EXPECT_EQ(RowShown(grid, row), active) << row;
            const std::string held = active ? rate->GetInternalAsString() : GetParam().noLimit;
            if (active && !GetParam().activeWrites) {
                EXPECT_EQ(held, GetParam().noLimit) << row << " shows what the drive holds";
                EXPECT_EQ(m_drive.Value(family.rates[i]), GetParam().noLimit) << row;
                continue;
            }
            expected.push_back("CHP" + std::string(family.rates[i]).substr(3) + held);
            EXPECT_EQ(m_drive.Value(family.rates[i]), held) << row;
        }
        EXPECT_EQ(TakeWrites(m_sim), expected);
    }
    EXPECT_EQ(m_messages.Texts(), Texts{});
    EXPECT_EQ(OutputLines(), Texts{});
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinLimitSwitch, ::testing::ValuesIn(kLimitSwitches),
                         [](const ::testing::TestParamInfo<LimitSwitch>& info) { return std::string(info.param.family); });

// ---- A write the drive was not given is said ----------------------------------------------

// A VexaNV drive whose touch probe composite (321) answered no bit field when its page read
// it, the question answered Yes: a touch probe choice picked on that page would send the composite with the
// other choices' bits, none of them the drive's. Nothing is sent; the output pane has the
// refusal's line and one message says it after the pick; the row shows the choice the
// drive holds as far as the program knows, not the one picked.
class TavrinRefusedWrite : public TavrinProgram {
protected:
    // Opens the nodes under the item (the item first, depth first) as a double-click does,
    // until one's page has the named row: its grid, or null.
    TzPropertiesGrid* PageWithRow(QTreeWidgetItem* item, const std::string& name)
    {
        if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item)) {
            m_app->GetWorkspaceView()->setCurrentItem(item);
            node->DoDefaultAction();
            if (TzPropertiesView* view = node->GetPropsView(); view && RowOf(*view->GetParamGrid(), name) > 0)
                return view->GetParamGrid();
        }
        for (int i = 0; i < item->childCount(); ++i)
            if (TzPropertiesGrid* grid = PageWithRow(item->child(i), name))
                return grid;
        return nullptr;
    }

    DialogDriver m_dialogs{[](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, {}); }};
};

TEST_F(TavrinRefusedWrite, APickThatWouldSendValuesNotReadFromTheDriveSendsNothingAndSaysSo)
{
    SetVexaNVValues(m_drive);
    m_drive.SetValue("SET321", "zz");
    const std::string garbled =
        "Touch Probe Function: Bit Field data is invalid.\nDo you want to access this parameter in the future?";
    m_messages.AnswerAlways(garbled, kYes);
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    TzPropertiesGrid* page = PageWithRow(OnLineItemOf(*m_app, drive), "Touch probe 1 Source");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(OpenRow(*page, "Touch probe 1 Source"));
    const Texts asked = m_messages.Texts();
    EXPECT_NE(std::find(asked.begin(), asked.end(), garbled), asked.end()) << ::testing::PrintToString(asked);
    const std::string held = page->GetDisplayText(RowOf(*page, "Touch probe 1 Source"), TzAttributeRow::kValueCol);
    ASSERT_EQ(held, "Trigger with Touch Probe 1 Input");

    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(ChooseIn(*page, "Touch probe 1 Source", "Trigger with Index Pulse"));
    EXPECT_EQ(TakeWrites(m_sim), Texts{});
    EXPECT_EQ(m_drive.Value("SET321"), "zz");
    const std::string line = "not written: Touch Probe Function was not read from this drive";
    EXPECT_EQ(OutputLines(), Texts{line});
    EXPECT_EQ(m_messages.Texts(), Texts{"These values were not written to the drive:\n" + line});
    EXPECT_EQ(page->GetDisplayText(RowOf(*page, "Touch probe 1 Source"), TzAttributeRow::kValueCol), held);
}

// A network drive's touch probe composite (321) as the drive holds it, of a firmware whose
// parameters the program knows from its own table too (VexaN 305, firmware 2.10) and of one
// whose it does not (VexaNV): the page's bit rows show the drive's bits, not the program's
// initial pattern ("A000", both negative edges on), and a bit picked on the page writes the
// composite with the drive's other bits, once.
struct TouchProbeCase {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;
    unsigned held;
};

void PrintTo(const TouchProbeCase& probe, std::ostream* out)
{
    *out << probe.name;
}

const TouchProbeCase kTouchProbes[] = {
    {"VexaN_0000", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.10"); }, 0x0000},
    {"VexaN_2000", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.10"); }, 0x2000},
    {"VexaN_8000", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.10"); }, 0x8000},
    {"VexaNV_0000", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, 0x0000},
    {"VexaNV_2000", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, 0x2000},
};

class TavrinTouchProbe : public TavrinRefusedWrite, public ::testing::WithParamInterface<TouchProbeCase> {};

TEST_P(TavrinTouchProbe, TheBitRowsShowWhatTheDriveHoldsAndAPickedBitIsWritten)
{
    const TouchProbeCase& probe = GetParam();
    const auto hex = [](unsigned value) {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", value);
        return std::string(text);
    };
    probe.values(m_drive);
    m_drive.SetValue("SET321", hex(probe.held));
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    const char* edge = "Sampling at Negative Edge of Touch Probe 1";
    TzPropertiesGrid* page = PageWithRow(OnLineItemOf(*m_app, drive), edge);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(OpenRow(*page, edge));
    const std::pair<const char*, unsigned> edges[] = {{"Sampling at Positive Edge of Touch Probe 1", 12},
                                                      {edge, 13},
                                                      {"Sampling at Positive Edge of Touch Probe 2", 14},
                                                      {"Sampling at Negative Edge of Touch Probe 2", 15}};
    for (const auto& [row, bit] : edges)
        EXPECT_EQ(page->GetDisplayText(RowOf(*page, row), TzAttributeRow::kValueCol),
                  ((probe.held >> bit) & 1u) ? "ON" : "OFF")
            << row;

    m_sim.ClearLog();
    m_messages.Clear();
    const bool on = (probe.held >> 13) & 1u;
    ASSERT_TRUE(ChooseIn(*page, edge, on ? "OFF" : "ON"));
    const std::string written = hex(probe.held ^ 0x2000u);
    EXPECT_EQ(TakeWrites(m_sim), Texts{"CHP321" + written});
    EXPECT_EQ(m_drive.Value("SET321"), written);
    EXPECT_EQ(m_messages.Texts(), Texts{});
    EXPECT_EQ(OutputLines(), Texts{});
    EXPECT_EQ(page->GetDisplayText(RowOf(*page, edge), TzAttributeRow::kValueCol), on ? "OFF" : "ON");
}

INSTANTIATE_TEST_SUITE_P(Drives, TavrinTouchProbe, ::testing::ValuesIn(kTouchProbes),
                         [](const ::testing::TestParamInfo<TouchProbeCase>& info) { return std::string(info.param.name); });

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
