// The boot-mode downloads of the legacy lines against simulated drives on a
// pseudo-terminal: the Fenn node over the Kest protocol (file check against the drive's
// hardware flags, the one erase of a download, the data lines as sent, refused lines) and
// the Galt node over DF1 (runs of at most 48 words, one erase per block, the checksum
// word, the boot block, the series check).

#include "comm/DF1Master.h"
#include "comm/KestComm.h"
#include "comm/PCCC.h"
#include "comm/SerialComm.h"
#include "drives/models/FennBrokenNodeMgr.h"
#include "drives/models/FennStorage.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/GaltBootReplies.h"
#include "drives/models/GaltBrokenNodeMgr.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzBrokenDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/models/TzLumeqDevice.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessageBox.h"
#include "tests/app/firmware/BootModeFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/FirmwareImages.h"
#include "tests/support/SimDrive.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace legacy_boot_mode_test {
namespace {

using namespace tztest;
using Requests = std::vector<std::string>;

using namespace firmware_images;

struct FennBoot : ::testing::Test {
    FennBoot()
    {
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), 38400);
        kest->Init(&port);
        for (int i = 0; i < 5 && !kest->IsNodeActive(0); ++i)
            kest->RefreshNode(0);
        // A running drive of firmware 1.51.1 whose processor is of revision 0.
        drive.SetValue("0020", "0133");
        drive.SetValue("1790", "01");
        drive.SetValue("1D60", "00");
        drive.SetValue("0000", "00000001");
        broken.Init();
        broken.DoSetDevice(&device);
        broken.SetInstance(1);
        item = new QTreeWidgetItem(&tree, {QStringLiteral("Boot")});
        node = std::make_unique<FennBrokenNodeMgr>(&broken, item, &tree);
        node->SetupNode();
        drive.ClearRequests();
    }
    ~FennBoot() override
    {
        node.reset();
        delete kest;
    }
    // The requests since the last call, without the reads.
    Requests Sent()
    {
        Requests sent;
        for (const std::string& request : drive.Requests())
            if (request.size() > 3 && request[3] != '0')
                sent.push_back(request);
        drive.ClearRequests();
        return sent;
    }
    bool Download(const std::string& image)
    {
        std::istringstream in(image);
        return node->Download(in, "image.s", 0, 0, 0) && node->Completed();
    }

    MessageRecorder boxes;
    RecordedWaits waits;
    SimKestDrive drive{0};
    SimDrive sim{SimFraming::Kest};
    SerialComm port;
    KestComm* kest = KestComm::Instance();
    FennStorage storage{kest, 0};
    TzKestDevice device{&storage, false};
    TzBrokenDrive broken;
    TzWorkspaceView tree;
    QTreeWidgetItem* item = nullptr;
    std::unique_ptr<FennBrokenNodeMgr> node;
};

TEST_F(FennBoot, TheImageVersionMustSuitTheDriveBeforeAnythingIsErased)
{
    struct Case {
        int major, minor, patch;
        const char* refusal;  // null: accepted
    } cases[] = {
        {1, 50, 0, "Selected firmware file is not supported by the drive.\nFirmware version must be at least 1.60 for "
                   "this drive."},
        {1, 43, 0, nullptr},
        {1, 60, 4, nullptr},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        std::istringstream image(Header(c.major, c.minor, c.patch) + "\n" + SRecord('1', "4000", "1234") + "\n" +
                                 kSEnd);
        if (c.refusal) {
            EXPECT_TRUE(node->Download(image, "image.s", 0, 0, 0));
            EXPECT_FALSE(node->Completed());
            EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{c.refusal}));
        } else {
            EXPECT_TRUE(node->CheckFile(image, "image.s")) << c.minor;
        }
        EXPECT_TRUE(Sent().empty()) << "nothing but reads before the check passed";
    }

    // The node shows the drive's name and its two hardware flags.
    const std::vector<TzAttribute*>& shown = node->GetProperties()->GetProperties();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], static_cast<TzAttribute*>(broken.GetName()));
    EXPECT_EQ(shown[1]->GetName(), "uPA Revision");
    EXPECT_EQ(shown[2]->GetName(), "Flash Algorithm");

    // A first line that is no header, and a header whose product code is no number.
    std::istringstream data(SRecord('1', "4000", "12345678") + "\n" + kSEnd);
    EXPECT_TRUE(node->Download(data, "image.s", 0, 0, 0));
    std::istringstream product(Header(1, 43, 0, "0000001G") + "\n" + SRecord('1', "4000", "1234") + "\n" + kSEnd);
    EXPECT_TRUE(node->Download(product, "image.s", 0, 0, 0));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"File image.s\nis not a valid firmware file",
                                                       "File image.s\nis not compatible with this product."}));
}

TEST_F(FennBoot, ADownloadErasesOnceByTheFirstLineAndSendsTheDataLines)
{
    boxes.Answer(platform::MsgAnswer::kYes);  // reset the drive now
    const std::string image = Header(1, 43, 0) + "\n" +
                              SRecord('1', "4000", "0102030405060708") + "\r\n" +  // the first data line
                              SRecord('1', "4004", "FFFFFFFF") + "\n" +           // blank flash
                              SRecord('2', "123456", "A1B2") + "\n" +
                              SRecord('9', "0000", "") + "\n";
    ASSERT_TRUE(Download(image)) << (boxes.Texts().empty() ? "" : boxes.Texts().front());
    EXPECT_EQ(Sent(), (Requests{
                          "1D7101",                          // the switch of firmware 1.43.1 to 1.60.3
                          "0D510001",                        // erase, mode 1 (from 0x4000)
                          "0D61" "00004000" "08" "0102030405060708",
                          "0D61" "00023456" "02" "A1B2",     // the first address digit dropped
                          "1D7100",
                          "06A1",                            // reset, then the host is back
                          "1C9102",
                      }));
    EXPECT_EQ(node->GetProgress(), 100);
    EXPECT_EQ(waits.waits, (std::vector<int>{9000}));

    // Below 0x4000 the erase is mode 0.
    boxes.Answer(platform::MsgAnswer::kNo);
    ASSERT_TRUE(Download(Header(1, 43, 0) + "\n" + SRecord('1', "3FFC", "1111") + "\n" + kSEnd));
    EXPECT_EQ(Sent(), (Requests{"1D7101", "0D510000", "0D61" "00003FFC" "02" "1111", "1D7100"}));
}

// Answers the questions by their text (a retry question of a slow line takes nothing from
// the answers meant for them); every other box gets its default.
struct AnswersByText : platform::MessagePresenter {
    std::map<std::string, int> answers;
    std::vector<std::string> texts;
    int Present(const std::string& text, unsigned type, unsigned) override
    {
        texts.push_back(text);
        const auto found = answers.find(text);
        return found != answers.end() ? found->second : platform::DefaultAnswer(type);
    }
};

TEST_F(FennBoot, ARetryAfterACancelErasesAgain)
{
    auto user = std::make_shared<AnswersByText>();
    user->answers = {{TzBrokenNodeMgr::kPartlyWrittenQuestion, platform::MsgAnswer::kYes},
                     {TzBrokenNodeMgr::kResetQuestion, platform::MsgAnswer::kNo}};
    const auto previous = platform::SetMessagePresenter(user);
    int pumps = 0;
    PumpHook cancel([&] {
        if (++pumps == 2)  // while the first data line goes out
            node->CancelDownload();
    });
    const std::string image = Header(1, 43, 0) + "\n" + SRecord('1', "4000", "1234") + "\n" +
                              SRecord('1', "4002", "5678") + "\n" + SRecord('1', "4004", "9ABC") + "\n" + kSEnd;
    EXPECT_FALSE(Download(image));
    EXPECT_EQ(Sent(), (Requests{"1D7101", "0D510001", "0D61" "00004000" "02" "1234", "1D7100"}));
    ASSERT_FALSE(user->texts.empty());
    EXPECT_EQ(user->texts.front(), TzBrokenNodeMgr::kPartlyWrittenQuestion);

    pumps = 100;
    EXPECT_TRUE(Download(image));
    const Requests again = Sent();
    ASSERT_GE(again.size(), 2u);
    EXPECT_EQ(again[1], "0D510001");
    platform::SetMessagePresenter(previous);
}

// Every bad image is refused whole, with the line at fault, before the drive is asked
// anything: no upgrade-mode switch, no erase, no data line, not even a read.
TEST_F(FennBoot, ABadImageIsRefusedWholeBeforeAnyFrameGoesToTheDrive)
{
    for (const BadImage& bad : BadSRecordImages()) {
        boxes.Clear();
        drive.ClearRequests();
        std::istringstream image(bad.image);
        EXPECT_FALSE(node->Download(image, "image.s", 0, 0, 0)) << bad.what;
        EXPECT_FALSE(node->Completed()) << bad.what;
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"File image.s\nis not a valid firmware file\n" + bad.problem}))
            << bad.what;
        EXPECT_TRUE(drive.Requests().empty()) << bad.what << ": " << ::testing::PrintToString(drive.Requests());
    }

    // The record's sum is verified again as the line goes out: a line the check never saw
    // is refused by the writer too, and nothing is sent.
    std::istringstream changed("S1074000133456785E\n");
    drive.ClearRequests();
    EXPECT_THROW(broken.WriteNextBlock(changed), TzError);
    EXPECT_TRUE(Sent().empty());
}

// Images as GNU objcopy makes them of a binary (S1 records with S9, and S2 with S8), with the
// header the drive's check reads: the drive receives exactly the binary's bytes.
TEST_F(FennBoot, ObjcopyImagesLoadAndTheDriveReceivesExactlyTheirBytes)
{
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += static_cast<char>(i * 7 + 1);
    for (const std::uint32_t address : {0x4000u, 0x12340u}) {
        // White space after the end record is taken and never read as a record.
        const std::string image = ObjcopySRecord(bytes, address, Header(1, 43, 0)) + "\r\n \n";
        ASSERT_GT(image.size(), 4u) << "objcopy (binutils) is needed";
        EXPECT_NE(image.find(address < 0x10000 ? "\nS1" : "\nS2"), std::string::npos) << image;
        boxes.Clear();
        boxes.Answer(platform::MsgAnswer::kNo);  // no reset now
        drive.ClearRequests();
        broken.ClearEraseDone();
        ASSERT_TRUE(Download(image)) << ::testing::PrintToString(boxes.Texts());
        std::map<std::uint32_t, std::uint8_t> expected;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            expected[address + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
        EXPECT_EQ(FennMemory(drive.Requests()), expected) << std::hex << address;
    }
}

// --- Galt ------------------------------------------------------------------------------

std::string Le(std::uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The flash of a Galt drive in its boot loader: status 0, the control version, the
// checksum; the erase and program requests are kept.
struct SimFlash {
    int controlVersion = 8;
    std::uint32_t checksum = 0x12345678;
    std::vector<int> erased;
    std::vector<std::pair<std::uint32_t, int>> runs;  // address, words
    std::vector<int> controlServices;                 // 0x82, 0x83

    std::string Answer(const std::string& request)
    {
        const int cls = static_cast<unsigned char>(request[0]);
        const int service = static_cast<unsigned char>(request[1]);
        if (service == 3) {
            const int attribute = static_cast<unsigned char>(request[3]);
            if (cls == 16 && attribute == 130)
                return std::string(1, '\0') + Le(checksum);
            if (cls == 16 && attribute == 1)
                return std::string(1, '\0') + Le(static_cast<std::uint32_t>(controlVersion));
            return std::string(1, '\0') + Le(0);
        }
        if (service == 0x84 || service == 0x90)
            erased.push_back(static_cast<unsigned char>(request[3]));
        if (service == 0x85 || service == 0x91) {
            std::uint32_t address = 0;
            for (int i = 0; i < 4; ++i)
                address |= static_cast<std::uint32_t>(static_cast<unsigned char>(request[3 + i])) << (8 * i);
            runs.emplace_back(address, static_cast<unsigned char>(request[7]));
        }
        if (service == 0x82 || service == 0x83) {
            controlServices.push_back(service);
            return {};
        }
        return std::string(1, '\0');
    }
};

// The series decides which images a Galt drive takes: each reply that decides it, missing
// or refused, in the order the boot loader is asked.
TEST(GaltBootReplies, TheDriveSeriesComesFromTheRepliesThatDecideIt)
{
    using galt_flash::kControlClass;
    using galt_flash::kDriveClass;
    constexpr int kStatus = galt_flash::kStatusAttribute;
    constexpr int kVersion = galt_flash::kVersionAttribute;
    constexpr int kSeries = galt_flash::kSeriesAttribute;
    // A reply: its bytes; "none" a failed read, "refused" a TzError.
    struct Reply {
        std::vector<std::uint8_t> bytes;
        bool none = false;
        bool refused = false;
    };
    const Reply none{{}, true};
    const Reply refused{{}, false, true};
    using Key = std::pair<int, int>;
    struct Case {
        const char* what;
        std::map<Key, Reply> replies;
        bool known;
        int series;
    } cases[] = {
        {"status clear, control 8", {{{kControlClass, kStatus}, {{0}}}, {{kControlClass, kVersion}, {{8, 0}}}}, true, 2},
        {"status clear, control 7", {{{kControlClass, kStatus}, {{0}}}, {{kControlClass, kVersion}, {{7}}}}, true, 1},
        {"status clear, control unread", {{{kControlClass, kStatus}, {{0}}}, {{kControlClass, kVersion}, none}}, true, 1},
        {"status clear, control refused", {{{kControlClass, kStatus}, {{0}}}, {{kControlClass, kVersion}, refused}},
         true, 1},
        {"status set, drive version 3", {{{kControlClass, kStatus}, {{1}}}, {{kDriveClass, kVersion}, {{3}}}}, true, 1},
        {"status set, drive version 4, series 3",
         {{{kControlClass, kStatus}, {{2}}}, {{kDriveClass, kVersion}, {{4}}}, {{kDriveClass, kSeries}, {{3, 9}}}},
         true, 3},
        {"status set, series unread",
         {{{kControlClass, kStatus}, {{1}}}, {{kDriveClass, kVersion}, {{4}}}, {{kDriveClass, kSeries}, none}}, false,
         -1},
        {"status set, drive version refused", {{{kControlClass, kStatus}, {{1}}}, {{kDriveClass, kVersion}, refused}},
         false, -1},
        {"status set, drive version empty", {{{kControlClass, kStatus}, {{1}}}, {{kDriveClass, kVersion}, {}}}, false,
         -1},
        {"status unread", {{{kControlClass, kStatus}, none}}, false, -1},
        {"status empty", {{{kControlClass, kStatus}, {}}}, false, -1},
        {"status refused", {{{kControlClass, kStatus}, refused}}, false, -1},
    };
    for (const Case& c : cases) {
        std::vector<Key> asked;
        const galt_flash::ReadAttribute read = [&](int classId, int attribute) -> std::optional<std::vector<std::uint8_t>> {
            asked.emplace_back(classId, attribute);
            const auto found = c.replies.find({classId, attribute});
            if (found == c.replies.end() || found->second.none)
                return std::nullopt;
            if (found->second.refused)
                throw TzError(0, "refused");
            return found->second.bytes;
        };
        int series = -1;
        EXPECT_EQ(galt_flash::DriveSeries(read, series), c.known) << c.what;
        EXPECT_EQ(series, c.series) << c.what;
        // Only the replies that decide are asked for, the status first.
        EXPECT_EQ(asked.size(), c.replies.size()) << c.what;
        ASSERT_FALSE(asked.empty()) << c.what;
        EXPECT_EQ(asked.front(), (Key{kControlClass, kStatus})) << c.what;
    }
}

struct GaltBoot : ::testing::Test {
    GaltBoot()
    {
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), 38400);
        master->Init(&port);
        DF1Master::Timeouts timeouts;
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        master->SetTimeouts(timeouts);
        // A busy machine may answer the first check late.
        for (int i = 0; i < 5 && !master->IsNodeActive(1); ++i)
            master->RefreshNode(1);
        item = new QTreeWidgetItem(&tree, {QStringLiteral("Boot")});
        Make();
    }
    // A new boot-mode drive and its node (the drive reads its control version once).
    void Make()
    {
        node.reset();
        broken = std::make_unique<GaltBrokenDrive>();
        broken->Init();
        broken->SetClass(GaltBrokenDrive::kBrokenClassId);
        broken->DoSetDevice(&device);
        broken->SetInstance(1);
        node = std::make_unique<GaltBrokenNodeMgr>(broken.get(), item, &tree);
        node->SetupNode();
    }
    ~GaltBoot() override
    {
        node.reset();
        boot_mode::SetManufacturingMode(-1);
        delete master;
    }
    bool Download(const std::string& image)
    {
        std::istringstream in(image);
        return node->Download(in, "image.hex", 0, 0, 0) && node->Completed();
    }

    MessageRecorder boxes;
    RecordedWaits waits;
    SimFlash flash;
    SimGaltDrive drive{1, [this](const std::string& request) { return flash.Answer(request); }};
    SimDrive sim{SimFraming::Df1};
    SerialComm port;
    DF1Master* master = DF1Master::Instance();
    PCCC pccc{master};
    LumeqStorage storage{&pccc, 1};
    TzLumeqDevice device{&storage, false};
    std::unique_ptr<GaltBrokenDrive> broken;
    TzWorkspaceView tree;
    QTreeWidgetItem* item = nullptr;
    std::unique_ptr<GaltBrokenNodeMgr> node;
};

TEST_F(GaltBoot, RecordsJoinIntoRunsOfAtMost48WordsAndEachBlockIsErasedOnce)
{
    std::string image;
    // 56 consecutive words from 0x2FF8, across the start of block 2, then a gap.
    for (std::uint32_t at = 0x2FF8; at < 0x2FF8 + 56; at += 8)
        image += Tekhex(at, Words(8));
    image += Tekhex(0x4000, Words(2)) + Tekhex(0x10000, Words(1)) + kTermination + "VERSION MAIN 10A00\n";
    ASSERT_TRUE(Download(image)) << (boxes.Texts().empty() ? "" : boxes.Texts().front());
    EXPECT_EQ(flash.runs, (std::vector<std::pair<std::uint32_t, int>>{
                              {0x2FF8, 48}, {0x3028, 8}, {0x4000, 2}, {0x10000, 1}, {0x1FFFF, 1}}));
    // The first run reaches into block 2, so both its blocks are erased before it; the
    // checksum word goes into block 4, which the image erased.
    EXPECT_EQ(flash.erased, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(flash.controlServices, (std::vector<int>{0x82}));
    EXPECT_EQ(node->GetProgress(), 100);

    // The checksum word is the complement of the drive's checksum.
    const Requests requests = drive.Requests();
    const auto checksum = std::find_if(requests.begin(), requests.end(), [](const std::string& r) {
        return r.size() > 8 && static_cast<unsigned char>(r[1]) == 0x91 && r.substr(3, 4) == Le(0x1FFFF);
    });
    ASSERT_NE(checksum, requests.end());
    EXPECT_EQ(checksum->substr(8, 4), Le(~0x12345678u));
}

TEST_F(GaltBoot, TheBootBlockNeedsManufacturingMode)
{
    const std::string image = Tekhex(0, Words(4)) + Tekhex(0x10000, Words(1)) + kTermination + "VERSION BOOT 10600\n";
    boot_mode::SetManufacturingMode(0);
    EXPECT_FALSE(Download(image));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Programming of the Boot firmware is not available!"}));
    EXPECT_TRUE(flash.erased.empty());
    EXPECT_EQ(flash.controlServices, (std::vector<int>{0x82})) << "the upgrade mode is left";

    boot_mode::SetManufacturingMode(1);
    flash.controlServices.clear();
    EXPECT_TRUE(Download(image));
    EXPECT_EQ(flash.erased, (std::vector<int>{0, 4}));
}

TEST_F(GaltBoot, SeriesTwoDrivesTakeOnlyImagesOfTheirSeries)
{
    const std::string body = Tekhex(0x2000, Words(1)) + Tekhex(0x10000, Words(1)) + kTermination;
    struct Case {
        int controlVersion;  // 8 and up: series 2
        std::string trailer;
        bool taken;
    } cases[] = {
        {8, "VERSION BOOT 105FF\n", false}, {8, "VERSION BOOT 10600\n", true}, {8, "VERSION MAIN 10A00\n", true},
        {8, "", false},                     {7, "", true},                     {7, "VERSION BOOT 105FF\n", true},
        // Blank lines after the trailer leave it the trailer.
        {8, "VERSION MAIN 10A00\n\n \n", true}, {8, "VERSION BOOT 105FF\r\n\r\n", false},
    };
    for (const Case& c : cases) {
        flash.controlVersion = c.controlVersion;
        flash.runs.clear();
        boxes.Clear();
        Make();
        EXPECT_EQ(Download(body + c.trailer), c.taken) << c.trailer;
        if (!c.taken) {
            EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"File image.hex\nis not compatible with this drive series."}));
            EXPECT_TRUE(flash.runs.empty());
        }
    }
}

// Every bad image is refused whole, with the line at fault, before the drive is asked
// anything: no status read, no upgrade mode, no erase, no words, no checksum word.
TEST_F(GaltBoot, ABadImageIsRefusedWholeBeforeAnyFrameGoesToTheDrive)
{
    for (const BadImage& bad : BadTekhexImages()) {
        boxes.Clear();
        drive.ClearRequests();
        EXPECT_FALSE(Download(bad.image)) << bad.what;
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<std::string>{"File image.hex\nis not a valid firmware file\n" + bad.problem}))
            << bad.what;
        EXPECT_TRUE(drive.Requests().empty()) << bad.what;
        EXPECT_TRUE(flash.erased.empty() && flash.runs.empty() && flash.controlServices.empty()) << bad.what;
    }
    // The good image of the same records goes through.
    EXPECT_TRUE(Download(GoodTekhex())) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(flash.runs, (std::vector<std::pair<std::uint32_t, int>>{{0x2000, 1}, {0x10000, 2}, {0x1FFFF, 1}}));
    // One whose words end just below the checksum word goes in exactly, the checksum after it.
    drive.ClearRequests();
    EXPECT_TRUE(Download(TekhexUpToTheChecksumWord())) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(GaltMemory(drive.Requests()), UpToTheChecksumWordMemory(~flash.checksum));
}

// What the checks take: line ends of either kind, white space after the end, the count
// records of an S-record image, records whose addresses touch, a Tekhex image without its
// trailer or with blank lines before or after it.
TEST(FirmwareImageChecks, SoundImagesOfEitherLineEndPass)
{
    const std::string records = Header(1, 43, 0) + "\n" + SRecord('1', "4002", "5678") + "\n" +
                                SRecord('1', "4000", "1234") + "\n" + SRecord('2', "012344", "56789ABC") + "\n" +
                                SRecord('5', "0003", "") + "\n";
    for (const std::string& image : {records + kSEnd, records + kSEnd + "\n \t\n", records + "S804000000FB\n"}) {
        for (const bool crlf : {false, true}) {
            std::string text = image;
            if (crlf)
                for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
                    text.replace(at, 1, "\r\n");
            std::istringstream in(text);
            EXPECT_EQ(boot_mode::SRecordImageProblem(in), "") << text;
            EXPECT_EQ(in.tellg(), 0) << "rewound";
        }
    }
    const std::string body = Tekhex(0x2000, Words(1)) + Tekhex(0x1FFF7, Words(8)) + Tekhex(0x1FFEF, Words(8)) +
                             Tekhex(0x2001, Words(1)) + kTermination;
    std::string crlf = body + kTrailer;
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
        crlf.replace(at, 1, "\r\n");
    for (const std::string& image : {body, body + kTrailer, body + "\n\n" + kTrailer, body + "VERSION FPGA 10600", crlf,
                                     body + kTrailer + "\n \n"}) {
        std::istringstream in(image);
        EXPECT_EQ(boot_mode::TekhexImageProblem(in), "") << image;
        EXPECT_EQ(in.tellg(), 0) << "rewound";
    }
}

// The record's checksum is verified again as the record is read for sending: a record the
// check never saw (the file changed since) is "Invalid File".
TEST(GaltRecord, TheChecksumIsVerifiedAgainWhenTheRecordIsRead)
{
    const std::string good = Tekhex(0x10000, Words(2));
    std::istringstream sound(good);
    EXPECT_EQ(galt_flash::ReadRecord(sound).words, Words(2));
    std::string changed = good;
    changed[16] = 'B';
    std::istringstream damaged(changed);
    EXPECT_THROW(galt_flash::ReadRecord(damaged), TzError);
    // objcopy's own termination record has the checksum the rule gives.
    EXPECT_TRUE(boot_mode::TekhexChecksumFits("%0781010"));
    EXPECT_FALSE(boot_mode::TekhexChecksumFits("%0781110"));
}

}  // namespace
}  // namespace legacy_boot_mode_test
