// The command-line firmware loaders of the Vexa lines against a simulated VexaA drive at
// node 1: a full load (the three steps, the image in blocks, the drive found and reset
// again), and the failures that end with one line in "log.txt" and nothing sent to the
// drive after the scan.

#include "tests/app/online/OnLineFixture.h"
#include "drives/models/TzBootDrive.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa_loader_test {
namespace {

using namespace tztest;
using Loader = TzCommandLineInfo::BatchLoader;

struct VexaLoader : OnLineFixture {
    TempDir dir;
    std::filesystem::path previousFolder = std::filesystem::current_path();
    std::function<void(int)> previousWait;
    std::vector<int> waits;

    VexaLoader()
    {
        // The loaders talk on "COM1" unless a port option names another.
        MapPort("COM1", sim.Path());
        std::filesystem::current_path(dir.Path());
        previousWait = boot_mode::SetWait([this](int ms) { waits.push_back(ms); });
        boot_mode::SetEngineeringMode(0);
        drive.AddAcknowledged("EFU");
        drive.AddAcknowledged("ETC14");
        drive.AddAcknowledged("ETC16");
    }
    ~VexaLoader() override
    {
        boot_mode::SetEngineeringMode(-1);
        boot_mode::SetWait(previousWait);
        std::filesystem::current_path(previousFolder);
    }
    std::string Image(const std::string& contents)
    {
        const std::string path = dir.File("image.bin");
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    std::string Log() const { return dir.Read("log.txt"); }
};

// An image: the tag, then `size` bytes in all; bytes 252-255 the mark when it fits.
std::string Tagged(const std::string& tag, std::size_t size, const std::string& mark = std::string(4, '\0'))
{
    std::string image = tag;
    image.resize(size, 'Z');
    if (size >= 256)
        image.replace(252, 4, mark);
    return image.substr(0, size);
}

// Every image the upgrade dialog or the batch download refuses, each loader refuses too,
// before the first command of the download: one line in "log.txt", exit 1.
TEST_F(VexaLoader, EveryLoaderRefusesWhatTheDialogRefusesAndSendsNothing)
{
    struct Line {
        Loader loader;
        const char* name;      // of the progress text and the log prefix
        const char* lead;
        const char* tag;       // one the line takes
        const char* otherTag;  // one of the other line
        std::size_t header;    // what the dialog's download reads
        const char* wrongMark; // null: no mark is checked
        const char* modelCode; // the drive's answer to "SET702": a drive of the line
    } lines[] = {
        {Loader::VexaNFW, "VexaN", " ", "Vx_N", "Vx_A", 256, "SERB", "305"},
        {Loader::VexaAFW, "VexaA", " ", "VxAF", "AF7N", 256, "SERB", "310"},
        {Loader::VexaTFW, "VexaT", "  ", "VxAF", "VxNF", 10, nullptr, "312"},
        {Loader::VexaNBFW, "VexaN_L", " ", "VxNF", "MO7F", 256, "\0\0\0\0", "1305"},
        {Loader::VexaABFW, "VexaA(Series B)", " ", "Vx_A", "IP7F", 256, "\0\0\0\0", "1301"},
    };
    for (const Line& line : lines) {
        drive.SetValue("SET702", line.modelCode);
        const std::string invalid = std::string(line.lead) + "Invalid File: ";
        struct Case {
            std::string image;
            std::string logged;  // after the prefix; the path is put for "%s"
        };
        std::vector<Case> cases = {
            {"", invalid + "%s: The file is empty."},
            {line.tag, invalid + "%s: The image holds nothing after its tag."},
            {Tagged(line.tag, line.header - 1),
             invalid + "%s: The image is shorter than its header (" + std::to_string(line.header) + " bytes)."},
            {Tagged(line.otherTag, 300), std::string(line.lead) + "Invalid Format: %s"},
            {Tagged("Vx_B", 300), std::string(line.lead) + "Invalid Format: %s"},  // engineering, no "eng"
        };
        if (line.wrongMark)
            cases.push_back({Tagged(line.tag, 300, std::string(line.wrongMark, 4)),
                             std::string(line.lead) + "Error : Product model and download image are different: %s"});
        for (const Case& c : cases) {
            const std::string label = std::string(line.name) + ": " + c.logged;
            std::filesystem::remove(dir.File("log.txt"));
            const std::string path = Image(c.image);
            sim.ClearLog();
            testing::internal::CaptureStdout();
            EXPECT_FALSE(app.RunBatchLoader(line.loader, path)) << label;
            // What the scan asks and is answered for the user may come between the two.
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(out.rfind("Preparing to load " + std::string(line.name) + " firmware...\n", 0), 0u) << out;
            const std::string attached = "Successfully attached to device\n";
            EXPECT_TRUE(out.size() >= attached.size() && out.substr(out.size() - attached.size()) == attached) << out;
            const std::string log = Log();
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            std::string logged = c.logged;
            logged.replace(logged.find("%s"), 2, path);
            EXPECT_NE(log.find("\t" + std::string(line.name) + " F/W error\t" + logged + "\n"), std::string::npos)
                << log;
            EXPECT_TRUE(SentOf({"EFU", "ETC"}).empty()) << label;
            EXPECT_TRUE(c.image.empty() || sim.Received().find(c.image) == std::string::npos) << label;
        }
    }
    EXPECT_EQ(app.GetBaudRate(), 115200);
}

TEST_F(VexaLoader, AFullLoadReadiesTheDriveSendsTheImageAndFindsItAgain)
{
    const std::string path = Image(Tagged("AF7A", 304));
    testing::internal::CaptureStdout();
    const bool loaded = app.RunBatchLoader(Loader::VexaAFW, path);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(out, "Preparing to load VexaA firmware...\nSuccessfully attached to device\n"
                   "Successfully opened firmware file...\nSuccessfully enabled firmware upgrade...\n"
                   "Beginning firmware load...\nSuccessfully restarted drive...\n"
                   "Firmware load completed successfully...\n");
    // The three steps, then the reset of the drive found again.
    EXPECT_EQ(SentOf({"EFU", "ETC"}), (std::vector<std::string>{"EFU", "ETC14", "ETC16"}));
    EXPECT_EQ(waits, (std::vector<int>{1000, 1000, 5000, 1000, 6000}));
    EXPECT_TRUE(Log().empty());
    ASSERT_NE(OnLine().DriveAt(1), nullptr) << "the drive is back";

    // A silent line: nothing found, one line logged.
    drive.SetSilent(-1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(app.RunBatchLoader(Loader::VexaAFW, path));
    testing::internal::GetCapturedStdout();
    EXPECT_NE(Log().find("\tVexaA F/W error\t No drive connected.\n"), std::string::npos) << Log();
}

// A drive that answers from its boot loader after the image, whether it ran its firmware
// before the load or was in its boot loader already, took no firmware: the load fails with
// its line in "log.txt", says nothing of success and resets nothing.
TEST_F(VexaLoader, ADriveStillInItsBootLoaderAfterTheImageFailsTheLoad)
{
    const std::string path = Image(Tagged("AF7A", 304));
    // Running its firmware first; then, still in its boot loader from the last run, from the start.
    for (const bool bootFromTheStart : {false, true}) {
        SCOPED_TRACE(bootFromTheStart ? "in its boot loader from the start" : "in its boot loader after the image");
        OnLine().RemoveAllDrives();
        // The wait after the image: the drive has restarted into its boot loader.
        boot_mode::SetWait([this](int ms) {
            if (ms == 6000)
                drive.SetValue("VER", "0.9");
        });
        std::filesystem::remove(dir.File("log.txt"));
        sim.ClearLog();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool loaded = app.RunBatchLoader(Loader::VexaAFW, path);
        const std::string out = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded);
        EXPECT_EQ(out.find("Firmware load completed successfully"), std::string::npos) << out;
        EXPECT_EQ(out.find("Successfully restarted drive"), std::string::npos) << out;
        EXPECT_NE(out.find("Beginning firmware load...\n"), std::string::npos) << out;
        const std::string log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("\tVexaA F/W error\t The drive is still in its boot loader after the load: the firmware "
                           "did not start.\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(SentOf({"EFU", "ETC"}), (std::vector<std::string>{"EFU", "ETC14"})) << "no reset";
    }
}

}  // namespace
}  // namespace vexa_loader_test
