// Copies between connected drives and through a file, with no page of either side read
// before the copy. The program's own scan finds the drives at nodes 2 and 3 of one simulated
// line; a copy goes as a drop (the drive itself copied onto the other), as Copy and Paste (the
// clipboard's copy of the drive pasted onto the other) and through a file ("Copy to Offline
// and Save": the copy placed in a file, saved and opened again, the file's drive copied and
// pasted onto the other). Every copy starts from drives just found, whose pages hold nothing
// the drives hold; what a drive received is read from the simulated drive's record, what the
// file holds from its tables.
//
// Every value a drive holds goes over as held, whatever list its page shows (the PWM
// frequency's list a connected page takes at its attach; the VexaT gain bank at a value no
// option names), written once. Where a copy gives a composite only some of its characters,
// the others stay as the target holds them: the VexaT real-time inertia character onto
// firmware without it, a VexaA drive's field weakening mode beside the velocity limit mode a
// Brenn drive gives, a Brenn drive's 032 beside the MODBUS settings a Pramo drive gives. A
// copy reads each parameter of its source once and gives a parameter of its target one text
// once.

#include "app/online/TzOnLine.h"
#include "drives/models/PramoDrive.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzObject.h"
#include "platform/CText.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/support/FileTables.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace copy_as_held_test {
namespace {

using namespace tztest;
using Frames = std::vector<std::string>;

constexpr int kSourceNode = 2;
constexpr int kTargetNode = 3;

// A drive on the line: its family's scan type, model code, firmware and what it holds.
struct Drive {
    int scanType;
    const char* model;
    const char* version;
    std::vector<std::pair<std::string, std::string>> held;
};

// A write the copy makes to the target, by its head ("CHP530"): the one frame it sends
// (null: one frame, whatever it carries).
struct Write {
    const char* head;
    const char* frame;
};

// A value of the source as the file keeps it: its object's class, the attribute, the table.
struct Stored {
    int objectClass;
    int attribute;
    const char* table;
    const char* value;
};

struct Case {
    const char* name;
    Drive source;  // scan type 0: a new drive of class `offLineSource` in a file
    Drive target;
    std::vector<Write> writes;
    std::optional<Stored> stored;
    int offLineSource = 0;
};

constexpr int kAnalogScans[] = {7, 9, 10, 14};  // VexaA, VexaT, VexaAB, VexaAD
constexpr int kBrennScan = 4;
constexpr int kTravexScan = 12;
constexpr int kGainBank = (9 << 16) | 10;  // the VexaT index page's "Gain Bank Select"

const Case kCases[] = {
    // The PWM frequency's list of a connected page below firmware 515 (VexaA), of every VexaAD
    // page, and below 517 (VexaN): "10kHz", where the table's list, which the clipboard's and
    // a new off-line drive's pages keep, has "16kHz" at the value.
    {"VexaADPwm10kHz", {14, "510", "2.05", {{"SET530", "1"}}}, {14, "510", "2.05", {{"SET530", "0"}}},
     {{"CHP530", "CHP5301"}}, Stored{-1290, 530, "Integers", "1"}},
    {"VexaAPwm10kHz", {7, "310", "2.02", {{"SET530", "1"}}}, {7, "310", "2.02", {{"SET530", "0"}}},
     {{"CHP530", "CHP5301"}}, Stored{-590, 530, "Integers", "1"}},
    // Onto newer firmware the value held goes over as it is.
    {"VexaAPwmOntoNewerFirmware", {7, "310", "2.02", {{"SET530", "1"}}}, {7, "310", "2.13", {{"SET530", "0"}}},
     {{"CHP530", "CHP5301"}}, Stored{-590, 530, "Integers", "1"}},
    {"VexaNPwm10kHz", {8, "305", "2.04", {{"SET530", "1"}}}, {8, "305", "2.04", {{"SET530", "0"}}},
     {{"CHP530", "CHP5301"}}, Stored{-549, 530, "Integers", "1"}},
    // The gain bank, given its value once more after the tuningless page, is written once.
    {"VexaTGainBank3", {9, "312", "2.05", {{"XET00010", "3"}}}, {9, "312", "2.05", {{"XET00010", "1"}}},
     {{"XHP00010", "XHP000103"}}, Stored{-695, kGainBank, "Integers", "3"}},
    {"VexaTGainBankUnnamed", {9, "312", "2.05", {{"XET00010", "101"}}}, {9, "312", "2.05", {{"XET00010", "1"}}},
     {{"XHP00010", "XHP00010101"}}, Stored{-695, kGainBank, "Integers", "101"}},
    // Character 0 (real-time inertia estimation) is not written to firmware below 2.04.
    {"VexaTOntoFirmwareWithoutRealTimeInertia", {9, "312", "2.05", {{"SET003", "1701"}}},
     {9, "312", "2.03", {{"SET003", "5000"}}}, {{"CHP003", "CHP0035701"}}, Stored{-688, 3, "Strings", "1701"}},
    // Brenn 213 gives "Velocity Limit Mode", character 3 of 217; character 2 ("Field
    // Weakening Mode") is no Brenn setting.
    {"BrennOntoVexaA", {kBrennScan, "200", "1.39.5", {{"SET213", "1"}}}, {7, "310", "2.14", {{"SET217", "0011"}}},
     {{"CHP217", "CHP2170011"}}, Stored{-119, 213, "Integers", "1"}},
    // A Pramo drive gives the two MODBUS settings, characters 2 and 3 of 032, "Disable", and
    // all four characters of 002, one setting at a time.
    // Between firmware versions of the linear line each parameter goes once.
    {"TravexOntoOlderFirmware", {kTravexScan, "306", "5.25", {}}, {kTravexScan, "306", "2.56", {}}, {}, std::nullopt},
    {"PramoOntoBrenn", {0, "", "", {}}, {kBrennScan, "200", "1.39.5", {{"SET032", "1111"}}},
     {{"CHP032", "CHP0321100"}, {"CHP002", nullptr}}, std::nullopt, PramoDrive::kClassId},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

Frames Starting(const Frames& frames, const std::string& head)
{
    Frames picked;
    for (const std::string& frame : frames)
        if (frame.rfind(head, 0) == 0)
            picked.push_back(frame);
    return picked;
}

// The frames that came more than once, with how often.
std::map<std::string, int> Repeated(const Frames& frames)
{
    std::map<std::string, int> counts;
    for (const std::string& frame : frames)
        ++counts[frame];
    std::erase_if(counts, [](const auto& entry) { return entry.second < 2; });
    return counts;
}

bool IsRead(const std::string& frame)
{
    for (const char* head : {"SET", "XET", "MDM", "MDE", "STE", "STS"})
        if (frame.rfind(head, 0) == 0)
            return true;
    return false;
}

bool IsWrite(const std::string& frame)
{
    return frame.rfind("CHP", 0) == 0 || frame.rfind("XHP", 0) == 0;
}

Frames Only(const Frames& frames, bool (*kind)(const std::string&))
{
    Frames picked;
    for (const std::string& frame : frames)
        if (kind(frame))
            picked.push_back(frame);
    return picked;
}

class CopyAsHeld : public OnLineFixture, public ::testing::WithParamInterface<Case> {
protected:
    CopyAsHeld()
    {
        const Case& c = GetParam();
        for (auto [node, side] : {std::pair{kSourceNode, &c.source}, std::pair{kTargetNode, &c.target}}) {
            if (side->scanType == 0)
                continue;
            auto& sim = m_drives[node];
            sim = std::make_unique<SimAsciiDrive>(node, side->model);
            Answer(*sim, *side);
        }
        this->sim.SetResponder([this](const std::string& frame) {
            for (auto& [node, drive] : m_drives)
                if (std::string answer = drive->Respond(frame); !answer.empty())
                    return answer;
            return std::string();
        });
        OnLine().Init();
    }
    ~CopyAsHeld() override { this->sim.SetResponder({}); }

    static void Answer(SimAsciiDrive& drive, const Drive& side)
    {
        if (side.scanType == kBrennScan) {
            SetSerialDriveValues(drive, side.version);
        } else if (side.scanType == kTravexScan) {
            SetLinearScopeDriveValues(drive, side.model, side.version);
        } else if (std::find(std::begin(kAnalogScans), std::end(kAnalogScans), side.scanType) != std::end(kAnalogScans)) {
            SetVexaAValues(drive);
            drive.SetValue("SET702", side.model);
            drive.SetValue("VER", side.version);
            drive.AnswerEveryRead("0000");
        } else {
            SetVexaNetworkValues(drive, side.model, side.version);
        }
        for (const auto& [read, value] : side.held)
            drive.SetValue(read, value);
    }

    // The drive at the node found anew, as the scan finds it (what was attached there is
    // removed first), with what it holds set again; none of its pages read.
    TzObject* Found(int node, const Drive& side)
    {
        for (const auto& [read, value] : side.held)
            m_drives[node]->SetValue(read, value);
        TzObject* drive = nullptr;
        std::string message;
        OnLine().ScanNode(node, drive, message, side.scanType);
        EXPECT_NE(drive, nullptr) << "node " << node << ": " << message;
        return drive;
    }

    // A new object of the source's class holding its copy, as the clipboard's copy and the
    // copy into the off-line database make it.
    std::unique_ptr<TzObject> CopyOf(TzObject& source)
    {
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(source.GetClass()));
        made->Init();
        const TzCopyScope copy;
        made->Copy(&source, true);
        return made;
    }

    // The source copied onto the target, as a paste or a drop onto a drive does; the frames
    // each node received meanwhile.
    void CopyOnto(TzObject& target, TzObject& source)
    {
        sim.ClearLog();
        const TzCopyScope copy;
        target.Copy(&source, true);
    }

    // What the target received: each expected write once, as the source held it, and no
    // write of the same text twice. (The target is read again where a write may change a
    // value: the sample time after the PWM frequency.)
    void ExpectWritten(const std::string& path)
    {
        SCOPED_TRACE(path);
        const Frames sent = CommandsTo(sim, kTargetNode);
        for (const Write& write : GetParam().writes) {
            const Frames frames = Starting(sent, write.head);
            if (write.frame) {
                EXPECT_EQ(frames, Frames{write.frame}) << write.head;
            } else {
                EXPECT_EQ(frames.size(), 1u) << write.head << ": " << ::testing::PrintToString(frames);
            }
        }
        EXPECT_EQ(Repeated(Only(sent, IsWrite)), (std::map<std::string, int>{})) << "written again";
    }

    // The source's reads during the copy: each once.
    void ExpectReadOnce(const std::string& path)
    {
        SCOPED_TRACE(path);
        const Frames sent = CommandsTo(sim, kSourceNode);
        EXPECT_EQ(Repeated(Only(sent, IsRead)), (std::map<std::string, int>{})) << "the source read again";
        EXPECT_EQ(Only(sent, IsWrite), Frames{}) << "the source written";
    }

    std::map<int, std::unique_ptr<SimAsciiDrive>> m_drives;
};

TEST_P(CopyAsHeld, EachValueGoesOverAsTheSourceHoldsItOnceAndWhatNoStepGivesStaysTheTargets)
{
    const Case& c = GetParam();
    OffLineFile file;
    TzObject* stored = nullptr;
    if (c.offLineSource != 0) {
        // A new drive in a file, saved and opened again: none of its pages read.
        TzObject* made = factory.factory.CreateObject(c.offLineSource);
        ASSERT_NE(made, nullptr);
        made->Init();
        file.Add(made);
        TzKestFolder& root = file.SaveAndReopen();
        ASSERT_EQ(root.GetChildren().size(), 1u);
        stored = root.GetChildren().front();
    } else {
        // The connected drive dropped onto the other.
        {
            TzObject* source = Found(kSourceNode, c.source);
            TzObject* target = Found(kTargetNode, c.target);
            ASSERT_TRUE(source && target);
            CopyOnto(*target, *source);
            ExpectWritten("dropped");
            ExpectReadOnce("dropped");
        }
        // Copied and pasted onto the other.
        {
            TzObject* source = Found(kSourceNode, c.source);
            TzObject* target = Found(kTargetNode, c.target);
            ASSERT_TRUE(source && target);
            sim.ClearLog();
            std::unique_ptr<TzObject> clipboard = CopyOf(*source);
            ExpectReadOnce("copied");
            CopyOnto(*target, *clipboard);
            ExpectWritten("pasted");
        }
        // Copied to the file, saved and opened again.
        TzObject* source = Found(kSourceNode, c.source);
        ASSERT_NE(source, nullptr);
        sim.ClearLog();
        std::unique_ptr<TzObject> copy = CopyOf(*source);
        ExpectReadOnce("copied off line");
        file.Add(copy.release());
        TzKestFolder& root = file.SaveAndReopen();
        ASSERT_EQ(root.GetChildren().size(), 1u);
        stored = root.GetChildren().front();
        if (c.stored) {
            EXPECT_EQ(FileValue(file.SavedFile(), c.stored->objectClass, c.stored->attribute, c.stored->table), c.stored->value)
                << "in the file";
        }
    }
    // The file's drive copied and pasted onto the connected drive, and dropped on it.
    {
        TzObject* target = Found(kTargetNode, c.target);
        ASSERT_NE(target, nullptr);
        std::unique_ptr<TzObject> clipboard = CopyOf(*stored);
        CopyOnto(*target, *clipboard);
        ExpectWritten("the file's drive pasted");
    }
    if (c.offLineSource != 0) {
        TzObject* target = Found(kTargetNode, c.target);
        ASSERT_NE(target, nullptr);
        CopyOnto(*target, *stored);
        ExpectWritten("the file's drive dropped");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyAsHeld, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace copy_as_held_test
