// Tavrin as a user starts it, with two simulated drives of one family on the line (nodes 2
// and 3), none of whose pages is ever opened. The first drive holds in every choice its pages
// list a value that no option names (a newer motor's code, a setting of newer firmware) and
// in every number another value than the program's; on a Brenn drive of firmware 1.39.5 that
// includes "Moving Average Filter" (123), whose number another property of its page, the
// older meaning that firmware does not read, shares. Through the tree's context menus: the
// first drive's "Export" writes a ".uxf" that holds each value as the drive answered it; the
// file imported into a new workspace, its drive copied and pasted onto the second drive,
// writes each value once, as the first drive held it, and nothing to the first drive; but
// for the two values a page's own copy rule gives the target: the linear set-up page's
// "Writing BiSS Commutation Angle to Flash" (611) goes over as "Not Finish", once, and the
// homing page's "ECAT Abs Orgin Offset" (514) stays as the second drive holds it.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzIntegerOptions.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "tests/app/online/DriveWritesSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/online/TwoDrivesOnLine.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tavrin_exchange_held_end_to_end_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr unsigned kInsertVexaA = 42541;
constexpr const char* kResetQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

struct Family {
    const char* name;
    const char* scanWord;
    std::function<void(SimAsciiDrive&)> answers;
    std::vector<std::string> edition = {};
    // The linear set-up page's copy sets "Writing BiSS Commutation Angle to Flash" to "Not
    // Finish" (the angle is flashed on each drive by its own search).
    bool clearsFlashMark = false;
    // The homing page's copy keeps the target's "ECAT Abs Orgin Offset".
    bool keepsOriginOffset = false;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

void AnalogModel(SimAsciiDrive& drive, const char* model)
{
    drive.SetValue("SET702", model);
    drive.AnswerEveryRead("0000");
}

const Family kFamilies[] = {
    {"VexaA", "VexaA", [](SimAsciiDrive& d) { AnalogModel(d, "310"); }},
    {"VexaAB", "VexaAB", [](SimAsciiDrive& d) { AnalogModel(d, "1301"); }},
    {"VexaAD", "VexaAD", [](SimAsciiDrive& d) { AnalogModel(d, "510"); }},
    {"VexaT", "VexaT", [](SimAsciiDrive& d) { AnalogModel(d, "312"); }},
    {"VexaN", "VexaN", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "305", "2.05"); }, {}, true},
    {"VexaNB", "VexaNB", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "1305", "2.10"); }, {}, true},
    {"VexaNV", "VexaNV", [](SimAsciiDrive& d) { SetVexaNVValues(d); }, {}, true},
    {"VexaND", "VexaND", [](SimAsciiDrive& d) { SetVexaNetworkValues(d, "515", "0.90"); }, {"-HBR"}, true, true},
    {"Ostrel", "Ostrel", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"), d.AnswerEveryRead("0"); },
     {}, true, true},
    {"Quen", "Quen", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "400", "1.18"), d.AnswerEveryRead("0"); }, {},
     true, true},
    {"Travex", "Travex", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "306", "1.20"), d.AnswerEveryRead("0"); }},
    {"Brenn", "Brenn", [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.39.5"); }},
    {"Pramo", "Pramo", [](SimAsciiDrive& d) { d.SetValue("SET702", "0"), SetSerialDriveValues(d, "1.30.0", "200"); }},
};

// A value the first drive holds: the command it answers, the text, the keys the export may
// write it under and whether a paste writes it (a parameter or an extended parameter).
struct Held {
    std::string read;
    std::string value;
    std::string key;
    std::string writeHead;
};

// The head of the frame that writes a parameter (a serial drive numbers its extended ones with
// four digits); empty for a class written otherwise.
std::string WriteHeadOf(const TzObject& drive, int id)
{
    const std::string read = ReadCommandOf(drive, id);
    if (read.rfind("SET", 0) == 0 && (id >> 16) == 0)
        return "CHP" + read.substr(3);
    const bool serial = drive.GetClass() == BrennDrive::kClassId || drive.GetClass() == PramoDrive::kClassId;
    if (read.rfind("XET", 0) == 0 && (id >> 16) == (serial ? 6 : 9))
        return "XHP" + read.substr(3);
    return {};
}

// A whole number no option of the list names, within its data size; empty when none is found.
std::string Unnamed(TzIndexSelection& choice)
{
    TzOptions* options = choice.GetOptions();
    std::int64_t first = 0;
    if (!options || !options->HeldAt(0, first))
        return {};
    int size = 4;
    if (auto* longs = dynamic_cast<TzIntegerOptions<std::int32_t>*>(options))
        size = longs->GetDataSize();
    else if (auto* ulongs = dynamic_cast<TzIntegerOptions<std::uint32_t>*>(options))
        size = ulongs->GetDataSize();
    for (std::int64_t value : {77, 101, 1111, 12345, 654321}) {
        int index = 0;
        if ((size >= 4 || value < (std::int64_t{1} << (8 * size - 1))) && !options->IndexOfHeld(value, index))
            return std::to_string(value);
    }
    return {};
}

// A number 3 from the program's (3 below it near the top of two bytes).
std::string Other(std::int64_t value)
{
    return std::to_string(value >= 30000 ? value - 3 : value + 3);
}

// What the first drive is to hold: in every choice of its pages' lists a value no option
// names, in every whole number one 3 from its program value; by the command that reads it.
// A parameter that two kinds of value share, or a choice and a number, is left as it is, and
// so is what the scan reads to tell the drive (`scanned`). The texts of the drive (bit
// fields, composites) it holds as the program does, each in its length (`texts`).
std::map<std::string, Held> HeldValues(TzObject& drive, const Texts& scanned, std::map<std::string, std::string>& texts)
{
    std::map<std::string, Held> held;
    std::map<std::string, bool> mixed;
    const auto isNumber = [](TzAttribute* attribute) {
        return dynamic_cast<TzIndexSelection*>(attribute) || dynamic_cast<TzUlongAttribute*>(attribute) ||
               dynamic_cast<TzLongAttribute*>(attribute);
    };
    const auto text = [&](TzAttribute* attribute, const std::string& read) {
        mixed[read] = true;
        if (dynamic_cast<TzStringAttribute*>(attribute) && !attribute->GetInternalAsString().empty())
            texts[read] = attribute->GetInternalAsString();
    };
    const std::function<void(TzObject&)> walk = [&](TzObject& object) {
        for (const auto* list : {&object.GetStatus(), &object.GetMiscAttributes()})
            for (TzAttribute* attribute : *list)
                if (attribute->GetAttribute() != -1 && !isNumber(attribute))
                    if (const std::string read = ReadCommandOf(drive, attribute->GetAttribute()); !read.empty())
                        text(attribute, read);
        for (TzAttribute* attribute : object.GetProperties()) {
            const int id = attribute->GetAttribute();
            const std::string read = id == -1 ? std::string() : ReadCommandOf(drive, id);
            if (read.empty() || !attribute->IsReadValid() || !attribute->IsWriteValid())
                continue;
            std::string value;
            if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute); choice && !choice->GetField())
                value = Unnamed(*choice);
            else if (auto* count = dynamic_cast<TzUlongAttribute*>(attribute); count && !count->GetField())
                value = Other(count->GetInternalValue());
            else if (auto* number = dynamic_cast<TzLongAttribute*>(attribute); number && !number->GetField())
                value = Other(number->GetInternalValue());
            else
                text(attribute, read);
            const auto [at, added] = held.try_emplace(read, Held{read, value, attribute->GetKey(), WriteHeadOf(drive, id)});
            if (value.empty() || (!added && at->second.value != value))
                mixed[read] = true;
        }
        for (TzObject* child : object.GetChildren())
            walk(*child);
    };
    walk(drive);
    const auto scan = [&](const std::string& read) { return std::ranges::find(scanned, read) != scanned.end(); };
    std::erase_if(held, [&](const auto& entry) { return mixed.contains(entry.first) || scan(entry.first); });
    std::erase_if(texts, [&](const auto& entry) { return scan(entry.first); });
    return held;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a line of the file carries the value under the key (or under its place among the
// properties of that key).
bool Carries(const std::string& file, const Held& held, bool choice)
{
    std::istringstream in(file);
    const std::string value = (choice ? "Held=" : "") + held.value;
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || line.substr(colon + 1) != value)
            continue;
        const std::string key = line.substr(0, colon);
        if (key == held.key || key.rfind(held.key + "#", 0) == 0)
            return true;
    }
    return false;
}

class TavrinExchangeHeld : public TavrinProgram, public ::testing::WithParamInterface<Family> {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        m_drives.Install(m_sim, GetParam().scanWord, GetParam().answers);
        TzFileDialog::SetChooser([this](const TzFileDialog::Request&) { return m_path; });
    }
    void TearDown() override
    {
        TzFileDialog::SetChooser({});
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    bool Choose(QTreeWidgetItem* item, unsigned command)
    {
        return ChooseInContextMenu(*m_app->GetWorkspaceView(), item, command);
    }
    // The workspace's first drive copied and pasted onto the second connected drive's item, its
    // question to replace that drive said; the line's log holds what the paste sent.
    void PasteFirstOffLineDriveOnto(QTreeWidgetItem* target)
    {
        ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(0), TzCommandId::kCopy));
        m_sim.ClearLog();
        m_messages.Clear();
        ASSERT_TRUE(Choose(target, TzCommandId::kPaste));
        ASSERT_FALSE(m_messages.Texts().empty());
        EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the Drive-3?");
    }
    TwoDrivesOnLine m_drives;
    std::string m_path;
    DialogDriver m_dialogs{[this](QDialog& dialog) { return AnswerNoOrSaveAs(dialog, m_path); }};
};

TEST_P(TavrinExchangeHeld, ExportedImportedAndPastedEveryValueGoesOverOnceAsTheDriveHeldIt)
{
    const Family& family = GetParam();
    std::vector<std::string> arguments{"Tavrin"};
    arguments.insert(arguments.end(), family.edition.begin(), family.edition.end());
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance(arguments));
    m_app->GetMainFrame()->resize(1280, 800);
    std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);

    // The first drive holds the values; both drives are attached again, unread.
    m_sim.ClearLog();
    drives = TwoDrivesOnLine::FoundAgain(*m_app);
    ASSERT_EQ(drives.size(), 2u);
    std::map<std::string, std::string> texts;
    const std::map<std::string, Held> held = HeldValues(*drives[0], CommandsTo(m_sim, 2), texts);
    for (const auto& [read, text] : texts)
        for (SimAsciiDrive* sim : {m_drives.first.get(), m_drives.second.get()})
            if (sim->Value(read).size() != text.size())
                sim->SetValue(read, text);
    std::map<std::string, bool> choices;
    {
        const std::function<void(TzObject&)> kinds = [&](TzObject& object) {
            for (TzAttribute* attribute : object.GetProperties())
                if (attribute->GetAttribute() != -1)
                    choices[ReadCommandOf(*drives[0], attribute->GetAttribute())] =
                        dynamic_cast<TzIndexSelection*>(attribute) != nullptr;
            for (TzObject* child : object.GetChildren())
                kinds(*child);
        };
        kinds(*drives[0]);
    }
    ASSERT_GT(held.size(), 20u);
    for (const auto& [read, value] : held)
        m_drives.first->SetValue(read, value.value);
    if (std::string(family.name) == "Brenn") {
        ASSERT_TRUE(held.contains("SET123"));
        EXPECT_FALSE(choices.at("SET123"));
    }
    // What the page's own rule writes in place of the file's value; the second drive holds an
    // offset of its own, neither the first drive's nor the program's.
    std::map<std::string, Texts> byRule;
    const std::string targetOffset = "4242";
    if (family.clearsFlashMark) {
        ASSERT_TRUE(held.contains("SET611"));
        byRule["SET611"] = {"CHP6110"};
    }
    if (family.keepsOriginOffset) {
        ASSERT_TRUE(held.contains("SET514"));
        m_drives.second->SetValue("SET514", targetOffset);
        byRule["SET514"] = {"CHP514" + targetOffset};
    }
    drives = TwoDrivesOnLine::FoundAgain(*m_app);
    ASSERT_EQ(drives.size(), 2u);
    QTreeWidgetItem* sourceItem = OnLineItemOf(*m_app, drives[0]);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_TRUE(sourceItem && targetItem);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // Exported: the file holds each value as the drive answered it.
    m_path = m_install.File(std::string(family.name) + ".uxf");
    m_messages.Clear();
    ASSERT_TRUE(Choose(sourceItem, VexaANodeMgr::kExport));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    const std::string exported = FileText(m_path);
    ASSERT_FALSE(exported.empty());
    for (const auto& [read, value] : held)
        EXPECT_TRUE(Carries(exported, value, choices.at(read))) << read << " " << value.value;

    // Imported into the new workspace (the file leaves nothing out: every value in it is one
    // its row reads), copied and pasted onto the second drive.
    m_messages.Clear();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1) << ::testing::PrintToString(m_messages.Texts());
    for (const std::string& text : m_messages.Texts())
        EXPECT_EQ(text.find("they were left out"), std::string::npos) << text;
    ASSERT_NO_FATAL_FAILURE(PasteFirstOffLineDriveOnto(targetItem));
    int written = 0;
    for (const auto& [read, value] : held) {
        if (value.writeHead.empty())
            continue;
        const Texts frames = CommandsTo(m_sim, 3, value.writeHead);
        if (const auto rule = byRule.find(read); rule != byRule.end()) {
            EXPECT_EQ(frames, rule->second) << read;
            continue;
        }
        if (frames.empty())
            continue;  // a value the drive's copy does not write (a read-only or derived setting)
        ++written;
        EXPECT_EQ(frames, Texts{value.writeHead + value.value}) << read;
    }
    EXPECT_GT(written, 20);
    if (family.keepsOriginOffset) {
        EXPECT_EQ(m_drives.second->Value("SET514"), targetOffset);
    }
    if (std::string(family.name) == "Brenn") {
        EXPECT_EQ(CommandsTo(m_sim, 3, "CHP123"), Texts{"CHP123" + held.at("SET123").value});
    }
    EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});
    EXPECT_EQ(CommandsTo(m_sim, 2, "XHP"), Texts{});
}

INSTANTIATE_TEST_SUITE_P(Families, TavrinExchangeHeld, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Texts that read like the held form of a choice: an off-line VexaA drive named "Held=42" as
// the user types it, its position scaling label "1:Held=3" and its velocity scaling label
// "Held=". Its "Export" writes each line as the text stands, as every earlier build wrote it;
// the file imported into a new workspace gives the drive those texts, and its copy pasted onto
// the connected drive writes each as it is.
// Then the file with two whole-number rows the paste wrote given values they cannot hold (one
// no number, one too wide): the import names both in its one message; the workspace saved,
// closed and opened again, its drive copied and pasted onto the connected drive writes
// neither of them (the drive keeps its own), and the texts as before.
class TavrinExchangeTexts : public TavrinExchangeHeld {};

TEST_P(TavrinExchangeTexts, TextsThatReadLikeAHeldChoiceGoOverAsTheyStandValuesNotGivenNeverAfterAnOpen)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    TzObject* source = m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA);
    ASSERT_NE(source, nullptr);
    const std::pair<const char*, const char*> texts[] = {{"951", "Held=42"}, {"953", "1:Held=3"}, {"955", "Held="}};
    const auto attributeOf = [](TzObject& drive, const std::string& key) -> TzAttribute* {
        for (TzAttribute* property : drive.GetProperties())
            if (property->GetKey() == key)
                return property;
        return nullptr;
    };
    for (const auto& [key, text] : texts) {
        TzAttribute* attribute = attributeOf(*source, key);
        ASSERT_NE(attribute, nullptr) << key;
        ASSERT_TRUE(attribute->SetAsString(text, TzValueOrigin::Given)) << key;
    }

    m_path = m_install.File("texts.uxf");
    m_messages.Clear();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(0), VexaANodeMgr::kExport));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
    std::vector<std::string> lines;
    {
        std::istringstream in(FileText(m_path));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    for (const auto& [key, text] : texts)
        EXPECT_NE(std::ranges::find(lines, std::string(key) + ":" + text), lines.end()) << key;

    // Imported into a new workspace.
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 0);
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1) << ::testing::PrintToString(m_messages.Texts());
    TzObject* imported = m_app->GetOffLineRoot()->GetChildren().front();
    EXPECT_EQ(imported->GetName()->GetValue(), "Held=42");
    for (const auto& [key, text] : texts) {
        TzAttribute* attribute = attributeOf(*imported, key);
        ASSERT_NE(attribute, nullptr) << key;
        attribute->Refresh(false);
        EXPECT_EQ(attribute->GetInternalAsString(), text) << key;
    }

    // Pasted onto the connected drive at node 3.
    drives = TwoDrivesOnLine::FoundAgain(*m_app);
    ASSERT_EQ(drives.size(), 2u);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_NE(targetItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(PasteFirstOffLineDriveOnto(targetItem));
    for (const auto& [key, text] : texts) {
        const std::string head = std::string("CHP") + key;
        EXPECT_EQ(CommandsTo(m_sim, 3, head), Texts{head + text}) << key;
    }
    EXPECT_EQ(CommandsTo(m_sim, 2, "CHP"), Texts{});

    // Two whole-number rows the paste wrote, each by one frame no other row's head begins,
    // given values they cannot hold.
    std::string file = FileText(m_path);
    std::vector<std::pair<std::string, std::string>> notGiven; // the row's name and its frame's head
    for (const char* value : {"abc", "99999999999"}) {
        std::istringstream in(file);
        for (std::string line; std::getline(in, line);) {
            const std::size_t colon = line.find(':');
            const std::string key = line.substr(0, colon);
            TzAttribute* attribute = colon == std::string::npos ? nullptr : attributeOf(*imported, key);
            const std::string head = "CHP" + key;
            if (!attribute || attribute->GetName().empty() || attribute->GetField() ||
                (!dynamic_cast<TzLongAttribute*>(attribute) && !dynamic_cast<TzUlongAttribute*>(attribute)) ||
                CommandsTo(m_sim, 3, head) != Texts{head + line.substr(colon + 1)} ||
                std::ranges::any_of(notGiven, [&](const auto& row) { return row.second == head; }))
                continue;
            notGiven.emplace_back(attribute->GetName(), head);
            file.replace(file.find(line + "\n"), line.size(), key + ":" + value);
            break;
        }
    }
    ASSERT_EQ(notGiven.size(), 2u);
    m_path = m_install.File("not given.uxf");
    std::ofstream(m_path, std::ios::binary) << file;
    m_messages.AnswerAlways("Save changes to Unsaved?", platform::MsgAnswer::kNo);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 0);
    m_messages.Clear();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1);
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    const std::string said = m_messages.Texts().front();
    EXPECT_NE(said.find("these values are not what their rows hold"), std::string::npos) << said;
    EXPECT_NE(said.find(notGiven[0].first + ": abc (Invalid Entry)"), std::string::npos) << said;
    EXPECT_NE(said.find(notGiven[1].first + ": 99999999999 (Value cannot be more than"), std::string::npos)
        << said;

    m_path = m_install.File("not given.tdb");
    ASSERT_TRUE(m_app->SaveDatabase());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_path));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 1);
    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(0), TzCommandId::kCopy));
    m_sim.ClearLog();
    m_messages.Clear();
    const std::string name = TzWorkspaceView::NodeMgrOf(targetItem)->GetObject()->GetName()->GetValue();
    ASSERT_TRUE(Choose(targetItem, TzCommandId::kPaste));
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().front(), "Are you sure you want to replace the " + name + "?");
    for (const auto& [row, head] : notGiven)
        EXPECT_EQ(CommandsTo(m_sim, 3, head), Texts{}) << row;
    for (const auto& [key, text] : texts) {
        const std::string head = std::string("CHP") + key;
        EXPECT_EQ(CommandsTo(m_sim, 3, head), Texts{head + text}) << key;
    }
    // One message at most after the paste (the values past the drive's ranges), which names
    // neither row.
    const Texts after = m_messages.Texts();
    for (const std::string& text : std::vector<std::string>(after.begin() + 1, after.end()))
        for (const auto& [row, head] : notGiven)
            EXPECT_EQ(text.find(row + ": "), std::string::npos) << text;
}

// The same drive's file with a row of each kind the paste wrote, other than whole numbers,
// given a text its kind cannot read: a floating value, an on/off value, a choice and a text
// longer than the drive holds. The import names each in its one message, with no box of the
// row's own; the drive copied and pasted onto the connected drive writes none of them (the
// drive keeps its own, not the program's 0.0, "False" or first option) and the other rows as
// the file holds them.
TEST_P(TavrinExchangeTexts, ATextNoKindCanReadIsNamedOnceAndNeverWritten)
{
    m_app = std::make_unique<TzMorvaneApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    std::vector<TzObject*> drives = TwoDrivesOnLine::Found(*m_app, m_messages);
    ASSERT_EQ(drives.size(), 2u);
    m_messages.AnswerAlways(kResetQuestion, platform::MsgAnswer::kNo);
    m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(kInsertVexaA), nullptr);
    m_path = m_install.File("kinds.uxf");
    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(0), VexaANodeMgr::kExport));
    const std::string exported = FileText(m_path);

    // What a paste of the file as it stands writes, by the head of each frame; its import
    // says nothing.
    m_messages.Clear();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 2);
    EXPECT_EQ(m_messages.Texts(), Texts{});
    drives = TwoDrivesOnLine::FoundAgain(*m_app);
    ASSERT_EQ(drives.size(), 2u);
    QTreeWidgetItem* targetItem = OnLineItemOf(*m_app, drives[1]);
    ASSERT_NE(targetItem, nullptr);
    TzObject* imported = m_app->GetOffLineRoot()->GetChildren().back();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(1), TzCommandId::kCopy));
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Choose(targetItem, TzCommandId::kPaste));
    const Texts pasted = CommandsTo(m_sim, 3, "CHP");

    struct Kind {
        const char* what;
        std::function<bool(TzAttribute&)> is;
        std::string text;  // one it cannot read
        std::string why;
    };
    const Kind kinds[] = {
        {"floating", [](TzAttribute& a) { return dynamic_cast<TzFloatAttribute*>(&a) != nullptr; }, "xyz",
         "Invalid Entry"},
        {"on/off", [](TzAttribute& a) { return dynamic_cast<TzBoolAttribute*>(&a) != nullptr; }, "maybe",
         "Invalid Entry"},
        {"choice", [](TzAttribute& a) { return dynamic_cast<TzIndexSelection*>(&a) != nullptr; }, "abc",
         "Invalid Entry"},
        {"text",
         [](TzAttribute& a) {
             auto* text = dynamic_cast<TzStringAttribute*>(&a);
             return text && !dynamic_cast<TzCompositeAttribute*>(&a) && text->GetPaddedLength() == 16;
         },
         "seventeen letters", "Cannot be more than 16 characters"},
    };
    // Each kind's first named row the paste wrote by one frame that no other row's head
    // begins; its parameter's head and its line replaced.
    struct Unread {
        std::string name, head, line;
    };
    std::vector<Unread> unread;
    std::string file = exported;
    const auto headOf = [](TzAttribute& attribute) {
        const int id = attribute.GetAttribute();
        return (id >> 16) == 0 && id >= 0 ? platform::FormatC("CHP%03d", id) : std::string();
    };
    // The properties of the drive and its pages by key, and the file's lines by key: a key
    // that one property holds and one line gives is that property's line.
    std::map<std::string, std::vector<TzAttribute*>> byKey;
    const std::function<void(TzObject&)> walk = [&](TzObject& object) {
        for (TzAttribute* property : object.GetProperties())
            byKey[property->GetKey()].push_back(property);
        for (TzObject* child : object.GetChildren())
            walk(*child);
    };
    walk(*imported);
    std::map<std::string, int> lines;
    {
        std::istringstream in(exported);
        for (std::string line; std::getline(in, line);)
            ++lines[line.substr(0, line.find(':'))];
    }
    for (const Kind& kind : kinds) {
        std::istringstream in(exported);
        for (std::string line; std::getline(in, line);) {
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            const std::string key = line.substr(0, colon);
            const auto held = byKey.find(key);
            TzAttribute* attribute =
                held != byKey.end() && held->second.size() == 1 && lines[key] == 1 ? held->second.front() : nullptr;
            if (!attribute || attribute->GetName().empty() || attribute->GetField() || !kind.is(*attribute))
                continue;
            const std::string head = headOf(*attribute);
            const auto frames = std::ranges::count_if(pasted, [&](const std::string& f) { return f.rfind(head, 0) == 0; });
            if (head.empty() || frames != 1 ||
                std::ranges::any_of(unread, [&](const Unread& u) { return u.head == head; }))
                continue;
            unread.push_back({attribute->GetName(), head, line.substr(0, colon + 1) + kind.text});
            file.replace(file.find(line + "\n"), line.size(), unread.back().line);
            break;
        }
        ASSERT_EQ(unread.size(), static_cast<std::size_t>(&kind - kinds + 1)) << kind.what;
    }
    m_path = m_install.File("unread kinds.uxf");
    std::ofstream(m_path, std::ios::binary) << file;

    m_messages.Clear();
    ASSERT_TRUE(Choose(m_app->GetOffLineItem(), TzOffLineDBNodeMgr::kImport));
    ASSERT_EQ(m_app->GetOffLineItem()->childCount(), 3);
    ASSERT_EQ(m_messages.Texts().size(), 1u) << ::testing::PrintToString(m_messages.Texts());
    const std::string said = m_messages.Texts().front();
    EXPECT_NE(said.find("these values are not what their rows hold"), std::string::npos) << said;
    for (std::size_t i = 0; i < unread.size(); ++i)
        EXPECT_NE(said.find(unread[i].name + ": " + kinds[i].text + " (" + kinds[i].why + ")"), std::string::npos)
            << kinds[i].what << "\n" << said;

    ASSERT_TRUE(Choose(m_app->GetOffLineItem()->child(2), TzCommandId::kCopy));
    m_sim.ClearLog();
    m_messages.Clear();
    ASSERT_TRUE(Choose(targetItem, TzCommandId::kPaste));
    ASSERT_FALSE(m_messages.Texts().empty());
    for (const Unread& row : unread)
        EXPECT_EQ(CommandsTo(m_sim, 3, row.head), Texts{}) << row.name;
    Texts others = pasted;
    std::erase_if(others, [&](const std::string& frame) {
        return std::ranges::any_of(unread, [&](const Unread& u) { return frame.rfind(u.head, 0) == 0; });
    });
    Texts written = CommandsTo(m_sim, 3, "CHP");
    // Each import names its drive anew (a name unique in the workspace).
    for (Texts* frames : {&written, &others}) {
        std::erase_if(*frames, [](const std::string& frame) { return frame.rfind("CHP951", 0) == 0; });
        std::ranges::sort(*frames);
    }
    Texts extra, missing;
    std::ranges::set_difference(written, others, std::back_inserter(extra));
    std::ranges::set_difference(others, written, std::back_inserter(missing));
    EXPECT_EQ(extra, Texts{}) << "written, not by the file";
    EXPECT_EQ(missing, Texts{}) << "the file's, not written";
    for (const std::string& text : m_messages.Texts())
        for (const Unread& row : unread)
            EXPECT_EQ(text.find(row.name + ": "), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(VexaA, TavrinExchangeTexts, ::testing::Values(kFamilies[0]),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin_exchange_held_end_to_end_test
