// The owners of the group pages' entries on the seven Vexa families, each drive stored in
// a ".tdb": every list row finds its attribute; a digit the lists give two owners is one
// character of one composite; the firmware and edition gates, the sub-group headings, the
// help topics, the SORN records and the analog variants' lists as the real pages show them.

#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaABDrive.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/params/GroupMode.h"
#include "drives/params/GroupModeNodes.h"
#include "drives/params/GroupModeOwners.h"
#include "drives/tuning/Tuning.h"
#include "drives/tuning/Tuningless.h"
#include "drives/tuning/TzTuningless.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/app/online/RootNodeFixture.h"
#include "tests/support/TempDir.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace group_mode_owners_test {
namespace {

using namespace tztest;
using namespace group_mode;

// Strips only blanks at the end, because an FT number can come back padded, as "2.06 " does, while
// the rows and the expected lists are written without padding. Blanks at the front stay.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// One database in a temporary directory serves an analog and a network device, both offline.
// Member order matters: the directory must exist before the database that opens in it, and the
// nodes come last so that they are destroyed before the devices and the database.
struct GroupModeOwners : RootNodeFixture {
    TempDir dir;
    DBStorage db{(dir.Path() / "work").string()};
    VexaADevice analog;
    VexaNBDevice network;
    // Holding the nodes by pointer keeps each at a fixed address while the vector grows, so a
    // reference returned by Group stays valid after further calls.
    std::vector<std::unique_ptr<GroupNodeMgr>> nodes;

    GroupModeOwners()
    {
        // The database is open before either device is given it, and each device has its storage
        // before a test creates a drive on it.
        db.OpenDB();
        // The casts give both list elements one type, which the braced list needs in order to be
        // deduced.
        for (TzDevice* device : {static_cast<TzDevice*>(&analog), static_cast<TzDevice*>(&network)}) {
            device->SetStorage(&db);
            device->SetOffLine(true);
        }
    }
    ~GroupModeOwners() override
    {
        // Some tests end with an edition flag still on, and a failed ASSERT leaves a test before
        // its own reset. Clearing both here keeps the setting from outliving the test.
        app.m_bHbr = false;
        app.m_bSorn = false;
        // The nodes go while the devices, the database and the base fixture's tree still exist.
        nodes.clear();
    }

    // A new drive of the family stored in the database, at that firmware (0: as made).
    template <class D>
    D& Stored(std::uint32_t firmware = 0)
    {
        D& drive = Keep(factory.Make<D>());
        // The class decides the device: VexaADrive itself and what derives from it go to the
        // analog device, every other drive type to the network one.
        drive.Create(std::is_base_of_v<VexaADrive, D> ? static_cast<TzDevice*>(&analog)
                                                       : static_cast<TzDevice*>(&network));
        // The firmware is written after Create, into the attribute that the folder's record names.
        // A test that needs the version known at Init must build the drive by hand, as the analog
        // group 0 test does.
        if (firmware)
            for (TzObject* child : drive.GetChildren())
                if (auto* folder = dynamic_cast<Folder*>(child))
                    drive.Attr(folder->Record().firmwareAttribute).SetInternalAsString(std::to_string(firmware));
        return drive;
    }
    // Group k's node over the drive's folder, set up.
    GroupNodeMgr& Group(TzObject& drive, int k)
    {
        // The first Folder among the children is used and later ones are passed over, so the drive
        // must have at least one.
        Folder* folder = nullptr;
        for (TzObject* child : drive.GetChildren())
            if (!folder)
                folder = dynamic_cast<Folder*>(child);
        // An item constructed with a tree as its parent belongs to that tree, so nothing here
        // deletes it.
        auto* item = new QTreeWidgetItem(&workspace.tree, {QStringLiteral("Group")});
        // Every call builds a fresh node, even for a group that already has one. A test that
        // changes the HBR edition must therefore set the flag first and call Group afterwards.
        nodes.push_back(std::make_unique<GroupNodeMgr>(folder->GroupAt(k), item, &workspace.tree, k));
        nodes.back()->SetupNode();
        return *nodes.back();
    }
};

// A page as FT numbers in grid order, "[name]" before each sub-group's entries.
std::vector<std::string> PageOf(TzNodeMgr& node)
{
    std::vector<std::string> page;
    TzPropertyGroup* main = node.GetProperties();
    for (TzAttribute* attribute : main->GetProperties())
        page.push_back(Trimmed(attribute->GetFTNumber()));
    for (const auto& sub : main->GetGroups()) {
        // The brackets let callers tell headings from numbers by the first character. A sub-group
        // without a name still leaves its mark, as "[]".
        page.push_back("[" + sub->GetName() + "]");
        for (TzAttribute* attribute : sub->GetProperties())
            page.push_back(Trimmed(attribute->GetFTNumber()));
    }
    return page;
}

// The digit entries first.0 D0 ... last D3 of group 0 among the page's numbers, in order.
std::vector<std::string> Digits(const std::vector<std::string>& page, int first, int last)
{
    std::vector<std::string> digits;
    // The shape test takes seven characters, "0." in front and a blank at index 4. So "0.22 D1"
    // passes, while "0.33", a heading such as "[Tuningless]" and a pair such as "5.10 D1-D0" do
    // not.
    for (const std::string& number : page)
        if (number.size() == 7 && number.compare(0, 2, "0.") == 0 && number[4] == ' ') {
            // The two characters after the point are the parameter: "0.22 D1" gives 22. A leading
            // zero does no harm, since "05" is read as decimal 5.
            const int parameter = std::stoi(number.substr(2, 2));
            if (parameter >= first && parameter <= last)
                digits.push_back(number);
        }
    return digits;
}

// Builds the expected counterpart of Digits: DigitRun(10, 19) is forty entries, from "0.10 D0" to
// "0.19 D3", less those in skipped. Parameters are not padded with a zero, so first must be 10 or
// more for the texts to match a page.
std::vector<std::string> DigitRun(int first, int last, std::set<std::string> skipped = {})
{
    std::vector<std::string> run;
    for (int parameter = first; parameter <= last; ++parameter)
        for (int digit = 0; digit < 4; ++digit) {
            const std::string number = "0." + std::to_string(parameter) + " D" + std::to_string(digit);
            if (!skipped.count(number))
                run.push_back(number);
        }
    return run;
}

// Compares whole entries, so asking for "0.33" is not satisfied by a digit such as "0.33 D0".
bool Has(const std::vector<std::string>& page, const std::string& number)
{
    return std::find(page.begin(), page.end(), number) != page.end();
}

// The format follows m_bSorn as it stands at the call. The same node can thus be reported both
// ways, with the flag switched between two calls.
std::string ReportOf(TzNodeMgr& node)
{
    std::string text;
    node.Report(text);
    return text;
}

// Works from the rows of the family's record and not from what a page displays, so rows that a
// firmware or edition gate hides are looked up too.
TEST_F(GroupModeOwners, EveryRowOfEveryFamilyFindsItsAttribute)
{
    struct Case {
        const char* family;
        TzObject* drive;
    } cases[] = {
        {"VexaA", &Stored<VexaADrive>()},   {"VexaAB", &Stored<VexaABDrive>()}, {"VexaAD", &Stored<VexaADDrive>()},
        {"VexaN", &Stored<VexaNDrive>()},   {"VexaNB", &Stored<VexaNBDrive>()}, {"VexaNV", &Stored<VexaNVDrive>()},
        {"VexaND", &Stored<VexaNDDrive>()},
    };
    for (const Case& c : cases) {
        // Numbers without an attribute are collected and compared once per family, so one failure
        // names them all.
        std::set<std::string> absent;
        int rows = 0;
        for (int k = 0; k < 6; ++k) {
            GroupNodeMgr& node = Group(*c.drive, k);
            for (const Row& row : node.Record()->groups[static_cast<std::size_t>(k)]) {
                // A heading row only names a sub-group and has no attribute to find.
                if (row.place == Place::Heading)
                    continue;
                ++rows;
                TzAttribute* attribute = node.Find(row);
                if (!attribute) {
                    absent.insert(row.ft);
                    continue;
                }
                EXPECT_EQ(Trimmed(attribute->GetFTNumber()), row.ft) << c.family << " " << row.name;
            }
        }
        // Guards the check below: with no rows at all, the set of absent numbers would be empty
        // and the test would pass for nothing.
        EXPECT_GT(rows, 250) << c.family;
        EXPECT_EQ(absent, std::set<std::string>{}) << c.family;
    }
}

// Three owners, the encoder, the tuning and the drive, each supply a digit of parameter 0.05. The
// attributes belong to different objects, yet a write through one must reach the drive's shared
// text and leave the other digits alone.
TEST_F(GroupModeOwners, DigitsOfTwoOwnersAreCharactersOfTheDrivesOneComposite)
{
    VexaNDrive& drive = Stored<VexaNDrive>(514);
    GroupNodeMgr& group0 = Group(drive, 0);
    TzAttribute* battery = group0.Find(Entry(Owner::Encoder, "0.05 D0", "Encoder Backup Battery"));
    TzAttribute* gainChange = group0.Find(Entry(Owner::Tuning, "0.05 D2", "Gain Change Enable"));
    TzAttribute* stop = group0.Find(Entry(Owner::Drive, "0.05 D3", "Emergency Stop Input"));
    ASSERT_TRUE(battery && gainChange && stop);
    EXPECT_NE(battery->GetObject(), gainChange->GetObject()) << "each is its owner's";
    ASSERT_TRUE(battery->GetField() && gainChange->GetField());
    TzAttribute& composite = drive.Attr("Auxiliary Function Selection 1");
    // The encoder page starts with the battery "Not Installed" (D0 at 1).
    ASSERT_EQ(composite.GetInternalAsString(), "0001");
    // The battery is the encoder page's two-state field.
    auto* batteryFlag = dynamic_cast<TzBoolAttribute*>(battery);
    ASSERT_NE(batteryFlag, nullptr);
    // The text reads D3 to D0 from left to right. True keeps D0 at 1, gain change 1 then turns
    // "0001" into "0101", and false later clears only D0, which leaves "0100".
    EXPECT_TRUE(batteryFlag->SetValue(true, TzValueOrigin::Given));
    EXPECT_TRUE(static_cast<TzIndexSelection*>(gainChange)->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(composite.GetInternalAsString(), "0101") << "D0 the last character, D2 the second";
    // The emergency stop is D3 of the same text. Its shown value is kept here to prove that
    // writing D0 does not disturb it.
    const std::string stopBefore = stop->GetAsString();
    EXPECT_TRUE(batteryFlag->SetValue(false, TzValueOrigin::Given));
    EXPECT_EQ(composite.GetInternalAsString(), "0100");
    EXPECT_EQ(static_cast<TzIndexSelection*>(gainChange)->GetValue(), 1) << "the other owner's digit stays";
    EXPECT_EQ(stop->GetAsString(), stopBefore);

    // A parameter no object has a composite of: one hidden composite for both digits,
    // which shows no row and no report line.
    GroupNodeMgr& group3 = Group(drive, 3);
    TzAttribute* search = group3.Find(Entry(Owner::Vibration, "3.22 D0", "Vibration Auto Search"));
    TzAttribute* filter = group3.Find(Entry(Owner::Vibration, "3.22 D1", "Vibration Filter Type"));
    ASSERT_TRUE(search && filter && search->GetField() && filter->GetField());
    // The digits are written in reverse order, D1 before D0, and the number is read afterwards, so
    // neither write may depend on the other having come first.
    EXPECT_TRUE(static_cast<TzIndexSelection*>(filter)->SetValue(2, TzValueOrigin::Given));
    EXPECT_TRUE(static_cast<TzIndexSelection*>(search)->SetValue(1, TzValueOrigin::Given));
    EXPECT_EQ(Trimmed(search->GetFTNumber()), "3.22 D0");
    const std::string report = ReportOf(group3);
    // Finding a digit's line first shows that the report has content. Without it, the search below
    // for the composite's line would also succeed on an empty report.
    EXPECT_NE(report.find("3.22 D1 : Vibration Filter Type"), std::string::npos);
    EXPECT_EQ(report.find("Parameter 3.22"), std::string::npos);
}

// Here the list has both the whole parameter and its digits, all with one owner. The whole must be
// the very composite the digits write to, reachable by Find but kept off the report.
TEST_F(GroupModeOwners, TheWholeParameterOfListedDigitsIsItsOwnersHiddenComposite)
{
    VexaADrive& drive = Stored<VexaADrive>(526);
    GroupNodeMgr& group3 = Group(drive, 3);
    TzAttribute* setting = group3.Find(Entry(Owner::Vibration, "3.22", "Vibration Setting"));
    TzAttribute* search = group3.Find(Entry(Owner::Vibration, "3.22 D0", "Vibration Auto Search"));
    ASSERT_TRUE(setting && search);
    EXPECT_TRUE(setting->IsHidden());
    EXPECT_EQ(setting->GetObject(), search->GetObject());
    EXPECT_TRUE(static_cast<TzIndexSelection*>(search)->SetValue(1, TzValueOrigin::Given));
    // The digit was set through one attribute and is read back through the other: D0 at 1 is the
    // last of the four characters.
    EXPECT_EQ(setting->GetInternalAsString(), "0001");
    // A hidden attribute yields an empty line even when its line is asked for directly, so leaving
    // it out does not depend on Report skipping it.
    EXPECT_EQ(group3.BuildReportLine(setting, 3, 60, ""), "");
    const std::string report = ReportOf(group3);
    EXPECT_EQ(report.find("3.22: Vibration Setting"), std::string::npos);
    EXPECT_NE(report.find("3.22 D0 : Vibration Auto Search"), std::string::npos);
}

// The comparisons are of addresses, not values. An attribute with the same name and number made
// just for the group page would fail them, and a change made on one page would not be sure to show
// on the other.
TEST_F(GroupModeOwners, ARowAPageDefinesIsThePagesOwnAttribute)
{
    VexaADrive& drive = Stored<VexaADrive>(526);
    // The motor page defines the field weakening values, read on every firmware (the group
    // page's row shows them from 522).
    TzAttribute* weakening = Group(drive, 2).Find(Entry(Owner::Motor, "2.36", "Field Weakening Start Velocity"));
    ASSERT_NE(weakening, nullptr);
    auto* motor = dynamic_cast<TzMotorPage*>(drive.GetMotor());
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(weakening, motor->Find("Field Weakening Start Velocity"));
    // A first version of 0 means no lower bound. The 522 of the group page's row must stay with
    // the row, because the motor page shares this attribute and reads it on older firmware.
    EXPECT_EQ(weakening->GetFirstVersion(), 0u);
    // The encoder page defines its counts itself: the row is the page's own.
    EXPECT_EQ(Group(drive, 3).Find(Entry(Owner::Encoder, "3.11", "Encoder Output Ratio, Output Counts")),
              drive.GetEncoder()->Find("Encoder Output Ratio, Output Counts"));
    // The tuningless page defines its parameters itself: its rows are the page's own.
    auto* tuningless = dynamic_cast<TzTuningless*>(drive.GetTuningless());
    ASSERT_NE(tuningless, nullptr);
    EXPECT_EQ(Group(drive, 1).Find(Entry(Owner::Tuningless, "1.24", "Tuningless Gain")),
              tuningless->GetTuninglessGainAttribute());
    EXPECT_EQ(Group(drive, 1).Find(Entry(Owner::Tuningless, "1.23 D3", "Inertia Ratio Estimation Sensitivity")),
              tuningless->Find("Inertia Ratio Estimation Sensitivity"));
    // An edition condition is no firmware bound.
    TzAttribute* alias = Group(Stored<VexaNDrive>(), 0).Find(Entry(Owner::Drive, "0.33", "Alias ID"));
    ASSERT_NE(alias, nullptr);
    // The row 0.33 is absent from the page in the HBR edition, yet the attribute itself must carry
    // no version limit because of that.
    EXPECT_EQ(alias->GetFirstVersion(), 0u);
}

// The steps are tried on both sides: 275 against 276, then 514 for what comes later, and last 275
// again with the HBR edition on.
TEST_F(GroupModeOwners, VexaNGroup0ShowsItsInputsAndOutputsByFirmwareAndEdition)
{
    const auto page = [this](std::uint32_t firmware, bool hbr) {
        // The flag is set before the drive and its node are made, so both are built under the
        // edition asked for. Each call stores a new drive, so no page carries over into the next.
        app.m_bHbr = hbr;
        return PageOf(Group(Stored<VexaNDrive>(firmware), 0));
    };
    const std::vector<std::string> at275 = page(275, false);
    EXPECT_EQ(Digits(at275, 10, 21), DigitRun(10, 19));
    // The run has twelve digits. Cutting it to ten drops 0.24 D2 and D3, and with the two digits
    // of 0.27 the outputs number twelve again.
    std::vector<std::string> outputs = DigitRun(22, 24);
    outputs.resize(10); // 0.22 D0 to 0.24 D1
    outputs.insert(outputs.end(), {"0.27 D2", "0.27 D3"});
    EXPECT_EQ(Digits(at275, 22, 28), outputs);

    const std::vector<std::string> at276 = page(276, false); // the threshold itself
    EXPECT_EQ(Digits(at276, 10, 21), DigitRun(10, 20));
    EXPECT_EQ(Digits(at276, 22, 28), DigitRun(22, 28));
    EXPECT_FALSE(Has(at276, "0.06 D1"));

    const std::vector<std::string> at514 = page(514, false);
    EXPECT_EQ(Digits(at514, 10, 21), DigitRun(10, 21));
    EXPECT_TRUE(Has(at514, "0.06 D1")) << "Absolute Homing Completed";
    for (const char* present : {"0.05 D0", "0.05 D1", "0.06 D0", "0.33"})
        EXPECT_TRUE(Has(at514, present)) << present;

    // The edition outweighs the firmware for the inputs: plain 275 stops at 0.19 D3, forty digits,
    // while the same firmware with HBR reaches 0.21 D3. In return the entries listed below, all
    // present at 514, are gone.
    const std::vector<std::string> hbr = page(275, true);
    EXPECT_EQ(Digits(hbr, 10, 21), DigitRun(10, 21)) << "all 48 inputs";
    for (const char* absent : {"0.05 D0", "0.05 D1", "0.06 D0", "0.06 D1", "0.33"})
        EXPECT_FALSE(Has(hbr, absent)) << absent;
}

TEST_F(GroupModeOwners, WithSornTheVexaNDDriveReportsItsAccelerationAndRatioAsRecords)
{
    VexaNDDrive& drive = Stored<VexaNDDrive>();
    // The drive is already stored when the flag goes on, so the record format cannot depend on how
    // the drive was created.
    app.m_bSorn = true;
    GroupNodeMgr& group2 = Group(drive, 2);
    GroupNodeMgr& group3 = Group(drive, 3);
    TzAttribute* acceleration = group2.Find(Entry(Owner::Drive, "2.06", "Acceleration"));
    ASSERT_NE(acceleration, nullptr);
    EXPECT_EQ(acceleration->GetObject(), &drive);
    // The raw number goes into the record unscaled, while the ordinary report further down shows
    // the same value with two decimals, as 416.67.
    ASSERT_TRUE(acceleration->SetInternalAsString("41667"));
    // The line breaks at both ends of the searched text pin a complete record, so a longer name
    // before it or more digits after 41667 would not match. Parameter 2.06 carries the index
    // 0x2206.
    EXPECT_NE(ReportOf(group2).find("\r\nAcceleration,2.06,0x2206,-,DINT,41667\r\n"), std::string::npos);
    // The two counts differ on purpose: with equal values, a master and a follower swapped in the
    // records below would go unnoticed.
    ASSERT_TRUE(drive.Attr("1st Gear Ratio, Master Counts").SetInternalAsString("3"));
    ASSERT_TRUE(drive.Attr("1st Gear Ratio, Follower Counts").SetInternalAsString("2"));
    // One row stands for two parameters. Its number names 3.06 first, but its records come in
    // ascending order, 3.05 and then 3.06, each with its own index and value.
    TzAttribute* ratio = group3.Find(Entry(Owner::Drive, "3.06:3.05", "1st Gear Ratio"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(group3.BuildReportLine(ratio, 3, 60, ""), "1stGearRatio-FollowerCounts,3.05,0x2305,-,UDINT,2\r\n"
                                                       "1stGearRatio-MasterCounts,3.06,0x2306,-,UDINT,3\r\n");

    // The same node is reported again without SORN, which shows that the choice of format is not
    // fixed when the node is set up.
    app.m_bSorn = false;
    const std::string indented = ReportOf(group2);
    // The drive's own rate: its FT text "2.06 ", its shown value and its units.
    const std::size_t line = indented.find("2.06 : Acceleration");
    // This must be an ASSERT: with no match, the substr calls below would start at npos and throw.
    ASSERT_NE(line, std::string::npos);
    // Searching back for the previous line break finds where this line starts, and its first three
    // characters must be the indent.
    EXPECT_EQ(indented.substr(indented.rfind("\r\n", line) + 2, 3), "   ");
    const std::string text = indented.substr(line, indented.find("\r\n", line) - line);
    EXPECT_TRUE(text.ends_with(" 416.67 Revs/s^2")) << text;
}

TEST_F(GroupModeOwners, TheNetworkGroup5ShowsTheMonitorVariableAndTheSornReportGivesItsTwoDisplayDigits)
{
    struct Case {
        const char* family;
        TzObject* drive;
        bool hbr;
        std::vector<std::string> display; // group 5's 5.10 rows in page order
    } cases[] = {
        {"VexaN 276", &Stored<VexaNDrive>(276), false, {"5.10 D1-D0", "5.10 D3"}},
        {"VexaN 275", &Stored<VexaNDrive>(275), false, {"5.10 D0", "5.10 D1", "5.10 D3"}},
        {"VexaN HBR", &Stored<VexaNDrive>(522), true, {"5.10 D0", "5.10 D1", "5.10 D3"}},
        {"VexaNV", &Stored<VexaNVDrive>(), false, {"5.10 D1-D0", "5.10 D3"}},
        {"VexaND", &Stored<VexaNDDrive>(), false, {"5.10 D1-D0", "5.10 D3"}},
        {"VexaND HBR", &Stored<VexaNDDrive>(), true, {"5.10 D3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // The drives were all made before the loop, so the edition reaches the page through the
        // node set up on the next line. The flag therefore has to be set first.
        app.m_bHbr = c.hbr;
        GroupNodeMgr& group5 = Group(*c.drive, 5);
        std::vector<std::string> display;
        // Asking rfind to look only at position 0 makes it a prefix test, so "5.10 D0" and "5.10
        // D1-D0" both count while any other parameter is passed over.
        for (const std::string& number : PageOf(group5))
            if (number.rfind("5.10", 0) == 0)
                display.push_back(number);
        EXPECT_EQ(display, c.display);
        // The Monitor Variable row takes the place of the two separate digits. Where the page does
        // not have it, there is nothing more to check in this case.
        if (c.display.front() != "5.10 D1-D0")
            continue;
        TzAttribute* monitor = group5.Find(Entry(Owner::Drive, "5.10 D1-D0", "Monitor Variable"));
        ASSERT_NE(monitor, nullptr);
        EXPECT_EQ(monitor->GetName(), "Monitor Variable");
        // "Bus Voltage" is display number 11: 1 in the tens digit, 1 in the ones.
        ASSERT_TRUE(monitor->SetAsString("Bus Voltage", TzValueOrigin::Given));
        EXPECT_NE(group5.BuildReportLine(monitor, 3, 60, "").find("5.10 D1-D0 : Monitor Variable"), std::string::npos);
        if (c.drive->GetClass() != VexaNDDrive::kClassId)
            continue; // the SORN records are VexaND's
        app.m_bSorn = true;
        // SORN is on for this one call only, so the next case again starts with the ordinary
        // report.
        const std::string records = group5.BuildReportLine(monitor, 3, 60, "");
        app.m_bSorn = false;
        // The second record starts just past the first line break. Finding its text exactly at
        // that position shows that nothing stands between the two records.
        const std::size_t second = records.find("\r\n") + 2;
        EXPECT_EQ(records.rfind("Display Number Select_1st Digit,5.10 D0,", 0), 0u) << records;
        EXPECT_EQ(records.find("Display Number Select_10th Digit,5.10 D1,", second), second) << records;
        // Two line ends mean two records, so the combined row adds no third one for itself.
        EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 2) << records;
        // The end of the text is the tens digit's value: display number 11 gives 1 there.
        EXPECT_EQ(records.substr(records.size() - 4), ",1\r\n") << records;
    }
    // The last case leaves the HBR edition on, so it is switched off here.
    app.m_bHbr = false;
}

// The order and the repeats of the headings count, so lists are compared and not sets. From 517
// group 3 has "[Vibration Suppression]" twice, the second in the place where 276 has
// "[Tuningless]".
TEST_F(GroupModeOwners, TheVexaNTuninglessAndVibrationSubGroupsAreNamedByFirmware)
{
    struct Case {
        std::uint32_t firmware;
        std::vector<std::string> group1; // the sub-group headings
        std::vector<std::string> group3;
    } cases[] = {
        {275, {"[Gain Switching]", "[2nd Regulator Gains]", "[3rd Regulator Gains]", "[4th Regulator Gains]"},
         {"[Vibration Suppression]", "[Touch Probe]"}},
        {276, {"[Gain Switching]", "[2nd Regulator Gains]", "[3rd Regulator Gains]", "[4th Regulator Gains]",
               "[Tuningless]"},
         {"[Vibration Suppression]", "[Touch Probe]", "[Tuningless]"}},
        {517, {"[Gain Switching]", "[2nd Regulator Gains]", "[3rd Regulator Gains]", "[4th Regulator Gains]",
               "[Vibration Suppression]"},
         {"[Vibration Suppression]", "[Touch Probe]", "[Vibration Suppression]"}},
        {522, {"[Gain Switching]", "[2nd Regulator Gains]", "[3rd Regulator Gains]", "[4th Regulator Gains]",
               "[Vibration Suppression]", "[]"},
         {"[Vibration Suppression]", "[Touch Probe]", "[Vibration Suppression]", "[Fully Closed System Setting]"}},
    };
    // Keeps the bracketed entries of a page in their order. Reading the first character needs a
    // non-empty entry, so every attribute on these pages must have a number.
    const auto headings = [](const std::vector<std::string>& page) {
        std::vector<std::string> names;
        for (const std::string& entry : page)
            if (entry.front() == '[')
                names.push_back(entry);
        return names;
    };
    for (const Case& c : cases) {
        VexaNDrive& drive = Stored<VexaNDrive>(c.firmware);
        EXPECT_EQ(headings(PageOf(Group(drive, 1))), c.group1) << c.firmware;
        EXPECT_EQ(headings(PageOf(Group(drive, 3))), c.group3) << c.firmware;
    }
    // In the HBR edition neither sub-group is there.
    app.m_bHbr = true;
    VexaNDrive& hbr = Stored<VexaNDrive>(522);
    const std::vector<std::string> group1 = headings(PageOf(Group(hbr, 1)));
    app.m_bHbr = false;
    // The same firmware without HBR shows this heading once in group 1, so a count of zero is the
    // edition's doing and not the firmware's.
    EXPECT_EQ(std::count(group1.begin(), group1.end(), "[Vibration Suppression]"), 0);
}

// Both topic numbers run on with the group index: group 0 has 2312 and 2355, group 5 has 2317 and
// 2360. A group inserted or moved would shift the pages against their topics.
TEST_F(GroupModeOwners, EachVexaNVGroupPageHasItsOwnHelpTopics)
{
    VexaNVDrive& drive = Stored<VexaNVDrive>();
    for (int k = 0; k < 6; ++k) {
        GroupNodeMgr& node = Group(drive, k);
        EXPECT_EQ(node.GetHelpTopic(), 2312u + static_cast<unsigned>(k)) << k;
        EXPECT_EQ(node.GetPropsHelpTopic(), 2355u + static_cast<unsigned>(k)) << k;
    }
}

TEST_F(GroupModeOwners, TheVexaABAndVexaADPagesShowTheirOwnRows)
{
    VexaABDrive& ab = Stored<VexaABDrive>();
    const std::vector<std::string> group0 = PageOf(Group(ab, 0));
    // Stops the test before the range below, which ends at begin() + 86, could run past a shorter
    // page.
    ASSERT_GE(group0.size(), 86u);
    // Rows 20 to 86: the inputs 0.10 D0 to 0.21 D1 without 0.20 D1 to D3, the outputs
    // 0.22 D0 to 0.28 D0 without 0.24 D3.
    std::vector<std::string> expected = DigitRun(10, 21, {"0.20 D1", "0.20 D2", "0.20 D3", "0.21 D2", "0.21 D3"});
    // The inputs give 48 less 5 digits and the outputs 28 less 4, so 43 and 24 make the 67 rows
    // from 20 to 86.
    const std::vector<std::string> outputs = DigitRun(22, 28, {"0.24 D3", "0.28 D1", "0.28 D2", "0.28 D3"});
    expected.insert(expected.end(), outputs.begin(), outputs.end());
    // The range is half open: begin() + 19 is row 20, and begin() + 86 is one past row 86.
    EXPECT_EQ(std::vector<std::string>(group0.begin() + 19, group0.begin() + 86), expected);
    const std::vector<std::string> group3 = PageOf(Group(ab, 3));
    EXPECT_EQ(std::count(group3.begin(), group3.end(), "[Vibration Suppression]"), 2);
    // 1.01 and 1.24 are what the tuning bases' getters return.
    GroupNodeMgr& abGroup1 = Group(ab, 1);
    // OwnerObject gives the object behind the rows of an owner. It is cast to the general tuning
    // bases, whose getters must return the same attributes that the group page finds.
    auto* tuning = dynamic_cast<Tuning*>(OwnerObject(VexaAB(), &ab, Owner::Tuning));
    auto* tuningless = dynamic_cast<Tuningless*>(OwnerObject(VexaAB(), &ab, Owner::Tuningless));
    ASSERT_TRUE(tuning && tuningless);
    EXPECT_EQ(abGroup1.Find(Entry(Owner::Tuning, "1.01", "Main Velocity Regulator Gain")), tuning->GetSystemGainAttribute());
    EXPECT_EQ(abGroup1.Find(Entry(Owner::Tuningless, "1.24", "Tuningless Gain")),
              tuningless->GetTuninglessGainAttribute());

    VexaADDrive& ad = Stored<VexaADDrive>();
    GroupNodeMgr& adGroup2 = Group(ad, 2);
    for (const auto& [ft, name] : {std::pair{"2.32", "POC BPF Low Frequency"}, std::pair{"2.33", "POC BPF High Frequency"}}) {
        TzAttribute* attribute = adGroup2.Find(Entry(Owner::Tuningless, ft, name));
        ASSERT_NE(attribute, nullptr) << ft;
        EXPECT_EQ(attribute->GetName(), name);
    }
    GroupNodeMgr& adGroup5 = Group(ad, 5);
    // The last row of the page is in the last sub-group if there are any, otherwise in the main
    // list. This matches the grid order that PageOf follows.
    const std::vector<TzAttribute*>& last = adGroup5.GetProperties()->GetGroups().empty()
                                                ? adGroup5.GetProperties()->GetProperties()
                                                : adGroup5.GetProperties()->GetGroups().back()->GetProperties();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(Trimmed(last.back()->GetFTNumber()), "5.37");
    EXPECT_EQ(last.back()->GetName(), "Target Tact Time");
}

// The functions a VexaA-line group 0 lists of a digital page, in the page's row order:
// per text D0 first, some functions left out, as many as the firmware gives the page.
std::vector<int> ListedFunctions(int count, std::set<int> leftOut)
{
    std::vector<int> functions;
    // Each text holds four functions, the highest in D0: entries 0 to 3 give functions 3, 2, 1, 0
    // and entries 4 to 7 give 7, 6, 5, 4. The count must be a multiple of four, or the formula
    // would name functions beyond it. Output function 8 is entry 11, the D3 of 0.24.
    for (int e = 0; e < count; ++e)
        if (const int j = 4 * (e / 4) + 3 - e % 4; !leftOut.count(j))
            functions.push_back(j);
    return functions;
}

// The digital rows of group 0 (digits of 0.10 to 0.28) in grid order.
std::vector<TzAttribute*> DigitalRows(TzNodeMgr& node)
{
    std::vector<TzAttribute*> rows;
    const auto add = [&rows](const std::vector<TzAttribute*>& attributes) {
        for (TzAttribute* attribute : attributes) {
            const std::string ft = Trimmed(attribute->GetFTNumber());
            // The length and the "0." are tested before the conversion, so stoi sees only texts
            // shaped like a digit entry and substr stays within the text.
            if (ft.size() == 7 && ft.compare(0, 2, "0.") == 0 && std::stoi(ft.substr(2, 2)) >= 10 &&
                std::stoi(ft.substr(2, 2)) <= 28)
                rows.push_back(attribute);
        }
    };
    add(node.GetProperties()->GetProperties());
    for (const auto& sub : node.GetProperties()->GetGroups())
        add(sub->GetProperties());
    return rows;
}

// Group 0 of the VexaA and VexaAB drives lists the digital pages' own function choices, by
// function number in the pages' row order, without input functions 40, 41, 42, 44, 45 and
// output functions 8, 24, 25, 26 (and 27 below 276 on VexaA), as many as the drive's
// firmware gives the pages: a choice made there is the page's.
TEST_F(GroupModeOwners, TheAnalogGroup0ListsTheDigitalPagesOwnFunctions)
{
    // The cases sit on both sides of the firmware steps: from 511 to 512 the inputs grow from 44
    // to 48, and from 275 to 276 the inputs grow from 40 to 44 and the outputs from 24 to 28.
    struct Case {
        const char* family;
        std::uint32_t firmware; // the drive's at Init
        int inputs, outputs;    // the functions the pages have
    } cases[] = {
        {"VexaA", 526, 48, 28}, {"VexaA", 512, 48, 28}, {"VexaA", 511, 44, 28},
        {"VexaA", 276, 44, 28}, {"VexaA", 275, 40, 24}, {"VexaAB", 300, 48, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.firmware));
        const int classId = std::string(c.family) == "VexaA" ? VexaADrive::kClassId : VexaABDrive::kClassId;
        auto* drive = dynamic_cast<VexaADrive*>(factory.factory.CreateObject(classId));
        ASSERT_NE(drive, nullptr);
        // The version must be set before Init, which makes the drive start out with that
        // firmware's functions. Stored writes its firmware only after Create and would not test
        // this.
        drive->SetVersion(c.firmware);
        drive->Init();
        Keep(drive).Create(&analog);
        TzDigitalIOPage& in = *drive->GetDigIn();
        TzDigitalIOPage& out = *drive->GetDigOut();
        // The counts are asserted first because the loops below ask the pages for functions by
        // number up to these counts.
        ASSERT_EQ(in.GetFunctionCount(), c.inputs);
        ASSERT_EQ(out.GetFunctionCount(), c.outputs);
        std::vector<TzAttribute*> expected;
        for (int j : ListedFunctions(c.inputs, {40, 41, 42, 44, 45}))
            expected.push_back(&in.GetFunction(j));
        // One left-out set serves every firmware. With 24 outputs the list ends at function 23, so
        // 24 to 27 do not come up at all.
        for (int j : ListedFunctions(c.outputs, {8, 24, 25, 26}))
            expected.push_back(&out.GetFunction(j));
        const std::vector<TzAttribute*> rows = DigitalRows(Group(*drive, 0));
        // The rows are compared as pointers, which say nothing when printed, so their numbers and
        // names are gathered for the failure message.
        std::vector<std::string> names;
        for (TzAttribute* row : rows)
            names.push_back(Trimmed(row->GetFTNumber()) + " " + row->GetName());
        EXPECT_EQ(rows, expected) << ::testing::PrintToString(names);
        // Nothing stands in for a function the firmware leaves out.
        for (TzDigitalIOPage* page : {&in, &out})
            for (TzAttribute* attribute : page->GetProperties())
                EXPECT_FALSE(NumberOf(*attribute).rfind("0.", 0) == 0 && NumberOf(*attribute).size() == 7)
                    << attribute->GetName() << " " << NumberOf(*attribute);
    }
    // Made for older firmware and attached to a stored drive of newer: the pages gate
    // again, and group 0 lists their functions of that firmware, each text's id once.
    const auto made = [this](std::uint32_t firmware) -> VexaADrive& {
        auto* drive = dynamic_cast<VexaADrive*>(factory.factory.CreateObject(VexaADrive::kClassId));
        drive->SetVersion(firmware);
        drive->Init();
        return Keep(drive);
    };
    VexaADrive& stored = made(526);
    stored.Create(&analog);
    VexaADrive& reopened = made(275);
    // The drive object made for 275 takes on the stored instance, whose firmware is 526. Its
    // function counts must rise from 40 and 24 to 48 and 28, as asserted next.
    reopened.Attach(&analog, stored.GetInstance(), 0);
    ASSERT_EQ(reopened.GetDigIn()->GetFunctionCount(), 48);
    ASSERT_EQ(reopened.GetDigOut()->GetFunctionCount(), 28);
    std::vector<TzAttribute*> expected;
    for (int j : ListedFunctions(48, {40, 41, 42, 44, 45}))
        expected.push_back(&reopened.GetDigIn()->GetFunction(j));
    for (int j : ListedFunctions(28, {8, 24, 25, 26}))
        expected.push_back(&reopened.GetDigOut()->GetFunction(j));
    EXPECT_EQ(DigitalRows(Group(reopened, 0)), expected);
    for (TzDigitalIOPage* page : {reopened.GetDigIn(), reopened.GetDigOut()}) {
        // A multiset keeps repeats, so a text added a second time when the pages gate again shows
        // as a count of 2, and a lost one as 0.
        std::multiset<int> ids;
        for (TzAttribute* attribute : page->GetProperties())
            ids.insert(attribute->GetAttribute());
        // The texts' ids are the parameter numbers: 10 to 21 on the input page and 22 to 28 on the
        // output page.
        for (int id = page->IsInputPage() ? 10 : 22; id <= (page->IsInputPage() ? 21 : 28); ++id)
            EXPECT_EQ(ids.count(id), 1u) << id;
    }

    // A choice made on group 0 is the page's: it writes the page's texts.
    VexaADrive& drive = Stored<VexaADrive>();
    TzDigitalIOPage& in = *drive.GetDigIn();
    auto* faultReset = dynamic_cast<TzIndexSelection*>(
        Group(drive, 0).Find(Entry(Owner::DigIn, "0.11 D0", "Fault Reset(/A-RST)")));
    // 0.11 is the second text and D0 holds its highest function, so the number is 4 * 1 + 3 = 7.
    // Comparing with the page's own address also rules out a null from Find or the cast.
    ASSERT_EQ(faultReset, &in.GetFunction(7));
    ASSERT_TRUE(faultReset->SetValue(4, TzValueOrigin::Given));
    // The choice changes two texts: Fault Reset's digit is the last character of text 1, now 4,
    // and the function that gave up input 4 has its digit in text 0.
    EXPECT_EQ(in.GetText(0).GetValue(), "0BB1") << "Input 4 left Integrator Inhibit";
    EXPECT_EQ(in.GetText(1).GetValue(), "0764");
}

}  // namespace
}  // namespace group_mode_owners_test
