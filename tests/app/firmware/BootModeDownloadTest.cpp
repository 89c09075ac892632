// The boot-mode downloads of every family: what reaches the drive, in which order and in
// which pieces, what is refused before anything is sent, the cancel and reset questions,
// and the outcome each download reports.

#include "drives/models/BrennBrokenDrive.h"
#include "drives/models/OstrelBrokenDrive.h"
#include "drives/models/PramoBrokenDrive.h"
#include "drives/models/QuenBrokenDrive.h"
#include "drives/models/SoltBrokenDrive.h"
#include "drives/models/TravexBrokenDrive.h"
#include "drives/models/VexaABBrokenDrive.h"
#include "drives/models/VexaABrokenDrive.h"
#include "drives/models/VexaADBrokenDrive.h"
#include "drives/models/VexaNBrokenDrive.h"
#include "drives/models/VexaNDBrokenDrive.h"
#include "drives/models/VexaNVBrokenDrive.h"
#include "drives/models/VexaTBrokenDrive.h"
#include "platform/MessageBox.h"
#include "tests/app/firmware/BootModeFixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <tuple>

namespace boot_mode_download_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

constexpr const char* kFinished = "Firmware download finished successfully.";
constexpr const char* kUnsupported = "Error : Unsupported file";
constexpr const char* kWrongModel = "Error : Product model and download image are different";

using MakePair = void (*)(BootPair&);
template <class Drive, class Node>
void Make(BootPair& pair)
{
    pair.Make<Drive, Node>();
}

struct Family {
    const char* name;
    MakePair make;
};
const Family kVexaA{"VexaA", &Make<VexaABrokenDrive, VexaABrokenNodeMgr>};
const Family kVexaAB{"VexaAB", &Make<VexaABBrokenDrive, VexaABBrokenNodeMgr>};
const Family kVexaAD{"VexaAD", &Make<VexaADBrokenDrive, VexaADBrokenNodeMgr>};
const Family kVexaT{"VexaT", &Make<VexaTBrokenDrive, VexaTBrokenNodeMgr>};
const Family kVexaN{"VexaN", &Make<VexaNBrokenDrive, VexaNBrokenNodeMgr>};
const Family kVexaNV{"VexaNV", &Make<VexaNVBrokenDrive, VexaNVBrokenNodeMgr>};
const Family kVexaND{"VexaND", &Make<VexaNDBrokenDrive, VexaNDBrokenNodeMgr>};
const Family kTravex{"Travex", &Make<TravexBrokenDrive, TravexBrokenNodeMgr>};
const Family kOstrel{"Ostrel", &Make<OstrelBrokenDrive, OstrelBrokenNodeMgr>};
const Family kQuen{"Quen", &Make<QuenBrokenDrive, QuenBrokenNodeMgr>};
const Family kSolt{"Solt", &Make<SoltBrokenDrive, SoltBrokenNodeMgr>};
const Family kBrenn{"Brenn", &Make<BrennBrokenDrive, BrennBrokenNodeMgr>};
const Family kPramo{"Pramo", &Make<PramoBrokenDrive, PramoBrokenNodeMgr>};

const std::string kSerb = "SERB";
const std::string kZero(4, '\0');

// An Intel HEX image of one data record.
const std::string kRecord = ":0300300002337A1E\n";
const std::string kEnd = ":00000001FF\n";

TEST(BootModeHexLine, TheRecordCheckWantsAColonPairsOfDigitsAndAZeroSum)
{
    BootPair pair;
    pair.Make<SoltBrokenDrive, SoltBrokenNodeMgr>();
    const std::pair<const char*, bool> cases[] = {
        {":00000001FF", true},          // the end-of-file record
        {":00000001FE", false},         // its last digit changed
        {":0000000", false},            // 8 characters, whatever the sum
        {":0300300002337A1E", true},    // a data record
        {":0300300002337A1G", false},   // a G in it
        {"0300300002337A1E0", false},   // no colon
        {":00000001FF0", false},        // an odd digit at the end
        {":00000001ff", true},          // lower-case digits
    };
    for (const auto& [line, valid] : cases)
        EXPECT_EQ(pair.drive->IsValidHexLine(line), valid) << line;
}

// One download from the dialog: the family, the image, the engineering mode, and what goes
// out (empty: nothing) with the one message box shown.
struct DialogCase {
    const Family* family;
    std::string image;
    bool engineering;
    Texts sent;
    std::string box;
};

TEST(BootModeBlockDownload, TheTagAndMarkPickTheReadyingAndTheBlocksCarryOnlyTheImage)
{
    const std::vector<DialogCase> cases = {
        {&kVexaA, Image("VxAF", 257), false, {"SET702", "EFU", "ETC14", "raw 128", "raw 128", "raw 1"}, kFinished},
        // The dialog reads a header of 256 bytes (VexaT: 10): a shorter image is refused.
        {&kVexaA, Image("VxAF", 255), false, {}, "Invalid File\nThe image is shorter than its header (256 bytes)."},
        {&kVexaT, Image("VxAF", 9), false, {}, "Invalid File\nThe image is shorter than its header (10 bytes)."},
        {&kVexaT, Image("VxAF", 129), false, {"SET702", "EFU", "ETC17", "raw 128", "raw 1"}, kFinished},
        {&kVexaT, Image("Vx_B", 20), true, {"SET702", "EFU", "ETC18", "raw 20"}, kFinished},
        {&kVexaAB, Image("VxAF", 300, kSerb), false, {"SET702", "EFU", "ETC14", "raw 128", "raw 128", "raw 44"},
         kFinished},
        {&kVexaAB, Image("VxAF", 300, kZero), false, {}, kWrongModel},
        {&kVexaAD, Image("AF7A", 300, kZero), false, {"SET702", "EFU", "ETC14", "raw 128", "raw 128", "raw 44"},
         kFinished},
        {&kVexaA, Image("Vx_B", 256), false, {}, kUnsupported},
        {&kVexaA, Image("Vx_B", 256), true, {"SET702", "EFU", "ETC14", "raw 128", "raw 128"}, kFinished},
        {&kVexaA, Image("AF7N", 256), false, {}, kUnsupported},
        {&kVexaNV, Image("Vx_N", 257), false,
         {"SET702", "EFU", "ETC14", "raw 64", "raw 64", "raw 64", "raw 64", "raw 1"}, kFinished},
        {&kVexaND, Image("VxNF", 300, std::string("\0\0\0\1", 4)), false, {}, kWrongModel},
        {&kTravex, Image("M1A0", 256), false, {}, kUnsupported},
        {&kOstrel, Image("Vx_N", 256), false, {}, kUnsupported},
        {&kOstrel, Image("M1F0", 256, "WXYZ"), false, {"SET702", "EFU", "ETC17", "raw 64", "raw 64", "raw 64", "raw 64"},
         kFinished},
        {&kOstrel, Image("M1B0", 256), false, {}, kUnsupported},
        {&kQuen, Image("M1A0", 256), false, {"SET702", "EFU", "ETC14", "raw 64", "raw 64", "raw 64", "raw 64"},
         kFinished},
        // An empty image is refused before anything is sent.
        {&kVexaA, "", false, {}, "Invalid File\nThe file is empty."},
    };
    for (const DialogCase& test : cases) {
        const std::string label = std::string(test.family->name) + " " + test.image.substr(0, 4) +
                                  (test.engineering ? " eng" : "");
        BootPair pair;
        test.family->make(pair);
        EngineeringMode mode(test.engineering);
        std::istringstream image(test.image);
        const bool ran = pair.node->Download(image, "image.bin", -1, -1, -1);
        EXPECT_EQ(pair.Sent(), test.sent) << label;
        EXPECT_EQ(pair.boxes.Texts(), Texts{test.box}) << label;
        // Refused images answer false; a procedure that ran answers true, and says whether
        // it went through.
        const bool refused = test.box != kFinished;
        EXPECT_EQ(ran, !refused) << label;
        EXPECT_EQ(pair.node->Completed(), test.box == kFinished) << label;
        if (test.box == kFinished) {
            EXPECT_EQ(pair.node->GetProgress(), 100) << label;
            EXPECT_EQ(pair.waits.waits, (std::vector<int>{10000, 5000})) << label;
        }
    }
}

TEST(BootModeBlockDownload, TheBatchEntryTakesTheBatchCodesTheDelayAndTheLinesFinalWait)
{
    struct BatchCase {
        const Family* family;
        std::string image;
        int seconds;
        Texts sent;
        std::vector<int> waits;
    };
    const std::vector<BatchCase> cases = {
        {&kVexaA, Image("VxAF", 129), 6, {"SET702", "EFU", "ETC17", "raw 128", "raw 1"}, {1, 6000, 5000}},
        // No engineering mode needed, no mark looked at.
        {&kVexaA, Image("Vx_B", 256, "SERB"), 10, {"SET702", "EFU", "ETC18", "raw 128", "raw 128"}, {1, 10000, 5000}},
        {&kVexaN, Image("Vx_B", 64), 20, {"SET702", "EFU", "ETC18", "raw 64"}, {1, 20000, 10000}},
        {&kOstrel, Image("M1B0", 64), 6, {"SET702", "EFU", "ETC18", "raw 64"}, {1, 6000, 10000}},
    };
    for (const BatchCase& test : cases) {
        BootPair pair;
        test.family->make(pair);
        EngineeringMode mode(false);
        std::istringstream image(test.image);
        EXPECT_TRUE(pair.node->DownloadWithDelay(image, "image.bin", 0, 0, 0, test.seconds)) << test.family->name;
        EXPECT_EQ(pair.Sent(), test.sent) << test.family->name;
        EXPECT_EQ(pair.waits.waits, test.waits) << test.family->name;
        EXPECT_TRUE(pair.boxes.Texts().empty()) << test.family->name;  // no success message
        EXPECT_TRUE(pair.node->Completed()) << test.family->name;
    }
    // The line families have no batch entry: nothing is sent.
    for (const Family* family : {&kSolt, &kBrenn, &kPramo}) {
        BootPair pair;
        family->make(pair);
        std::istringstream image(":00000001FF\n");
        EXPECT_FALSE(pair.node->DownloadWithDelay(image, "image.hex", 0, 0, 0, 6)) << family->name;
        EXPECT_TRUE(pair.Sent().empty()) << family->name;
    }
}

TEST(BootModeDownload, AReadyingStepTheDriveRefusesEndsTheDownloadWithItsText)
{
    struct RefusalCase {
        const Family* family;
        std::string image;
        std::string refused;
        int code;
        Texts sent;
        std::string box;
    };
    const std::vector<RefusalCase> cases = {
        {&kVexaA, Image("VxAF", 256), "EFU", 11, {"SET702", "EFU"},
         "Unable to ready the firmware upgrade mode step1.\nMake sure drive is not ready."},
        {&kVexaA, Image("VxAF", 256), "ETC14", 2, {"SET702", "EFU", "ETC14"},
         "Unexpected error readying firmware upgrade mode step2."},
        {&kVexaA, Image("VxAF", 256), "SET702", 11, {"SET702"},
         "Unable to ready the firmware upgrade mode step0.\nMake sure drive is not ready."},
        {&kBrenn, kRecord + kEnd, "EFU", 11, {"SET702", "EFU"},
         "Unable to ready the firmware upgrade mode step1.\nMake sure drive is not ready."},
        {&kPramo, kRecord + kEnd, "ETC14", 11, {"EFU", "ETC14"},
         "Unable to ready the firmware upgrade mode step2.\nMake sure drive is not ready."},
        {&kSolt, kRecord + kEnd, "TMN09", 11, {"TMN09"},
         "Unable to enable the firmware upgrade mode.\nMake sure drive is not enabled."},
    };
    for (const RefusalCase& test : cases) {
        BootPair pair;
        test.family->make(pair);
        pair.storage.replies["SET702"] = "310";
        pair.storage.refusals[test.refused] = test.code;
        std::istringstream image(test.image);
        EXPECT_TRUE(pair.node->Download(image, "image", -1, -1, -1)) << test.family->name;
        EXPECT_EQ(pair.Sent(), test.sent) << test.family->name;
        EXPECT_EQ(pair.boxes.Texts(), Texts{test.box}) << test.family->name;
        EXPECT_FALSE(pair.node->Completed()) << test.family->name;
    }
}

TEST(BootModeDownload, CancelAsksThenLeavesTheUpgradeModeAndOffersTheReset)
{
    using namespace platform::MsgAnswer;
    constexpr const char* kCancel =
        "The firmware will not be upgraded.\nAre you sure you want to cancel the firmware upgrade?";
    constexpr const char* kReset = "Do you want to Reset the drive now?";
    constexpr const char* kLater = "The new firmware will be used the next time the drive is powered up or reset.";
    struct CancelCase {
        const Family* family;
        std::string image;
        std::vector<int> answers;
        Texts sent;
        Texts boxes;
    };
    const std::string hex = ":0300300002337A1E\n:0300300002337A1E\n:00000001FF\n";
    const std::vector<CancelCase> cases = {
        // No: the download goes on with the next block.
        {&kVexaA, Image("VxAF", 256), {kNo}, {"SET702", "EFU", "ETC14", "raw 128", "raw 128"}, {kCancel, kFinished}},
        // Yes, then No to the reset: FU100 and the note, nothing more.
        {&kVexaA, Image("VxAF", 256), {kYes, kNo}, {"SET702", "EFU", "ETC14", "raw 128", "FU100"},
         {kCancel, kReset, kLater}},
        // Yes and Yes: the reset follows.
        {&kVexaN, Image("Vx_N", 256), {kYes, kYes}, {"SET702", "EFU", "ETC14", "raw 64", "FU100", "ETC16"},
         {kCancel, kReset}},
        {&kBrenn, hex, {kYes, kNo}, {"SET702", "EFU", "ETC14", ":0300300002337A1E\r\n", "FU100"},
         {kCancel, kReset, kLater}},
        {&kSolt, hex, {kYes, kYes}, {"TMN09", "FU30003003" "02337A", "FU100", "HWR"}, {kCancel, kReset}},
    };
    for (const CancelCase& test : cases) {
        BootPair pair;
        test.family->make(pair);
        for (int answer : test.answers)
            pair.boxes.Answer(answer);
        int pumps = 0;
        // The user clicks Cancel while the first block is on its way.
        PumpHook click([&] {
            if (++pumps == 1)
                pair.node->CancelDownload();
        });
        std::istringstream image(test.image);
        EXPECT_TRUE(pair.node->Download(image, "image", -1, -1, -1)) << test.family->name;
        EXPECT_EQ(pair.Sent(), test.sent) << test.family->name;
        EXPECT_EQ(pair.boxes.Texts(), test.boxes) << test.family->name;
        EXPECT_EQ(pair.node->Completed(), test.answers.front() == kNo) << test.family->name;
    }
}

TEST(BootModeLineDownload, SoltSendsDataRecordsAsCommandsAndChecksTheSum)
{
    BootPair pair;
    pair.Make<SoltBrokenDrive, SoltBrokenNodeMgr>();
    pair.boxes.Answer(platform::MsgAnswer::kNo);
    // Data, an extended-address record (skipped), data, end of file (skipped).
    std::istringstream image(":0300300002337A1E\r\n:020000040001F9\r\n:0100000041BE\r\n:00000001FF\r\n");
    EXPECT_TRUE(pair.node->Download(image, "solt.hex", -1, -1, -1));
    EXPECT_EQ(pair.Sent(), (Texts{"TMN09", "FU30003003" "02337A", "FU30000001" "41", "FU201", "TMN0B", "FU100"}));
    EXPECT_EQ(pair.boxes.Texts(), (Texts{"Do you want to Reset the drive now?",
                                         "The new firmware will be used the next time the drive is powered up or "
                                         "reset."}));
    EXPECT_TRUE(pair.node->Completed());

    // A first line that is not a record: nothing sent.
    BootPair bad;
    bad.Make<SoltBrokenDrive, SoltBrokenNodeMgr>();
    std::istringstream text("not a firmware file\n:00000001FF\n");
    EXPECT_FALSE(bad.node->Download(text, "notes.hex", -1, -1, -1));
    EXPECT_TRUE(bad.Sent().empty());
    EXPECT_EQ(bad.boxes.Texts(),
              Texts{"File notes.hex\nis not a valid firmware file\nLine 1: this is not an Intel HEX record."});
    EXPECT_FALSE(bad.node->Completed());
}

TEST(BootModeLineDownload, BrennAndPramoSendEveryLineRawWithCrLf)
{
    const std::string hex = ":0300300002337A1E\r\n:00000001FF\r\n";
    const std::pair<const Family*, Texts> cases[] = {
        {&kBrenn, {"SET702", "EFU", "ETC14", ":0300300002337A1E\r\n", ":00000001FF\r\n"}},
        {&kPramo, {"EFU", "ETC14", ":0300300002337A1E\r\n", ":00000001FF\r\n"}},
    };
    for (const auto& [family, sent] : cases) {
        BootPair pair;
        family->make(pair);
        pair.storage.replies["SET702"] = "200";
        std::istringstream image(hex);
        EXPECT_TRUE(pair.node->Download(image, "brenn.hex", -1, -1, -1)) << family->name;
        EXPECT_EQ(pair.Sent(), sent) << family->name;
        EXPECT_EQ(pair.waits.waits, (std::vector<int>{5000, 5000})) << family->name;
        EXPECT_EQ(pair.boxes.Texts(), Texts{kFinished}) << family->name;
        EXPECT_TRUE(pair.node->Completed()) << family->name;
    }

}

// ---- The image checks before anything is sent ---------------------------------------------

TEST(BootModeImageCheck, ABadIntelHexImageIsRefusedWholeBeforeAnyFrameOfEveryLineFamily)
{
    const std::string badByteCount = ":0400300002337A1D\n";  // sums to 0, one data byte short
    const std::pair<std::string, std::string> cases[] = {
        {kRecord, "The end record (:00000001FF) is missing."},
        {kRecord + ":0100000041BE\n", "The end record (:00000001FF) is missing."},
        // Nothing to load: the end record alone, or with an address record.
        {kEnd, "The image holds no data record."},
        {":020000040000FA\n" + kEnd, "The image holds no data record."},
        {":00003000D0\n" + kEnd, "The image holds no data record."},
        {badByteCount + kEnd, "Line 1: the byte count does not match the data."},
        {":0300300002337A\n" + kEnd, "Line 1: the byte count does not match the data."},  // no checksum byte
        {":0300300002337A1F\n" + kEnd, "Line 1: the checksum does not match."},
        {kRecord + ":0100000041BF\n" + kEnd, "Line 2: the checksum does not match."},
        {kRecord + "\n" + kEnd, "Line 2: this is not an Intel HEX record."},
        {kRecord + ":03003G0002337A1E\n" + kEnd, "Line 2: this is not an Intel HEX record."},
        {kRecord + kEnd + kRecord, "Line 3: there is more after the end record."},
        {kRecord + kEnd + "\n x\n", "Line 4: there is more after the end record."},
        {":" + std::string(130, '0') + "\n" + kEnd, "Line 1: the line is longer than a record may be."},
        {"", "The file is empty."},
    };
    for (const Family* family : {&kSolt, &kBrenn, &kPramo}) {
        for (const auto& [hex, problem] : cases) {
            const std::string label = std::string(family->name) + ": " + hex.substr(0, 40);
            BootPair pair;
            family->make(pair);
            std::istringstream image(hex);
            EXPECT_FALSE(pair.node->Download(image, "fw.hex", -1, -1, -1)) << label;
            EXPECT_TRUE(pair.Sent().empty()) << label;
            EXPECT_EQ(pair.boxes.Texts(), Texts{"File fw.hex\nis not a valid firmware file\n" + problem}) << label;
            EXPECT_FALSE(pair.node->Completed()) << label;
        }
    }
}

TEST(BootModeImageCheck, WhiteSpaceAfterTheEndRecordIsAcceptedAndNeverSent)
{
    const std::string rawRecord = ":0300300002337A1E\r\n";
    const std::string rawEnd = ":00000001FF\r\n";
    const std::pair<const Family*, Texts> cases[] = {
        {&kSolt, {"TMN09", "FU30003003" "02337A", "FU201", "TMN0B", "FU100"}},
        {&kBrenn, {"SET702", "EFU", "ETC14", rawRecord, rawEnd}},
        {&kPramo, {"EFU", "ETC14", rawRecord, rawEnd}},
    };
    for (const std::string& tail : {std::string("\n"), std::string("\r\n \t\r\n\n"), std::string("  ")}) {
        for (const auto& [family, sent] : cases) {
            BootPair pair;
            family->make(pair);
            pair.boxes.Answer(platform::MsgAnswer::kNo);  // Solt: no reset now
            std::istringstream image(kRecord + kEnd + tail);
            EXPECT_TRUE(pair.node->Download(image, "fw.hex", -1, -1, -1)) << family->name;
            EXPECT_EQ(pair.Sent(), sent) << family->name;
            EXPECT_TRUE(pair.node->Completed()) << family->name << ": " << ::testing::PrintToString(pair.boxes.Texts());
        }
    }
}

TEST(BootModeImageCheck, ABinaryImageWithNothingAfterItsTagIsRefusedByEveryBlockFamily)
{
    const std::pair<const Family*, const char*> families[] = {
        {&kVexaA, "VxAF"},  {&kVexaAB, "VxAF"}, {&kVexaAD, "AF7A"}, {&kVexaT, "VxAF"},
        {&kVexaN, "Vx_N"},  {&kVexaNV, "Vx_N"}, {&kVexaND, "VxNF"}, {&kTravex, "VxNF"},
        {&kOstrel, "M1F0"}, {&kQuen, "M1A0"},
    };
    for (const auto& [family, tag] : families) {
        for (const bool batch : {false, true}) {
            for (const std::string& bytes : {std::string(), std::string(tag), std::string(tag).substr(0, 2)}) {
                const std::string label = std::string(family->name) + (batch ? " batch " : " dialog ") + bytes;
                BootPair pair;
                family->make(pair);
                std::istringstream image(bytes);
                const bool ran = batch ? pair.node->DownloadWithDelay(image, "fw.bin", 0, 0, 0, 6)
                                       : pair.node->Download(image, "fw.bin", -1, -1, -1);
                EXPECT_FALSE(ran) << label;
                EXPECT_TRUE(pair.Sent().empty()) << label;
                EXPECT_EQ(pair.boxes.Texts(), Texts{bytes.empty() ? "Invalid File\nThe file is empty."
                                                                  : "Invalid File\nThe image holds nothing after "
                                                                    "its tag."})
                    << label;
                EXPECT_FALSE(pair.node->Completed()) << label;
            }
        }
    }
    // An image as long as the header its download reads goes out; one byte less is refused.
    const std::tuple<const Family*, const char*, bool, std::size_t> lengths[] = {
        {&kVexaA, "VxAF", false, 256}, {&kVexaT, "VxAF", false, 10}, {&kVexaN, "Vx_N", false, 256},
        {&kOstrel, "M1F0", false, 256}, {&kVexaA, "VxAF", true, 10},  {&kVexaN, "Vx_N", true, 30},
    };
    for (const auto& [family, tag, batch, header] : lengths) {
        for (const std::size_t size : {header - 1, header}) {
            const std::string label = std::string(family->name) + (batch ? " batch " : " dialog ") +
                                      std::to_string(size);
            BootPair pair;
            family->make(pair);
            pair.boxes.Answer(platform::MsgAnswer::kOk);
            std::istringstream image(Image(tag, size));
            const bool ran = batch ? pair.node->DownloadWithDelay(image, "fw.bin", 0, 0, 0, 6)
                                   : pair.node->Download(image, "fw.bin", -1, -1, -1);
            EXPECT_EQ(ran, size == header) << label;
            EXPECT_EQ(pair.node->Completed(), size == header) << label;
            if (size < header) {
                EXPECT_TRUE(pair.Sent().empty()) << label;
                EXPECT_EQ(pair.boxes.Texts(), Texts{"Invalid File\nThe image is shorter than its header (" +
                                                    std::to_string(header) + " bytes)."})
                    << label;
            }
        }
    }
}

TEST(BootModeNode, AQuitDuringTheDownloadIsPostedAgainAndTheDownloadGoesOn)
{
    BootPair pair;
    pair.Make<VexaABrokenDrive, VexaABrokenNodeMgr>();
    int quits = 0;
    struct Counter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Quit) {
                ++*count;
                return true;
            }
            return false;
        }
    } counter;
    counter.count = &quits;
    bool posted = false;
    PumpHook pump([&] {
        if (!posted) {
            posted = true;
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        }
        QCoreApplication::processEvents();
    });
    std::istringstream image(Image("VxAF", 300));
    EXPECT_TRUE(pair.node->Download(image, "image.bin", -1, -1, -1));
    EXPECT_TRUE(pair.node->Completed());
    EXPECT_EQ(pair.Sent(), (Texts{"SET702", "EFU", "ETC14", "raw 128", "raw 128", "raw 44"}));
    // Once the download is over the quit is still waiting for the program's own loop.
    QCoreApplication::instance()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(quits, 1);
}

TEST(BootModeNode, EveryFamilyNodeHasItsMenuAndAParentResetFailsOffLine)
{
    const std::pair<const Family*, std::pair<unsigned, unsigned>> menus[] = {
        {&kVexaA, {370, 16}}, {&kVexaAB, {500, 16}}, {&kVexaNV, {515, 16}}, {&kOstrel, {514, 16}},
        {&kQuen, {46000, 16}}, {&kSolt, {307, 14}},  {&kBrenn, {0, 0}},
    };
    for (const auto& [family, menu] : menus) {
        BootPair pair;
        family->make(pair);
        EXPECT_EQ(pair.node->GetMenuID(), menu.first) << family->name;
        EXPECT_EQ(pair.node->GetMenuSubIndex(), menu.second) << family->name;
        EXPECT_TRUE(pair.node->CanDownload()) << family->name;
    }
    BootPair pair;
    kOstrel.make(pair);
    pair.device.SetOffLine(true);
    try {
        pair.node->Reset();
        ADD_FAILURE() << "no error";
    } catch (const TzError& error) {
        EXPECT_EQ(error.GetMessage(), "Failed to reset the drive.");
    }
    EXPECT_TRUE(pair.Sent().empty());
}

}  // namespace
}  // namespace boot_mode_download_test
