// Tavrin as a user starts it, with a simulated drive of each family that has an oscilloscope
// on the line, the window opened from the node's context menu: a capture saved with
// "Save..." opens again with "Open..." and saves back cell by cell as it was; a file of 1000
// rows is shown and saved back whole on the families that keep as many samples, and refused
// with a message that says why on those that keep fewer, which then send nothing to the
// drive and save what they held before. A file with a setting the scope cannot hold (out of
// its row's range, too wide for its characters, a signal the drive does not have, a signal
// code that is no number) is refused with a message naming file, row and value, and nothing
// of it reaches the drive.

#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzScopeView.h"
#include "tests/app/online/ScopeFamilies.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QPushButton>

#include <fstream>
#include <locale>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavrin_scope_files_end_to_end_test {
namespace {

using namespace tztest;

using Cells = std::vector<std::vector<std::string>>;

// A scope data file's lines, each split at the separators.
Cells CellsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    Cells cells;
    std::string line;
    for (std::istringstream lines(whole.str()); std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> row;
        for (std::size_t start = 0;;) {
            const std::size_t at = line.find(" , ", start);
            row.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos)
                break;
            start = at + 3;
        }
        cells.push_back(row);
    }
    return cells;
}

// The first cell that differs, or empty.
std::string FirstDifference(const Cells& got, const Cells& wanted)
{
    if (got.size() != wanted.size())
        return "lines: " + std::to_string(got.size()) + " for " + std::to_string(wanted.size());
    for (std::size_t line = 0; line < got.size(); ++line) {
        if (got[line].size() != wanted[line].size())
            return "line " + std::to_string(line + 1) + " has " + std::to_string(got[line].size()) + " cells";
        for (std::size_t cell = 0; cell < got[line].size(); ++cell)
            if (got[line][cell] != wanted[line][cell])
                return "line " + std::to_string(line + 1) + ", cell " + std::to_string(cell + 1) + ": \"" +
                       got[line][cell] + "\" for \"" + wanted[line][cell] + "\"";
    }
    return {};
}

class TavrinScopeFiles : public ScopeFamilyProgram {
protected:
    void SetUp() override
    {
        ScopeFamilyProgram::SetUp();
        // Settings the four-channel pages read as theirs (some families' drives answer any
        // other read with a text no page takes), so that a change of one would go out.
        if (GetParam().channels == 4) {
            m_drive.SetValue("SET958", "00000000000000064510012005000100");
            m_drive.SetValue("SET959", vexa_scope::kDefault959);
        }
    }

    // The button pressed, and its file dialog ("Save To:" or "Open with:") answered with the path.
    static void Press(VexaScopeNodeMgr& node, unsigned button, const std::string& path)
    {
        std::vector<std::string> asked;
        TzFileDialog::Chooser previous = TzFileDialog::SetChooser([&](const TzFileDialog::Request& request) {
            asked.push_back(request.title);
            return path;
        });
        node.GetScopeView()->GetButton(button)->click();
        TzFileDialog::SetChooser(std::move(previous));
        EXPECT_EQ(asked, std::vector<std::string>{button == TzScopeView::kSave ? "Save To:" : "Open with:"});
    }
};

// The families whose scope keeps any number of samples of a file; the others keep a capture's.
const std::set<std::string> kAnyLength = {"VexaAD", "VexaND", "Ostrel", "Quen"};

TEST_P(TavrinScopeFiles, AFileIsShownAndSavedAsItHoldsItOrRefusedWhenTheScopeKeepsFewerSamples)
{
    const Family& family = GetParam();
    VexaScopeNodeMgr* node = OpenTheWindow(true);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(m_messages.Texts());
    VexaAScope& scope = *node->GetScope();
    const int held = scope.GetNumSamples();

    const std::string captured = m_install.File("Captured.csv");
    Press(*node, TzScopeView::kSave, captured);
    const Cells capture = CellsOf(captured);
    ASSERT_EQ(capture.size(), 7u + static_cast<std::size_t>(held)) << ::testing::PrintToString(m_messages.Texts());
    const std::size_t columns = capture[6].size() - 1;
    ASSERT_EQ(columns, static_cast<std::size_t>(family.channels));

    // The capture's file opened again: the same traces, saved back cell by cell, and no
    // setting of the drive written (the file holds what it holds).
    m_sim.ClearLog();
    m_messages.Clear();
    Press(*node, TzScopeView::kOpen, captured);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(Traces(*node), std::vector<int>(columns, held));
    EXPECT_EQ(SentWith("CHP"), std::vector<std::string>{});
    const std::string again = m_install.File("Again.csv");
    Press(*node, TzScopeView::kSave, again);
    EXPECT_EQ(FirstDifference(CellsOf(again), capture), "");

    // A file of 1000 rows under the capture's header: channel k's row r holds 1000 k + r + 0.125.
    const std::string longer = m_install.File("Long.csv");
    {
        std::ofstream out(longer, std::ios::binary);
        out.imbue(std::locale::classic());
        for (std::size_t line = 0; line < 7; ++line) {
            for (std::size_t cell = 0; cell < capture[line].size(); ++cell)
                out << (cell ? " , " : "") << capture[line][cell];
            out << "\r\n";
        }
        double time = 0.0;
        for (int row = 0; row < 1000; ++row) {
            out << time;
            for (std::size_t k = 0; k < columns; ++k)
                out << " , " << std::to_string(1000 * (k + 1) + row) << ".125";
            out << "\r\n";
            time += scope.GetSampleInterval();
        }
    }
    m_sim.ClearLog();
    m_messages.Clear();
    Press(*node, TzScopeView::kOpen, longer);
    const std::string saved = m_install.File("Saved.csv");
    if (kAnyLength.count(family.name)) {
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        EXPECT_EQ(Traces(*node), std::vector<int>(columns, 1000));
        Press(*node, TzScopeView::kSave, saved);
        EXPECT_EQ(FirstDifference(CellsOf(saved), CellsOf(longer)), "");
        return;
    }
    const int keeps = std::string(family.name) == "Solt" ? 128 : 300;
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + longer + "\" holds 1000 samples a channel; "
                                                           "this oscilloscope keeps at most " + std::to_string(keeps) +
                                                           ". The file was not opened."});
    EXPECT_EQ(SentWith("CHP"), std::vector<std::string>{});
    // What the scope holds is still the capture, and that is what a save writes.
    Press(*node, TzScopeView::kSave, saved);
    EXPECT_EQ(FirstDifference(CellsOf(saved), capture), "");
}

// The capture's file with cells replaced: {line, cell, text}, lines and cells counted from 0.
struct Edit {
    std::size_t line;
    std::size_t cell;
    std::string text;
};

void WriteEdited(const std::string& path, Cells cells, const std::vector<Edit>& edits)
{
    for (const Edit& edit : edits)
        cells[edit.line][edit.cell] = edit.text;
    std::ofstream out(path, std::ios::binary);
    for (const std::vector<std::string>& line : cells) {
        for (std::size_t cell = 0; cell < line.size(); ++cell)
            out << (cell ? " , " : "") << line[cell];
        out << "\r\n";
    }
}

// The signal number of a title cell "[n] legend (units)".
int SignalOf(const std::string& title)
{
    return std::stoi(title.substr(1));
}

TEST_P(TavrinScopeFiles, AFileSettingTheScopeCannotHoldIsRefusedAndNothingOfItReachesTheDrive)
{
    VexaScopeNodeMgr* node = OpenTheWindow(true);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(CaptureAndPlot(*node)) << ::testing::PrintToString(m_messages.Texts());
    VexaAScope& scope = *node->GetScope();
    const std::string captured = m_install.File("Captured.csv");
    Press(*node, TzScopeView::kSave, captured);
    const Cells capture = CellsOf(captured);
    ASSERT_GE(capture.size(), 8u);
    const std::size_t last = capture[6].size() - 1;
    const std::string lastRow = std::string("Channel ") + static_cast<char>('A' + last - 1) + " Input Signal";
    const std::string config = scope.GetScopeConfig().GetValue();
    const std::string noSignal = "this drive has no signal of that code";
    const bool solt = std::string(GetParam().name) == "Solt";

    // Lines 1 "Samples per division", 2 "Trigger Signal", 5 "Pretrigger", 6 the channels' titles.
    struct Case {
        Edit edit;
        std::string row, value, reason;
    };
    const Case cases[] = {
        // Two digits hold 255; Solt's range ends at its 128 samples.
        {{1, 1, "300"}, "Samples per division", "300", solt ? "Value cannot be more than 128" : "Value cannot be more than 255"},
        {{5, 1, "100"}, "Pretrigger", "100", "Value cannot be more than 90"},
        {{6, 1, "[250] Velocity Feedback (rpm)"}, "Channel A Input Signal", "250", noSignal},
        {{6, last, "[777] Velocity Feedback (rpm)"}, lastRow, "777", noSignal},
        {{2, 1, "[4000] Velocity Feedback"}, "Trigger Signal", "4000", noSignal},
        // Codes that are no number, which would read as signal 0.
        {{2, 1, "[abc] Velocity Feedback"}, "Trigger Signal", "abc", "Invalid Entry"},
        {{2, 1, "Velocity Feedback"}, "Trigger Signal", "Velocity Feedback", "Invalid Entry"},
        {{6, last, "[x1] Velocity Feedback (rpm)"}, lastRow, "x1", "Invalid Entry"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.row + " " + refused.value);
        const std::string path = m_install.File("Refused.csv");
        WriteEdited(path, capture, {refused.edit});
        m_sim.ClearLog();
        m_messages.Clear();
        Press(*node, TzScopeView::kOpen, path);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"\"" + path + "\", " + refused.row + ": " +
                                                               refused.value + " is refused (" + refused.reason +
                                                               "). The file was not opened."});
        EXPECT_EQ(SentWith("CHP"), std::vector<std::string>{});
        EXPECT_EQ(scope.GetScopeConfig().GetValue(), config);
        // What the scope holds is still the capture, under its own signals: a save writes it.
        const std::string saved = m_install.File("Saved.csv");
        Press(*node, TzScopeView::kSave, saved);
        EXPECT_EQ(FirstDifference(CellsOf(saved), capture), "");
    }

    // Settings the scope holds: each changed one goes to the drive once, and a save keeps them.
    const std::string perDivision = capture[1][1] == "10" ? "11" : "10";
    const int signalB = SignalOf(capture[6][2]);
    const bool signalChanges = signalB != SignalOf(capture[6][1]);
    const std::string taken = m_install.File("Taken.csv");
    WriteEdited(taken, capture, {{1, 1, perDivision}, {6, 1, capture[6][2]}});
    m_sim.ClearLog();
    m_messages.Clear();
    Press(*node, TzScopeView::kOpen, taken);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    EXPECT_EQ(SentWith("CHP").size(), signalChanges ? 2u : 1u) << ::testing::PrintToString(SentWith("CHP"));
    EXPECT_EQ(scope.GetInputSignal(0).GetInternalValue(), static_cast<unsigned>(signalB));
    const std::string saved = m_install.File("SavedTaken.csv");
    Press(*node, TzScopeView::kSave, saved);
    const Cells after = CellsOf(saved);
    ASSERT_GE(after.size(), 7u);
    EXPECT_EQ(after[1][1], perDivision);
    EXPECT_EQ(SignalOf(after[6][1]), signalB);

    // A file of ten rows: "Snap Shot" shows its ten rows, no row of zeros after them (Solt's
    // window has no Snap Shot).
    if (solt)
        return;
    const std::string shortFile = m_install.File("Short.csv");
    WriteEdited(shortFile, Cells(after.begin(), after.begin() + 17), {});
    m_messages.Clear();
    Press(*node, TzScopeView::kOpen, shortFile);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    node->DoCommand(VexaScopeNodeMgr::kSnapShot);
    EXPECT_EQ(scope.GetLastSnapShot().pointCount, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryScopeFamily, TavrinScopeFiles, ::testing::ValuesIn(kFamilies), NameOf);

} // namespace
} // namespace tavrin_scope_files_end_to_end_test
