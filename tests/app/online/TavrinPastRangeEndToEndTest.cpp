// Tavrin as a user starts it, with two simulated drives of one family on the line (nodes 2 and
// 3). The first drive holds values below and above its rows' ranges (newer firmware's, or set
// by another tool): for each of a few whole-number rows of its pages with a range, one past
// its low end and one past its high end, as the drive stores them. Through the drive nodes'
// context menus: "Copy to Offline and Save" keeps each in the file as the drive held it (the
// file's tables say so) and says once, in one message, which values are past their ranges;
// no box refuses a value. The first drive copied and pasted onto the second, and dragged onto
// it, writes each value once as the first held it (the second drive's record holds it); the
// second drive refuses the first value as out of its range, and one message after each names
// the values past their ranges and, apart, the refused one with what the drive holds. The
// drives' zeros are past many more ranges: the message's text names the first few and counts
// the rest, its details name them all.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/motion/QuenControlPanel.h"
#include "drives/motion/QuenIndex.h"
#include "drives/motion/TravexControlPanel.h"
#include "drives/motion/TravexHoming.h"
#include "drives/motion/TravexIndex.h"
#include "drives/motor/QuenTravex.h"
#include "drives/params/QuenGroupMode.h"
#include "drives/params/TravexGroupMode.h"
#include "drives/pdo/QuenOperationMode.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/online/HeldCopySupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tavrin_past_range_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kCopyToOffLineAndSave = 32946;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";
constexpr const char* kPastRange = "These values are outside their rows' ranges";
// The start of a range's refusal, which a box per value would show.
constexpr const char* kRefusal = ": Value ";
constexpr const char* kRefusedHeading = "The drive refused these values:";

struct LineFamily {
    const char* name; // also the scan's word
    std::function<void(SimAsciiDrive&)> answers;
    // The program's arguments beyond its name (the firmware edition it is started for).
    std::vector<std::string> edition = {};
    // The frames the line sends of a value the drive refuses (the line tries four times; a
    // Pramo drive's refusal the program takes at once).
    int refusedAttempts = 4;
    // Whether a drive dropped on the family's node only tells the user to use "Replace"
    // (the paste, which asks to replace the drive, takes it).
    bool dropSaysReplace = false;
    // The pages a copy of the drive leaves with it (their class ids; what lies below them
    // too): the file keeps their defaults and the second drive is not written there.
    std::vector<int> uncopied = {};
};

void PrintTo(const LineFamily& family, std::ostream* out)
{
    *out << family.name;
}

void BrennAnswers(SimAsciiDrive& drive)
{
    drive.SetValue("SET702", "200");
    SetSerialDriveValues(drive, "1.39.5");
    for (int entry = 0; entry < 64; ++entry)
        drive.SetValue(platform::FormatC("XET%04d", 200 + entry), "0001");
    drive.SetExtendedDigits(4);
    drive.AnswerEveryRead("0");
}

const LineFamily kFamilies[] = {
    {"VexaA", [](SimAsciiDrive& d) { d.SetValue("SET702", "310"), d.AnswerEveryRead("0000"); }},
    {"VexaAB", [](SimAsciiDrive& d) { d.SetValue("SET702", "1301"), d.AnswerEveryRead("0000"); }},
    {"VexaAD", [](SimAsciiDrive& d) { d.SetValue("SET702", "510"), d.AnswerEveryRead("0000"); }},
    {"VexaT", [](SimAsciiDrive& d) { d.SetValue("SET702", "312"), d.AnswerEveryRead("0000"); }},
    {"VexaN", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.05"); }},
    {"VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }},
    {"VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }},
    {"VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, {"-HBR"}},
    {"Brenn", BrennAnswers}, // its index table's rows among them
    {"Pramo", [](SimAsciiDrive& d) {
         d.SetValue("SET702", "0"), SetSerialDriveValues(d, "1.30.0", "200");
         d.SetExtendedDigits(4), d.AnswerEveryRead("0");
     }, {}, 1},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"), d.AnswerEveryRead("0"); }, {}, 4, true},
    // A copy of a Quen axis leaves its index table, groups, control panel, operation modes
    // and linear motor module page (the "Plx" rows) with it.
    {"Quen", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "400", "1.18"), d.AnswerEveryRead("0"); }, {}, 4, true,
     {QuenTravex::kClassId, QuenIndex::kClassId, QuenGroupMode::kClassId, QuenControlPanel::kClassId,
      QuenOperationMode::kClassId}},
    // A copy of a Travex drive leaves its index table, groups, control panel and homing page.
    {"Travex", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "306", "1.20"), d.AnswerEveryRead("0"); }, {}, 4, false,
     {TravexHoming::kClassId, TravexIndex::kClassId, TravexGroupMode::kClassId, TravexControlPanel::kClassId}},
};

// One row the drive holds past its range: the attribute, its stored value, the frame that
// wrote it, the frame's head (the frame without the value) and a stored value inside the range
// next to it.
struct Past {
    TzAttribute* attribute;
    std::string stored;
    std::string frame;
    std::string head;
    std::string inside;
};

// Whether the whole number row can hold a stored value past its range's end (low or high),
// and that value; rows of a field, of no parameter, hidden or one-way are not taken.
bool BeyondEnd(TzAttribute& attribute, bool low, double& stored)
{
    auto* number = dynamic_cast<TzValAttribute*>(&attribute);
    TzRangeValidation* range = attribute.GetRangeValidation();
    if (!number || !range || (!dynamic_cast<TzLongAttribute*>(&attribute) && !dynamic_cast<TzUlongAttribute*>(&attribute)) ||
        attribute.GetField() || attribute.GetAttribute() == -1 || attribute.IsHidden() || !attribute.IsWritable() ||
        !attribute.IsReadable() || number->GetScaleObject() || number->GetFormat())
        return false;
    const bool isSigned = dynamic_cast<TzLongAttribute*>(&attribute) != nullptr;
    const double sizeLow = isSigned ? -32768.0 : 0.0;
    const double sizeHigh = number->GetDataSize() == 1 ? 127.0 : 32767.0;
    // In stored units: the plain check holds shown units (the constant factor between).
    const double factor = number->GetScale() != 0 ? number->GetScale() : 1.0;
    const bool stored_units = std::string(typeid(*range).name()).find("ValRange") != std::string::npos;
    const double end = (low ? range->GetMin() : range->GetMax()) * (stored_units ? 1.0 : factor);
    stored = low ? std::floor(end) - 1 : std::ceil(end) + 1;
    return std::isfinite(end) && stored >= sizeLow && stored <= sizeHigh;
}

// Sets the whole-number row to the stored value; false where it does not take it.
bool SetWhole(TzAttribute& attribute, double stored)
{
    if (auto* count = dynamic_cast<TzUlongAttribute*>(&attribute))
        return count->SetInternalValue(static_cast<std::uint32_t>(stored));
    auto* number = dynamic_cast<TzLongAttribute*>(&attribute);
    return number && number->SetInternalValue(static_cast<std::int32_t>(stored));
}

class TavrinPastRange : public TavrinProgram, public ::testing::WithParamInterface<LineFamily> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, GetParam().name, GetParam().answers);
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }
    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, command);
    }

    // Up to two rows of each page of the drive past their low end and two past their high
    // end, each set on the drive as it stores it (the frame it took recorded).
    std::vector<Past> HoldPastRanges(TzObject& drive)
    {
        std::vector<Past> held;
        // The pages below the drive (its own list holds its address, which the line needs).
        std::vector<TzObject*> pages(drive.GetChildren().begin(), drive.GetChildren().end());
        for (std::size_t k = 0; k < pages.size(); ++k)
            for (TzObject* child : pages[k]->GetChildren())
                pages.push_back(child);
        // Each parameter once (two rows may show one parameter: a rotary and a linear form,
        // or rows of two pages, as the VexaND drive's tuningless and Travex module pages).
        std::set<int> taken;
        // The rows of a page the copy leaves with the drive (or of a folder below it).
        const std::vector<int>& uncopied = GetParam().uncopied;
        const auto leftAlone = [&](TzObject* object) {
            for (; object && object != &drive; object = object->GetParent())
                if (std::ranges::find(uncopied, object->GetClass()) != uncopied.end())
                    return true;
            return false;
        };
        for (TzObject* page : pages) {
            if (leftAlone(page))
                continue;
            int low = 0;
            int high = 0;
            for (TzAttribute* attribute : page->GetProperties()) {
                // A calibration, the offsets of the drive's own circuits and its monitor
                // outputs stay with it: no copy carries them.
                const std::string& row = attribute->GetName();
                if (row.find("Offset") != std::string::npos || row.find("Calibration") != std::string::npos ||
                    row.find("Output CH") != std::string::npos || row.find("Output Ch") != std::string::npos)
                    continue;
                // Each row past one end: below for the first rows, above for the next.
                for (bool below : {low < 2, false}) {
                    double stored = 0;
                    if ((below ? low : high) >= 2 || taken.count(attribute->GetAttribute()) ||
                        !BeyondEnd(*attribute, below, stored))
                        continue;
                    m_sim.ClearLog();
                    // A row the drive's page does not write on its own is not taken.
                    if (!SetWhole(*attribute, stored))
                        continue;
                    const Texts frames = CommandsTo(m_sim, 2);
                    const std::string text = platform::FormatC("%.0f", stored);
                    if (frames.size() != 1 || frames.front().size() <= text.size() ||
                        frames.front().compare(frames.front().size() - text.size(), text.size(), text) != 0)
                        continue; // a row whose write is not one frame of its value
                    held.push_back({attribute, text, frames.front(),
                                    frames.front().substr(0, frames.front().size() - text.size()),
                                    platform::FormatC("%.0f", below ? stored + 1 : stored - 1)});
                    ++(below ? low : high);
                    taken.insert(attribute->GetAttribute());
                    break;
                }
            }
        }
        return held;
    }
    // One message names each value past its range and, apart, the one the drive refused
    // with what the drive holds now; no box refuses one. The drive's zeros elsewhere are past
    // many more ranges: the box's text names the first of them and counts the rest, in a few
    // lines, and its details name every one.
    void ExpectOneMessage(const std::vector<Past>& held, const std::string& path, const Past* refused = nullptr,
                          TzObject* target = nullptr)
    {
        SCOPED_TRACE(path);
        int named = 0;
        for (const MessageRecorder::Box& box : m_messages.Boxes()) {
            if (box.text.find(kPastRange) == std::string::npos) {
                EXPECT_EQ(box.text.find(kRefusal), std::string::npos) << box.text;
                continue;
            }
            ++named;
            const std::string shown = box.text.substr(0, box.text.size() - box.details.size());
            EXPECT_LE(std::ranges::count(shown, '\n'), 2 * (TzValueNotes::kNamedLines + 3)) << shown;
            const std::string& text = box.details.empty() ? box.text : box.details;
            const std::size_t split = text.find(kRefusedHeading);
            EXPECT_EQ(split == std::string::npos, refused == nullptr) << text;
            const std::string past = text.substr(0, split);
            const std::string refusals = split == std::string::npos ? std::string() : text.substr(split);
            for (const Past& value : held) {
                const std::string line = value.attribute->GetName() + ": " + value.attribute->GetAsString() + " (";
                EXPECT_EQ(past.find(line) != std::string::npos, &value != refused) << line << " in " << text;
                EXPECT_EQ(refusals.find(line) != std::string::npos, &value == refused) << line << " in " << text;
            }
            if (refused && target) {
                TzAttribute* theirs = Counterpart(*target, *refused->attribute);
                ASSERT_NE(theirs, nullptr);
                EXPECT_NE(refusals.find("; the drive holds " + theirs->GetAsString()), std::string::npos) << text;
                EXPECT_NE(theirs->GetAsString(), refused->attribute->GetAsString());
            }
        }
        EXPECT_EQ(named, 1) << ::testing::PrintToString(m_messages.Texts());
    }
    // Each value written once to the second drive, as the first held it, and held there but
    // for the one it refused (its copy never sends it again).
    void ExpectWrittenOnce(const std::vector<Past>& held, const std::string& path, const Past* refused = nullptr)
    {
        SCOPED_TRACE(path);
        for (const Past& past : held) {
            // One write; a refused one takes the line's attempts.
            const int attempts = &past == refused ? GetParam().refusedAttempts : 1;
            EXPECT_EQ(CommandsTo(m_sim, 3, past.head), Texts(static_cast<std::size_t>(attempts), past.frame))
                << past.attribute->GetName();
            const std::string read = ReadOf(past);
            EXPECT_EQ(m_drives.second->Value(read) == past.stored, &past != refused) << read;
        }
        EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});
    }
    // The read of the parameter: "SET" for "CHP", "XET" for "XHP".
    static std::string ReadOf(const Past& past)
    {
        return (past.head[0] == 'X' ? "XET" : "SET") + past.head.substr(3);
    }
    // The attribute of the same page class and parameter in the other drive.
    static TzAttribute* Counterpart(TzObject& drive, const TzAttribute& attribute)
    {
        std::vector<TzObject*> pages{&drive};
        for (std::size_t k = 0; k < pages.size(); ++k) {
            for (TzObject* child : pages[k]->GetChildren())
                pages.push_back(child);
            if (pages[k]->GetClass() == attribute.GetObject()->GetClass())
                for (TzAttribute* candidate : pages[k]->GetProperties())
                    if (candidate->GetAttribute() == attribute.GetAttribute() && candidate->GetName() == attribute.GetName())
                        return candidate;
        }
        return nullptr;
    }
    // The second drive refuses the frame as out of its range ("RS"), once each time it comes.
    void RefuseOnSecond(const std::string& refusedFrame)
    {
        m_sim.SetResponder([this, refusedFrame](const std::string& frame) {
            std::string answer = m_drives.first->Respond(frame);
            if (!answer.empty())
                return answer;
            if (frame.find(refusedFrame) != std::string::npos)
                m_drives.second->Refuse({0x1E});
            return m_drives.second->Respond(frame);
        });
    }
    static std::string NameOf(QTreeWidgetItem* item)
    {
        return TzWorkspaceView::NodeMgrOf(item)->GetObject()->GetName()->GetValue();
    }

    TwoDrivesOnLine m_drives;
    std::string m_saveAs;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_saveAs); }};
};

TEST_P(TavrinPastRange, ValuesPastTheRangesGoOverAsTheDriveHoldsThemAndAreNamedOnce)
{
    const LineFamily& family = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
    const std::vector<TzObject*> drives = TwoDrivesOnLine::Started(m_app, m_messages, arguments);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(sourceItem && targetItem);

    const std::vector<Past> held = HoldPastRanges(*drives[0]);
    ASSERT_GE(held.size(), 2u) << family.name;

    // "Copy to Offline and Save": the file holds each value as the drive held it.
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    m_saveAs = m_install.File(std::string(family.name) + ".tdb");
    m_messages.Clear();
    ASSERT_TRUE(Choose(sourceItem, kCopyToOffLineAndSave));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ExpectOneMessage(held, "copied to off-line");
    ASSERT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 1u);
    TzObject* file = m_app->GetOffLineRoot()->GetChildren().front();
    for (const Past& past : held) {
        TzAttribute* kept = Counterpart(*file, *past.attribute);
        ASSERT_NE(kept, nullptr) << past.attribute->GetName();
        std::string stored;
        ASSERT_TRUE(StoredHeld(*kept, stored)) << kept->GetName();
        EXPECT_EQ(stored, past.stored) << kept->GetName();
    }
    ASSERT_TRUE(m_app->CloseDatabase());

    // Copied and pasted onto the second drive, then dragged onto it: the second drive refuses
    // the first value, and holds one inside its range there (not the value it refuses, which
    // its zeros might be).
    m_drives.second->SetValue(ReadOf(held.front()), held.front().inside);
    ASSERT_TRUE(Choose(sourceItem, TzCommandId::kCopy));
    RefuseOnSecond(held.front().frame);
    m_sim.ClearLog();
    m_messages.Clear();
    std::string name = NameOf(targetItem);
    ASSERT_TRUE(Choose(targetItem, TzCommandId::kPaste));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the " + name + "?");
    ExpectWrittenOnce(held, "pasted", &held.front());
    ExpectOneMessage(held, "pasted", &held.front(), drives[1]);

    m_sim.ClearLog();
    m_messages.Clear();
    name = NameOf(targetItem);
    Drag(sourceItem, targetItem, false);
    if (family.dropSaysReplace) {
        // The drop writes nothing; the user is sent to the paste, which the case took above.
        EXPECT_EQ(m_messages.Texts(), Texts{"Please use \"Replace\""});
        EXPECT_EQ(CommandsTo(m_sim, 3, "CHP"), Texts{});
        EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});
        return;
    }
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the " + name + "?");
    ExpectWrittenOnce(held, "dragged", &held.front());
    ExpectOneMessage(held, "dragged", &held.front(), drives[1]);
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinPastRange, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<LineFamily>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_past_range_end_to_end_test
