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

TEST_F(VexaLoader, AnImageThatTheLineDoesNotTakeIsLoggedAndNothingIsSent)
{
    struct Case {
        std::string contents;
        const char* message;
    } cases[] = {
        {"Vx_B0123456789", " Invalid Format: "},  // an engineering image without "eng"
        {"AF7N0123456789", " Invalid Format: "},  // a network image
        {"", " Invalid Format: "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.File("log.txt"));
        const std::string path = Image(c.contents);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(app.RunBatchLoader(Loader::VexaAFW, path));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, "Preparing to load VexaA firmware...\nSuccessfully attached to device\n");
        const std::string log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(std::string("\tVexaA F/W error\t") + c.message + path + "\n"), std::string::npos) << log;
        EXPECT_TRUE(SentOf({"EFU", "ETC"}).empty());
    }
    EXPECT_EQ(app.GetBaudRate(), 115200);
}

TEST_F(VexaLoader, AFullLoadReadiesTheDriveSendsTheImageAndFindsItAgain)
{
    const std::string path = Image("AF7A" + std::string(200, 'Z'));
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

}  // namespace
}  // namespace vexa_loader_test
