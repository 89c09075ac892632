// The "Faults" group of the linear, rotary and fully closed set-up pages of the VexaA,
// VexaT, VexaNV, VexaNB, VexaN and VexaND drives: the flags of the drive's fault page whose
// names hold one of the page's fault names, and none other; and the VexaN linear
// "Check Checksum" verdict read from the "Encoder Cable Open Fault" flag.

#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaNDComm.h"
#include "comm/VexaNVComm.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDDevice.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/models/VexaNVDevice.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaNVStorage.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/TzFeedbackNodeMgr.h"
#include "drives/motor/TzSetupObject.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace setup_page_faults_test {
namespace {

using namespace tztest;

using VexaAOnLine = AnalogOnLine<VexaADrive, VexaAStorage, VexaADevice>;
using VexaTOnLine = AnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;
using VexaNVOnLine = NetworkOnLine<VexaNVDrive, VexaNVStorage, VexaNVDevice>;
using VexaNBOnLine = NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice>;
using VexaNOnLine = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;
using VexaNDOnLine = NetworkOnLine<VexaNDDrive, VexaNDStorage, VexaNDDevice>;

// The answer to the checksum question; with it the command goes on and sends ETC23.
constexpr int kYes = 6;
// The reply the simulated drive gives to ETC23 in the cases marked as refused.
constexpr unsigned char kRefused = 0x1D;

enum class Where { Linear, Rotary, FullyClosed };

// One page to check: the node class selects the record with the fault names, and where selects the
// page object of the drive that the node is built on.
struct Case {
    const char* nodeClass;
    Where where;
    // Names of the page that the family's fault table does not hold at this firmware.
    std::vector<std::string> notInTable;
};

// The caller must test the result for null. Linear and rotary pages are found in the same way for
// every family; only the fully closed page depends on the kind of drive.
template <class Drive>
TzObject* PageOf(Drive& drive, Where where)
{
    switch (where) {
    case Where::Linear: return setup_object::LinearPageOf(&drive);
    case Where::Rotary: return setup_object::RotaryPageOf(&drive);
    case Where::FullyClosed:
        // The choice is made at compile time, so a drive class needs only the call of its own
        // branch: GetExtraPage() for VexaADrive and classes derived from it, GetPage() for the
        // others. With a plain if, both calls would have to compile for every drive.
        if constexpr (std::is_base_of_v<VexaADrive, Drive>)
            return drive.GetExtraPage();
        else
            return drive.GetPage(VexaNetworkDrive::Page::FullyClosed);
    }
    // Reached only with a value outside the enumeration.
    return nullptr;
}

// A text counts wherever it stands in the name, with upper and lower case told apart. An empty
// list matches nothing, while an empty text would match every name.
bool Holds(const std::string& name, std::span<const char* const> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char* text) { return name.find(text) != std::string::npos; });
}

// Builds each page's node on the connected drive and compares its "Faults" rows in two ways: name
// by name against the record, then as a whole against a list worked out from the drive's own
// flags. The caller passes one case for each node class.
template <class OnLine>
void CheckFaultGroups(OnLine& online, const char* family, const std::vector<Case>& cases)
{
    const std::vector<TzBoolAttribute*>& flags = online.drive->GetFaults()->GetFaultFlags();
    // Without flags the expected list would be empty, and a node that shows nothing would pass the
    // comparison at the end.
    ASSERT_FALSE(flags.empty()) << family;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(family) + " " + c.nodeClass);
        TzObject* page = PageOf(*online.drive, c.where);
        ASSERT_NE(page, nullptr);
        const feedback_node::Record& record = RecordOf(c.nodeClass, feedback_node::kVexaABMotor);
        // An empty list of names would likewise make both comparisons pass without testing
        // anything.
        ASSERT_FALSE(record.faults.empty());
        TzFeedbackNodeMgr node(page, nullptr, nullptr, record);
        // The property groups are read only after SetupNode() has run on the new node.
        node.SetupNode();
        const std::vector<std::string> rows = RowNames(SubGroup(*node.GetProperties(), "Faults"));
        // Gathered only for the failure message, so that a name that was not found is printed
        // together with the rows that were.
        std::string shown;
        for (const std::string& row : rows)
            shown += "\n  " + row;
        // Each name the page lists finds its flag, unless the table lacks it.
        for (const char* name : record.faults) {
            const bool found = std::any_of(rows.begin(), rows.end(),
                                           [&](const std::string& row) { return row.find(name) != std::string::npos; });
            // The elements are std::string, so find compares the characters and not the addresses
            // of the two literals.
            const bool lacking =
                std::find(c.notInTable.begin(), c.notInTable.end(), name) != c.notInTable.end();
            // This works in both directions: a name marked as lacking fails the test if a row with
            // it turns up after all, so notInTable must be kept in step with the fault tables.
            EXPECT_EQ(found, !lacking) << name << shown;
        }
        // The group holds the fault page's flags of those names, in the fault page's order.
        std::vector<std::string> expected;
        // The walk goes over the flags and not over the names. That gives the order of the fault
        // page, and a flag whose name holds two of the texts is still entered once.
        for (TzBoolAttribute* flag : flags)
            if (Holds(flag->GetName(), record.faults))
                expected.push_back(flag->GetName());
        // Exact equality also catches rows that none of the names asks for, which the loop over
        // the names cannot see.
        EXPECT_EQ(rows, expected);
    }
}

struct SetupPageFaults : ::testing::Test {
    // Commands that wait for the drive return at once under this waiter. It is global, so the
    // destructor has to take it out again.
    SetupPageFaults() { feedback::SetWaiter([](int) {}); }
    ~SetupPageFaults() override { feedback::SetWaiter({}); }
};

// Code 39 is "Converter Pulse Fault" in the VexaA (from 522) and VexaNV tables and in the
// VexaN table from 517: there the pages' "Serial Converter Fault" has no flag.
TEST_F(SetupPageFaults, EachFamilysPagesShowTheFlagsTheyName)
{
    {
        // Each family has a block of its own, so its simulated drive is gone before the next one
        // is built.
        VexaAOnLine online;
        // An empty list is the strict case: every name in the page's record must then find a flag.
        CheckFaultGroups(online, "VexaA",
                         {{"VexaALinear1NodeMgr", Where::Linear, {}},
                          {"VexaALinear2NodeMgr", Where::Linear, {}},
                          {"VexaAFullyClosed1NodeMgr", Where::FullyClosed, {"Serial Converter Fault"}},
                          {"VexaAFullyClosed2NodeMgr", Where::FullyClosed, {"Serial Converter Fault"}}});
    }
    {
        VexaTOnLine online;
        CheckFaultGroups(online, "VexaT",
                         {{"VexaTLinear1NodeMgr", Where::Linear, {}}, {"VexaTRotary2NodeMgr", Where::Rotary, {}}});
    }
    {
        VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
        // Both linear nodes look at the same flags. The second has nothing marked as lacking,
        // which holds only because its record does not ask for "Serial Converter Fault".
        CheckFaultGroups(online, "VexaNV",
                         {{"VexaNVLinear1NodeMgr", Where::Linear, {"Serial Converter Fault"}},
                          {"VexaNVLinear2NodeMgr", Where::Linear, {}},
                          {"VexaNVFullyClosed1NodeMgr", Where::FullyClosed, {"Serial Converter Fault"}},
                          {"VexaNVFullyClosed2NodeMgr", Where::FullyClosed, {"Serial Converter Fault"}}});
    }
    {
        VexaNBOnLine online{VexaNBComm::Instance(), "1305", 522};
        CheckFaultGroups(online, "VexaNB",
                         {{"VexaNBLinear1NodeMgr", Where::Linear, {}},
                          {"VexaNBLinear2NodeMgr", Where::Linear, {}},
                          {"VexaNBRotary1NodeMgr", Where::Rotary, {}},
                          {"VexaNBRotary2NodeMgr", Where::Rotary, {}}});
    }
    {
        VexaNOnLine online{VexaNComm::Instance(), "305", 522};
        // The two fully closed nodes differ here in the same way: only the first names the flag
        // that this table does not have.
        CheckFaultGroups(online, "VexaN",
                         {{"VexaNLinear1NodeMgr", Where::Linear, {}},
                          {"VexaNLinear2NodeMgr", Where::Linear, {}},
                          {"VexaNFullyClosed1NodeMgr", Where::FullyClosed, {"Serial Converter Fault"}},
                          {"VexaNFullyClosed2NodeMgr", Where::FullyClosed, {}}});
    }
    {
        VexaNDOnLine online{VexaNDComm::Instance(), "515", 267};
        // No exception for any of the four pages, so this drive has a flag for each name they
        // list.
        CheckFaultGroups(online, "VexaND",
                         {{"VexaNDLinear1NodeMgr", Where::Linear, {}},
                          {"VexaNDLinear2NodeMgr", Where::Linear, {}},
                          {"VexaNDFullyClosed1NodeMgr", Where::FullyClosed, {}},
                          {"VexaNDFullyClosed2NodeMgr", Where::FullyClosed, {}}});
    }
}

// "Check Checksum" on an AqB page judges by one flag of a fresh status reply after
// "ETC23": "Encoder Cable Open Fault" on VexaN and VexaNV, "Encoder Data Parameter Fault"
// on VexaA; another fault set says nothing about the checksum.
struct ChecksumCase {
    const char* status; // the drive's status reply after the check
    // When set, ETC23 gets the refusal byte in place of the acknowledgement.
    bool refuseCheck;
    // The exact text of the second box.
    const char* verdict;
};

// Runs the command once for each case on one and the same node, so every case also shows that the
// verdict before it has left no trace. The command number is passed in because the families use
// different ones.
template <class OnLine>
void CheckChecksumVerdicts(OnLine& online, const char* nodeClass, unsigned command,
                           const std::vector<ChecksumCase>& cases)
{
    TzFeedbackNodeMgr aqb(setup_object::LinearPageOf(online.drive.get()), nullptr, nullptr,
                          RecordOf(nodeClass, feedback_node::kVexaABMotor));
    aqb.SetupNode();
    online.link.drive.AddAcknowledged("RST");
    // The normal answer to the check; the responder below overrides it in the refused cases.
    online.link.drive.AddAcknowledged("ETC23");
    MessageRecorder boxes;
    for (const ChecksumCase& c : cases) {
        SCOPED_TRACE(std::string(nodeClass) + " " + c.status + (c.refuseCheck ? " refused" : ""));
        online.link.drive.SetValue("STE", c.status);
        // The responder stays in the simulator after this function returns, and the cases can be a
        // temporary of the caller. The copied flag keeps it from referring to them.
        const bool refuse = c.refuseCheck;
        online.link.sim.SetResponder([&online, refuse](const std::string& frame) {
            // The command is searched for inside the frame, since the frame has other characters
            // around it. Everything else, the status request included, is answered by the
            // simulated drive.
            return refuse && frame.find("ETC23") != std::string::npos ? Ctl(kRefused)
                                                                       : online.link.drive.Respond(frame);
        });
        online.link.Clear();
        boxes.Clear();
        // The answer is queued beforehand because the question comes up inside DoCommand().
        boxes.Answer(kYes);
        aqb.DoCommand(command);
        // Exactly two boxes in this order: the question, then one verdict.
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<std::string>{"Caution!\n\nDo you want to Calculate checksum?", c.verdict}));
        const std::vector<std::string> sent = online.link.Commands();
        // Checked in the refused cases too, so "refused" must come from the drive's reply and not
        // from a check that was never sent.
        EXPECT_NE(std::find(sent.begin(), sent.end(), "ETC23"), sent.end());
    }
}

constexpr const char* kReady = " P00000READY0";
constexpr const char* kCableOpen = " P00000E00310";     // 30: Encoder Cable Open Fault
constexpr const char* kDataParameter = " P00000E00380"; // 31: Encoder Data Parameter Fault
// A fault that is in neither rule: the verdict must stay right although the drive reports an
// error.
constexpr const char* kOverspeed = " P00000E00500";     // 18: Motor Overspeed Fault

TEST_F(SetupPageFaults, TheChecksumVerdictFollowsTheFamilysFaultFlag)
{
    using feedback_node::kChecksumRefused;
    using feedback_node::kChecksumRight;
    using feedback_node::kChecksumWrong;
    // The last row sets the deciding flag and refuses the check as well. The refusal wins, since a
    // flag says nothing about a check that did not run.
    const std::vector<ChecksumCase> byCable = {
        {kReady, false, kChecksumRight},          {kCableOpen, false, kChecksumWrong},
        {kDataParameter, false, kChecksumRight},  {kOverspeed, false, kChecksumRight},
        {kCableOpen, true, kChecksumRefused},
    };
    {
        VexaNOnLine online{VexaNComm::Instance(), "305", 522};
        CheckChecksumVerdicts(online, "VexaNLinear1NodeMgr", 42578, byCable);
    }
    {
        // The same cases with 517 in place of 522: the verdict must not change between the two.
        VexaNOnLine online{VexaNComm::Instance(), "305", 517};
        CheckChecksumVerdicts(online, "VexaNLinear1NodeMgr", 42578, byCable);
    }
    {
        VexaNVOnLine online{VexaNVComm::Instance(), "307", 256};
        CheckChecksumVerdicts(online, "VexaNVLinear1NodeMgr", 6013, byCable);
    }
    {
        VexaAOnLine online;
        // The roles are exchanged here: the data parameter fault means a wrong checksum, and the
        // open cable, which decides for the other two families, leaves it right.
        CheckChecksumVerdicts(online, "VexaALinear1NodeMgr", 42570,
                              {{kReady, false, kChecksumRight},
                               {kDataParameter, false, kChecksumWrong},
                               {kCableOpen, false, kChecksumRight},
                               {kDataParameter, true, kChecksumRefused}});
    }
}

}  // namespace
}  // namespace setup_page_faults_test
