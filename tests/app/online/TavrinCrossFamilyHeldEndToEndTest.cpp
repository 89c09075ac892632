// Tavrin as a user starts it, with two simulated drives of two families on the line: the
// source at node 2, the target at node 3. The source holds zeros, below many of the target's
// rows' ranges, and in a few rows the copy rules map a value above the target row's range.
// The source dragged onto the target (asked first, answered OK) raises no box during the copy:
// each value goes over once as the source holds it (the target's record holds it), and one
// message after the copy names the values past the target's ranges, and apart the source's
// bit fields read of another length (the drive's zeros), which the target does not take.
// Dragged onto it again with the target refusing one of the values, the message names that
// one apart, with what the drive holds.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/online/TzScanInfo.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewStrings.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/Settings.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavrin_cross_family_held_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;
using Answers = std::function<void(SimAsciiDrive&)>;

constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

struct Side {
    const char* word;  // the scan's word
    Answers answers;
};

struct Pair {
    const char* name;
    Side source;
    Side target;
    // The rows the copy maps whose source value lies above the target row's range.
    std::vector<const char*> rows;
    // Whether the source's zeros are bit fields of another length (the source families that
    // answer "0" to every read): not taken, and named apart.
    bool bitFieldsOfZeros = true;
    // The frames the line sends of a value the target refuses (the line tries four times).
    int refusedAttempts = 4;
};

void PrintTo(const Pair& pair, std::ostream* out)
{
    *out << pair.name;
}

void BrennAnswers(SimAsciiDrive& drive)
{
    drive.SetValue("SET702", "200");
    SetSerialDriveValues(drive, "1.39.5");
    drive.SetExtendedDigits(4);
    drive.AnswerEveryRead("0");
}

void PramoAnswers(SimAsciiDrive& drive)
{
    drive.SetValue("SET702", "0");
    SetSerialDriveValues(drive, "1.30.0", "200");
    drive.SetExtendedDigits(4);
    drive.AnswerEveryRead("0");
}

void VexaAAnswers(SimAsciiDrive& drive)
{
    drive.SetValue("SET702", "310");
    drive.AnswerEveryRead("0000");
}

const Pair kPairs[] = {
    {"PramoOntoBrenn", {"Pramo", PramoAnswers}, {"Brenn", BrennAnswers}, {"Brake Active Delay", "Brake Inactive Delay"}},
    {"BrennOntoVexaA", {"Brenn", BrennAnswers}, {"VexaA", VexaAAnswers}, {"Velocity Regulator Response Level", "System Gain"}},
};

// The drive's row of that name, on the drive or any page below it; null when none.
TzAttribute* Row(TzObject& drive, const std::string& name)
{
    std::vector<TzObject*> objects{&drive};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        for (TzAttribute* attribute : objects[k]->GetProperties())
            if (attribute->GetName() == name && attribute->GetAttribute() != -1)
                return attribute;
        for (TzObject* child : objects[k]->GetChildren())
            objects.push_back(child);
    }
    return nullptr;
}

// One row the source holds above the target's range: the source's read, the target's frame
// head and read, the stored value.
struct Above {
    std::string name;
    std::string sourceRead;
    std::string head;
    std::string targetRead;
    std::string value;
    std::string Frame() const { return head + value; }
};

class TavrinCrossFamilyHeld : public TavrinProgram, public ::testing::WithParamInterface<Pair> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        const Pair& pair = GetParam();
        for (auto* drive : {&m_source, &m_target}) {
            const bool source = drive == &m_source;
            *drive = std::make_unique<SimAsciiDrive>(source ? 2 : 3, "310");
            SetVexaAValues(**drive);
            (source ? pair.source : pair.target).answers(**drive);
            (*drive)->SetValue("SET951", source ? "Drive-2" : "Drive-3");
        }
        Answer();
        platform::Settings user(platform::Settings::Scope::User);
        for (const auto& [word, node] : {std::pair{pair.source.word, "2"}, std::pair{pair.target.word, "3"}}) {
            user.SetString(TzScanInfo::kSection, std::string("Scan") + word, "1");
            user.SetString(TzScanInfo::kSection, std::string(word) + "NodeFrom", node);
            user.SetString(TzScanInfo::kSection, std::string(word) + "NodeTo", node);
        }
        ASSERT_TRUE(user.Sync());
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }
    // The line answered by the two drives; the target refuses the frames that begin so.
    void Answer(const std::string& refused = {})
    {
        m_sim.SetResponder([this, refused](const std::string& frame) {
            std::string answer = m_source->Respond(frame);
            if (!answer.empty())
                return answer;
            if (!refused.empty() && frame.find(refused) != std::string::npos)
                m_target->Refuse({0x1E});
            return m_target->Respond(frame);
        });
    }
    // Each row held by the source one above the target row's range (in stored units).
    std::vector<Above> HoldAbove(TzObject& source, TzObject& target)
    {
        std::vector<Above> rows;
        for (const char* name : GetParam().rows) {
            TzAttribute* from = Row(source, name);
            auto* to = dynamic_cast<TzValAttribute*>(Row(target, name));
            EXPECT_TRUE(from && to && to->GetRangeValidation()) << name;
            if (!from || !to || !to->GetRangeValidation())
                continue;
            const double factor = to->GetScale() != 0 ? to->GetScale() : 1.0;
            const std::string value = platform::FormatC("%.0f", std::floor(to->GetMax() * factor) + 1);
            Above above{name, platform::FormatC("SET%03d", from->GetAttribute() & 0xFFFF),
                        platform::FormatC("CHP%03d", to->GetAttribute() & 0xFFFF),
                        platform::FormatC("SET%03d", to->GetAttribute() & 0xFFFF), value};
            m_source->SetValue(above.sourceRead, value);
            rows.push_back(above);
        }
        return rows;
    }
    // The source dragged onto the target (a paste takes only a drive of the target's family):
    // the question first (answered OK), then no box but the copy's one message after it, which
    // it returns whole (its details where it has them).
    std::string DragAndExpectOneMessage(QTreeWidgetItem* source, QTreeWidgetItem* target)
    {
        const std::string name = TzWorkspaceView::NodeMgrOf(target)->GetObject()->GetName()->GetValue();
        m_sim.ClearLog();
        m_messages.Clear();
        EXPECT_EQ(Drag(source, target, false), TzWorkspaceView::kCursorCopy);
        std::vector<MessageRecorder::Box> boxes;
        for (const MessageRecorder::Box& box : m_messages.Boxes())
            if (box.text != kResetQuestion)
                boxes.push_back(box);
        EXPECT_EQ(boxes.size(), 2u) << ::testing::PrintToString(m_messages.Texts());
        if (boxes.empty())
            return {};
        EXPECT_EQ(boxes.front().text, "Are you sure you want to replace the " + name + "?");
        if (boxes.size() < 2)
            return {};
        // The details name every line, where the text names only the first of each part.
        return boxes.back().details.empty() ? boxes.back().text : boxes.back().details;
    }

    std::unique_ptr<SimAsciiDrive> m_source;
    std::unique_ptr<SimAsciiDrive> m_target;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinCrossFamilyHeld, ADragWritesWhatTheSourceHoldsOnceAndNamesWhatIsPastTheRangesOnce)
{
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Started(m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(sourceItem && targetItem);
    const std::vector<Above> rows = HoldAbove(*drives[0], *drives[1]);
    ASSERT_EQ(rows.size(), GetParam().rows.size());
    const std::string pastRange = TzViewStrings::Load(TzViewStrings::kCopyPastRange).substr(0, 40);
    const std::string refusedHeading = "The drive refused these values:";
    const std::string notTaken = TzViewStrings::Load(TzViewStrings::kCopyNotTaken).substr(0, 30);

    // Each value once, as the source holds it, in the target's record; the zeros past the
    // target's low ends too: no frame of a parameter goes twice.
    const std::string message = DragAndExpectOneMessage(sourceItem, targetItem);
    EXPECT_NE(message.find(pastRange), std::string::npos) << message;
    EXPECT_EQ(message.find(refusedHeading), std::string::npos) << message;
    EXPECT_EQ(message.find(notTaken) != std::string::npos, GetParam().bitFieldsOfZeros) << message;
    for (const Above& row : rows) {
        EXPECT_EQ(CommandsTo(m_sim, 3, row.head), Texts{row.Frame()}) << row.name;
        EXPECT_EQ(m_target->Value(row.targetRead), row.value) << row.name;
        EXPECT_NE(message.find(row.name + ": " + row.value + " ("), std::string::npos) << row.name << " in " << message;
    }
    std::map<std::string, int> sent;
    for (const std::string& frame : CommandsTo(m_sim, 3, "CHP"))
        ++sent[frame.substr(0, 6)];
    for (const auto& [head, count] : sent)
        EXPECT_EQ(count, 1) << head;
    EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});

    // Again, the target holding its own value of the first row and refusing the source's.
    const Above& refused = rows.front();
    m_target->SetValue(refused.targetRead, "1");
    Answer(refused.Frame());
    const std::string again = DragAndExpectOneMessage(sourceItem, targetItem);
    EXPECT_EQ(CommandsTo(m_sim, 3, refused.head),
              Texts(static_cast<std::size_t>(GetParam().refusedAttempts), refused.Frame()));
    EXPECT_EQ(m_target->Value(refused.targetRead), "1");
    const std::size_t split = again.find(refusedHeading);
    ASSERT_NE(split, std::string::npos) << again;
    EXPECT_NE(again.find(refused.name + ": " + refused.value + " (", split), std::string::npos) << again;
    for (const Above& row : rows)
        if (&row != &refused) {
            EXPECT_EQ(CommandsTo(m_sim, 3, row.head), Texts{row.Frame()}) << row.name;
            EXPECT_LT(again.find(row.name + ": " + row.value + " ("), split) << row.name << " in " << again;
        }
}

INSTANTIATE_TEST_SUITE_P(Pairs, TavrinCrossFamilyHeld, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_cross_family_held_end_to_end_test
