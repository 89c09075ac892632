// Tavrin as a user starts it, with a simulated drive of each family that has a Bode plot test
// on the line, the drive holding gains, filters and a motor type other than the program's
// and its adaptive notch filter on: "Start Excitation & Measure " on the "Bode Plot" node,
// with no other page of the drive opened before (and again with its Tuning and Resonant
// pages opened first, after a lost line answered Retry, after a refused "BOD384"), switches
// the filter off before the excitation, writes the test gains of the drive's motor type and
// puts back, once each, what the drive held, saying nothing more; a read that fails at the
// start stops the run before anything is written. A line lost in the run and given up
// leaves the drive with the test values: after the line's boxes one message, and the output
// pane, name each value not put back as the drive held it. Travex offers no Bode plot node,
// so no run to start.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/tuning/TzBodePlotPage.h"
#include "framework/model/TzAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QLabel>
#include <QTreeWidgetItem>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_bode_plot_families_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kRetryQuestion = "Communications have been lost with the drive, Retry?";
constexpr const char* kNotRead = "The drive's values could not be read: the frequency response test is not started.";
constexpr const char* kLostNode = "Communications have been lost with node 1";

// A family as its drive is put on the line, and what its Bode plot test keeps.
struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values; // over the VexaA values of the program fixture
    unsigned measure;                           // the node's "Start Excitation & Measure " (0: no node)
    int filters;                                // the notch filters kept
    bool tuninglessFilter = false;              // parameter 427 kept too
    std::vector<std::string> edition = {};      // the words the program is started with after its name
};


const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}, 42564, 3},
    {"VexaAB", [](SimAsciiDrive& d) { SetModelValues(d, "1301", nullptr, "0000"); }, 42815, 3},
    {"VexaAD", [](SimAsciiDrive& d) { SetModelValues(d, "510", nullptr, nullptr); }, 61544, 5},
    {"VexaT", [](SimAsciiDrive& d) { SetModelValues(d, "312", nullptr, nullptr); }, 42714, 3},
    {"VexaNB", [](SimAsciiDrive& d) { SetModelValues(d, "1305", "2.10", "0000"); }, 42850, 3},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, 6000, 3},
    {"VexaND", [](SimAsciiDrive& d) { SetModelValues(d, "515", "0.90", "0000"); }, 61609, 3, false, {"-HBR"}},
    {"VexaN", [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); }, 42573, 3},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "600", "1.18"); }, 61744, 5, true},
    {"Quen", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "400", "1.18"); }, 46045, 5, true},
};
// Travex carries a Bode plot page without a node: a user has no run to start.
const Family kTravex{"Travex", [](SimAsciiDrive& d) { SetLinearScopeDriveValues(d, "306", "1.20"); }, 0, 0};

// How the run is met.
enum class Way { Unopened, PagesOpenedFirst, LostLineRetried, LostLineCancelled, ArmRefused, ReadFails };

struct Case {
    Family family;
    Way way;
};

std::string Name(const Case& c)
{
    static const char* const kWays[] = {"Unopened",   "PagesOpenedFirst", "LostLineRetried", "LostLineCancelled",
                                        "ArmRefused", "ReadFails"};
    return std::string(c.family.name) + "_" + kWays[static_cast<int>(c.way)];
}
std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    return Name(info.param);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << Name(c);
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Family& family : kFamilies)
        for (Way way : {Way::Unopened, Way::PagesOpenedFirst, Way::LostLineRetried, Way::LostLineCancelled,
                        Way::ArmRefused, Way::ReadFails})
            cases.push_back({family, way});
    cases.push_back({kTravex, Way::Unopened});
    return cases;
}

class TavrinBodePlotFamilies : public TavrinProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        tuning::SetWaiter([](int) {});
        const Family& family = GetParam().family;
        family.values(m_drive);
        // What the drive holds: none of it the program's own value or a test value.
        int k = 0;
        for (const char* gain : {"102", "103", "107", "402"})
            m_held[gain] = std::to_string(333 + 111 * k++);
        for (int filter = 0; filter < family.filters; ++filter) {
            const int first = filter < 3 ? 413 + 3 * filter : 429 + 3 * (filter - 3);
            m_held[std::to_string(first)] = std::to_string(4100 + 700 * filter);
            m_held[std::to_string(first + 1)] = std::to_string(3 + filter);
            m_held[std::to_string(first + 2)] = std::to_string(41 + 7 * filter);
        }
        if (family.tuninglessFilter)
            m_held["427"] = "2800";
        for (const auto& [parameter, value] : m_held)
            m_drive.SetValue("SET" + parameter, value);
        m_drive.SetValue("SET422", "1101"); // the adaptive notch filter on
        m_drive.SetValue("SET901", "1");    // a linear motor: the test gains 6, 3, 55
        m_drive.SetValue("SET426", "0401"); // the test function on
        for (const char* command : {"BOD3E7", "BOD384", "SVROF"})
            m_drive.AddAcknowledged(command);
        // The drive ends its run at once: the status poll answers "TOK". A poll may go
        // unanswered, a command be refused.
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string command = FrameCommand(frame);
            if (command == "BOD" && m_silentPolls > 0) {
                --m_silentPolls;
                return std::string();
            }
            if (command == m_refused)
                return Ctl(0x1F);
            if (command == "BOD")
                return AsciiFrame("01#TOK");
            return m_drive.Respond(frame);
        });
        std::string reply;
        for (int i = 0; i < 1000; ++i)
            reply += std::string(i ? "&" : "") + "40000000&3F800000";
        for (int block = 0; block < 5; ++block) {
            char command[8];
            std::snprintf(command, sizeof command, "BOD%03X", block);
            m_drive.SetValue(command, reply);
        }
    }
    void TearDown() override
    {
        tuning::SetWaiter({});
        TavrinProgram::TearDown();
    }

    // Opens the properties of the drive's node of that caption as a user does.
    void Open(QTreeWidgetItem* driveItem, const char* caption)
    {
        QTreeWidgetItem* item = Child(driveItem, caption);
        ASSERT_NE(item, nullptr) << caption;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        ASSERT_TRUE(m_app->GetWorkspaceView()->RouteCommand(32782)) << caption;
        ASSERT_NE(TzWorkspaceView::NodeMgrOf(item)->GetPropsView(), nullptr) << caption;
    }

    // The writes of the record in [from, to): parameter and value, in order.
    static std::vector<std::pair<std::string, std::string>> Writes(const Texts& sent, std::size_t from,
                                                                   std::size_t to)
    {
        std::vector<std::pair<std::string, std::string>> writes;
        for (std::size_t i = from; i < to && i < sent.size(); ++i)
            if (sent[i].rfind("CHP", 0) == 0 && sent[i].size() > 6)
                writes.emplace_back(sent[i].substr(3, 3), sent[i].substr(6));
        return writes;
    }

    std::map<std::string, std::string> m_held; // parameter, value as the drive holds it
    std::atomic<int> m_silentPolls{0};
    std::string m_refused;
    // "No" to the set-up wizard's question; every other dialog cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

TEST_P(TavrinBodePlotFamilies, TheRunSwitchesTheDrivesFilterOffAndPutsBackWhatTheDriveHeld)
{
    const Family& family = GetParam().family;
    const Way way = GetParam().way;
    std::vector<std::string> arguments{"Tavrin"};
    arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
    TzObject* drive = StartWithOneDrive(arguments);
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(driveItem, nullptr);
    if (way == Way::PagesOpenedFirst) {
        ASSERT_NO_FATAL_FAILURE(Open(driveItem, "Tuning"));
        ASSERT_NO_FATAL_FAILURE(Open(driveItem, "Resonant Suppression"));
    }

    if (!family.measure) {
        EXPECT_EQ(Child(driveItem, "Bode Plot"), nullptr);
        EXPECT_NE(Child(driveItem, "Resonant Suppression"), nullptr);
        return;
    }
    // The node opened as a user opens it.
    ASSERT_NO_FATAL_FAILURE(Open(driveItem, "Bode Plot"));
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(Child(driveItem, "Bode Plot"));
    ASSERT_NE(node, nullptr);
    auto* page = dynamic_cast<TzBodePlotPage*>(node->GetObject());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Attr("Bode Plot Function Enable").GetAsString(), "Enable");

    if (way == Way::LostLineRetried) {
        m_silentPolls = 3; // the first poll's sends go unanswered, the line answers again
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kRetry);
    }
    if (way == Way::LostLineCancelled) {
        m_silentPolls = 1000; // the line goes quiet at the first poll; the user gives up
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
    }
    if (way == Way::ArmRefused)
        m_refused = "BOD384";
    if (way == Way::ReadFails)
        m_refused = "SET107";
    m_sim.ClearLog();
    m_messages.Clear();
    m_messages.Answer(platform::MsgAnswer::kYes);
    node->DoCommand(family.measure);
    const Texts sent = CommandsOf(m_sim);
    const Texts boxes = m_messages.Texts();
    const std::string said = ::testing::PrintToString(boxes);
    const std::string record = ::testing::PrintToString(sent);
    EXPECT_EQ(page->Attr("Bode Plot Status").GetInternalAsString(), "0") << "on idle: " << said;

    if (way == Way::ReadFails) {
        EXPECT_TRUE(Writes(sent, 0, sent.size()).empty()) << record;
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "BOD3E7"), sent.end()) << record;
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(), kNotRead) << said;
        return;
    }

    // The filter off, by the drive's own 422, before the excitation starts; nothing else before.
    const auto start = std::find(sent.begin(), sent.end(), "BOD3E7");
    ASSERT_NE(start, sent.end()) << record;
    const std::size_t started = static_cast<std::size_t>(start - sent.begin());
    using Write = std::pair<std::string, std::string>;
    EXPECT_EQ(Writes(sent, 0, started), (std::vector<Write>{{"422", "1100"}})) << record;

    // The test values, those of a linear motor, once each.
    const auto arm = std::find(sent.begin(), sent.end(), "BOD384");
    ASSERT_NE(arm, sent.end()) << record;
    const std::size_t armed = static_cast<std::size_t>(arm - sent.begin());
    std::map<std::string, std::string> test{{"102", "6"}, {"103", "3"}, {"107", "55"}, {"402", "10000"}};
    for (const auto& [parameter, value] : m_held)
        if (!test.count(parameter)) {
            const int n = std::stoi(parameter);
            const int kind = (n >= 429 ? n - 429 : n - 413) % 3;
            test[parameter] = n == 427 ? "10000" : kind == 0 ? "10000" : kind == 1 ? "10" : "100";
        }
    std::map<std::string, std::string> tested;
    for (const auto& [parameter, value] : Writes(sent, started, armed)) {
        EXPECT_FALSE(tested.count(parameter)) << parameter << " written twice: " << record;
        tested[parameter] = value;
    }
    EXPECT_EQ(tested, test) << record;

    if (way == Way::LostLineCancelled) {
        // Nothing reaches the drive after the line was given up: it keeps the test values
        // and the filter off.
        EXPECT_TRUE(Writes(sent, armed, sent.size()).empty()) << record;
        for (const auto& [parameter, value] : test)
            EXPECT_EQ(m_drive.Value("SET" + parameter), value) << parameter;
        EXPECT_EQ(m_drive.Value("SET422"), "1100");
        // After the line's boxes, once: every value kept, in the order kept, as its row
        // showed the drive's value, the filter's switch last.
        std::vector<std::string> values;
        for (TzAttribute* kept : page->SavedAttributes()) {
            ASSERT_NE(kept, nullptr);
            const std::string held = m_held[std::to_string(kept->GetAttribute() & 0xFFFF)];
            ASSERT_FALSE(held.empty()) << kept->GetName();
            values.push_back(kept->GetName() + ": " + held + (kept->GetUnits().empty() ? "" : " " + kept->GetUnits()));
        }
        EXPECT_EQ(values.size(), m_held.size());
        values.push_back("ANF Function: Enable");
        // The lost line's message says that the excitation started may still run.
        const std::string lost = std::string(kLostNode) +
                                 "\nThe drive may still be moving (Frequency response test): the last command sent "
                                 "to it was \"BOD3E7\".";
        EXPECT_EQ(boxes, (Texts{"Caution! Do you want to test the frequncy response?", kRetryQuestion, lost,
                                NotPutBackMessage(values)}));
        EXPECT_EQ(OutputLines(), NotPutBackLines(values));
        return;
    }

    // After the run (or its refusal) each kept parameter written back once as the drive held
    // it, the filter last as 422 was; nothing that the drive did not hold.
    std::map<std::string, std::string> restored;
    std::vector<Write> after = Writes(sent, armed, sent.size());
    for (const auto& [parameter, value] : after) {
        EXPECT_FALSE(restored.count(parameter)) << parameter << " written back twice: " << record;
        restored[parameter] = value;
    }
    std::map<std::string, std::string> expected = m_held;
    expected["422"] = "1101";
    EXPECT_EQ(restored, expected) << record;
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), (Write{"422", "1101"})) << record;
    for (const auto& [parameter, value] : expected)
        EXPECT_EQ(m_drive.Value("SET" + parameter), value) << parameter;
    // All went back: nothing to say.
    EXPECT_TRUE(OutputLines().empty()) << ::testing::PrintToString(OutputLines());
    for (const std::string& box : boxes)
        EXPECT_EQ(box.find(NotPutBackLines({}).front()), std::string::npos) << box;

    if (way == Way::ArmRefused) {
        EXPECT_EQ(boxes.back(), "Please, check the Bode Plot Parameters!!") << said;
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "BOD000"), sent.end()) << record;
        return;
    }
    const auto servoOff = std::find(sent.begin(), sent.end(), "SVROF");
    ASSERT_NE(servoOff, sent.end()) << record;
    EXPECT_TRUE(Writes(sent, armed, static_cast<std::size_t>(servoOff - sent.begin())).empty()) << record;
    EXPECT_TRUE(page->IsComplete()) << said;
    if (way == Way::LostLineRetried) {
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), kRetryQuestion), boxes.end()) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFamily, TavrinBodePlotFamilies, ::testing::ValuesIn(Cases()), NameOf);

} // namespace
} // namespace tavrin_bode_plot_families_end_to_end_test
