// The "Group Mode Configuration" folder of the analog drives: the six groups each family
// makes and finds by id, a ".tdb" with a broken group link, the conditions of the lists,
// and the VexaAB and VexaAD lists where they follow a rule.

#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeTables.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace group_mode_test {
namespace {

using namespace tztest;
using namespace group_mode;

// Supplies what the tests of whole folders need: a factory that makes the drives and a recorder
// for the messages shown while a project is read. The tests of the row lists use plain TEST
// because they need neither.
struct GroupModeFolder : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
};

// A row without a number is written as its name in brackets instead of being skipped. Positions in
// the result therefore equal positions in the row list, which the slice of rows 20 to 86 relies
// on.
std::vector<std::string> FtNumbers(std::span<const Row> rows)
{
    std::vector<std::string> numbers;
    for (const Row& row : rows)
        numbers.push_back(row.ft ? row.ft : std::string("[") + row.name + "]");
    return numbers;
}

// The class ids of the groups follow that of their folder: folder -579 holds -578 to -573, in the
// order of the children. Each family also gives its groups a version of its own.
TEST_F(GroupModeFolder, EachFamilyMakesSixGroupsInOrderAndFindsThemById)
{
    struct Case {
        int driveClass;
        int folderClass;
        std::uint32_t version;
    } cases[] = {
        {VexaADrive::kClassId, -579, 526},
        {VexaABDrive::kClassId, -879, 260},
        {VexaADDrive::kClassId, -1279, 258},
        {VexaTDrive::kClassId, -679, 516},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(c.driveClass));
        ASSERT_NE(drive, nullptr);
        drive->Init();
        auto* folder = dynamic_cast<Folder*>(drive->GetChild(c.folderClass));
        ASSERT_NE(folder, nullptr) << c.driveClass;
        EXPECT_EQ(folder->GetName()->GetValue(), c.folderClass == -679 ? "Group" : "Group Mode Configuration");
        // Must hold before the loop, which indexes six children.
        ASSERT_EQ(folder->GetChildren().size(), 6u);
        for (int k = 0; k < 6; ++k) {
            TzObject* group = folder->GetChildren()[static_cast<std::size_t>(k)];
            EXPECT_EQ(group->GetClass(), c.folderClass + 1 + k);
            EXPECT_EQ(group->GetVersion(), c.version);
            EXPECT_EQ(folder->GetChild(c.folderClass + 1 + k), group);
        }
        // The ids just outside the range find nothing: for folder -579 these are -579 itself and
        // -572.
        EXPECT_EQ(folder->GetChild(c.folderClass), nullptr);
        EXPECT_EQ(folder->GetChild(c.folderClass + 7), nullptr);
    }
}

// Builds a project file in which one of the six links leads nowhere, then loads it with a second
// storage, device and drive. Loading must report the damage, drop the bad link and still attach
// the other five groups.
TEST_F(GroupModeFolder, AStoredLinkToAMissingGroupIsSaidOnceAndRemovedTheOthersAttach)
{
    TempDir dir;
    const std::string file = (dir.Path() / "groups.tdb").string();
    const int badObject = 100000;
    // Declared outside the block because the second half needs it to look up the same folder in
    // the reopened file.
    int folderInstance = 0;
    {
        // The writing side lives in its own block, so its drive, device and storage are gone
        // before the file is opened again. The two storages also work in separate folders, a and
        // b.
        DBStorage db((dir.Path() / "a").string());
        db.OpenDB();
        VexaADevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<VexaADrive> drive(factory.Make());
        drive->Create(&device);
        folderInstance = drive->GetChild(-579)->GetInstance();
        std::vector<std::int32_t> links;
        db.GetChildren(-579, folderInstance, links);
        ASSERT_EQ(links.size(), 6u);
        // All six links are removed and added again, not just the third, so that the bad link
        // takes group 2's position and the others keep theirs.
        for (std::int32_t link : links)
            db.RemoveChild(-579, folderInstance, link);
        links[2] = badObject; // group 2's link names an object that does not exist
        for (std::int32_t link : links)
            ASSERT_TRUE(db.AddChild(-579, folderInstance, link));
        db.SaveDBAs(file);
    }
    DBStorage db((dir.Path() / "b").string());
    db.OpenDB(file);
    VexaADevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<VexaADrive> drive(factory.Make());
    drive->Attach(&device, 1, 0);
    // The vector holds a single text, so a second message for the same link would fail the test.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Corrupted project database. Data may have been lost."});
    std::vector<std::int32_t> links;
    db.GetChildren(-579, folderInstance, links);
    // Reads the links back from the storage, which shows that the bad one was removed there and
    // not merely skipped while attaching.
    EXPECT_EQ(std::count(links.begin(), links.end(), badObject), 0);
    const auto& groups = drive->GetChild(-579)->GetChildren();
    for (int k : {0, 1, 3, 4, 5})
        EXPECT_GT(groups[static_cast<std::size_t>(k)]->GetInstance(), 0) << "group " << k << " attached";
}

// The lower limit is inclusive and the upper one exclusive: from 276 and below 515 accepts 514 but
// not 515. Firmware and edition must normally both fit. With either set, one of them is enough, so
// an HBR drive at firmware 0 passes a condition that asks for 276 or HBR. An empty condition holds
// for everything.
TEST(GroupModeLists, ConditionsReadTheFirmwareAndTheEdition)
{
    struct Case {
        When when;
        std::uint32_t firmware;
        bool hbr;
        bool holds;
    } cases[] = {
        {{}, 0, false, true},
        {{.from = 276}, 276, false, true}, // a version equal to the threshold satisfies it
        {{.from = 276}, 275, false, false},
        {{.below = 276}, 276, false, false},
        {{.below = 276}, 275, false, true},
        {{.from = 276, .below = 515}, 514, false, true},
        {{.from = 276, .below = 515}, 515, false, false},
        {{.edition = Edition::Hbr}, 600, false, false},
        {{.edition = Edition::NotHbr}, 600, true, false},
        {{.from = 514, .edition = Edition::NotHbr}, 514, false, true},
        {{.from = 514, .edition = Edition::NotHbr}, 513, false, false},
        {{.from = 276, .edition = Edition::Hbr, .either = true}, 0, true, true},
        {{.from = 276, .edition = Edition::Hbr, .either = true}, 276, false, true},
        {{.from = 276, .edition = Edition::Hbr, .either = true}, 275, false, false},
        {{.below = 514, .edition = Edition::Hbr, .either = true}, 600, false, false},
    };
    // The condition is written out on a failure because the table rows carry no names.
    for (const Case& c : cases)
        EXPECT_EQ(Holds(c.when, c.firmware, c.hbr), c.holds)
            << c.when.from << " " << c.when.below << " " << static_cast<int>(c.when.edition) << " " << c.when.either
            << " at " << c.firmware << (c.hbr ? " HBR" : "");
}

TEST(GroupModeLists, VexaABGroup0RunsTheDigitArraysWithItsGaps)
{
    const std::vector<std::string> numbers = FtNumbers(VexaAB().groups[0]);
    // Guards the iterator arithmetic below, which reaches 86 entries into the list.
    ASSERT_GE(numbers.size(), 86u);
    // Rows 20 to 86: inputs 0.10 D0 to 0.21 D1 without 0.20 D1 to D3, outputs 0.22 D0
    // to 0.28 D0 without 0.24 D3.
    std::vector<std::string> expected;
    // Builds all four digits of every parameter and leaves out the gaps: 19 parameters x 4 digits
    // = 76, less 3 for 0.20, 2 for 0.21, 1 for 0.24 and 3 for 0.28, leaves 67.
    for (int parameter = 10; parameter <= 28; ++parameter)
        for (int digit = 0; digit < 4; ++digit) {
            const bool skipped = (parameter == 20 && digit > 0) || (parameter == 21 && digit > 1) ||
                                 (parameter == 24 && digit == 3) || (parameter == 28 && digit > 0);
            if (!skipped)
                expected.push_back("0." + std::to_string(parameter) + " D" + std::to_string(digit));
        }
    ASSERT_EQ(expected.size(), 67u);
    // Index 19 is row 20 when counting from one. A heading among these rows would appear as a name
    // in brackets and break the match.
    EXPECT_EQ(std::vector<std::string>(numbers.begin() + 19, numbers.begin() + 86), expected);

    // The same heading text occurs twice in group 3, so a heading cannot be identified by its name
    // alone.
    int vibration = 0;
    for (const Row& row : VexaAB().groups[3])
        vibration += row.place == Place::Heading && std::string(row.name) == "Vibration Suppression";
    EXPECT_EQ(vibration, 2);
}

// Numbers are looked up instead of positions, since dropped rows shift everything behind them.
TEST(GroupModeLists, VexaADRenamesAndDropsTheVexaABRows)
{
    // Returns the name of the first row with that number. Rows without a number are passed over
    // before the comparison, and a number that is not in the list gives a text no expected name
    // uses.
    const auto named = [](std::span<const Row> rows, const std::string& ft) -> std::string {
        for (const Row& row : rows)
            if (row.ft && ft == row.ft)
                return row.name;
        return "(absent)";
    };
    const Family& ad = VexaAD();
    EXPECT_EQ(named(ad.groups[1], "1.01"), "System Gain");
    EXPECT_EQ(named(ad.groups[1], "1.32"), "(absent)");
    EXPECT_EQ(named(ad.groups[2], "2.32"), "POC BPF Low Frequency");
    EXPECT_EQ(named(ad.groups[2], "2.33"), "POC BPF High Frequency");
    EXPECT_EQ(named(ad.groups[2], "2.28"), "(absent)");
    // Parameter 5.22 is a single whole entry in this family, so its digit form must be gone while
    // the plain number is found.
    EXPECT_EQ(named(ad.groups[5], "5.22 D0"), "(absent)");
    EXPECT_EQ(named(ad.groups[5], "5.22"), "Encoder Feedback Forward Direction");
    EXPECT_EQ(named(ad.groups[5], "5.38 D0"), "(absent)");
    // Calling back() on an empty span is undefined, so this has to stop the test first.
    ASSERT_FALSE(ad.groups[5].empty());
    EXPECT_EQ(std::string(ad.groups[5].back().ft), "5.37");
    EXPECT_EQ(std::string(ad.groups[5].back().name), "Target Tact Time");
    // Group 0 is VexaAB's; VexaAB keeps its own names.
    EXPECT_EQ(FtNumbers(ad.groups[0]), FtNumbers(VexaAB().groups[0]));
    // Checked after VexaAD() has been called, so it also shows that making the renamed list left
    // the VexaAB rows as they were.
    EXPECT_EQ(named(VexaAB().groups[2], "2.32"), "Persistent Oscillation Compensator BPF Upper Cut-off Frequency");
}

// The FT numbers of the entries a page shows at that firmware and edition.
std::vector<std::string> ShownNumbers(std::span<const Row> rows, std::uint32_t firmware, bool hbr)
{
    std::vector<std::string> numbers;
    // Headings are left out because they may have no number, and a null pointer must not be turned
    // into a string.
    for (const group_mode::Shown& shown : ShownRows(rows, firmware, hbr))
        if (shown.row->place != Place::Heading)
            numbers.push_back(shown.row->ft);
    return numbers;
}

// The digit entries 0.first D0 ... 0.last D3 among the numbers.
std::vector<std::string> Digits(const std::vector<std::string>& numbers, int first, int last)
{
    // Accepts only the seven-character form "0.NN Dn". The length is tested first, so reading
    // index 4 stays in bounds; plain entries such as "0.33" drop out there. For "0.06 D1" the two
    // characters after the point give parameter 6.
    std::vector<std::string> digits;
    for (const std::string& number : numbers)
        if (number.size() == 7 && number.compare(0, 2, "0.") == 0 && number[4] == ' ') {
            const int parameter = std::stoi(number.substr(2, 2));
            if (parameter >= first && parameter <= last)
                digits.push_back(number);
        }
    return digits;
}

// Makes the expected side of the comparisons with Digits: four entries per parameter, both ends
// included. Numbers are not padded with a zero, so first must be at least 10; parameter 6 would
// give "0.6 D0", which matches no row.
std::vector<std::string> DigitRun(int first, int last, std::initializer_list<std::string> skipped = {})
{
    std::vector<std::string> run;
    for (int parameter = first; parameter <= last; ++parameter)
        for (int digit = 0; digit < 4; ++digit) {
            const std::string number = "0." + std::to_string(parameter) + " D" + std::to_string(digit);
            if (std::find(skipped.begin(), skipped.end(), number) == skipped.end())
                run.push_back(number);
        }
    return run;
}

// Compares whole strings, so "0.05" does not count as a match for "0.05 D0".
bool Has(const std::vector<std::string>& numbers, const std::string& number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Looks at one list on both sides of its two thresholds, 276 and 514, and then with the HBR
// edition, which shows some rows at any tested firmware and hides others.
TEST(GroupModeLists, VexaNGroup0FollowsTheFirmwareAndTheHbrEdition)
{
    const std::span<const Row> group0 = VexaN().groups[0];
    const std::vector<std::string> at275 = ShownNumbers(group0, 275, false);
    EXPECT_EQ(Digits(at275, 10, 21), DigitRun(10, 19));
    // The run of 0.22 to 0.24 has twelve entries. Cutting it to ten drops 0.24 D2 and D3, and then
    // the only two later digits shown at 275 are added.
    std::vector<std::string> outputs = DigitRun(22, 24);
    outputs.resize(10); // 0.22 D0 to 0.24 D1
    outputs.insert(outputs.end(), {"0.27 D2", "0.27 D3"});
    EXPECT_EQ(Digits(at275, 22, 28), outputs);
    EXPECT_FALSE(Has(at275, "0.06 D1"));

    // 276 adds the inputs of 0.20 and completes the outputs up to 0.28, while 0.21 has to wait for
    // 514.
    const std::vector<std::string> at276 = ShownNumbers(group0, 276, false); // the threshold itself
    EXPECT_EQ(Digits(at276, 10, 21), DigitRun(10, 20));
    EXPECT_EQ(Digits(at276, 22, 28), DigitRun(22, 28));
    EXPECT_FALSE(Has(at276, "0.06 D1"));

    const std::vector<std::string> at514 = ShownNumbers(group0, 514, false);
    EXPECT_EQ(Digits(at514, 10, 21), DigitRun(10, 21));
    EXPECT_TRUE(Has(at514, "0.06 D1")) << "Absolute Homing Completed";

    // With HBR the inputs run to 0.21 even at 275, where the other edition stops at 0.19. Firmware
    // 514 is tested too because 0.06 D1 is shown there without HBR, so its absence can only come
    // from the edition.
    for (std::uint32_t firmware : {275u, 514u}) {
        const std::vector<std::string> hbr = ShownNumbers(group0, firmware, true);
        EXPECT_EQ(Digits(hbr, 10, 21), DigitRun(10, 21)) << firmware;
        for (const char* absent : {"0.05 D0", "0.05 D1", "0.06 D0", "0.06 D1", "0.33"})
            EXPECT_FALSE(Has(hbr, absent)) << absent << " at " << firmware;
        // The counterpart without HBR proves that 0.05 D0 exists in the list and is hidden by the
        // edition, not by the firmware.
        EXPECT_TRUE(Has(ShownNumbers(group0, firmware, false), "0.05 D0")) << firmware;
    }
}

TEST(GroupModeLists, AFailedHeadingHidesItsRowsButNotTheMainGroupRowsAfterIt)
{
    constexpr Row kRows[] = {
        Entry(Owner::Drive, "1.00", "A"),
        Heading("Old", {.below = 276}),
        Entry(Owner::Drive, "1.01", "B"),
        Main(Owner::Drive, "1.02", "C"),
        Entry(Owner::Drive, "1.03", "D"), // still the hidden sub-group's
        Heading("New", {.from = 276}),
        Entry(Owner::Drive, "1.04", "E"),
        Entry(Owner::Drive, "1.05", "F", {.edition = Edition::Hbr}),
    };
    const std::vector<group_mode::Shown> shown = ShownRows(kRows, 276, false);
    std::vector<std::pair<std::string, int>> placed;
    for (const group_mode::Shown& row : shown)
        placed.emplace_back(row.row->ft ? row.row->ft : row.row->name, row.subGroup);
    // -1 marks a row of the main group. Sub-groups are counted over the shown headings only, so
    // "New" gets 0 although it is the second heading in the list.
    EXPECT_EQ(placed, (std::vector<std::pair<std::string, int>>{{"1.00", -1}, {"1.02", -1}, {"New", 0}, {"1.04", 0}}));
}

// A link to another family's group is one the folder does not hold: said and kept in the file,
// in no group's place; the link after the six groups leads to no object and is said and left
// out.
TEST_F(GroupModeFolder, OnlyTheFirstSixStoredLinksAreReadAForeignClassIsSaidAndKeptAndASeventhIsLeftOut)
{
    TempDir dir;
    const std::string file = (dir.Path() / "groups.tdb").string();
    const int badObject = 100000;
    int folderInstance = 0;
    // Kept outside the block: after the reload these links tell which object each group should
    // have attached to.
    std::vector<std::int32_t> stored;
    {
        DBStorage db((dir.Path() / "a").string());
        db.OpenDB();
        VexaADevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<VexaADrive> drive(factory.Make());
        drive->Create(&device);
        folderInstance = drive->GetChild(-579)->GetInstance();
        db.GetChildren(-579, folderInstance, stored);
        ASSERT_EQ(stored.size(), 6u);
        // Removing every link first lets the changed list be written back in its exact order, on
        // which the place of each group depends.
        for (std::int32_t link : stored)
            db.RemoveChild(-579, folderInstance, link);
        // Group 2's link names a group of another family's folder.
        std::unique_ptr<TzObject> other(factory.factory.CreateObject(VexaABDrive::kClassId));
        // The second drive is created on the same device, so its groups are stored in the same
        // project and the borrowed link leads to an object that really exists. Only its class is
        // wrong for this folder.
        other->Init();
        other->Create(&device);
        std::vector<std::int32_t> foreign;
        db.GetChildren(-879, other->GetChild(-879)->GetInstance(), foreign);
        ASSERT_FALSE(foreign.empty());
        stored[2] = foreign.front();
        stored.push_back(badObject);                           // a seventh link, past the six groups
        for (std::int32_t link : stored)
            ASSERT_TRUE(db.AddChild(-579, folderInstance, link));
        db.SaveDBAs(file);
    }
    DBStorage db((dir.Path() / "b").string());
    db.OpenDB(file);
    VexaADevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<VexaADrive> drive(factory.Make());
    drive->Attach(&device, 1, 0);
    // Two messages are expected, one for the foreign link and one for the seventh.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Corrupted project database. Data may have been lost."));
    std::vector<std::int32_t> links;
    db.GetChildren(-579, folderInstance, links);
    EXPECT_EQ(std::count(links.begin(), links.end(), badObject), 0) << "the seventh link is left out";
    // Unlike a link that leads to no object, the foreign one stays in the storage exactly once.
    EXPECT_EQ(std::count(links.begin(), links.end(), stored[2]), 1) << "the foreign link is kept";
    const auto& groups = drive->GetChild(-579)->GetChildren();
    // Group 2 is passed over because its link was the foreign one. For the others the stored link
    // is resolved to an instance, which proves that each group attached to its own object and did
    // not move up into the gap.
    for (int k : {0, 1, 3, 4, 5}) {
        int classId = 0;
        int instance = 0;
        ASSERT_TRUE(db.FindObject(stored[static_cast<std::size_t>(k)], classId, instance));
        EXPECT_EQ(groups[static_cast<std::size_t>(k)]->GetInstance(), instance) << "group " << k;
    }
}

TEST_F(GroupModeFolder, OnLineEveryGroupAttachesWithInstanceOneAndTheDrivesFirmware)
{
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(VexaTDrive::kClassId));
    ASSERT_NE(drive, nullptr);
    drive->Init();
    // 515 differs from 516, the version this family's groups start with, so finding 515 on them
    // shows that it was handed down while attaching.
    drive->SetVersion(515);
    TzObject* folder = drive->GetChild(-679);
    ASSERT_NE(folder, nullptr);
    MemoryStorage storage;
    TestDevice device(&storage, false);
    folder->Attach(&device, 3, 515);
    ASSERT_EQ(folder->GetChildren().size(), 6u);
    for (TzObject* group : folder->GetChildren()) {
        // All six share instance 1, since their class ids already tell them apart. The 3 given to
        // Attach does not become their instance.
        EXPECT_EQ(group->GetInstance(), 1);
        EXPECT_EQ(group->GetVersion(), 515u);
    }
}

}  // namespace
}  // namespace group_mode_test
