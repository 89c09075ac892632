// Tavrin as a user starts it, with a simulated drive of each family on the line: the
// connected drive in User units holds values its display cannot show exactly; "Copy to
// Offline and Save" puts it in a file, which is saved, closed and opened again; the drive is
// given other values; the file's drive dropped on the connected drive (pasted, where the
// family's node tells the user to use "Replace" for a drop) writes exactly its first values,
// the units and the factors before the values shown in them. The drive's motor is a custom
// motor of the motor database, whose record has other data: the paste writes the model before
// the motor data, and the record's lookup leaves the drive's own. A choice of the drive holds
// a value that no option has (and a Pramo drive, without a model catalogue, its model), and
// so does its motor page's PWM frequency: the file and the paste keep them, the file's page
// shows the option it showed before, and no frame carries the invalid entry.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/TzMotorPage.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/HeldCopySupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/CompositeCopyRules.h"
#include "tests/drives/models/SoltFixture.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/AsStored.h"
#include "tests/support/CompositeTexts.h"
#include "tests/support/IdleRounds.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavrin_drive_copy_families_end_to_end_test {
namespace {

using namespace tztest;

constexpr unsigned kCopyToOffLineAndSave = 32946;

// A family on the line: how its simulated drive answers (over the VexaA values of the
// program fixture), the values set on it, the command-line words of the edition that takes
// it, the scan's user settings that look for it at node 1, whether its node takes the
// file's drive by a paste rather than a drop, whether its motor page is one whose model
// looks up the motor database, a choice of its own list that holds 7, which none of its
// options has, and (for the motor copy) whether the drive holds another model when the file's
// drive comes back; whether its motor page has the PWM frequency (530, one byte).
struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> answers;
    std::vector<HeldRow> rows;
    std::vector<std::string> edition = {};
    const char* scanKey = nullptr;
    bool pasted = false;
    bool looksUpModel = true;
    int heldChoice = 511;
    bool otherModel = false;
    bool pwm = true;
};

// The PWM frequency the drive holds: no option names it, one byte holds it.
constexpr const char* kHeldPwm = "77";

// The drive's custom motor; its record holds 2 A, 3000 RPM and 2500 lines.
constexpr const char* kCustomMotor = "CUST-1BA";
constexpr const char* kPramoModel = "589824";

// The value that the choice of the parameter (on the drive's own list, or on its page)
// holds as no option has it; empty when it holds an option.
std::string Unlisted(TzObject& drive, int page, int id)
{
    auto* choice = dynamic_cast<TzIndexSelection*>(ById(drive, page, id));
    if (!choice)
        return "no choice " + std::to_string(id);
    choice->Refresh(false);
    return choice->GetUnlisted() ? std::to_string(*choice->GetUnlisted()) : std::string();
}

// The position of the first (or the last) frame that begins with the head; -1 when none.
std::ptrdiff_t FramePosition(const std::vector<std::string>& frames, const std::string& head, bool last)
{
    std::ptrdiff_t found = -1;
    for (std::size_t k = 0; k < frames.size() && (last || found < 0); ++k)
        if (frames[k].rfind(head, 0) == 0)
            found = static_cast<std::ptrdiff_t>(k);
    return found;
}

// The texts of the object and its pages that name the invalid entry of a choice.
void ExpectNoInvalidText(TzObject& object)
{
    for (TzAttribute* attribute : object.GetProperties()) {
        if (dynamic_cast<TzStringAttribute*>(attribute)) {
            EXPECT_EQ(attribute->GetAsString().find(TzOptions::kInvalidText), std::string::npos)
                << object.GetClass() << " " << attribute->GetName();
        }
    }
    for (TzObject* child : object.GetChildren())
        ExpectNoInvalidText(*child);
}

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

// The user-unit factors, each of more digits than "%G" shows; two counts of the drive's own
// list shown in user units; the motor page's currents and inertia, counts between two of the
// steps the page shows.
std::vector<HeldRow> Rows(int motorPage, std::vector<HeldRow> own = {{0, 318, 12345, 100}, {0, 319, 23457, 200}})
{
    std::vector<HeldRow> rows{{0, 952, 1234.5678, 2.5}, {0, 954, 0.33333334, 7.0}, {0, 956, 2.7182817, 3.0}};
    rows.insert(rows.end(), own.begin(), own.end());
    for (const HeldRow& motor : {HeldRow{motorPage, 904, 999, 500}, HeldRow{motorPage, 905, 1003, 300},
                                 HeldRow{motorPage, 910, 12345, 1000}})
        rows.push_back(motor);
    return rows;
}

const Family kFamilies[] = {
    {"VexaAD", [](SimAsciiDrive& d) { d.SetValue("SET702", "510"); }, Rows(-1290)},
    {"VexaT", [](SimAsciiDrive& d) { d.SetValue("SET702", "312"); }, Rows(-690)},
    {"VexaN", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.05"); }, Rows(-549)},
    {"VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }, Rows(-849)},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, Rows(-1490)},
    {"VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, Rows(-1249), {"-HBR"}},
    // An Ostrel or a Quen node tells the user to use "Replace" for a drop: its paste takes it.
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"), d.AnswerEveryRead("0"); }, Rows(-1190),
     {}, nullptr, true},
    {"Quen", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "400", "1.18"), d.AnswerEveryRead("0"); }, Rows(-990), {},
     nullptr, true},
    {"Travex", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "306", "1.20"), d.AnswerEveryRead("0"); }, Rows(-787),
     {}, nullptr, false, true, 511, false, false},
    // The velocities and the position windows of a serial drive are shown in user units.
    {"Pramo", [](SimAsciiDrive& d) { d.SetValue("SET702", "0"), SetSerialDriveValues(d, "1.30.0", "200"); },
     Rows(-127, {{0, 201, 1234, 17}, {0, 212, 4321, 19}, {0, 500, 12345, 100}, {0, 502, 23457, 200}}), {}, "Pramo",
     false, false, 213, false, false},
};

class TavrinDriveCopyFamilies : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Family& family = GetParam();
        family.answers(m_drive);
        if (family.looksUpModel)
            m_drive.SetValue("SET950", kCustomMotor);
        m_drive.SetValue(platform::FormatC("SET%03d", family.heldChoice), "7");
        if (family.pwm)
            m_drive.SetValue("SET530", kHeldPwm);
        // The Pramo drive's model code, of no catalogue the program has.
        if (family.scanKey)
            m_drive.SetValue("SET001", kPramoModel);
        if (family.scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + family.scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(family.scanKey) + "NodeTo", "1");
        }
    }

    // The tree item of the drive below `parent`; null when none.
    static QTreeWidgetItem* ItemOf(QTreeWidgetItem* parent, const TzObject* drive)
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(parent->child(i)); node && node->GetObject() == drive)
                return parent->child(i);
        return nullptr;
    }

    // The tree item of the page below `parent`, at any depth; null when none.
    static QTreeWidgetItem* PageItemOf(QTreeWidgetItem* parent, const TzObject* page)
    {
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            if (TzNodeMgr* child = TzWorkspaceView::NodeMgrOf(parent->child(i)); child && child->GetObject() == page)
                return parent->child(i);
            if (QTreeWidgetItem* below = PageItemOf(parent->child(i), page))
                return below;
        }
        return nullptr;
    }

    // The text the attribute's row shows in its page's properties view, the page opened as a
    // user does from its node below `branch`; empty when there is no such row.
    std::string ShownInItsView(QTreeWidgetItem* branch, TzAttribute& attribute)
    {
        QTreeWidgetItem* item = PageItemOf(branch, attribute.GetObject());
        EXPECT_NE(item, nullptr) << attribute.GetName();
        TzNodeMgr* pageNode = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!pageNode)
            return {};
        m_app->GetWorkspaceView()->setCurrentItem(item);
        pageNode->DoDefaultAction();
        EXPECT_NE(pageNode->GetPropsView(), nullptr) << attribute.GetName();
        if (!pageNode->GetPropsView())
            return {};
        TzPropertiesGrid* grid = pageNode->GetPropsView()->GetParamGrid();
        const int row = RowOf(*grid, attribute.GetName());
        EXPECT_GT(row, 0) << attribute.GetName();
        return row > 0 ? grid->GetDisplayText(row, TzAttributeRow::kValueCol) : std::string();
    }

    // The file's drive taken by the connected drive's node: dropped on it, or copied and
    // pasted on it; the node asks first (answered OK).
    void TakeBack(TzObject* stored, TzNodeMgr& connectedNode)
    {
        QTreeWidgetItem* item = ItemOf(m_app->GetOffLineItem(), stored);
        ASSERT_NE(item, nullptr);
        m_messages.Clear();
        if (GetParam().pasted) {
            TzNodeMgr* storedNode = TzWorkspaceView::NodeMgrOf(item);
            ASSERT_NE(storedNode, nullptr);
            ASSERT_TRUE(storedNode->OnCmdMsg(TzCommandId::kCopy, nullptr));
            TzCmdUI paste;
            ASSERT_TRUE(connectedNode.OnCmdMsg(TzCommandId::kPaste, &paste));
            ASSERT_TRUE(paste.enabled);
            ASSERT_TRUE(connectedNode.OnCmdMsg(TzCommandId::kPaste, nullptr));
        } else {
            EXPECT_EQ(Drag(item, connectedNode.GetNode(), false), TzWorkspaceView::kCursorCopy);
        }
        // The question names the drive.
        const std::vector<std::string> asked = m_messages.Texts();
        ASSERT_FALSE(asked.empty());
        TzObject* connected = connectedNode.GetObject();
        ASSERT_TRUE(connected && connected->GetName());
        EXPECT_EQ(asked.front(), "Are you sure you want to replace the " + connected->GetName()->GetValue() + "?")
            << ::testing::PrintToString(asked);
    }

    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinDriveCopyFamilies, InUserUnitsCopiedOffLineSavedAndTakenBackEndsWithExactlyItsValues)
{
    const Family& family = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
    TzObject* connected = StartWithOneDrive(arguments);
    ASSERT_NE(connected, nullptr);
    std::vector<HeldRow> rows = family.rows;
    const int motorPage = rows.back().page;
    if (family.looksUpModel) {
        AddMotor(TzGlobalDataMgr::Instance()->GetMotorDatabase(), {.id = 1, .model = kCustomMotor});
        // The lines and the speed, which the record holds too.
        rows.push_back({motorPage, 912, 4096, 1000});
        rows.push_back({motorPage, 913, 1234, 2000});
    }
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
    ASSERT_NE(node, nullptr);
    TzObject* file = nullptr;
    // The option the file's PWM frequency shows before its page is read.
    std::string shown;
    ExpectCopiedBackExactly(
        *connected, rows,
        [&] {
            file = CopySaveAndReopen(*node, kCopyToOffLineAndSave, m_saveAs, std::string(family.name) + ".tdb", false);
            if (TzAttribute* pwm = file && family.pwm ? ById(*file, motorPage, 530) : nullptr)
                shown = pwm->GetAsString();
            return file;
        },
        [&](TzObject* stored) {
            // The drive holds an option meanwhile; the file's motor page was never opened.
            if (family.pwm) {
                m_drive.SetValue("SET530", "1");
                ById(*connected, motorPage, 530)->Refresh(true);
            }
            TakeBack(stored, *node);
        },
        [&](const std::string& head) { return SentWith(head); }, [&] { m_sim.ClearLog(); });
    ASSERT_NE(file, nullptr);
    if (family.pwm) {
        const std::vector<std::string> pwm = SentWith("CHP530");
        EXPECT_FALSE(pwm.empty());
        for (const std::string& frame : pwm)
            EXPECT_EQ(frame, std::string("CHP530") + kHeldPwm);
        EXPECT_EQ(m_drive.Value("SET530"), kHeldPwm);
        // The file's page opened: the option it showed before, the value it holds.
        auto* kept = dynamic_cast<TzIndexSelection*>(ById(*file, motorPage, 530));
        ASSERT_NE(kept, nullptr);
        EXPECT_NE(shown, TzOptions::kInvalidText);
        EXPECT_EQ(ShownInItsView(m_app->GetOffLineItem(), *kept), shown);
        EXPECT_EQ(kept->GetUnlisted(), std::optional<std::int64_t>(std::stoi(kHeldPwm)));
    }
    EXPECT_EQ(Unlisted(*file, 0, family.heldChoice), "7");
    ExpectNoInvalidText(*file);
    EXPECT_EQ(m_drive.Value(platform::FormatC("SET%03d", family.heldChoice)), "7");
    if (family.scanKey) {
        EXPECT_EQ(Unlisted(*file, 0, 1), kPramoModel);
        EXPECT_EQ(Unlisted(*file, -127, 1), kPramoModel);
        EXPECT_EQ(m_drive.Value("SET001"), kPramoModel);
    }
    for (const std::string& frame : SentWith(""))
        EXPECT_EQ(frame.find("-99999"), std::string::npos) << frame;
    if (!family.looksUpModel)
        return;
    // The model went to the drive before the last write of each of the motor data.
    const std::vector<std::string> frames = SentWith("CHP");
    const std::ptrdiff_t model = FramePosition(frames, "CHP950", false);
    ASSERT_GE(model, 0) << ::testing::PrintToString(frames);
    for (const HeldRow& row : rows) {
        if (row.page == motorPage) {
            EXPECT_GT(FramePosition(frames, platform::FormatC("CHP%03d", row.id), true), model)
                << row.id << " after the model";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinDriveCopyFamilies, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// A connected drive whose custom motor has data other than its record's: "Copy to Offline and
// Save", the file saved and opened again, its drive pasted back onto the drive holding the
// same model with other data, or another model with its record's data: the drive ends with
// exactly its first data, the model written before them. A VexaA drive below firmware 514
// copies its motor page by the value list.
class TavrinMotorCopy : public TavrinDriveCopyFamilies {};

TEST_P(TavrinMotorCopy, ACustomMotorCopiedOffLineAndPastedBackEndsWithExactlyTheDrivesData)
{
    const Family& family = GetParam();
    TzObject* connected = StartWithOneDrive({"Tavrin"});
    ASSERT_NE(connected, nullptr);
    constexpr const char* kOtherMotor = "CUST-2BA";
    platform::Database& motors = TzGlobalDataMgr::Instance()->GetMotorDatabase();
    AddMotor(motors, {.id = 1, .model = kCustomMotor});
    AddMotor(motors, {.id = 2, .model = kOtherMotor, .resistance = 4.0, .maximumSpeed = 4500, .lines = 1024});
    m_app->GetMainFrame()->resize(1280, 800);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
    ASSERT_NE(node, nullptr);
    const int page = family.rows.back().page;
    TzMotorPage* motor = nullptr;
    for (TzObject* child : connected->GetChildren())
        if (child->GetClass() == page)
            motor = dynamic_cast<TzMotorPage*>(child);
    ASSERT_NE(motor, nullptr);
    // The continuous current, the lines, the speed and the resistance: none the record's.
    const std::pair<int, std::uint32_t> data[] = {{905, 1003}, {912, 10000}, {913, 1234}, {902, 777}};
    for (const auto& [id, value] : data)
        SetHeld(*ById(*connected, page, id), value);

    TzObject* stored = CopySaveAndReopen(*node, kCopyToOffLineAndSave, m_saveAs, std::string(family.name) + ".tdb",
                                         false);
    ASSERT_NE(stored, nullptr);
    for (const auto& [id, value] : data) {
        TzAttribute* kept = ById(*stored, page, id);
        ASSERT_NE(kept, nullptr) << id;
        std::string held;
        ASSERT_TRUE(StoredHeld(*kept, held)) << id;
        EXPECT_EQ(held, std::to_string(value)) << "stored " << id;
    }

    if (family.otherModel) {
        // Another model chosen on the drive, which took its record's data.
        m_messages.Clear();
        ASSERT_TRUE(motor->GetModelAttribute().SetAsString(kOtherMotor, TzValueOrigin::Given));
        EXPECT_EQ(m_drive.Value("SET912"), "1024");
        // The change asks for the drive's reset as soon as the program is idle again, before
        // the user can take the file's drive back (answered No); the paste itself asks nothing
        // while it runs.
        m_messages.Answer(platform::MsgAnswer::kNo);
        ASSERT_TRUE(RunEventsUntil([&] { return !m_messages.Texts().empty(); }));
        EXPECT_EQ(m_messages.Texts(),
                  std::vector<std::string>{"The drive must be reset to make your change take effect. Reset drive now?"});
    } else {
        for (const auto& [id, value] : data)
            SetHeld(*ById(*connected, page, id), value / 2 + 1);
    }
    m_sim.ClearLog();
    TakeBack(stored, *node);
    const std::vector<std::string> frames = SentWith("CHP");
    const std::ptrdiff_t model = FramePosition(frames, "CHP950", false);
    ASSERT_GE(model, 0) << ::testing::PrintToString(frames);
    EXPECT_EQ(m_drive.Value("SET950").substr(0, 8), kCustomMotor);
    for (const auto& [id, value] : data) {
        EXPECT_EQ(m_drive.Value(platform::FormatC("SET%03d", id)), std::to_string(value)) << id;
        EXPECT_GT(FramePosition(frames, platform::FormatC("CHP%03d", id), true), model) << id << " after the model";
    }
}

// Each drive holds, when its file's drive comes back, the same model with other data, or
// another model.
void SetVexaA200(SimAsciiDrive& d) { d.SetValue("VER", "2.00"); }
// Below firmware 512 the drive's status is the older status text.
void SetVexaA110(SimAsciiDrive& d)
{
    d.SetValue("VER", "1.10");
    d.SetValue("STS", " P00000RDY0");
}
const Family kMotorFamilies[] = {
    {.name = "VexaNV_SameModel", .answers = SetVexaNVValues, .rows = Rows(-1490)},
    {.name = "VexaNV_OtherModel", .answers = SetVexaNVValues, .rows = Rows(-1490), .otherModel = true},
    {.name = "VexaA_SameModel", .answers = [](SimAsciiDrive&) {}, .rows = Rows(-590)},
    {.name = "VexaA_OtherModel", .answers = [](SimAsciiDrive&) {}, .rows = Rows(-590), .otherModel = true},
    {.name = "VexaA_2_00_SameModel", .answers = SetVexaA200, .rows = Rows(-590)},
    {.name = "VexaA_2_00_OtherModel", .answers = SetVexaA200, .rows = Rows(-590), .otherModel = true},
    {.name = "VexaA_1_10_SameModel", .answers = SetVexaA110, .rows = Rows(-590)},
    {.name = "VexaA_1_10_OtherModel", .answers = SetVexaA110, .rows = Rows(-590), .otherModel = true},
};

INSTANTIATE_TEST_SUITE_P(Families, TavrinMotorCopy, ::testing::ValuesIn(kMotorFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });


// ---- Composites --------------------------------------------------------------------------

// Every composite parameter of the connected drive (a text of hexadecimal digits whose
// digits are settings of their own) written with a text whose digits the fields' options do
// not name ("7777", "ABCD") and read back, the fields following the read: "Copy to Offline
// and Save" keeps each text in the file; the drive given other texts, the file's drive taken
// back writes each composite with exactly the text the drive held (no text between, no digit
// of the texts the drive held meanwhile), and the drive holds it again. A setting changed on
// line changes its characters alone, and a setting over a digit no option names still shows
// the invalid entry.
// The rules of the simulated drives' firmware: the VexaN tuningless copy starts the current
// limit band, which its firmware 2.05 does not write, from 0.
const Rewritten kFirmwareRules[] = {{VexaNDrive::kClassId, 428, 0, "0"}};

class TavrinCompositeCopy : public TavrinDriveCopyFamilies {
protected:
    // Each composite written with the pattern (where the program takes it), as a user sets it
    // on the drive's pages; the texts the simulated drive holds then.
    CompositeTexts Hold(SimAsciiDrive& sim, TzObject& drive, const std::string& pattern)
    {
        for (const CompositeAt& at : CompositesOf(drive))
            at.composite->SetAsString(Patterned(at.composite->GetInternalAsString(), pattern), TzValueOrigin::Given);
        // The reset question a write raises comes when the program is idle again.
        EXPECT_TRUE(IdleRounds().RunFor(2));
        return OnTheDrive(sim, drive);
    }
    // The texts the simulated drive holds for the drive's composites, each of the length the
    // composite has (what a page holds in memory before it is read): no page is read. (A
    // serial drive answers a parameter it was never given with "0", no composite's text.)
    static CompositeTexts OnTheDrive(const SimAsciiDrive& sim, TzObject& drive)
    {
        CompositeTexts texts;
        for (const CompositeAt& at : CompositesOf(drive))
            if (const std::string command = ReadCommandOf(drive, at.composite->GetAttribute()); !command.empty())
                if (std::string text = sim.Value(command);
                    text.size() == at.composite->GetInternalAsString().size())
                    texts[at.key] = std::move(text);
        return texts;
    }
    // Each composite of the drive given, on the simulated drive alone, a text of the length
    // it holds there made of the pattern.
    static void HoldOnTheDrive(SimAsciiDrive& sim, TzObject& drive, const std::string& pattern)
    {
        const CompositeTexts held = OnTheDrive(sim, drive);
        for (const CompositeAt& at : CompositesOf(drive))
            if (const auto text = held.find(at.key); text != held.end())
                sim.SetValue(ReadCommandOf(drive, at.composite->GetAttribute()), Patterned(text->second, pattern));
    }
    // Of the expected texts those the simulated drive keeps.
    static CompositeTexts KeptByTheDrive(const CompositeTexts& expected, const CompositeTexts& onTheDrive)
    {
        CompositeTexts kept;
        for (const auto& [key, text] : expected)
            if (onTheDrive.contains(key))
                kept[key] = text;
        return kept;
    }
    // The program's drives found again, as a new scan attaches them (a Solt drive, which no
    // scan looks for, attached again): every page of them unread.
    std::vector<TzObject*> FindAgain()
    {
        TzOnLine& online = m_app->GetOnLine();
        if (std::string(GetParam().name) == "Solt") {
            online.RemoveAllDrives();
            return {AttachSoltDrive(online)};
        }
        return TwoDrivesOnLine::FoundAgain(*m_app);
    }
    // The head of the frame that writes the parameter (a Solt drive numbers its parameters
    // in hexadecimal).
    static std::string WriteHead(const TzObject& drive, int id)
    {
        return platform::FormatC(drive.GetClass() == SoltDrive::kClassId ? "CHP%03X" : "CHP%03d", id);
    }
    // The texts of the drive's composites of its own three-digit parameters, by the head of
    // the frame that writes them.
    static std::map<std::string, std::set<std::string>> ByParameter(TzObject& drive, const CompositeTexts& texts)
    {
        std::map<std::string, std::set<std::string>> by;
        for (const CompositeAt& at : CompositesOf(drive))
            if (const int id = at.composite->GetAttribute(); id >= 0 && id < 1000)
                if (const auto text = texts.find(at.key); text != texts.end())
                    by[WriteHead(drive, id)].insert(text->second);
        return by;
    }
    // Starts the program with the family's drive on the line: found by the scan, or, for a
    // Solt drive, which no scan looks for, attached to the program's port.
    TzObject* StartFamily()
    {
        const Family& family = GetParam();
        std::vector<std::string> arguments{"Tavrin"};
        arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
        if (std::string(family.name) != "Solt")
            return StartWithOneDrive(arguments);
        SetSoltValues(m_drive);
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance(arguments));
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        online.RemoveAllDrives(); // the scan took the simulated drive for a VexaA
        return AttachSoltDrive(online);
    }
};

TEST_P(TavrinCompositeCopy, EveryCompositeIsKeptByTheFileAndWrittenBackWhole)
{
    const Family& family = GetParam();
    TzObject* connected = StartFamily();
    ASSERT_NE(connected, nullptr);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
    ASSERT_NE(node, nullptr);
    m_app->GetMainFrame()->resize(1280, 800);
    // The reset question a composite's write raises is answered No: the drive stays.
    m_messages.AnswerAlways("The drive must be reset to make your change take effect. Reset drive now?",
                            platform::MsgAnswer::kNo);
    for (const char* pattern : {"7777", "ABCD"}) {
        SCOPED_TRACE(pattern);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
        const CompositeTexts held = Hold(m_drive, *connected, pattern);
        ASSERT_FALSE(held.empty());
        // The drive attached again: none of its pages holds what was set on it.
        const std::vector<TzObject*> found = FindAgain();
        ASSERT_EQ(found.size(), 1u);
        connected = found.front();
        node = TzWorkspaceView::NodeMgrOf(ItemOf(m_app->GetOnLineNodeMgr()->GetNode(), connected));
        ASSERT_NE(node, nullptr);
        TzObject* file = CopySaveAndReopen(*node, kCopyToOffLineAndSave, m_saveAs,
                                           std::string(family.name) + pattern + ".tdb", false);
        ASSERT_NE(file, nullptr);
        // (The file's drive is a copy too: of the pages the family copies.) The file's tables
        // say what it holds: no page of the file's drive is read before it is taken back.
        const CompositeTexts expected = Copied(connected->GetClass(), held, kFirmwareRules);
        EXPECT_EQ(Differences(expected, StoredTextsOf(StoredFile(m_saveAs), *file)), std::vector<std::string>{})
            << "in the file";

        HoldOnTheDrive(m_drive, *connected, "0000");
        m_sim.ClearLog();
        TakeBack(file, *node);
        // The Brenn drive's motor type (7, which no option names) goes first, as held.
        if (std::string(family.name) == "Brenn") {
            for (const std::string& frame : SentWith("CHP901"))
                EXPECT_EQ(frame, "CHP9017");
        }
        for (const auto& [head, texts] : ByParameter(*connected, expected)) {
            EXPECT_FALSE(SentWith(head).empty()) << head << " not written";
            for (const std::string& frame : SentWith(head)) {
                EXPECT_TRUE(texts.contains(frame.substr(head.size()))) << frame << " for " << *texts.begin();
            }
        }
        const CompositeTexts onTheDrive = OnTheDrive(m_drive, *connected);
        EXPECT_EQ(Differences(KeptByTheDrive(expected, onTheDrive), onTheDrive), std::vector<std::string>{})
            << "on the drive";
        ASSERT_TRUE(m_app->CloseDatabase());
    }

    // One setting of a composite over digits no option names, changed on line: its digit
    // alone changes, and a setting over another digit still shows the invalid entry.
    Hold(m_drive, *connected, "7777");
    for (const CompositeAt& at : CompositesOf(*connected))
        at.composite->Refresh(true);
    for (const CompositeAt& at : CompositesOf(*connected)) {
        std::vector<TzIndexSelection*> choices;
        for (TzAttribute* member : at.composite->GetFieldMembers())
            if (auto* choice = dynamic_cast<TzIndexSelection*>(member); choice && choice->GetField()->GetFieldLength() == 1
                                                                       && !choice->HoldsOption() && choice->GetOptions()
                                                                       && choice->IsWritable())
                choices.push_back(choice);
        if (choices.size() < 2 || at.composite->GetAttribute() >= 1000 || at.composite->GetAttribute() < 0)
            continue;
        SCOPED_TRACE(at.key);
        const std::string before = at.composite->GetInternalAsString();
        TzIndexSelection& changed = *choices.front();
        const std::string option = changed.GetOptions()->GetAsString(0);
        m_sim.ClearLog();
        ASSERT_TRUE(changed.SetAsString(option, TzValueOrigin::Given));
        std::string after = before;
        const std::size_t start = static_cast<std::size_t>(changed.GetField()->GetFieldStartPos());
        after[start] = at.composite->GetInternalAsString()[start];
        EXPECT_NE(after, before);
        EXPECT_EQ(at.composite->GetInternalAsString(), after);
        const std::string head = WriteHead(*connected, at.composite->GetAttribute());
        EXPECT_EQ(SentWith(head), std::vector<std::string>{head + after});
        EXPECT_EQ(choices.back()->GetAsString(), TzOptions::kInvalidText);
        // And its row in its page's properties view shows it so.
        EXPECT_EQ(ShownInItsView(m_app->GetOnLineNodeMgr()->GetNode(), *choices.back()), TzOptions::kInvalidText);
        break;
    }
}

// The fourteen families with composites: the rows above, the VexaA drive of the program's
// simulated line, the VexaAB and the Brenn drive, and the Solt drive.
std::vector<Family> CompositeFamilies()
{
    std::vector<Family> families(std::begin(kFamilies), std::end(kFamilies));
    families.push_back({"VexaA", [](SimAsciiDrive&) {}, {}});
    families.push_back({"VexaAB", [](SimAsciiDrive& d) { d.SetValue("SET702", "1301"); }, {}});
    families.push_back({"Brenn",
                        [](SimAsciiDrive& d) {
                            d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.39.5"), d.SetValue("SET901", "7");
                        },
                        {}, {}, "Brenn", false, false});
    families.push_back({"Solt", [](SimAsciiDrive&) {}, {}, {}, nullptr, true, false});
    return families;
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinCompositeCopy, ::testing::ValuesIn(CompositeFamilies()),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Two drives of the family on the line, at nodes 2 and 3 (a drive at node 1 ends the scan),
// each holding texts no option names, other ones on each: the first one's Copy and the
// second one's Paste write each composite of the second with exactly the first one's text,
// and no text between.
class TavrinCompositeOnLineCopy : public TavrinCompositeCopy {
protected:
    void SetUp() override
    {
        TavrinCompositeCopy::SetUp();
        const Family& family = GetParam();
        m_drives.Install(m_sim, family.scanKey ? family.scanKey : family.name, family.answers);
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinCompositeCopy::TearDown();
    }
    TwoDrivesOnLine m_drives;
};

TEST_P(TavrinCompositeOnLineCopy, CopiedAndPastedOntoTheOtherDriveEveryCompositeIsWrittenWhole)
{
    const Family& family = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance(arguments));
    std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    ASSERT_EQ(drives[0]->GetClass(), drives[1]->GetClass());
    m_messages.AnswerAlways("The drive must be reset to make your change take effect. Reset drive now?",
                            platform::MsgAnswer::kNo);
    for (const char* pattern : {"7777", "ABCD"}) {
        SCOPED_TRACE(pattern);
        const CompositeTexts held = Hold(*m_drives.first, *drives[0], pattern);
        ASSERT_FALSE(held.empty());
        HoldOnTheDrive(*m_drives.second, *drives[1], "0000");
        // Both drives attached again: none of their pages holds what was set on them.
        drives = FindAgain();
        ASSERT_EQ(drives.size(), 2u);
        TzObject& source = *drives[0];
        TzObject& target = *drives[1];
        TzNodeMgr* from = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, &source));
        TzNodeMgr* to = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, &target));
        ASSERT_TRUE(from && to);
        m_sim.ClearLog();
        m_messages.Clear();
        ASSERT_TRUE(from->OnCmdMsg(TzCommandId::kCopy, nullptr));
        TzCmdUI paste;
        ASSERT_TRUE(to->OnCmdMsg(TzCommandId::kPaste, &paste));
        ASSERT_TRUE(paste.enabled);
        ASSERT_TRUE(to->OnCmdMsg(TzCommandId::kPaste, nullptr));
        const CompositeTexts expected = Copied(target.GetClass(), held, kFirmwareRules);
        const std::vector<std::string> sent = CommandsOf(m_sim);
        for (const auto& [head, texts] : ByParameter(target, expected)) {
            EXPECT_TRUE(std::ranges::any_of(sent, [&](const std::string& frame) { return frame.rfind(head, 0) == 0; }))
                << head << " not written";
            for (const std::string& frame : sent)
                if (frame.rfind(head, 0) == 0) {
                    EXPECT_TRUE(texts.contains(frame.substr(head.size()))) << frame << " for " << *texts.begin();
                }
        }
        const CompositeTexts onTarget = OnTheDrive(*m_drives.second, target);
        EXPECT_EQ(Differences(KeptByTheDrive(expected, onTarget), onTarget), std::vector<std::string>{})
            << "on the other drive";
        EXPECT_EQ(Differences(held, OnTheDrive(*m_drives.first, source)), std::vector<std::string>{}) << "the source";
    }
}

// Every family of two or more drives on one line that the scan finds.
std::vector<Family> OnLineCompositeFamilies()
{
    std::vector<Family> families = CompositeFamilies();
    std::erase_if(families, [](const Family& f) { return std::string(f.name) == "Solt"; });
    return families;
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinCompositeOnLineCopy, ::testing::ValuesIn(OnLineCompositeFamilies()),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_drive_copy_families_end_to_end_test
