// The Fenn fault page and its node: the flags each firmware has, the status list with
// each flag once, the limits and their scaling, the SERCOS node's limits, and on a
// simulated drive the history requests and lines, the error that ends the command before
// any window, and the off-line message.

#include "app/online/TzOnLineStorage.h"
#include "app/views/TzReportView.h"
#include "drives/models/FennStorage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/service/TzFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "tests/support/SimLegacyLink.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tz_faults_test {
namespace {

using namespace tztest;

// The fault numbers of flag names ("12:Home Search Failed" is 12).
std::vector<int> Numbers(const std::vector<TzAttribute*>& attributes)
{
    // atoi reads the digits at the front and stops at the colon, so the text after it plays no
    // part. A name without leading digits would come out as 0.
    std::vector<int> numbers;
    for (const TzAttribute* attribute : attributes)
        numbers.push_back(std::atoi(attribute->GetName().c_str()));
    return numbers;
}

// Both ends belong to the result: Range(14, 32) holds 19 numbers. When from is above to the result
// is empty.
std::vector<int> Range(int from, int to)
{
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

// Keeps the order of the parts and any number that occurs twice, so a comparison with the result
// checks order and repeats as well as membership.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A simulated link under a device, with one drive at a time on top. Each member is built on those
// declared before it: the storage takes the link, the device takes the storage. The destructor
// calls Drop first, while the tree, device and link still exist, because nodes and drive refer to
// them.
struct FennFaults : ::testing::Test {
    ~FennFaults() override { Drop(); }
    void Drop()
    {
        // The nodes go before the drive, since they were made on its fault page. Clearing the list
        // afterwards lets Drop run again, as it does in the destructor, without handling a node
        // twice.
        for (TzNodeMgr* node : shown)
            LegacyWorkspace::Drop(node);
        shown.clear();
        // The drive is null on the first call, and one made off line was never attached here, so
        // both are checked before Detach.
        if (drive && drive->GetDevice())
            drive->Detach();
        drive.reset();
    }
    // A new drive (the nodes of the one before go first).
    TzDrive& Drive(bool onLine)
    {
        // From here on, references and node pointers obtained through an earlier Drive call no
        // longer hold.
        Drop();
        drive = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
        drive->Init();
        drive->GetName()->SetValue("Axis", TzValueOrigin::Given);
        if (onLine)
            drive->Attach(&device, 1, 0);
        return *drive;
    }
    // Needs a drive made by Drive beforehand. The node is tied to its tree item before SetupNode
    // fills it, and is entered in shown so that Drop can remove it; the caller must not delete it.
    // Several nodes may stand on one fault page at the same time.
    TzFaultsNodeMgr* Node(bool sercos = false)
    {
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Faults")});
        auto* node = new TzFaultsNodeMgr(drive->GetFaults(), item, &workspace.tree, sercos);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        shown.push_back(node);
        return node;
    }
    // The node of a new connected drive; the requests and messages so far are gone.
    TzFaultsNodeMgr* OnLineNode()
    {
        Drive(true);
        TzFaultsNodeMgr* node = Node();
        // Sent is called for its side effect: reading the record of requests also empties it.
        link.Sent();
        workspace.boxes.Clear();
        return node;
    }
    int Windows() const { return static_cast<int>(workspace.area->subWindowList().size()); }
    // Returns the requests that start with "09C" and empties the link's record, other requests
    // included. A second call therefore sees just what was sent in between.
    std::vector<std::string> HistoryRequests()
    {
        std::vector<std::string> sent;
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // prefix test.
        for (const std::string& request : link.Sent())
            if (request.rfind("09C", 0) == 0)
                sent.push_back(request);
        return sent;
    }

    LegacyWorkspace workspace;
    SimKestLink link;
    FennStorage storage{link.kest, 1};
    TzKestDevice device{&storage, false};
    std::unique_ptr<TzDrive> drive;
    std::vector<TzNodeMgr*> shown;
};

TEST_F(FennFaults, TheFlagsOfTheNewerFaultsComeWithTheirFirmware)
{
    TzFaults& faults = *Drive(false).GetFaults();
    // Asks the page for its flags at every call, because the set changes with SetVersion.
    const auto numbers = [&] {
        const std::vector<TzBoolAttribute*> flags = faults.FaultFlags();
        return Numbers({flags.begin(), flags.end()});
    };
    // One page is taken up through the versions, so the flags must follow a change of version on a
    // live page. The first row lacks 1 to 3, 12, 13 and 33 to 37; the second adds them; 39 comes
    // with the third, 40 and 41 with the last. No row has 38.
    const struct {
        std::uint32_t version;
        std::vector<int> flags;
    } cases[] = {
        {0x10900, Joined({{4, 5, 6, 7, 8, 9, 10, 11}, Range(14, 32)})},
        {0x10A00, Joined({Range(1, 37)})},
        {0x10D00, Joined({Range(1, 37), {39}})},
        {0x11D06, Joined({Range(1, 37), {39, 40, 41}})},
    };
    for (const auto& test : cases) {
        faults.SetVersion(test.version);
        EXPECT_EQ(numbers(), test.flags) << std::hex << test.version;
    }
    // Each flag reads its bit of its register; none is written.
    for (TzBoolAttribute* flag : faults.FaultFlags())
        EXPECT_FALSE(flag->IsWritable()) << flag->GetName();
    // The page still stands at the last version of the table, where flag 33 exists. The space at
    // the end of the first name is part of it.
    EXPECT_EQ(faults.Find("14:Net communication ")->GetAttribute(), 0x74FFFF);
    EXPECT_EQ(faults.Find("33:Absolute Position Exceeds Position Rollover")->GetAttribute(), 0x19EFFFF);
}

TEST_F(FennFaults, TheStatusListShowsEachFlagOnceAndTheNodeInFaultOrder)
{
    TzDrive& drive = Drive(false);
    // 12 and 13 keep their place among 7 to 28; 6 is not a status.
    EXPECT_EQ(Numbers(drive.GetFaults()->GetStatus()),
              Joined({{4, 5}, Range(7, 28), {30, 31, 32, 29, 1, 2, 3}, Range(33, 37), {39, 40, 41}}));
    // The node's list is more than the status list sorted: it also has 6, and 29 stands between 28
    // and 30 instead of after 32.
    TzFaultsNodeMgr* node = Node();
    EXPECT_EQ(Numbers(node->GetStatuses()->GetProperties()), Joined({Range(1, 37), {39, 40, 41}}));
}

TEST_F(FennFaults, TheLimitsAndWhatEachNodeShowsOfThem)
{
    TzDrive& drive = Drive(false);
    TzFaults& faults = *drive.GetFaults();
    TzAttribute& current = *faults.Find("User Current Fault");
    // The stored value counts 1/128 A: 255.00 * 128 = 32640. At the upper end 255.99 * 128 =
    // 32766.72 is still taken, while 256 would need 32768, one more than a signed 16-bit number
    // holds.
    EXPECT_EQ(current.GetAsString(), "255.00");
    EXPECT_EQ(current.GetUnits(), "Amps");
    EXPECT_EQ(current.GetInternalAsString(), "32640");
    EXPECT_TRUE(current.Validate("255.99"));
    EXPECT_FALSE(current.Validate("256"));
    EXPECT_EQ(faults.Find("Velocity Error Fault Limit")->GetAsString(), "25.0");
    EXPECT_FALSE(faults.Find("Velocity Error Fault Limit")->Validate("0"));
    EXPECT_EQ(faults.Find("User Velocity Fault Enable")->GetAsString(), "Disabled");
    EXPECT_EQ(faults.Find("Following Error Time")->GetAsString(), "100");

    const std::vector<std::string> all = {"User Current Fault",         "User Velocity Fault",
                                          "User Velocity Fault Enable", "Velocity Error Fault Limit",
                                          "Velocity Error Fault Time",  "Following Error Limit",
                                          "Following Error Time"};
    // The local list named shown holds names and hides the fixture's list of nodes inside this
    // lambda.
    const auto names = [](TzNodeMgr& node) {
        std::vector<std::string> shown;
        for (TzAttribute* attribute : node.GetProperties()->GetProperties())
            shown.push_back(attribute->GetName());
        return shown;
    };
    std::vector<std::string> properties;
    for (TzAttribute* attribute : faults.GetProperties())
        properties.push_back(attribute->GetName());
    // The limits must close the page's property list, in this order; taking the last seven
    // presumes that there are at least that many.
    EXPECT_EQ(std::vector<std::string>(properties.end() - 7, properties.end()), all);
    EXPECT_EQ(names(*Node()), all);
    EXPECT_EQ(names(*Node(true)), (std::vector<std::string>{"Velocity Error Fault Limit", "Velocity Error Fault Time"}));
    EXPECT_EQ(LegacyWorkspace::RowTexts(*Node()), (std::vector<std::string>{"Fault History...", "Clear Faults"}));
}

TEST_F(FennFaults, TheHistoryListsEachStoredFaultWithItsPowerOnTime)
{
    // Twenty records, "09C000" to "09C013", since the index is written in hexadecimal. Six
    // characters and the terminator fit the buffer of eight.
    for (int i = 0; i < 20; ++i) {
        char request[8];
        std::snprintf(request, sizeof request, "09C0%02X", i);
        link.drive.SetValue(request, "00000000");
    }
    // The first two digits are the fault, the other six the power-on time in steps of ten minutes.
    // 0400000F is fault 4 at 15 steps, 150 minutes or 2:30. In 96FFFFFF the fault is 0x96 = 150,
    // and 16777215 steps give 2796202 hours with three steps over, hence :30.
    link.drive.SetValue("09C000", "0400000F");
    link.drive.SetValue("09C001", "FF000006");
    link.drive.SetValue("09C002", "96FFFFFF");
    TzFaultsNodeMgr* node = OnLineNode();
    const int before = Windows();
    node->DoCommand(TzFaultsNodeMgr::kFaultHistory);
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        char request[8];
        std::snprintf(request, sizeof request, "09C0%02X", i);
        expected.push_back(request);
    }
    EXPECT_EQ(HistoryRequests(), expected);
    EXPECT_TRUE(workspace.boxes.Texts().empty()) << ::testing::PrintToString(workspace.boxes.Texts());
    ASSERT_EQ(Windows(), before + 1);
    // subWindowList gives the windows in order of creation by default, so the last is the one just
    // opened.
    QMdiSubWindow* window = workspace.area->subWindowList().back();
    EXPECT_EQ(window->windowTitle().toStdString(), "Axis - Fault History");
    auto* report = window->findChild<TzReportView*>();
    ASSERT_NE(report, nullptr);
    const std::string text = report->text().toStdString();
    // Fault numbers have at least two digits, so 4 shows as E04. The hours are set to five places
    // after a space, and a longer number such as 2796202 widens its line.
    std::string lines = " E04:     2:30\t\t" + GetDriveFaultText(4) + "\n" + " E255:     1:00\t\tDrive Ready\n" +
                        " E150: 2796202:30\t\tUnrecognized Error\n";
    for (int i = 3; i < 20; ++i)
        lines += " E00:     0:00\t\tNo Drive Error\n";
    // The editor shows CR LF as a line break.
    std::string shown = text;
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    EXPECT_EQ(shown, lines);
}

TEST_F(FennFaults, AStorageErrorEndsTheHistoryInOneBoxAndOffLineThereIsNone)
{
    link.drive.SetValue("09C000", "0400000F");
    // Four characters where a record has eight. The first record is good, yet no window may open
    // for it: the command has to read the whole history before it shows anything.
    link.drive.SetValue("09C001", "0400");
    TzFaultsNodeMgr* node = OnLineNode();
    const int before = Windows();
    node->DoCommand(TzFaultsNodeMgr::kFaultHistory);
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{"Drive returned wrong number of characters"});
    // The reading stops at the record that failed. This call also empties the record of requests,
    // so the check at the end of the test covers the off-line command alone.
    EXPECT_EQ(HistoryRequests(), (std::vector<std::string>{"09C000", "09C001"}));
    EXPECT_EQ(Windows(), before);

    // Replaces the connected drive, and node goes with it. The box of the first half must be
    // cleared before the next command.
    Drive(false);
    TzFaultsNodeMgr* offLine = Node();
    workspace.boxes.Clear();
    offLine->DoCommand(TzFaultsNodeMgr::kFaultHistory);
    EXPECT_EQ(workspace.boxes.Texts(), std::vector<std::string>{"No fault history available for off-line drive."});
    EXPECT_EQ(Windows(), before);
    EXPECT_TRUE(HistoryRequests().empty());
}

TEST_F(FennFaults, AnOlderDrivesParameterFileSetsTheLimits)
{
    TzDrive& drive = Drive(false);
    TzFaults& faults = *drive.GetFaults();
    TzIvoConverter converter;
    converter.GetValues().formatVersion = 5;
    converter.SetParameter(17, 1234); // following error limit
    converter.SetParameter(18, 50);   // following error time
    converter.SetParameter(37, 20000); // user current fault, 1/128 A
    converter.SetParameter(194, 77);  // velocity error time
    faults.ConvertFromIvo(converter);
    EXPECT_EQ(faults.Find("Following Error Limit")->GetInternalAsString(), "1234");
    EXPECT_EQ(faults.Find("Following Error Time")->GetInternalAsString(), "50");
    EXPECT_EQ(faults.Find("User Current Fault")->GetInternalAsString(), "20000");
    // The test sets four parameters and expects this switch, "Disabled" on a new page, to read
    // "Enabled" after the conversion.
    EXPECT_EQ(faults.Find("User Velocity Fault Enable")->GetAsString(), "Enabled");
    EXPECT_EQ(faults.Find("Velocity Error Fault Time")->GetInternalAsString(), "77");
    // No velocity error value in the file: the limit is held at its smallest, and said so.
    EXPECT_EQ(faults.Find("Velocity Error Fault Limit")->GetInternalAsString(), "1");
    EXPECT_NE(converter.GetResultText().find("Warning: Velocity Error limit value is out of range. Setting to min allowed."),
              std::string::npos);
}

}  // namespace
}  // namespace tz_faults_test
