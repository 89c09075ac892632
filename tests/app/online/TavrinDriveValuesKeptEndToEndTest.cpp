// Tavrin as a user has it, with one simulated drive of each family of the Vexa lines and the
// linear line: a step that writes back a value the drive holds, or decides by one what it
// sends, takes the drive's value, read in the step, though the step's page was never opened
// and the drive holds values other than the program's. "Save Parameters" writes back the
// drive's own "Save Powerup" once; the BiSS commutation angle search runs by the drive's
// "BiSS Commutation Angle Search Enable" (a character of composite 521 that the program holds
// as "Disable"); and a read that fails stops the step before anything is sent (the search
// says so). A write back the drive does not take (refused, or the line lost and the user
// giving up) is said after the line's own boxes: the value as the drive held it, in one
// message and in the output pane.
// Every write the drive receives carries a value it held before the step.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motor/FeedbackWait.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QDialog>
#include <QTreeWidgetItem>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_drive_values_kept_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kYes = 6;
constexpr const char* kRetryQuestion = "Communications have been lost with the drive, Retry?";

struct Family {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;
    unsigned bissAngleSearch = 0; // the BiSS page's command, 0 without the page
    const char* edition = nullptr;
};

void Linear(SimAsciiDrive& drive, const char* model, const char* version)
{
    SetLinearDriveValues(drive, model, version);
    drive.AnswerEveryRead("0");
}

const Family kFamilies[] = {
    {"VexaA", [](SimAsciiDrive&) {}, 42624},
    {"VexaAB", [](SimAsciiDrive& d) { d.SetValue("SET702", "1301"); }, 42829},
    {"VexaAD", [](SimAsciiDrive& d) { d.SetValue("SET702", "510"); }, 61558},
    {"VexaT", [](SimAsciiDrive& d) { d.SetValue("SET702", "312"); }},
    {"VexaN", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.05"); }, 42623},
    {"VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }, 42893},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, 6015},
    // The HBR edition's VexaND BiSS page shows its title alone: no angle search.
    {"VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, 0, "-HBR"},
    {"Ostrel", [](SimAsciiDrive& d) { Linear(d, "600", "1.18"); }},
    {"Quen", [](SimAsciiDrive& d) { Linear(d, "400", "1.18"); }, 46088},
    {"Travex", [](SimAsciiDrive& d) { Linear(d, "306", "1.20"); }},
};

// The steps of the table, each run on a drive whose pages were never opened.
enum class Step { SaveParameters, SaveParametersUnread, SaveParametersNotPutBack, BissAngleSearch, BissAngleSearchUnread };

struct Row {
    Family family;
    Step step;
};

void PrintTo(const Row& row, std::ostream* out)
{
    static const char* const kSteps[] = {"SaveParameters", "SaveParametersUnread", "SaveParametersNotPutBack",
                                         "BissAngleSearch", "BissAngleSearchUnread"};
    *out << row.family.name << "_" << kSteps[static_cast<int>(row.step)];
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const Family& family : kFamilies) {
        rows.push_back({family, Step::SaveParameters});
        rows.push_back({family, Step::SaveParametersUnread});
        rows.push_back({family, Step::SaveParametersNotPutBack});
        if (family.bissAngleSearch) {
            rows.push_back({family, Step::BissAngleSearch});
            rows.push_back({family, Step::BissAngleSearchUnread});
        }
    }
    return rows;
}

// A parameter write the drive received: "CHP" or "STR", three digits, the value.
struct Write {
    std::string parameter;
    std::string value;
};

bool IsWrite(const std::string& command)
{
    return (command.rfind("CHP", 0) == 0 || command.rfind("STR", 0) == 0) && command.size() >= 6;
}

// How the drive answers the write of its "Save Powerup".
enum class SaveWrite { Taken, Refused, Unanswered };

class TavrinDriveValuesKept : public TavrinProgram, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        feedback::SetWaiter([](int) {});
        const Row& row = GetParam();
        row.family.values(m_drive);
        // What the drive holds, other than the program's values.
        m_drive.SetValue("SET007", "3");          // "Save Powerup" (the program's 1)
        m_drive.SetValue("SET521", "1530");       // the angle search enabled (the program's 0)
        m_drive.AddAcknowledged("BAS");
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string command = FrameCommand(frame);
            if (IsWrite(command) && command.substr(3, 3) == "007") {
                if (m_saveWrite == SaveWrite::Refused)
                    return Ctl(0x1D); // "Command disabled when drive is enabled."
                if (m_saveWrite == SaveWrite::Unanswered)
                    return std::string();
            }
            return m_drive.Respond(frame);
        });
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }

    std::vector<Write> Writes() const
    {
        std::vector<Write> writes;
        for (const std::string& command : CommandsOf(m_sim))
            if (IsWrite(command))
                writes.push_back({command.substr(3, 3), command.substr(6)});
        return writes;
    }
    std::size_t Reads(const std::string& read) const
    {
        std::size_t count = 0;
        for (const std::string& command : CommandsOf(m_sim))
            count += command == read;
        return count;
    }
    static QTreeWidgetItem* Find(QTreeWidgetItem* item, const std::string& caption)
    {
        return DescendantNamed(item, caption);
    }
    // The command as a user gives it with the item selected (toolbar or context menu).
    void Run(QTreeWidgetItem* item, unsigned command)
    {
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        tree->setCurrentItem(item);
        EXPECT_TRUE(tree->RouteCommand(command));
    }

    std::atomic<SaveWrite> m_saveWrite{SaveWrite::Taken};
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinDriveValuesKept, TheStepTakesTheDrivesValueAndWritesNothingTheDriveDidNotHold)
{
    const Row& row = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    if (row.family.edition)
        arguments.push_back(row.family.edition);
    ASSERT_NE(StartWithOneDrive(arguments), nullptr);
    QTreeWidgetItem* driveItem = m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    ASSERT_NE(driveItem, nullptr);

    const bool unread = row.step == Step::SaveParametersUnread || row.step == Step::BissAngleSearchUnread;
    const bool save = row.step == Step::SaveParameters || row.step == Step::SaveParametersUnread ||
                      row.step == Step::SaveParametersNotPutBack;
    const std::string read = save ? "SET007" : "SET521";
    // What the drive holds now: each write must carry one of these.
    std::map<std::string, std::string> held;
    for (int id = 0; id < 1000; ++id) {
        const std::string parameter = platform::FormatC("%03d", id);
        if (const std::string value = m_drive.Value("SET" + parameter); !value.empty())
            held[parameter] = value;
    }

    m_sim.ClearLog();
    m_messages.Clear();
    if (row.step == Step::SaveParametersNotPutBack) {
        // The drive refuses the write back (the refusal goes to the warning history): the
        // message says what the drive held, as its row shows it, and the output pane too.
        const std::vector<std::string> values{"Save Powerup: 3"};
        m_saveWrite = SaveWrite::Refused;
        Run(driveItem, TzCommandId::kSaveParameters);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{NotPutBackMessage(values)});
        EXPECT_EQ(OutputLines(), NotPutBackLines(values));
        EXPECT_TRUE(m_app->IsOutputVisible());
        // The line goes quiet at the write and the user gives up: the line's boxes first,
        // then the same message once.
        m_messages.Clear();
        m_saveWrite = SaveWrite::Unanswered;
        m_messages.AnswerAlways(kRetryQuestion, platform::MsgAnswer::kCancel);
        Run(driveItem, TzCommandId::kSaveParameters);
        EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{kRetryQuestion, "Communications have been lost with node 1",
                                                                NotPutBackMessage(values)}));
        std::vector<std::string> twice = NotPutBackLines(values);
        const std::vector<std::string> once = twice;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(OutputLines(), twice);
        EXPECT_EQ(Reads(read), 2u) << ::testing::PrintToString(CommandsOf(m_sim));
        EXPECT_FALSE(Writes().empty());
        for (const Write& write : Writes())
            EXPECT_EQ(write.parameter + "=" + write.value, "007=3");
        EXPECT_EQ(m_drive.Value("SET007"), "3");
        return;
    }
    if (unread)
        m_drive.SetSilent(1000); // the line goes quiet: no read is answered
    m_messages.Answer(kYes);
    if (save) {
        Run(driveItem, TzCommandId::kSaveParameters);
    } else {
        QTreeWidgetItem* biss = Find(Find(driveItem, "Linear Motor Setup"), "BiSS Scale Type");
        ASSERT_NE(biss, nullptr);
        Run(biss, row.family.bissAngleSearch);
    }
    m_drive.SetSilent(0);

    EXPECT_GE(Reads(read), 1u) << "the step reads the drive's value: " << ::testing::PrintToString(CommandsOf(m_sim));
    for (const Write& write : Writes()) {
        ASSERT_TRUE(held.count(write.parameter)) << write.parameter;
        EXPECT_EQ(write.value, held[write.parameter]) << "parameter " << write.parameter << " as the drive held it";
    }
    const std::vector<std::string> sent = CommandsOf(m_sim);
    const bool searched = std::find(sent.begin(), sent.end(), "BAS") != sent.end();
    if (unread) {
        EXPECT_TRUE(Writes().empty()) << ::testing::PrintToString(sent);
        EXPECT_FALSE(searched);
        // The search says why it did not run; the save leaves it to the line's own report.
        const std::vector<std::string> texts = m_messages.Texts();
        const std::string said = "\"BiSS Commutation Angle Search Enable\" could not be read from the drive: "
                                 "nothing was sent to the drive.";
        EXPECT_EQ(std::find(texts.begin(), texts.end(), said) != texts.end(), !save) << ::testing::PrintToString(texts);
        return;
    }
    if (save) {
        // Put back once, as the drive held it.
        std::size_t saved = 0;
        for (const Write& write : Writes())
            saved += write.parameter == "007";
        EXPECT_EQ(saved, 1u) << ::testing::PrintToString(sent);
        EXPECT_EQ(m_drive.Value("SET007"), "3");
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(OutputLines().empty());
    } else {
        EXPECT_TRUE(searched) << "the drive's flag enables the search: " << ::testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(Writes().empty()) << ::testing::PrintToString(sent);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, TavrinDriveValuesKept, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return ::testing::PrintToString(info.param); });

} // namespace
} // namespace tavrin_drive_values_kept_end_to_end_test
