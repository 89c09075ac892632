// The service pages of the linear drives on the service page engine: the Os serial
// pattern both ways, the Travex words in the Vexa pattern, and on simulated Ostrel and
// Travex drives what the modes offer, the build-date name by revision, the offsets'
// scale by drive model, and "Apply Changes" with its serial check and order of writes.

#include "comm/OstrelComm.h"
#include "comm/TravexComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzValAttribute.h"
#include "platform/MessageBox.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/service/ServiceNodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <string>
#include <vector>

namespace linear_service_info_test {
namespace {

using namespace tztest;
using service_info::Pattern;

TEST(OsSerialNumber, TheWordsReadAsTheOsText)
{
    // Both words come straight from a drive, so a case may hold bits the text has no place for.
    // The text keeps only bits 0 to 15 of each.
    struct Case {
        std::uint32_t first, second;
        const char* text;
    };
    // In 6731, which is 26 * 256 + 75, the high byte gives 026, and 75 splits into type bit 64,
    // month 2 (B) and low bits 3. 33059 is 0x8123: its top two bits, 2, join those low bits as 3 *
    // 4 + 2 = 14, the hexadecimal digit E, and the lower 14 bits give 0291. Months 1 to 10 show as
    // A to J, and 11 to 15 as U to Y.
    const Case cases[] = {
        {6731, 33059, "3XXXOs026A-BE0291"},           // type bit set: shown as A all the same
        {6667, 33059, "3XXXOs026A-BE0291"},
        {4294967295u, 4294967295u, "3XXXOs255A-YF16383"}, // five sequence digits
        {26u << 8, 0, "3XXXOs026A-Z00000"},           // month 0
        {(26u << 8) | (10u << 2), 0, "3XXXOs026A-J00000"},
        {(26u << 8) | (11u << 2), 0, "3XXXOs026A-U00000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(service_info::ComposeSerial(c.first, c.second, Pattern::Os), c.text) << c.first;
}

TEST(OsSerialNumber, TheTextParsesBackAndAnythingElseIsRefused)
{
    struct Case {
        const char* text;
        std::uint32_t first, second;
    };
    // Only A leaves bit 6 clear, so 026A gives 6667 and 026n gives 6667 + 64 = 6731. The month
    // sits in bits 2 to 5: U is 11, and 6656 + 11 * 4 + 3 = 6703. K and T parse as months 1 and 10
    // although composing writes those as A and J, so several texts can stand for one word.
    const Case cases[] = {
        {"3XXXOs026A-BE0291", 6667, 33059},
        {"3xxxos026n-be0291", 6731, 33059}, // lower case; any other type letter sets bit 6
        {"3XXXOs027A-BE0291", 6923, 33059},
        {"3XXXOs026A-AE0291", 6663, 33059}, // month letters: A 1, J 10, K 1, T 10, U 11, Y 15, Z 0
        {"3XXXOs026A-JE0291", 6699, 33059},
        {"3XXXOs026A-KE0291", 6663, 33059},
        {"3XXXOs026A-TE0291", 6699, 33059},
        {"3XXXOs026A-UE0291", 6703, 33059},
        {"3XXXOs026A-YE0291", 6719, 33059},
        {"3XXXOs026A-ZE0291", 6659, 33059},
    };
    for (const Case& c : cases) {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        ASSERT_TRUE(service_info::ParseSerial(c.text, first, second, Pattern::Os)) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
    // A field that does not read, a number above 255 or a text of another length.
    for (const char* text : {"3XXXOs300A-BE0291", "3XXXOs0A6A-BE0291", "3XXXOs0261-BE0291", "3XXXOs026A-1E0291",
                             "3XXXOs026A-BG0291", "3XXXOs026A-BE02X1", "3XXXOs026A-BE029", "3XXXOs026A-BE02910"}) {
        // Start values that no parse result here would give: a refused text must leave both
        // outputs as the caller had them, even when the bad field comes last. The 18-character
        // text is refused too, so a composed serial with a five-digit sequence cannot be parsed
        // back.
        std::uint32_t first = 1;
        std::uint32_t second = 2;
        EXPECT_FALSE(service_info::ParseSerial(text, first, second, Pattern::Os)) << text;
        EXPECT_EQ(first, 1u);
        EXPECT_EQ(second, 2u);
    }
}

TEST(OsSerialNumber, TravexWordsFollowTheVexaPatternBothWays)
{
    // Without a pattern argument both functions use the Vexa pattern. Its type is held in the top
    // two bits of the second word: 32891 is 0x807B, type 2 with sequence 123.
    EXPECT_EQ(service_info::ComposeSerial(5461, 32891), "3XVexa011R-O50123");
    EXPECT_EQ(service_info::ComposeSerial(5461, 32891 | 0xC000), "3XVexa011R-O50123") << "type 3 shows R";
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    // R parses as type 2, so the second word comes back as 32891. A drive holding type 3 shows the
    // same letter, and its word would not survive a trip through the text.
    ASSERT_TRUE(service_info::ParseSerial("3XVexa021R-K50123", first, second));
    EXPECT_EQ(first, 2837u);
    EXPECT_EQ(second, 32891u);
    EXPECT_EQ(service_info::ComposeSerial(first, second), "3XVexa021R-K50123");
}

// A linear drive on line with its service node set up under the options.
template <class Drive, class Storage, class Device>
struct LinearService : ::testing::Test, NetworkOnLine<Drive, Storage, Device> {
    // Declared before the service node so that it is destroyed after it: the node lives its whole
    // life under the options it was built with.
    std::unique_ptr<ModeScope> modes;
    std::unique_ptr<ServiceNode> service;

    LinearService(DriveComm* comm, const char* model, std::uint32_t version)
        : NetworkOnLine<Drive, Storage, Device>(comm, model, version)
    {
        // These answers must be in place before Start attaches the page, which reads the drive. A
        // parameter that a test does not set then reads as 0, which is why many expected writes
        // end in 0.
        this->link.drive.AnswerEveryRead("0");
        this->link.drive.AddUntilDone("ETC");
        this->link.drive.AddUntilDone("TAT");
    }
    VexaAServiceInfo& Page() { return *ServiceOf(*this->drive); }
    // Reads the page again and sets its node up under the options.
    void Start(const service_node::Modes& options)
    {
        // The node goes before the modes it was built under. The old scope is also released before
        // the new one is made, because a plain assignment would construct the new scope first and
        // destroy the old one after it.
        service.reset();
        modes.reset();
        modes = std::make_unique<ModeScope>(options);
        // The options must already be in force here, since they decide what the page and its node
        // offer. Values a test changes on the simulated drive show on the page only after this
        // attach.
        Page().Attach(&this->device, 1, this->drive->GetVersion());
        service = std::make_unique<ServiceNode>(*this->drive);
        // Drops the traffic and messages of the setup, so that a test sees only what its own steps
        // cause.
        this->link.Clear();
        this->boxes.Clear();
    }
    VexaServiceInfoNodeMgr& Node() { return *service->node; }
    TzAttribute& Copy(const char* name) { return *Node().FindCopy(name); }
    // Keeps the service write and the parameter writes in the order sent, and leaves out reads and
    // other commands. An entry such as CHP7086923 is CHP, the three-digit parameter 708 and the
    // value 6923.
    NameList Writes() const
    {
        NameList writes;
        for (const std::string& command : this->link.Commands())
            if (command.rfind("ETC15", 0) == 0 || command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        return writes;
    }
    // The answer is queued before the changes are applied because the confirming question is asked
    // inside that call. The log is cleared first, so Writes then covers this one run.
    void Apply(int answer = platform::MsgAnswer::kOk)
    {
        this->link.Clear();
        this->boxes.Clear();
        this->boxes.Answer(answer);
        Node().ApplyChanges();
    }
};

struct OstrelService : LinearService<OstrelDrive, OstrelStorage, OstrelDevice> {
    OstrelService() : LinearService(OstrelComm::Instance(), "600", 256)
    {
        // The type bit is set in 6731, while the text shows A. Parsing that text would give 6667,
        // and the serial tests below rest on this difference.
        link.drive.SetValue("SET708", "6731");
        link.drive.SetValue("SET709", "33059");
    }
};

TEST_F(OstrelService, ThePageShowsTheOsSerialAndNamesTheBuildDateByRevision)
{
    for (const auto& [revision, name] : {std::pair{"0", "Motion Build Date"}, std::pair{"1", "Motion Build Date(FPGA)"},
                                         std::pair{"3", "Motion Build Date(ASIC)"}}) {
        link.drive.SetValue("MDM74", revision);
        // The lookup still finds the row by its first name after a rename, so only the shown name
        // changes. Putting it back each round proves that the name comes from this round's
        // revision and is not left over; revision 0 must leave it plain.
        Page().Attr("Motion Build Date").SetName("Motion Build Date");
        Start({});
        EXPECT_EQ(Page().Find("Serial Number")->GetAsString(), "3XXXOs026A-BE0291");
        EXPECT_EQ(Page().Attr("Motion Build Date").GetName(), name) << revision;
    }
    link.drive.SetValue("SET708", "4294967295");
    link.drive.SetValue("SET709", "4294967295");
    Start({});
    EXPECT_EQ(Page().Find("Serial Number")->GetAsString(), "3XXXOs255A-YF16383");
}

TEST_F(OstrelService, TheModesChooseCommandsRowsAndCalibration)
{
    Start({});
    EXPECT_FALSE(Node().HasCommands());
    EXPECT_TRUE(service->Rows().empty());
    // With no mode on, the calibration group holds the single entry "none" and is not empty.
    EXPECT_EQ(service->Calibration(), NameList{"none"});
    const NameList page = NamesOf(*Node().GetProperties());
    EXPECT_EQ(page, (NameList{"Firmware Version", "Drive Model", "Axis Power Rate", "Product Revision", "OS Version",
                           "Motion Build Date", "Power Accumulated Time", "Capacitor Operating Time",
                           "Fan Operating Time", "Drive Inner Temperature", "Serial Number", "Serial Number 1",
                           "Serial Number 2"}));

    Start({.mfg = true});
    EXPECT_TRUE(Node().HasCommands());
    // Rows 32841 and 314 need the manufacturing mode; 453 and 32906 are also there under the
    // engineering and zyn options below.
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{32841, 314, 453, 32906}));
    EXPECT_EQ(service->Calibration(), (NameList{"U Phase Current Offset", "W Phase Current Offset", "DC Bus Voltage Offset",
                                             "DC Bus Measurement Scaling Calibration"}));
    // Only the first command sent is checked, as the log may also hold the exchanges that follow
    // it.
    Node().DoCommand(32841);
    const NameList sent = link.Commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "ETC09");

    Start({.eng = true, .zyn = true});
    EXPECT_EQ(service->Rows(), (std::vector<unsigned>{453, 32906}));
    EXPECT_EQ(service->Calibration(), (NameList{"Dynamic Brake Circuit Protection", "Absolute Single-Turn Offset",
                                             "Writing BiSS Commutation Angle to Flash Status"}));
}

TEST_F(OstrelService, ApplyWritesTheEditedSerialAfterTheServiceWrite)
{
    Start({.mfg = true, .zyn = true});
    Node().EditServiceInfo();
    EXPECT_EQ(Copy("Serial Number").GetAsString(), "3XXXOs026A-BE0291");
    // Lower case is accepted. The typed a also clears the type bit: 27 * 256 + 11 = 6923, where
    // the drive held a word with bit 6 set.
    ASSERT_TRUE(Copy("Serial Number").SetAsString("3xxxos027a-be0291", TzValueOrigin::Given));
    Apply();
    EXPECT_EQ(boxes.Texts(), NameList{"Are you sure you want to overwrite the service information?"});
    // The service write must come first and parameter 702, with the drive type 600, last. Both
    // serial words go together, although the second is still 33059.
    EXPECT_EQ(Writes(), (NameList{"ETC15", "CHP7010", "CHP7070", "CHP6000", "CHP6010", "CHP6020", "CHP7086923",
                               "CHP70933059", "CHP702600"}));
    EXPECT_TRUE(drive->IsResetPromptPending());

    // The text as it was loaded keeps the drive's words, whose type the text cannot show.
    ASSERT_TRUE(Copy("Serial Number").SetAsString("3XXXOs026A-BE0291", TzValueOrigin::Given));
    Node().CloseWindows();
    Node().EditServiceInfo();
    Apply();
    const NameList writes = Writes();
    // The unchanged text must not be parsed and sent: 6731 shows as 026A, which parses to 6667, so
    // writing it back would clear the type bit on the drive.
    for (const std::string& write : writes)
        EXPECT_TRUE(write.rfind("CHP708", 0) != 0 && write.rfind("CHP709", 0) != 0) << write;
}

TEST_F(OstrelService, ASerialTextThatDoesNotReadOrACancelWritesNothing)
{
    Start({.mfg = true, .zyn = true});
    Node().EditServiceInfo();
    for (const char* text : {"3XXXOs300A-BE0291", "3XXXOs02#A-BE0291", "3XXXOs026A-BE029"}) {
        // The edit copy takes any text. The serial is checked only when the changes are applied,
        // before the question is asked, so the invalid-serial message is the only box and nothing
        // reaches the drive.
        ASSERT_TRUE(Copy("Serial Number").SetAsString(text, TzValueOrigin::Given));
        Apply();
        EXPECT_EQ(boxes.Texts(), NameList{VexaServiceInfoNodeMgr::kInvalidSerial}) << text;
        EXPECT_TRUE(link.Commands().empty()) << text;
    }
    ASSERT_TRUE(Copy("Serial Number").SetAsString("3XXXOs027A-BE0291", TzValueOrigin::Given));
    // This serial reads well, so the run gets as far as the question, and Cancel there must stop
    // it before the first command, the service write included.
    Apply(platform::MsgAnswer::kCancel);
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_FALSE(drive->IsResetPromptPending());
}

TEST_F(OstrelService, ARefusedServiceWriteLeavesOnlyTheEngineeringValues)
{
    Start({.mfg = true, .eng = true});
    Node().EditServiceInfo();
    // Set only after the edit window is open, so that the refusal meets the service write of the
    // apply run.
    link.drive.RefuseAfterAcknowledge(0x15);
    Apply();
    NameList numbers;
    for (const std::string& write : Writes())
        if (write.rfind("CHP", 0) == 0)
            numbers.push_back(write.substr(3, 3));
    // The values that depend on the service write are held back, but 603 and 611 go without it.
    // Something was therefore written, and the reset prompt is still due.
    EXPECT_EQ(numbers, (NameList{"603", "611"}));
    EXPECT_TRUE(drive->IsResetPromptPending());
}

struct TravexService : LinearService<TravexDrive, TravexStorage, TravexDevice> {
    TravexService() : LinearService(TravexComm::Instance(), "306", 276)
    {
        link.drive.SetValue("SET708", "5461");
        link.drive.SetValue("SET709", "32891");
    }
    // The shown scale and decimals of an offset.
    static std::pair<double, int> ScaleOf(TzAttribute* attribute)
    {
        // A null pointer or a row of another type casts to null and yields 0.0 and 0, so a missing
        // offset fails the comparison and does not crash the test.
        auto* value = dynamic_cast<TzValAttribute*>(attribute);
        return value ? std::pair{value->GetScale(), value->GetPrecision()} : std::pair{0.0, 0};
    }
};

TEST_F(TravexService, AnyRatingShowsTheOffsetsInTenths)
{
    // Model 0 is the exception, with scale 100 and two decimals. Both 100 and 5000 give scale 10
    // and one decimal, so the scale depends only on whether the model is zero, not on its size.
    for (const auto& [model, scale, precision] : {std::tuple{"0", 100.0, 2}, std::tuple{"100", 10.0, 1},
                                                  std::tuple{"5000", 10.0, 1}}) {
        link.drive.SetValue("SET700", model);
        Start({.mfg = true});
        EXPECT_EQ(Page().Find("Serial Number")->GetAsString(), "3XVexa011R-O50123");
        EXPECT_EQ(ScaleOf(Page().Find("U Phase Current Offset")), std::pair(scale, precision)) << model;
        Node().EditServiceInfo();
        // The edit window works on copies, which must carry the page's scale, or a typed offset
        // would be read in other units than the one shown.
        EXPECT_EQ(ScaleOf(Node().FindCopy("W Phase Current Offset")), std::pair(scale, precision)) << model;
        Node().CloseWindows();
    }
}

TEST_F(TravexService, ApplyWritesTheModelFirstAndTheTypeLetterSerial)
{
    link.drive.SetValue("SET700", "100");
    Start({.mfg = true, .zyn = true});
    Node().EditServiceInfo();
    ASSERT_TRUE(Copy("Serial Number").SetAsString("3XVexa021R-K50123", TzValueOrigin::Given));
    Apply();
    const NameList writes = Writes();
    // Stops the test before the indexed checks below if too little was written. Only the service
    // write and the model have a fixed place; the serial words may stand anywhere after them.
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ(writes[0], "ETC15");
    EXPECT_EQ(writes[1], "CHP700100");
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP7082837"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "CHP70932891"), writes.end());
}

// A drive model no rating of the list names shows "Undefined": left alone, "Apply Changes"
// writes nothing of it (its Drive Model 0 would replace the drive's); chosen, the rating
// goes. A listed model left alone goes back as it was.
TEST_F(TravexService, ADriveModelTheListDoesNotNameIsWrittenOnlyWhenChosen)
{
    struct Case {
        const char* held;
        const char* chosen; // the row's choice in the edit window; null: left alone
        NameList written;   // what parameter 700 receives
    };
    // 300 matches no listed rating, so left alone it sends nothing for 700, while choosing TVX-02
    // sends 200. The listed 100 goes back as 100 even when untouched.
    const Case cases[] = {
        {"300", nullptr, {}},
        {"300", "TVX-02", {"CHP700200"}},
        {"100", nullptr, {"CHP700100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " " + (c.chosen ? c.chosen : "left alone"));
        link.drive.SetValue("SET700", c.held);
        Start({.mfg = true, .eng = true, .zyn = true});
        Node().EditServiceInfo();
        if (c.chosen) {
            ASSERT_TRUE(Copy("Drive Model").SetAsString(c.chosen, TzValueOrigin::Given));
        }
        Apply();
        NameList written;
        // Tells a model that was held back from a run that wrote nothing at all: parameter 603
        // must go out in each case, also where the expected list for 700 is empty.
        bool others = false;
        for (const std::string& write : Writes()) {
            if (write.rfind("CHP700", 0) == 0)
                written.push_back(write);
            others = others || write.rfind("CHP603", 0) == 0;
        }
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(others) << "the other rows go as they were";
        Node().CloseWindows();
    }
}

}  // namespace
}  // namespace linear_service_info_test
