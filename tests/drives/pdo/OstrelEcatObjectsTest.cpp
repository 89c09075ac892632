// The EtherCAT objects of an Ostrel drive on the PDO engines: the folder's members and the
// tables of its mapping object and its 0x1000 and 0x5000 pages, then axis B of a three-axis
// drive on a simulated line: what an attach reads, how the dictionary objects travel, and
// how far a copy goes by the copy depth option and the EtherCAT state.

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzUserOptions.h"
#include "comm/OstrelComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/pdo/OstrelOperationMode.h"
#include "drives/pdo/OstrelPDOMapMode.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "platform/CText.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrel_ecat_objects_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;

// The tests compare this with the recorded box text character for character, so the spelling and
// the line break have to match what the program shows.
constexpr const char* kCopyRefused = "Error : Invaild Operation Mode!\nCannot write PDO Mappings";

// A home of its own for the user options, read afresh by the program's data manager.
struct OptionsHome {
    // The member is built before the constructor body runs and destroyed after the destructor
    // body. The data manager is therefore dropped once the temporary home is in place, and dropped
    // again while that home still stands, so neither instance carries over between the test's home
    // and the one outside it.
    ScopedConfigHome home;
    OptionsHome() { TzGlobalDataMgr::DestroyInstance(); }
    ~OptionsHome() { TzGlobalDataMgr::DestroyInstance(); }
};

// Writes the option and reads it back through the accessor TzUserOptions. An ASSERT here returns
// from this helper only: the calling test is marked failed but goes on with whatever depth was
// stored before.
void SetCopyDepth(int depth)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    ASSERT_TRUE(data->OpenUserKey("User Option", true, true));
    data->GetUserRegistry().WriteNumber("CopyDepth", static_cast<std::uint32_t>(depth));
    ASSERT_EQ(TzUserOptions::ReadCopyDepth(), depth);
}

std::unique_ptr<OstrelDrive> Made(VexaAFactoryScope& factory)
{
    return std::unique_ptr<OstrelDrive>(factory.Make<OstrelDrive>());
}

// One row of a dictionary page as the drive's object dictionary has it.
struct Row {
    const char* index;
    // The low 16 bits are the object index; the part above them combines the travelling width with
    // the subindex. In these tables 32-bit rows count from 0x29, 16-bit rows from 0x10 and 8-bit
    // rows from 0x1E: 1010:04 gives 0x29 + 4 = 0x2D, hence 0x2D1010. The width need not follow the
    // type column: 10E0:03 is a UINT, yet its 0x21 is 0x1E + 3, an 8-bit id. 1C32:20 and 1C33:20
    // do not follow the sum; they have 0x1D.
    int id;
    const char* type;
    const char* flag;
    // Compared with the attribute's own setting on unsigned rows, and required to be false on
    // signed ones. Text rows do not have it checked.
    bool hex;
    const char* preset;  // the default text
};

// clang-format off
const Row kCommunication[] = {
    {"1000", 0x291000, "UDINT", "ro", false, "0"},
    {"1001", 0x1E1001, "USINT", "ro", false, "0"},
    {"1008", 0x4A1008, "STRING", "ro", false, ""},
    {"1009", 0x4A1009, "STRING", "ro", false, ""},
    {"100A", 0x4A100A, "STRING", "ro", false, ""},
    {"1010:00", 0x1E1010, "USINT", "ro", false, "4"},
    {"1010:01", 0x2A1010, "UDINT", "rw", false, "0"},
    {"1010:02", 0x2B1010, "UDINT", "ro", false, "0"},
    {"1010:03", 0x2C1010, "UDINT", "rw", false, "0"},
    {"1010:04", 0x2D1010, "UDINT", "rw", false, "0"},
    {"1011:00", 0x1E1011, "USINT", "ro", false, "4"},
    {"1011:01", 0x2A1011, "UDINT", "rw", false, "0"},
    {"1011:02", 0x2B1011, "UDINT", "ro", false, "0"},
    {"1011:03", 0x2C1011, "UDINT", "rw", false, "0"},
    {"1011:04", 0x2D1011, "UDINT", "rw", false, "0"},
    {"1018:00", 0x1E1018, "USINT", "ro", false, "4"},
    {"1018:01", 0x2A1018, "UDINT", "ro", false, "0"},
    {"1018:02", 0x2B1018, "UDINT", "ro", true, "0x0"},
    {"1018:03", 0x2C1018, "UDINT", "ro", false, "0"},
    {"1018:04", 0x2D1018, "UDINT", "ro", true, "0x0"},
    {"10E0:00", 0x1E10E0, "USINT", "ro", false, "4"},
    {"10E0:01", 0x1110E0, "UINT", "ro", false, "0"},
    {"10E0:02", 0x1210E0, "UINT", "ro", false, "0"},
    {"10E0:03", 0x2110E0, "UINT", "ro", false, "0"},
    {"10E0:04", 0x2210E0, "UINT", "ro", false, "0"},
    {"10F0:00", 0x1E10F0, "USINT", "ro", false, "2"},
    {"10F0:01", 0x2A10F0, "UDINT", "ro", true, "0xffffffff"},
    {"10F0:02", 0x2010F0, "USINT", "rw", false, "1"},
    {"10F1:00", 0x1E10F1, "USINT", "ro", false, "2"},
    {"10F1:01", 0x2A10F1, "UDINT", "rw", false, "1"},
    {"10F1:02", 0x1210F1, "UINT", "rw", false, "10000"},
    {"10F3:00", 0x1E10F3, "USINT", "ro", false, "5"},
    {"10F3:01", 0x1F10F3, "USINT", "ro", false, "20"},
    {"10F3:02", 0x2010F3, "USINT", "ro", false, "0"},
    {"10F3:03", 0x2110F3, "USINT", "ro", false, "0"},
    {"10F3:04", 0x2210F3, "BOOL", "ro", false, "0"},
    {"10F3:05", 0x1510F3, "UINT", "ro", false, "0"},
    {"1C00:00", 0x1E1C00, "USINT", "ro", false, "4"},
    {"1C00:01", 0x1F1C00, "USINT", "ro", false, "1"},
    {"1C00:02", 0x201C00, "USINT", "ro", false, "2"},
    {"1C00:03", 0x211C00, "USINT", "ro", false, "3"},
    {"1C00:04", 0x221C00, "USINT", "ro", false, "4"},
    {"1C32:00", 0x1E1C32, "USINT", "ro", false, "32"},
    {"1C32:01", 0x111C32, "UINT", "rw", false, "0"},
    {"1C32:02", 0x2B1C32, "UDINT", "ro", false, "0"},
    {"1C32:04", 0x141C32, "UINT", "ro", true, "0x4007"},
    {"1C32:05", 0x2E1C32, "UDINT", "ro", false, "250000"},
    {"1C32:06", 0x2F1C32, "UDINT", "ro", false, "0"},
    {"1C32:08", 0x181C32, "UINT", "rw", false, "0"},
    {"1C32:09", 0x321C32, "UDINT", "ro", false, "0"},
    {"1C32:0A", 0x331C32, "UDINT", "ro", false, "0"},
    {"1C32:0B", 0x1B1C32, "UINT", "ro", false, "0"},
    {"1C32:0C", 0x1C1C32, "UINT", "ro", false, "0"},
    {"1C32:20", 0x1D1C32, "BOOL", "ro", false, "0"},
    {"1C33:00", 0x1E1C33, "USINT", "ro", false, "32"},
    {"1C33:01", 0x111C33, "UINT", "rw", false, "0"},
    {"1C33:02", 0x2B1C33, "UDINT", "ro", false, "0"},
    {"1C33:04", 0x141C33, "UINT", "ro", true, "0x4007"},
    {"1C33:05", 0x2E1C33, "UDINT", "ro", false, "250000"},
    {"1C33:06", 0x2F1C33, "UDINT", "ro", false, "0"},
    {"1C33:08", 0x181C33, "UINT", "rw", false, "0"},
    {"1C33:09", 0x321C33, "UDINT", "ro", false, "0"},
    {"1C33:0A", 0x331C33, "UDINT", "ro", false, "0"},
    {"1C33:0B", 0x1B1C33, "UINT", "ro", false, "0"},
    {"1C33:0C", 0x1C1C33, "UINT", "ro", false, "0"},
    {"1C33:20", 0x1D1C33, "BOOL", "ro", false, "0"},
};

// Five DINT rows, 5010 to 5014, are hexadecimal and are expected in the unsigned pool, while the
// decimal DINT rows are expected in the signed one. The pool therefore follows the display form as
// well as the type.
const Row kDiagnostics[] = {
    {"5000", 0x105000, "UINT", "rw", false, "0"},
    {"5001", 0x105001, "UINT", "rw", false, "0"},
    {"5002", 0x105002, "UINT", "rw", false, "0"},
    {"5003", 0x105003, "UINT", "rw", false, "0"},
    {"5004", 0x105004, "UINT", "rw", false, "0"},
    {"5005", 0x105005, "UINT", "rw", false, "0"},
    {"5006", 0x105006, "UINT", "rw", false, "0"},
    {"5010", 0x295010, "DINT", "rw", true, "0x0"},
    {"5011", 0x295011, "DINT", "rw", true, "0x0"},
    {"5012", 0x295012, "DINT", "ro", true, "0x0"},
    {"5013", 0x295013, "DINT", "ro", true, "0x0"},
    {"5014", 0x295014, "DINT", "ro", true, "0x0"},
    {"5015", 0x295015, "DINT", "ro", false, "0"},
    {"5016", 0x295016, "DINT", "ro", false, "0"},
    {"5017", 0x295017, "DINT", "ro", false, "0"},
    {"5020", 0x295020, "DINT", "ro", false, "0"},
    {"5021", 0x295021, "DINT", "rw", false, "0"},
    {"5022", 0x295022, "DINT", "ro", false, "0"},
    {"5023", 0x295023, "DINT", "rw", false, "0"},
};
// clang-format on

struct PoolCount {
    // A row whose attribute is of none of the three kinds is counted nowhere, so the sums fall
    // short and the comparison with the expected counts fails.
    int unsignedRows = 0;
    int signedRows = 0;
    int textRows = 0;
    bool operator==(const PoolCount&) const = default;
};

// Every row of the page against the table, in order; the rows per pool.
PoolCount ExpectRows(const TzDictionaryPage& page, std::span<const Row> rows)
{
    PoolCount pools;
    // A wrong row count is reported without stopping, and the loop then compares the rows both
    // sides have. ASSERT cannot be used here, because it returns without a value and this function
    // returns the counts.
    EXPECT_EQ(page.GetEntryCount(), static_cast<int>(rows.size()));
    for (int i = 0; i < page.GetEntryCount() && i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.index);
        EXPECT_EQ(page.GetEntryIndex(i), row.index);
        TzAttribute* attribute = page.GetEntryAttribute(i);
        EXPECT_NE(attribute, nullptr);
        // A missing attribute has already been reported above; skipping the row keeps the calls
        // below from going through a null pointer.
        if (!attribute)
            continue;
        EXPECT_EQ(attribute->GetAttribute(), row.id);
        EXPECT_EQ(attribute->GetTypeValue(), row.type);
        EXPECT_EQ(attribute->GetFlagValue(), row.flag);
        EXPECT_EQ(attribute->GetDefaultValue(), row.preset);
        if (dynamic_cast<TzUlongAttribute*>(attribute)) {
            ++pools.unsignedRows;
            EXPECT_EQ(static_cast<TzValAttribute*>(attribute)->IsHex(), row.hex);
        } else if (dynamic_cast<TzLongAttribute*>(attribute)) {
            ++pools.signedRows;
            // A signed attribute shows its value with a sign, so a table row marked hexadecimal
            // that lands in this pool is an error.
            EXPECT_FALSE(row.hex);
        } else if (dynamic_cast<TzStringAttribute*>(attribute)) {
            ++pools.textRows;
        }
    }
    return pools;
}

TEST(OstrelEcatObjects, TheFolderHoldsItsElevenMembersInOrderAndFindsThemByClass)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);
    EXPECT_NE(dynamic_cast<OstrelPDOMapMode*>(&folder), nullptr);
    EXPECT_EQ(folder.GetClass(), -1163);
    EXPECT_EQ(folder.GetVersion(), 256u);
    std::vector<int> classes;
    for (TzObject* child : folder.GetChildren())
        classes.push_back(child->GetClass());
    EXPECT_EQ(classes, (std::vector<int>{-1162, -1161, -1160, -1159, -1158, -1157, -1156, -1155, -1154, -1151, -1150}));
    EXPECT_EQ(folder.GetChild(-1151), folder.GetPage(8));
    // -1163 is the folder's own class, and -1153 and -1152 fall in the gap between its ninth and
    // tenth members. The lookup has to match a member's class exactly and return null otherwise;
    // the size check that follows shows it created no member on the way.
    for (int none : {-1163, -1153, -1152})
        EXPECT_EQ(folder.GetChild(none), nullptr) << none;
    EXPECT_EQ(folder.GetChildren().size(), 11u) << "nothing is made by a lookup";
    EXPECT_EQ(folder.GetTestPanel()->GetVersion(), 256u);
    EXPECT_EQ(folder.GetPage(4)->GetName()->GetValue(), "0x5000");
}

TEST(OstrelEcatObjects, TheMapsOfTheThreeAxesStartFromTheirDefaultsAndOfferTheAxesObjects)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoMapping& mapping = *FolderOf(*drive).GetMapping();
    ASSERT_EQ(mapping.Texts().size(), 44u);
    EXPECT_EQ(mapping.Texts()[7].text->GetName(), "1st Receive PDO Mapping(Axis B)");
    // After the prefix come the entry count and ten entry slots. An entry is four hex digits of
    // index, two of subindex and two of bit length: 687A0020 is object 0x687A, subindex 0, 32
    // bits. Seven slots are used here and three are zero. 00000008 is eight bits of padding after
    // the 8-bit 0x6860, which puts 0x68B8 back on a 16-bit boundary.
    EXPECT_EQ(mapping.FindText(0x1610)->text->GetValue(),
              "00TTTT&07&68400010&687A0020&68FF0020&68710010&68600008&00000008&68B80010&00000000&00000000&00000000");
    EXPECT_EQ(mapping.FindText(0x1C12)->text->GetValue(), "00TTTT&03&1600&1610&1620&0000");
    EXPECT_EQ(mapping.FindText(0x1C13)->text->GetValue(), "00TTTT&03&1A00&1A10&1A20&0000");
    // The user maps count ten entries even where they hold fewer; 0x1001 stays on every axis.
    EXPECT_EQ(mapping.FindText(0x1720)->text->GetValue(), "00TTTT&0A&70400010&70000010" + EmptyEntries(8));
    // The substring starts after the six-character prefix. Its 57 characters are the three of
    // "&09" plus six entries of nine characters each, so the count of nine is checked although
    // only the first six slots are compared.
    EXPECT_EQ(mapping.FindText(0x1A25)->text->GetValue().substr(6, 57),
              "&09&70410010&70640020&706C0020&70770010&70610008&10010008");
    EXPECT_EQ(mapping.FindText(0x1B10)->text->GetName(), "User Transmit PDO Mapping(Axis B)");

    // Editor 0 holds the count and editor k the k-th entry. The 74 choices are the empty one, the
    // padding and 24 objects for each axis: axis A takes positions 2 to 25, axis B starts at 26
    // and axis C ends at 73.
    const std::vector<std::string> receive = OptionChoices(*mapping.FindText(0x1700)->editors[1]);
    ASSERT_EQ(receive.size(), 74u);
    EXPECT_EQ(receive[0], "----------");
    EXPECT_EQ(receive[1], "0x00000008 - Padding");
    EXPECT_EQ(receive[2], "0x60000010 - Travex MOSI");
    EXPECT_EQ(receive[26], "0x68000010 - Travex MOSI") << "axis B's list follows axis A's";
    EXPECT_EQ(receive[73], "0x70FF0020 - Target Velocity");
    // The transmit list has twelve objects ahead of axis A's, at positions 2 to 13, among them the
    // error register and the monitors. Adding or removing one of them shifts the axis positions
    // checked below.
    const std::vector<std::string> transmit = OptionChoices(*mapping.FindText(0x1A10)->editors[4]);
    ASSERT_EQ(transmit.size(), 71u);
    EXPECT_EQ(transmit[2], "0x10010008 - Error register");
    EXPECT_EQ(transmit[3], "0x10F30410 - New Message Available");
    EXPECT_EQ(transmit[4], "0x50120020 - Monitor_A");
    EXPECT_EQ(transmit[14], "0x60010010 - Travex MISO");
    EXPECT_EQ(transmit[70], "0x70FD0020 - Digital Inputs");
    EXPECT_EQ(OptionChoices(*mapping.FindText(0x1700)->editors[0]).size(), 11u);

    // The assignments name the PDOs of their direction by index, up to three of them.
    TzPdoMapping::Text& sm2 = *mapping.FindText(0x1C12);
    // The text has four slots, but the count editor stops at three, one PDO for each axis.
    EXPECT_EQ(OptionChoices(*sm2.editors[0]), (std::vector<std::string>{"0", "1", "2", "3"}));
    const std::vector<std::string> pdos = OptionChoices(*sm2.editors[2]);
    // The empty choice comes first, then six fixed PDOs per axis (0x1600 at 1, 0x1610 at 7), then
    // the three user maps at 19 to 21. With 21 PDOs in each direction and the two assignments,
    // this agrees with the 44 texts checked above.
    ASSERT_EQ(pdos.size(), 22u);
    EXPECT_EQ(pdos[1], "0x1600");
    EXPECT_EQ(pdos[7], "0x1610");
    EXPECT_EQ(pdos[21], "0x1720");
    EXPECT_EQ(OptionChoices(*mapping.FindText(0x1C13)->editors[1])[19], "0x1B00");
    EXPECT_EQ(sm2.editors[2]->GetAsString(), "0x1610");
    EXPECT_EQ(mapping.FindText(0x1610)->editors[1]->GetDefaultValue(), "0x68400010 - Control Word");
}

TEST(OstrelEcatObjects, TheDictionaryPagesHoldEveryRowOfTheirTables)
{
    VexaAFactoryScope factory;
    auto drive = Made(factory);
    TzPdoFolder& folder = FolderOf(*drive);
    {
        SCOPED_TRACE("0x1000");
        EXPECT_EQ(ExpectRows(*folder.GetPage(0), kCommunication), (PoolCount{63, 0, 3}));
        EXPECT_EQ(EntryOf(*folder.GetPage(0), "1008").GetSizeValue(), "160");
    }
    {
        SCOPED_TRACE("0x5000");
        // Twelve unsigned rows are the seven UINT rows and the five hexadecimal DINT rows; the
        // other seven DINT rows are signed.
        EXPECT_EQ(ExpectRows(*folder.GetPage(4), kDiagnostics), (PoolCount{12, 7, 0}));
    }
}

// Axis B (node 2) of an Ostrel drive whose three axes share the simulated line, attached on
// line; the copy depth option in a home of its own.
struct OstrelAxisB : ::testing::Test {
    // Declared first, so the options home is in place before the other members are built and is
    // taken down after they are gone. The storage needs the link above it in the same way, as it
    // is built from the link's comm.
    OptionsHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimAsciiDrive axisA{1, "600"};
    SimAsciiDrive axisB{2, "600"};
    SimAsciiDrive axisC{3, "600"};
    SimDriveLink link{OstrelComm::Instance(), "600"};
    OstrelStorage storage{link.comm, 2};
    OstrelDevice device;
    std::unique_ptr<OstrelDrive> drive;
    // The drive's wait callback writes here. As this member is declared after the drive, it would
    // be destroyed before it; the reset in the destructor body ends the drive while the vector
    // still exists.
    std::vector<int> waits;

    OstrelAxisB()
    {
        for (SimAsciiDrive* axis : {&axisA, &axisB, &axisC})
            SetLinearDriveValues(*axis, "600", "1.18");
        link.sim.SetResponder(SimAxesResponder({&axisA, &axisB, &axisC}));
        // Node 2 gets up to three refreshes to become active, and the loop stops as soon as it
        // does. The expectation below makes a failed connection visible here instead of in later
        // command checks.
        for (int i = 0; i < 3 && !link.comm->IsNodeActive(2); ++i)
            link.comm->RefreshNode(2);
        EXPECT_TRUE(link.comm->IsNodeActive(2));
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<OstrelDrive*>(factory.factory.CreateObject(OstrelDrive::kClassId)));
        drive->SetNodeNum(2);
        // The version is set on both sides of Init, so that 274 holds while Init runs and also
        // afterwards, whatever Init leaves in it.
        drive->SetVersion(274);
        drive->Init();
        drive->SetVersion(274);
        // Replaces the drive's real waiting, so the tests record the requested milliseconds and do
        // not sleep.
        drive->SetWait([this](int milliseconds) { waits.push_back(milliseconds); });
        link.Clear();
    }
    ~OstrelAxisB() override
    {
        // The simulated axes stop answering before the drive goes, and the idle controller is
        // dropped only after the drive. The data manager follows last, when the options home is
        // destroyed.
        link.sim.SetResponder({});
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    // Kept out of the constructor so that a test can first set the replies the attach will read.
    // The traffic, boxes and waits of the attach are then cleared, and a test sees only what it
    // causes itself.
    void Attach()
    {
        drive->Attach(&device, 1, 0);
        link.Clear();
        boxes.Clear();
        waits.clear();
    }
    TzPdoFolder& Folder() { return FolderOf(*drive); }
    TzPdoMapping& Mapping() { return *Folder().GetMapping(); }
    TzAttribute& Communication(const char* index) { return EntryOf(*Folder().GetPage(0), index); }
    TzAttribute& Diagnostic(const char* index) { return EntryOf(*Folder().GetPage(4), index); }
};

TEST_F(OstrelAxisB, AnAttachReadsEveryMapTheStateAndTheMonitorsOfItsOwnAxis)
{
    axisB.SetValue("PDR001600*", "001600&02&60400010&607A0020");
    axisB.SetValue("MDM90", "4");
    // The drive's first attach gives the pages their device; attached again (as when the
    // drive is found again) they read the drive.
    Attach();
    Folder().Attach(&device, 1, 274);
    // The prefix also matches reads of single 0x1000 dictionary objects, such as PDR0010000020. A
    // read of a whole PDO text ends in an asterisk, and the filter below keeps only those.
    const Commands maps = Sent(link, "PDR001");
    Commands expected;
    for (const TzPdoTextDef& def : Mapping().Family().tables->texts)
        expected.push_back(platform::FormatC("PDR%06X*", def.index));
    Commands reads;
    std::copy_if(maps.begin(), maps.end(), std::back_inserter(reads),
                 [](const std::string& command) { return command.back() == '*'; });
    EXPECT_EQ(reads, expected);
    ASSERT_EQ(reads.size(), 44u);
    EXPECT_EQ(reads.front(), "PDR001600*");
    EXPECT_EQ(reads.back(), "PDR001C13*");
    for (const char* state : {"MDM90", "MDM91", "MDM92"})
        EXPECT_EQ(Sent(link, state).size(), 1u) << state;
    EXPECT_EQ(Sent(link, "MDE").size(), 29u);
    // The two characters after the first are the node number. The maps of the three axes are read,
    // yet each frame must go to axis B's own node 2 and none to node 1 or 3.
    for (const std::string& frame : link.sim.Frames())
        EXPECT_EQ(frame.substr(1, 2), "02") << frame;

    // A short record is padded: the entries it lacks read "----------".
    TzPdoMapping::Text& first = *Mapping().FindText(0x1600);
    EXPECT_EQ(first.editors[0]->GetAsString(), "2");
    EXPECT_EQ(first.editors[1]->GetAsString(), "0x60400010 - Control Word");
    EXPECT_EQ(first.editors[2]->GetAsString(), "0x607A0020 - Target Position");
    for (std::size_t k = 3; k <= 10; ++k)
        EXPECT_EQ(first.editors[k]->GetAsString(), "----------") << k;
    EXPECT_EQ(Mapping().SlaveStatus().GetAsString(), "0x04 : SAFEOP");
}

TEST_F(OstrelAxisB, DictionaryObjectsTravelInTheWidthOfTheirIdsAndReadOnlyOnesRefuseEdits)
{
    Attach();
    for (const char* index : {"1000", "1008", "1C32:20", "10E0:03"})
        ASSERT_TRUE(Communication(index).Refresh(true)) << index;
    // A read names the index, the subindex and the width in bits, in hexadecimal: 1C32:20 ends in
    // 2010 for subindex 0x20 and 16 bits. 10E0:03 is typed UINT but asks for 8 bits, because its
    // id says so.
    EXPECT_EQ(link.Commands(), (Commands{"PDR0010000020", "PDR0010080008", "PDR001C322010", "PDR0010E00308"}));

    link.Clear();
    EXPECT_TRUE(Communication("10F1:02").SetAsString("10000", TzValueOrigin::Given));
    // The value is sent in as many hex digits as the width needs: 10000 is 2710 in four digits for
    // 16 bits, while the 32-bit write further down pads 0x1234 to eight.
    EXPECT_EQ(link.Commands(), Commands{"PDW0010F10210&2710"});
    // A value wider than the entry is refused as the grid checks an entry.
    link.Clear();
    EXPECT_FALSE(Communication("10F1:02").Validate("70000"));
    EXPECT_EQ(boxes.Texts(), Commands{"Sync Error Counter Limit: Value cannot be more than 65535"});
    EXPECT_TRUE(link.Commands().empty());

    EXPECT_EQ(Diagnostic("5010").GetAsString(), "0x0");
    EXPECT_TRUE(Diagnostic("5010").SetAsString("0x1234", TzValueOrigin::Given));
    EXPECT_EQ(link.Commands(), Commands{"PDW0050100020&00001234"});
    // A signed row shows a negative value with its sign.
    axisB.SetValue("PDR0050150020", "005015FFFFFFFE");
    ASSERT_TRUE(Diagnostic("5015").Refresh(true));
    EXPECT_EQ(Diagnostic("5015").GetAsString(), "-2");

    // On line the "ro" rows are read-only, the "rw" ones stay writable.
    link.Clear();
    for (const char* index : {"1000", "1018:01", "1C32:20"})
        EXPECT_FALSE(Communication(index).IsWritable()) << index;
    for (const char* index : {"5012", "5013", "5014"})
        EXPECT_FALSE(Diagnostic(index).IsWritable()) << index;
    for (const char* index : {"5000", "5006", "5021"})
        EXPECT_TRUE(Diagnostic(index).IsWritable()) << index;
    // The return value is left unchecked on purpose of the check below: what counts is that a
    // read-only row sends no write to the drive.
    Communication("1018:01").SetAsString("7", TzValueOrigin::Given);
    EXPECT_TRUE(Sent(link, "PDW").empty());
}

TEST_F(OstrelAxisB, TheCopyDepthSaysHowFarTheCopyGoesAndTheStateWhetherMapsAreWritten)
{
    Attach();
    auto source = Made(factory);
    TzPdoFolder& from = FolderOf(*source);
    from.GetMapping()->FindText(0x1710)->text->SetValue("00TTTT&02&68400010&687A0020" + EmptyEntries(8), TzValueOrigin::Given);
    // 0x1610 is a fixed map. The source is given a different one here so that the check after the
    // loop can tell "not copied" from "copied the same default".
    from.GetMapping()->FindText(0x1610)->text->SetValue("00TTTT&01&68400010" + EmptyEntries(9), TzValueOrigin::Given);
    EntryOf(*from.GetPage(0), "1C32:01").SetAsString("3", TzValueOrigin::Given);
    EntryOf(*from.GetPage(4), "5010").SetAsString("0x55", TzValueOrigin::Given);

    // The cases share one drive, so their order matters. Depth 0 copies none of this, depth 1
    // writes the six user maps and the two assignments, and depth 2 also takes the dictionary
    // values. The sync type copied at depth 2 stays in memory, so a shallower case placed after it
    // would read "3" and not "0". In state 8 the maps are refused with a box, but the save is
    // still marked pending.
    struct Case {
        int depth;
        const char* state;  // "MDM90"
        Commands maps;      // the indices of the PDO texts written
        bool pending;
        const char* syncType;
        Commands boxes;
    } cases[] = {
        {0, "1", {}, false, "0", {}},
        {1, "1", {"001700", "001710", "001720", "001B00", "001B10", "001B20", "001C12", "001C13"}, true, "0", {}},
        {1, "8", {}, true, "0", {kCopyRefused}},
        {2, "2", {"001700", "001710", "001720", "001B00", "001B10", "001B20", "001C12", "001C13"}, true, "3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.depth << " in state " << c.state);
        SetCopyDepth(c.depth);
        axisB.SetValue("MDM90", c.state);
        // Cleared for each case, since a flag left over from the case before would hide a copy
        // that does not set it.
        drive->SetEcatSavePending(false);
        link.Clear();
        boxes.Clear();
        Folder().Copy(&from, true);
        // The PDO texts written (the CiA 402 pages' own copies are checked with those pages).
        Commands written;
        // Characters 3 to 8 are the index in six digits. Character 9 is an asterisk for a whole
        // PDO text and the first subindex digit for a single object: PDW001700* against
        // PDW0010F102.
        for (const std::string& command : Sent(link, "PDW"))
            if (command[9] == '*')
                written.push_back(command.substr(3, 6));
        EXPECT_EQ(written, c.maps);
        for (const std::string& command : Sent(link, "PDW"))
            EXPECT_TRUE(command[9] == '*' || (command.substr(3, 2) == "00" && command[5] >= '6')) << command;
        EXPECT_EQ(drive->IsEcatSavePending(), c.pending);
        EXPECT_EQ(boxes.Texts(), c.boxes);
        // The test panel's records are copied in memory: no "PPE" write of "Err Code".
        for (const std::string& command : Sent(link, "PPE"))
            EXPECT_EQ(command.size(), 16u) << command;
        // The 0x1000 and 0x5000 pages take the values in memory and send none of them; their
        // "ro" rows stay read-only.
        EXPECT_EQ(Communication("1C32:01").GetAsString(), c.syncType);
        EXPECT_FALSE(Communication("1018:01").IsWritable());
        EXPECT_TRUE(Communication("1C32:01").IsWritable());
    }
    EXPECT_EQ(Diagnostic("5010").GetAsString(), "0x55");
    EXPECT_EQ(Mapping().FindText(0x1610)->text->GetValue(),
              "00TTTT&07&68400010&687A0020&68FF0020&68710010&68600008&00000008&68B80010&00000000&00000000&00000000")
        << "a fixed map is never copied";
    EXPECT_TRUE(Mapping().FindText(0x1610)->text->IsWritable());
}

TEST(OstrelEcatObjects, OffLineEditsComeBackAndABrokenLinkIsReportedOnceAndLeavesTheFile)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    auto made = Made(factory);
    made->Create(&file.device);
    TzPdoFolder& folder = FolderOf(*made);
    const std::string userMap = "00TTTT&01&68400010" + EmptyEntries(9);
    folder.GetMapping()->FindText(0x1710)->text->SetAsString(userMap, TzValueOrigin::Given);
    EntryOf(*folder.GetPage(4), "5021").SetAsString("77", TzValueOrigin::Given);
    const int drive = made->GetInstance();
    ASSERT_EQ(file.Links(folder).size(), 11u);

    // An object of a class the folder holds none of (the drive's operation modes) linked to
    // the folder, and the test panel's object lost.
    int foreign = 0;
    int foreignObject = 0;
    // Creating the object yields its instance number, but a link needs the object number, so that
    // is looked up before the child is added under the folder.
    file.db.Create(OstrelOperationMode::kClassId, foreign);
    ASSERT_TRUE(file.db.FindInstance(OstrelOperationMode::kClassId, foreign, foreignObject));
    file.db.AddChild(folder.GetClass(), folder.GetInstance(), foreignObject);
    // Only the test panel's object is deleted; the folder's link to it stays behind and now points
    // at nothing.
    file.db.Delete(-1150, folder.GetTestPanel()->GetInstance());
    made.reset();

    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        boxes.Clear();
        // Built anew and destroyed in each pass, so the second load sees only what the first one
        // left in the file.
        OstrelDrive stored;
        stored.Init();
        stored.Attach(&file.device, drive, 0);
        TzPdoFolder& again = FolderOf(stored);
        again.GetMapping()->Refresh();
        again.GetPage(4)->Refresh();
        EXPECT_EQ(again.GetMapping()->FindText(0x1710)->text->GetValue(), userMap);
        EXPECT_EQ(EntryOf(*again.GetPage(4), "5021").GetAsString(), "77");
        EXPECT_EQ(again.GetChild(OstrelOperationMode::kClassId), nullptr);
        // The broken link is said and dropped at the first load; the foreign row, which the
        // folder does not hold, is said at each and kept.
        EXPECT_EQ(boxes.Texts(), Commands(load == 0 ? 2 : 1, "Corrupted project database. Data may have been lost."));
        EXPECT_GT(again.GetTestPanel()->GetInstance(), 0);
        // The first load swaps the broken link for one to a newly made test panel, so the total is
        // the same after both loads.
        EXPECT_EQ(file.Links(again).size(), 12u) << "eleven members and the foreign link";
    }
}

}  // namespace
}  // namespace ostrel_ecat_objects_test
