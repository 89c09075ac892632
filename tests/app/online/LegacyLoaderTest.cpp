// The command-line loaders of the Fenn and Galt drives against simulated drives on "COM1":
// the Fenn firmware into a drive in its boot loader (the switch it answers, the erase, the
// lines, the reset), the Galt firmware through the flash services (the restart checked),
// the driver and file loaders' name and size checks, and the parameter loader's database
// without a drive. Each failure is one line in "log.txt".

#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/DF1Master.h"
#include "drives/models/FennParameters.h"
#include "drives/models/FennStorage.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzOperMode.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIntegerOptions.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzIdleController.h"
#include "platform/CText.h"
#include "platform/Database.h"
#include "platform/Settings.h"
#include "tests/app/shell/PlantFile.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/FirmwareImages.h"
#include "tests/support/HeldValues.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/MotionCatalogue.h"
#include "tests/support/OffLineFile.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimGaltPrograms.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace legacy_loader_test {
namespace {

using namespace tztest;
using namespace tztest::firmware_images;
using Loader = TzCommandLineInfo::BatchLoader;

template <SimFraming Framing>
struct LegacyLoader : ::testing::Test {
    ScopedConfigHome home;
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    SimDrive sim{Framing};
    TzMorvaneApp app;
    TempDir dir;
    std::filesystem::path previousFolder = std::filesystem::current_path();
    std::function<void(int)> previousWait;
    std::vector<int> waits;

    LegacyLoader()
    {
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString(TzMorvaneApp::kPortMapSection, "COM1", sim.Path());
        user.Sync();
        std::filesystem::current_path(dir.Path());
        previousWait = boot_mode::SetWait([this](int ms) { waits.push_back(ms); });
    }
    ~LegacyLoader() override
    {
        boot_mode::SetWait(previousWait);
        std::filesystem::current_path(previousFolder);
        if (app.HasOnLine())
            app.GetOnLine().Shutdown();
        TzIdleController::DestroyInstance();
        TzGlobalDataMgr::DestroyInstance();
    }
    std::string File(const std::string& name, const std::string& contents)
    {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    std::string Log() const { return dir.Read("log.txt"); }
    // Runs the loader; its standard output.
    std::string Run(Loader loader, const std::string& path, bool& loaded)
    {
        testing::internal::CaptureStdout();
        loaded = app.RunBatchLoader(loader, path);
        return testing::internal::GetCapturedStdout();
    }
    // Each image of the table, as the file, fails the firmware loader before the upgrade:
    // one line in "log.txt" naming the file and the line at fault; `untouched` (after
    // `clear`) tells that the drive received nothing of the upgrade.
    void ExpectRefused(Loader loader, const std::string& line, const std::string& name,
                       const std::vector<firmware_images::BadImage>& table, const std::function<void()>& clear,
                       const std::function<bool()>& untouched)
    {
        for (const firmware_images::BadImage& bad : table) {
            std::filesystem::remove(dir.File("log.txt"));
            const std::string path = File(name, bad.image);
            clear();
            bool loaded = true;
            const std::string out = Run(loader, path, loaded);
            EXPECT_FALSE(loaded) << bad.what;
            EXPECT_EQ(out, "Preparing to load " + line + " firmware...\nSuccessfully attached to device\n") << bad.what;
            const std::string log = Log();
            EXPECT_EQ(log.substr(std::min(log.size(), log.find('\t'))),
                      "\t" + line + "FW error\tInvalid File: " + path + ": " + bad.problem + "\n")
                << bad.what;
            EXPECT_TRUE(untouched()) << bad.what;
        }
    }
};

// The digits a read of the attribute takes: zeros of its size (four bytes for a floating
// value); empty for a text.
std::string ZeroReply(TzAttribute& attribute)
{
    int size = 4;
    if (auto* value = dynamic_cast<TzValAttribute*>(&attribute))
        size = value->GetDataSize();
    else if (auto* flag = dynamic_cast<TzBoolAttribute*>(&attribute))
        size = flag->GetDataSize();
    else if (auto* bits = dynamic_cast<TzLongBitField*>(&attribute))
        size = bits->GetDataSize();
    else if (auto* choice = dynamic_cast<TzIndexSelection*>(&attribute)) {
        if (auto* signedList = dynamic_cast<TzIntegerOptions<std::int32_t>*>(choice->GetOptions()))
            size = signedList->GetDataSize();
        else if (auto* unsignedList = dynamic_cast<TzIntegerOptions<std::uint32_t>*>(choice->GetOptions()))
            size = unsignedList->GetDataSize();
        else
            size = 0;
    } else if (dynamic_cast<TzStringAttribute*>(&attribute)) {
        size = 0;
    }
    return std::string(static_cast<std::size_t>(size) * 2, '0');
}

// The drive answers every parameter of the object and its pages (zeros), unless the test
// gave it a value already: a drive that knows all the loaders ask.
void AnswerEveryParameter(SimKestDrive& drive, TzObject& object, std::set<std::string>& given)
{
    for (TzObject::AttributeList* list : {&object.GetProperties(), &object.GetStatus(), &object.GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (attribute->GetAttribute() != -1) {
                const std::string request = FennStorage::ReadRequest(attribute->GetAttribute());
                if (given.insert(request).second)
                    drive.SetValue(request, ZeroReply(*attribute));
            }
    for (TzObject* child : object.GetChildren())
        AnswerEveryParameter(drive, *child, given);
}

// A Fenn drive at node 0 in its boot loader: the firmware version does not read, the
// switch of firmware 1.43.1 to 1.60.3 does.
// An install folder with its motor database in the settings, as the program starts from it.
struct InstalledProgram {
    TempDir install;
    ScopedCacheHome cache;
    InstalledProgram()
    {
        CreateMotorDatabase(install.File("Motors.mdb"));
        WriteMotionCatalogue(install.Path());
        platform::Settings machine(platform::Settings::Scope::Machine);
        machine.SetString("", "Install", install.Path().string());
        EXPECT_TRUE(machine.Sync());
        platform::Settings user(platform::Settings::Scope::User);
        user.SetString("", "Kandor Filename", "Motors.mdb");
        EXPECT_TRUE(user.Sync());
    }
};

struct FennLoader : LegacyLoader<SimFraming::Kest> {
    SimKestDrive drive{0};
    FennLoader()
    {
        sim.SetResponder(drive.Responder());
        drive.SetValue("1D70", "00");
    }
    // A Fenn drive of product type 2 with the DeviceNet option, stored in the file.
    void AddDeviceNetDrive(OffLineFile& tdb)
    {
        auto* offline = dynamic_cast<TzDrive*>(factory.factory.CreateObject(TzDrive::kClassId));
        ASSERT_NE(offline, nullptr);
        // The option's bit before Init makes its page one of the drive's.
        offline->SetProductType(2 | TzDrive::kDeviceNetBit);
        offline->Init();
        tdb.Add(offline);
        ASSERT_TRUE(offline->IsDeviceNetAttached());
    }
    // A running drive of firmware 1.51 and product type 2 that answers every parameter of a
    // non-indexing Fenn drive.
    void AnswerAsRunningDrive()
    {
        drive.SetValue("0020", "0133");
        drive.SetValue("1790", "01");
        drive.SetValue("0000", "00000002");
        AnswerAll(TzDrive::kClassId, {"0020", "1790", "0000"});
    }
    // The drive answers every parameter of a Fenn drive of that class, besides `given`.
    void AnswerAll(int classId, std::set<std::string> given)
    {
        TzDrive model(classId);
        model.Init();
        AnswerEveryParameter(drive, model, given);
        // What the drive reads beyond its lists: the drive size, the host control mode,
        // the two temperature scales, the motor parameter source, the smart encoder type.
        for (const auto& [request, reply] : {std::pair{"0010", "0000"}, {"0610", "00"}, {"1160", "0000"},
                                             {"1170", "0000"}, {"1580", "00"}, {"18D0", "0000"}})
            if (given.insert(request).second)
                drive.SetValue(request, reply);
    }
    // A running drive of firmware 1.51 whose "Lines/Revolution" answers two characters
    // where four belong: its read asks whether to go on reading it.
    void AskAboutLinesPerRevolution()
    {
        drive.SetValue("0020", "0133");
        drive.SetValue("1790", "01");
        drive.SetValue("0000", "00000002");
        AnswerAll(TzDrive::kClassId, {"0020", "1790", "0000"});
        drive.SetValue("1000", "12");
    }
    // A ".tdb" file holding one drive of the class and product type (the connected drive's
    // answers to "0000" give its own), which `fill` sets before the file is saved.
    std::string FileDrive(const std::string& name, int classId, int productType,
                          const std::function<void(TzDrive&)>& fill = {})
    {
        const std::string path = dir.File(name);
        OffLineFile tdb;
        auto* offline = dynamic_cast<TzDrive*>(factory.factory.CreateObject(classId));
        if (!offline)
            return path;
        offline->Init();
        tdb.Add(offline);
        offline->SetProductType(productType);
        if (fill)
            fill(*offline);
        tdb.Db().SaveDBAs(path);
        return path;
    }
    std::vector<std::string> Writes()
    {
        std::vector<std::string> writes;
        for (const std::string& request : drive.Requests())
            if (request.size() > 3 && request[3] != '0')
                writes.push_back(request);
        return writes;
    }
};

std::string Le(std::uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// The DF1 time-outs of a simulated line: a missing answer is given up quickly.
void ShortDf1Timeouts()
{
    DF1Master::Timeouts timeouts;
    timeouts.messageTotal = 2000;
    timeouts.messageResponse = 100;
    timeouts.checkResponse = 100;
    DF1Master::Instance()->SetTimeouts(timeouts);
}

// A Galt drive at station 1: every object request succeeds (zeros), the flash status reads
// 0 until the upgrade mode is left, then `restarted`. With `bootLoader` the drive runs its
// boot loader: it refuses every request but those of its flash control (class 16).
struct GaltLoader : LegacyLoader<SimFraming::Df1> {
    bool left = false;
    bool bootLoader = false;
    std::uint32_t restarted = 1;
    std::vector<std::string> programmed;  // address and count of each program request
    std::vector<int> flashServices;       // the enter, leave, erase and program requests
    SimGaltDrive drive{1, [this](const std::string& request) -> std::string {
                           const int cls = static_cast<unsigned char>(request[0]);
                           const int service = static_cast<unsigned char>(request[1]);
                           if (cls == 16 && service >= 0x82)
                               flashServices.push_back(service);
                           if (bootLoader && cls != 16)
                               return std::string(1, '\xFF') + Le(8);
                           if (cls == 16 && service == 0x82) {
                               left = true;
                               return {};
                           }
                           if (cls == 16 && service == 0x83)
                               return {};
                           if (cls == 16 && (service == 0x85 || service == 0x91))
                               programmed.push_back(request.substr(3, 5));
                           if (cls == 16 && service == 3 && static_cast<unsigned char>(request[3]) == 128)
                               return std::string(1, '\0') + Le(left ? restarted : 0);
                           switch (service) {
                           case 1: case 5: case 6: case 8: return std::string(2, '\0');
                           case 3: return std::string(5, '\0');
                           default: return std::string(1, '\0');
                           }
                       }};
    GaltLoader()
    {
        sim.SetResponder(drive.Responder());
        ShortDf1Timeouts();
    }
};

const std::string kGaltImage = GoodTekhex();

// A Galt drive with its programs and file system (SimGaltPrograms) at station 1.
struct GaltDriverLoader : LegacyLoader<SimFraming::Df1> {
    SimGaltPrograms programs;
    SimGaltDrive drive{1, programs.Handler()};
    GaltDriverLoader()
    {
        sim.SetResponder(drive.Responder());
        ShortDf1Timeouts();
    }
    bool Saved()
    {
        for (const SimGaltPrograms::Service& service : programs.Services(16))
            if (service.service == 128)
                return true;
        return false;
    }
};

TEST_F(FennLoader, AnImageGoesIntoADriveInItsBootLoader)
{
    const std::string path = File("image.s", "S00600004844521B\n"
                                             "S1074000A1B2C3D4CE\n"
                                             "S9030000FC\n");
    bool loaded = false;
    const std::string out = Run(Loader::FennFW, path, loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(out, "Preparing to load Fenn firmware...\nSuccessfully attached to device\n"
                   "Successfully opened firmware file...\nSuccessfully enabled firmware upgrade...\n"
                   "Beginning firmware load...\nSuccessfully restarted drive...\n"
                   "Firmware load completed successfully...\n");
    EXPECT_EQ(Writes(), (std::vector<std::string>{"1D7101", "0D510001", "0D61" "00004000" "04" "A1B2C3D4", "1D7100",
                                                  "06A1", "1C9102"}));
    EXPECT_EQ(waits, (std::vector<int>{9000}));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(app.GetBaudText(), "38400");

    // The image is missing altogether: the path is logged.
    EXPECT_FALSE(app.RunBatchLoader(Loader::FennFW, dir.File("missing.s")));
    const std::string log = Log();
    EXPECT_NE(log.find("\tFennFW error\tFailed to open hex file: " + dir.File("missing.s") + "\n"), std::string::npos)
        << log;
}

TEST_F(GaltLoader, AnImageIsProgrammedAndTheRestartChecked)
{
    const std::string path = File("galt.hex", kGaltImage);
    bool loaded = false;
    const std::string out = Run(Loader::GaltFW, path, loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(out, "Preparing to load Galt firmware...\nSuccessfully attached to device\n"
                   "Successfully opened firmware file...\nSuccessfully enabled firmware upgrade...\n"
                   "Beginning firmware load...\nSuccessfully restarted drive...\n"
                   "Firmware load completed successfully...\n");
    // The word at 0x2000, the two of block 4, then the checksum word.
    EXPECT_EQ(programmed, (std::vector<std::string>{Le(0x2000) + '\x01', Le(0x10000) + '\x02', Le(0x1FFFF) + '\x01'}));
    EXPECT_TRUE(Log().empty());

    // A drive that does not come back running.
    left = false;
    restarted = 0;
    EXPECT_FALSE(Run(Loader::GaltFW, path, loaded).empty());
    EXPECT_FALSE(loaded);
    EXPECT_NE(Log().find("\tGaltFW error\tFailed to restart the drive.\n"), std::string::npos) << Log();
}

// Every bad image is refused before the drive is put into its upgrade mode: the loader
// exits 1 with one line in "log.txt" naming the file and the line at fault.
TEST_F(FennLoader, ABadImageIsRefusedBeforeTheUpgradeModeIsEntered)
{
    // No switch, no erase, no data line: the drive was only read.
    ExpectRefused(Loader::FennFW, "Fenn", "image.s", BadSRecordImages(), [this] { drive.ClearRequests(); },
                  [this] { return Writes().empty(); });
}

// Images GNU objcopy makes of a binary (S1 and S2 records), with the header the drive's
// check reads: the drive receives exactly the binary's bytes.
TEST_F(FennLoader, ObjcopyImagesLoadWithExactlyTheirBytes)
{
    std::string bytes;
    for (int i = 0; i < 96; ++i)
        bytes += static_cast<char>(0x30 + i);
    for (const std::uint32_t address : {0x4000u, 0x23450u}) {
        const std::string image = ObjcopySRecord(bytes, address, Header(1, 43, 0));
        ASSERT_FALSE(image.empty()) << "objcopy (binutils) is needed";
        const std::string path = File("image.s", image);
        drive.ClearRequests();
        bool loaded = false;
        Run(Loader::FennFW, path, loaded);
        EXPECT_TRUE(loaded) << Log();
        std::map<std::uint32_t, std::uint8_t> expected;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            expected[address + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
        EXPECT_EQ(FennMemory(drive.Requests()), expected);
    }
    EXPECT_TRUE(Log().empty()) << Log();
}

TEST_F(GaltLoader, ABadImageIsRefusedBeforeTheUpgradeModeIsEntered)
{
    // No upgrade mode, no erase, no words.
    ExpectRefused(Loader::GaltFW, "Galt", "galt.hex", BadTekhexImages(), [this] { flashServices.clear(); },
                  [this] { return flashServices.empty() && programmed.empty(); });
    // One whose words end just below the checksum word goes in exactly, the checksum (the
    // complement of the drive's 0) after it.
    std::filesystem::remove(dir.File("log.txt"));
    drive.ClearRequests();
    bool loaded = false;
    Run(Loader::GaltFW, File("galt.hex", TekhexUpToTheChecksumWord()), loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(GaltMemory(drive.Requests()), UpToTheChecksumWordMemory(0xFFFFFFFFu));
}

// A drive already in its boot loader answers only its flash control: the scan's refused
// reads are said, and the load that then goes through ends with success.
TEST_F(GaltLoader, ADriveAlreadyInItsBootLoaderIsLoadedAndTheLoadSucceeds)
{
    bootLoader = true;
    const std::string path = File("galt.hex", kGaltImage);
    bool loaded = false;
    const std::string out = Run(Loader::GaltFW, path, loaded);
    EXPECT_TRUE(loaded) << Log() << out;
    EXPECT_NE(out.find("Firmware load completed successfully...\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("failed"), std::string::npos) << out;
    EXPECT_TRUE(Log().empty()) << Log();
    EXPECT_EQ(programmed.size(), 3u);
}

// The file system fills part-way: the load fails with the drive's error as its one line, the
// new driver is not started at power-up and nothing is saved; an overwrite keeps the
// drive's own Powerup Mode, whether the write goes through or not.
TEST_F(GaltDriverLoader, AWriteThatFailsSavesNothingAndAnOverwriteKeepsThePowerupMode)
{
    programs.freeBytes = 460;
    const std::string path = File("motion.bin", std::string(1000, 'p'));
    bool loaded = true;
    std::string out = Run(Loader::Driver, path, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(out.find("completed successfully"), std::string::npos) << out;
    std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("\tLoadDriver error\t"), std::string::npos) << log;
    EXPECT_FALSE(Saved()) << "no Save Power Up Values";
    // The new program object holds the Powerup Mode it was made with, Idle: not Run.
    for (const auto& [instance, program] : programs.programs) {
        const auto mode = program.attributes.find(0x83);
        EXPECT_TRUE(mode == program.attributes.end() || mode->second == SimGaltPrograms::Long(0)) << instance;
    }

    // An existing driver the drive starts at power-up.
    std::filesystem::remove(dir.File("log.txt"));
    programs.freeBytes = SimGaltPrograms::kUnlimited;
    programs.programs.clear();
    programs.AddProgram(1, "Drivers.dir/motion.bin");
    programs.programs[1].attributes[0x83] = SimGaltPrograms::Long(1);
    File("motion.bin", "new driver");
    out = Run(Loader::Driver, path, loaded);
    EXPECT_TRUE(loaded) << Log() << out;
    EXPECT_NE(out.find("Overwriting existing driver...\n"), std::string::npos) << out;
    EXPECT_EQ(programs.File("Drivers.dir/motion.bin"), "new driver");
    EXPECT_EQ(programs.programs[1].attributes[0x83], SimGaltPrograms::Long(1)) << "the drive's Powerup Mode kept";
    EXPECT_TRUE(Log().empty()) << Log();

    // The same overwrite into a full file system.
    programs.freeBytes = 4;
    File("motion.bin", std::string(600, 'q'));
    out = Run(Loader::Driver, path, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(out.find("completed successfully"), std::string::npos) << out;
    log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(programs.programs[1].attributes[0x83], SimGaltPrograms::Long(1));
    EXPECT_FALSE(Saved());
}

TEST_F(GaltLoader, DriverAndFileNamesAndSizesAreCheckedBeforeAnythingIsWritten)
{
    struct Case {
        Loader loader;
        const char* name;
        std::size_t size;
        std::string logged;  // after the time; the path follows when it ends in ":"
    } cases[] = {
        {Loader::Driver, "ninechars.bin", 10, "\tLoadDrive error\tInvalid file name:"},
        {Loader::Driver, "driver.text", 10, "\tLoadDrive error\tInvalid file name:"},
        {Loader::File, "ninechars.txt", 10, "\tLoadFile error\tInvalid file name."},
        {Loader::Driver, "big.bin", 400001, "\tLoadDrive error\tDrivers must be less than 400Kb."},
        {Loader::File, "big.txt", 400001, "\tLoadFile error\tFiles must be less than 400Kb.."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.File("log.txt"));
        const std::string path = File(c.name, std::string(c.size, 'x'));
        bool loaded = true;
        const std::string out = Run(c.loader, path, loaded);
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_EQ(out, "Preparing to load driver " + path + "...\nSuccessfully attached to device\n");
        const std::string expected = c.logged + (c.logged.back() == ':' ? path : "") + "\n";
        const std::string log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        EXPECT_EQ(waits.back(), 500);
    }
}

TEST_F(GaltLoader, ANewDriverIsAddedToTheDriversFolder)
{
    const std::string path = File("motion.bin", "program");
    bool loaded = false;
    const std::string out = Run(Loader::Driver, path, loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(out, "Preparing to load driver " + path + "...\nSuccessfully attached to device\n"
                   "Loading new driver...\nLoading of the driver completed successfully...\n");
    EXPECT_TRUE(Log().empty());
    const std::vector<std::string> requests = drive.Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const std::string& r) {
        return r.find("motion.bin") != std::string::npos;
    })) << "the file went to the drive";
}

TEST_F(FennLoader, AParameterFileWithoutADriveOrThatCannotBeOpenedIsRefused)
{
    drive.SetValue("0020", "0133");
    drive.SetValue("1790", "01");
    drive.SetValue("0000", "00000001");
    const std::string empty = dir.File("empty.tdb");
    {
        OffLineFile tdb;
        tdb.Db().SaveDBAs(empty);
    }
    const std::pair<std::string, std::string> cases[] = {
        {empty, "Failed to find a drive in tdb file: "},
        {dir.File("missing.tdb"), "Failed to open tdb file: "},
    };
    for (const auto& [path, message] : cases) {
        std::filesystem::remove(dir.File("log.txt"));
        bool loaded = true;
        const std::string out = Run(Loader::FennDrive, path, loaded);
        EXPECT_FALSE(loaded) << path;
        EXPECT_EQ(out.rfind("Preparing to load Fenn parameters...\n", 0), 0u) << out;
        EXPECT_NE(Log().find("\tFennDrive error\t" + message + path + "\n"), std::string::npos) << Log();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.tdb"))) << "the file that was not there is not made";
}

TEST_F(FennLoader, TheFileDriveIsCopiedIntoTheConnectedDrive)
{
    drive.SetValue("0020", "0133");
    drive.SetValue("1790", "01");
    drive.SetValue("0000", "00000002");  // without indexing
    AnswerAll(TzDrive::kClassId, {"0020", "1790", "0000"});
    const std::string path = FileDrive("drive.tdb", TzDrive::kClassId, 2);
    bool loaded = false;
    const std::string out = Run(Loader::FennDrive, path, loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_EQ(out, "Preparing to load Fenn parameters...\nBeginning parameter transfer...\n"
                   "Parameter load completed successfully...\n");
    EXPECT_FALSE(Writes().empty()) << "the values went to the drive";
    EXPECT_TRUE(Log().empty()) << Log();
    // The link's own settings (Drive Address, Baud Rate, Frame Format) go last.
    const std::vector<std::string> writes = Writes();
    ASSERT_GE(writes.size(), 3u);
    std::vector<std::string> last;
    for (auto it = writes.end() - 3; it != writes.end(); ++it)
        last.push_back(it->substr(0, 4));
    EXPECT_EQ(last, (std::vector<std::string>{"0523", "0503", "0513"}));
}

// The whole drive goes over only into a drive of its type, product type and size: a file
// drive of the other type (whose properties would pair with their neighbours') or of another
// product type is refused before anything is written, with one line naming both. One load
// per program, as a program runs its loader once.
struct RefusedFile {
    int connected;
    const char* productWord;
    int file;
    int fileProduct;
    const char* line;
};
struct FennLoaderRefusal : FennLoader, ::testing::WithParamInterface<RefusedFile> {};

TEST_P(FennLoaderRefusal, AFileDriveTheConnectedDriveCannotTakeIsRefusedBeforeTheFirstWrite)
{
    const RefusedFile& c = GetParam();
    drive.SetValue("0020", "0133");
    drive.SetValue("1790", "01");
    drive.SetValue("0000", c.productWord);
    AnswerAll(c.connected, {"0020", "1790", "0000"});
    const std::string path = FileDrive("other.tdb", c.file, c.fileProduct);
    bool loaded = true;
    const std::string out = Run(Loader::FennDrive, path, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(out, "Preparing to load Fenn parameters...\n");
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(std::string("\tFennDrive error\t") + c.line + "\n"), std::string::npos) << log;
    EXPECT_EQ(Writes(), std::vector<std::string>()) << "nothing is sent";
}

INSTANTIATE_TEST_SUITE_P(
    OtherTypes, FennLoaderRefusal,
    ::testing::Values(
        RefusedFile{TzDrive::kIndexingClassId, "00000001", TzDrive::kClassId, 2,
                    "The drive in the file (non-indexing, type -177, product type 2, Drive Size \"0.5\") does not fit "
                    "the connected drive (indexing, type -178, product type 1, Drive Size \"0.5\"): nothing was loaded."},
        RefusedFile{TzDrive::kClassId, "00000002", TzDrive::kIndexingClassId, 1,
                    "The drive in the file (indexing, type -178, product type 1, Drive Size \"0.5\") does not fit the "
                    "connected drive (non-indexing, type -177, product type 2, Drive Size \"0.5\"): nothing was loaded."},
        RefusedFile{TzDrive::kClassId, "00000002", TzDrive::kClassId, 0x12,
                    "The drive in the file (non-indexing, type -177, product type 18, Drive Size \"0.5\") does not fit "
                    "the connected drive (non-indexing, type -177, product type 2, Drive Size \"0.5\"): nothing was "
                    "loaded."}));

// A file drive of the connected drive's type goes over exactly: every value its pages hold
// arrives as it is (a value shown rounded, as 123456 shown in thousands, included), and the
// units and their factors reach the drive before the values they give a meaning to.
TEST_F(FennLoader, ADriveOfTheSameTypeLoadsEveryValueExactlyItsUnitsFirst)
{
    drive.SetValue("0020", "0133");
    drive.SetValue("1790", "01");
    drive.SetValue("0000", "00000002");
    AnswerAll(TzDrive::kClassId, {"0020", "1790", "0000"});
    const std::string path = FileDrive("drive.tdb", TzDrive::kClassId, 2, [](TzDrive& offline) {
        offline.Attr("Displayed Units").SetAsString("User", TzValueOrigin::Given);
        static_cast<TzFloatAttribute&>(offline.Attr("Velocity Scale", 0x9FFFF)).SetValue(1234.5678f, TzValueOrigin::Given);
        static_cast<TzFloatAttribute&>(offline.Attr("Acceleration Scale", 0xBFFFF)).SetValue(0.33333334f, TzValueOrigin::Given);
        static_cast<TzUlongAttribute&>(offline.Attr("Acceleration")).SetInternalValue(123456);
        static_cast<TzUlongAttribute&>(offline.Attr("Up to Speed")).SetInternalValue(54321);
    });
    bool loaded = false;
    Run(Loader::FennDrive, path, loaded);
    ASSERT_TRUE(loaded) << Log();

    // On the line.
    const auto written = [this](int id) {
        const std::string head = FennStorage::WriteRequest(id);
        std::string digits;
        for (const std::string& request : Writes())
            if (request.rfind(head, 0) == 0)
                digits = request.substr(head.size());
        return digits;
    };
    EXPECT_EQ(written(0x6EFFFF), "0001E240");  // Acceleration 123456
    EXPECT_EQ(written(0x25FFFF), "0000D431");  // Up to Speed 54321
    EXPECT_EQ(written(0x9FFFF), platform::FormatC("%08X", std::bit_cast<std::uint32_t>(1234.5678f)));
    const auto position = [this](int id) {
        const std::vector<std::string> writes = Writes();
        const std::string head = FennStorage::WriteRequest(id);
        for (std::size_t k = 0; k < writes.size(); ++k)
            if (writes[k].rfind(head, 0) == 0)
                return k;
        ADD_FAILURE() << head << " not written";
        return writes.size();
    };
    for (int factor : {0x9EFFFF, 0x9FFFF, 0x7FFFF, 0xBFFFF})
        for (int scaled : {0x6EFFFF, 0x25FFFF, 0x16FFFF, 0x22FFFF})
            EXPECT_LT(position(factor), position(scaled)) << std::hex << factor << " before " << scaled;

    // Every value the connected drive and its pages now hold is the file drive's, but for
    // what the drive itself reports (its service information) and its link settings.
    ASSERT_NE(app.GetOffLineRoot(), nullptr);
    ASSERT_FALSE(app.GetOffLineRoot()->GetChildren().empty());
    auto* connected = dynamic_cast<TzDrive*>(app.GetOnLine().DriveAt(0));
    ASSERT_NE(connected, nullptr);
    const HeldValues file = TakeHeld(*app.GetOffLineRoot()->GetChildren().front());
    const HeldValues now = TakeHeld(*connected);
    int compared = 0;
    for (const auto& [key, held] : file) {
        if (key.find("/-163/") != std::string::npos || now.count(key) == 0)
            continue;
        ++compared;
        EXPECT_EQ(now.at(key), held) << key;
    }
    EXPECT_GT(compared, 100);
}

// The program started with "-FennDrive": a file whose open leaves a row out (a link of its
// root to no object, or a page of a class the program does not know, outside its range of ids
// or inside it, in whose place the drive would send its default page) is refused with the
// open's own message before any frame is written, and start-up says the load failed; the
// same file sound loads and the program ends with 0, as does one whose drive lost its
// DeviceNet option and keeps the option's page row after those of its pages.
TEST_F(FennLoader, AFileWhoseOpenLeavesRowsOutIsRefusedBeforeAnyFrame)
{
    AnswerAsRunningDrive();
    const InstalledProgram installed;
    const std::string sound = FileDrive("sound.tdb", TzDrive::kClassId, 2);
    const std::string damaged = FileDrive("damaged.tdb", TzDrive::kClassId, 2);
    platform::Database::Open(damaged).ExecScript(
        "INSERT INTO Integers (Object, Attribute, Value) SELECT Object, -1, 999999 FROM Objects "
        "WHERE Class = -181 AND Instance = 1");
    // The drive's tuning page as a newer program might store it (the drive has no name).
    const std::string newer = FileDrive("newer.tdb", TzDrive::kClassId, 2);
    platform::Database::Open(newer).ExecScript("UPDATE Objects SET Class = -31337 WHERE Class = -170");
    const std::string unknown = "one row of newer.tdb was left out; the file keeps it, also when it is "
                                "saved. Nothing is lost. The Fenn drive holds an object of class -31337, a class "
                                "this program does not know. The Fenn drive shows a default \"Tuning\" page in "
                                "its place.";
    std::string unknownLogged = unknown;
    std::replace(unknownLogged.begin(), unknownLogged.end(), '\n', ' ');
    // The same page under an id inside the program's range that no class has.
    const std::string gap = FileDrive("gap.tdb", TzDrive::kClassId, 2);
    platform::Database::Open(gap).ExecScript("UPDATE Objects SET Class = -162 WHERE Class = -170");
    std::string gapSaid = unknown;
    gapSaid.replace(gapSaid.find("newer.tdb"), 9, "gap.tdb");
    gapSaid.replace(gapSaid.find("-31337"), 6, "-162");
    std::string gapLogged = gapSaid;
    std::replace(gapLogged.begin(), gapLogged.end(), '\n', ' ');
    // A drive whose product type lost its DeviceNet option (as a copy of a drive without it
    // leaves it): the option's page row, after those of the drive's pages, is kept without a
    // word, and the file loads.
    const std::string lost = dir.File("lost.tdb");
    {
        OffLineFile tdb;
        ASSERT_NO_FATAL_FAILURE(AddDeviceNetDrive(tdb));
        tdb.Db().SaveDBAs(lost);
    }
    ASSERT_NE(FileRows(lost).size(), 0u);
    platform::Database::Open(lost)
        .Prepare("UPDATE Integers SET Value = 2 WHERE Attribute = ? AND Object IN (SELECT Object FROM Objects WHERE "
                 "Class = ?)")
        .Bind(1, fenn::kProductType)
        .Bind(2, TzDrive::kClassId)
        .Execute();
    const struct {
        const std::string& path;
        std::string printed;
        std::string logged;  // after the prefix; empty: nothing logged
        int exitCode;
    } cases[] = {
        {damaged,
         "Preparing to load Fenn parameters...\nCorrupted data file. Data may have been lost.\none damaged row of "
         "damaged.tdb was left out; the file keeps it until it is saved. damaged.tdb holds a link to a missing "
         "object (999999), which the workspace cannot take.\nAnswered OK.\nParameter load failed.\n",
         "Corrupted data file. Data may have been lost. one damaged row of damaged.tdb was left out; the file keeps "
         "it until it is saved. damaged.tdb holds a link to a missing object (999999), which the workspace cannot "
         "take. Answered OK.",
         1},
        {newer, "Preparing to load Fenn parameters...\n" + unknown + "\nAnswered OK.\nParameter load failed.\n",
         unknownLogged + " Answered OK.", 1},
        {gap, "Preparing to load Fenn parameters...\n" + gapSaid + "\nAnswered OK.\nParameter load failed.\n",
         gapLogged + " Answered OK.", 1},
        {sound,
         "Preparing to load Fenn parameters...\nBeginning parameter transfer...\n"
         "Parameter load completed successfully...\n",
         "", 0},
        {lost,
         "Preparing to load Fenn parameters...\nBeginning parameter transfer...\n"
         "Parameter load completed successfully...\n",
         "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::filesystem::remove(dir.File("log.txt"));
        drive.ClearRequests();
        TzMorvaneApp program;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(program.InitInstance({"Tavrin", "-FennDrive", c.path}));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, c.printed);
        const std::string log = Log();
        if (c.logged.empty()) {
            EXPECT_EQ(log, "");
            EXPECT_FALSE(Writes().empty()) << "the values went to the drive";
        } else {
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find("\tFennDrive error\t" + c.logged + "\n"), std::string::npos) << log;
            EXPECT_EQ(drive.Requests(), std::vector<std::string>()) << "no frame went to the drive";
        }
        EXPECT_TRUE(boxes.Texts().empty()) << "no box is shown";
        EXPECT_EQ(program.ExitInstance(), c.exitCode) << c.path;
    }
}

// A drive whose product type lost its DeviceNet option keeps the option's page row without a
// word only where a row of each of its pages was taken before it: with the Encoders page's row
// stored at instance 0 (kept in the file, a default page in its place) the option's row stands
// where the drive has no place for it, and is named; each of them is kept through two saves.
TEST_F(FennLoader, TheLostDeviceNetOptionsRowIsKeptSilentlyOnlyAfterARowTakenForEachPage)
{
    constexpr int kEncoders = -169;
    constexpr int kDeviceNet = -156;
    for (const bool encodersAtZero : {false, true}) {
        SCOPED_TRACE(encodersAtZero);
        boxes.Clear();
        OffLineFile tdb;
        ASSERT_NO_FATAL_FAILURE(AddDeviceNetDrive(tdb));
        // The drive's link rows to the two pages, by class.
        const auto rowsTo = [](platform::Database& db, int classId) {
            auto st = db.Prepare("SELECT count(*) FROM Integers i JOIN Objects o ON o.Object = i.Value WHERE "
                                 "i.Attribute = -1 AND o.Class = ? AND i.Object IN (SELECT Object FROM Objects "
                                 "WHERE Class = ?)");
            st.Bind(1, classId).Bind(2, TzDrive::kClassId);
            return st.Step() ? st.Int64(0) : -1;
        };
        tdb.SaveAndReopen([&](platform::Database& db) {
            ASSERT_EQ(rowsTo(db, kDeviceNet), 1);
            db.Prepare("UPDATE Integers SET Value = 2 WHERE Attribute = ? AND Object IN (SELECT Object FROM Objects "
                       "WHERE Class = ?)")
                .Bind(1, fenn::kProductType)
                .Bind(2, TzDrive::kClassId)
                .Execute();
            if (encodersAtZero)
                db.Prepare("UPDATE Objects SET Instance = 0 WHERE Class = ?").Bind(1, kEncoders).Execute();
        });
        std::vector<int> unheld;
        for (const auto& [holder, object] : tdb.Db().GetUnheldRows())
            unheld.push_back(object.classId);
        std::vector<int> belowOne;
        for (const auto& [holder, object] : tdb.Db().GetOffInstanceRows())
            belowOne.push_back(object.classId);
        EXPECT_EQ(unheld, encodersAtZero ? std::vector<int>{kDeviceNet} : std::vector<int>{});
        EXPECT_EQ(belowOne, encodersAtZero ? std::vector<int>{kEncoders} : std::vector<int>{});
        EXPECT_EQ(tdb.Db().GetLeftOutRows(), 0);
        ASSERT_EQ(tdb.Root().GetChildren().size(), 1u);
        EXPECT_FALSE(dynamic_cast<TzDrive*>(tdb.Root().GetChildren().front())->IsDeviceNetAttached());
        for (int save = 0; save < 2; ++save)
            tdb.SaveAndReopen([&](platform::Database& db) {
                EXPECT_EQ(rowsTo(db, kDeviceNet), 1);
                EXPECT_EQ(rowsTo(db, kEncoders), encodersAtZero ? 2 : 1) << "the kept row and its default page";
            });
    }
}

// A Fenn workspace holding rows of classes the program does not make, inside its range of ids
// (-162 under the drive, -100 under the root, where a newer program's page or drive would be
// numbered) and outside it (-31337, -1501), opened by the program in either edition: one
// message names each, the tree is the one the file holds without them, Exit asks nothing, and
// File > Save keeps every row of the file and adds none. Started with "-FennDrive" on the
// same file, the program refuses it with that message before any frame reaches the drive
// and ends with 1; the file before the rows were added loads, and the program ends with 0.
TEST_F(FennLoader, RowsOfClassesTheProgramDoesNotMakeAreNamedKeptAndRefusedByTheLoader)
{
    AnswerAsRunningDrive();
    const InstalledProgram installed;
    // The notice that a Fenn drive stands in the workspace, which every open shows, taken.
    const DialogDriver notices{[](QDialog&) { return int(QDialog::Accepted); }};
    const std::string sound = FileDrive("sound.tdb", TzDrive::kClassId, 2);
    const std::string path = dir.File("unknown.tdb");
    std::filesystem::copy_file(sound, path);
    // The workspace as the program saves it, and the pages of its drive as the program shows them.
    std::vector<int> pages;
    {
        TzMorvaneApp program;
        ASSERT_TRUE(program.InitInstance({"Tavrin", path}));
        ASSERT_EQ(program.GetOffLineRoot()->GetChildren().size(), 1u);
        for (TzObject* page : program.GetOffLineRoot()->GetChildren().front()->GetChildren())
            pages.push_back(page->GetClass());
        ASSERT_NO_FATAL_FAILURE(GiveCommand(*program.GetMainFrame(), TzMorvaneApp::kCmdFileSave));
        program.ExitInstance();
    }
    ASSERT_FALSE(pages.empty());
    platform::Database::Open(path).ExecScript(
        "INSERT INTO Objects (Class, Instance) VALUES (-162, 1), (-31337, 1), (-100, 1), (-1501, 1); "
        "INSERT INTO Integers (Object, Attribute, Value) SELECT d.Object, -1, u.Object FROM Objects d, Objects u "
        "WHERE d.Class = -177 AND u.Class IN (-162, -31337) ORDER BY u.Object; "
        "INSERT INTO Integers (Object, Attribute, Value) SELECT r.Object, -1, u.Object FROM Objects r, Objects u "
        "WHERE r.Class = -181 AND u.Class IN (-100, -1501) ORDER BY u.Object");
    const std::multiset<std::string> rows = FileRows(path);
    // Each named in the text, and on a line of the details.
    const std::string said =
        "4 rows of unknown.tdb were left out; the file keeps them, also when it is saved. Nothing is lost. "
        "Objects of classes this program does not know: an object of class -162 in the Fenn drive, an object of "
        "class -31337 in the Fenn drive, an object of class -100 in unknown.tdb, an object of class -1501 in "
        "unknown.tdb.\n\nObjects of classes this program does not know:\nan object of class -162 in the Fenn "
        "drive\nan object of class -31337 in the Fenn drive\nan object of class -100 in unknown.tdb\nan object of "
        "class -1501 in unknown.tdb";

    for (const bool engineering : {false, true}) {
        SCOPED_TRACE(engineering ? "-eng" : "the default edition");
        std::vector<std::string> arguments{"Tavrin"};
        if (engineering)
            arguments.push_back("-eng");
        boxes.Clear();
        {
            TzMorvaneApp program;
            std::vector<std::string> open = arguments;
            open.push_back(path);
            ASSERT_TRUE(program.InitInstance(open));
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{said});
            ASSERT_EQ(program.GetOffLineRoot()->GetChildren().size(), 1u);
            std::vector<int> shown;
            for (TzObject* page : program.GetOffLineRoot()->GetChildren().front()->GetChildren())
                shown.push_back(page->GetClass());
            EXPECT_EQ(shown, pages);
            ASSERT_NE(program.GetOffLineItem(), nullptr);
            EXPECT_EQ(program.GetOffLineItem()->childCount(), 1) << "the Fenn drive alone";
            EXPECT_FALSE(program.IsDatabaseModified());
            boxes.Clear();
            ASSERT_NO_FATAL_FAILURE(GiveCommand(*program.GetMainFrame(), TzMorvaneApp::kCmdFileSave));
            EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
            EXPECT_EQ(FileRows(path), rows);
            program.ExitInstance();
            EXPECT_TRUE(boxes.Texts().empty()) << "Exit asks nothing: " << ::testing::PrintToString(boxes.Texts());
        }
        EXPECT_EQ(FileRows(path), rows);

        std::filesystem::remove(dir.File("log.txt"));
        drive.ClearRequests();
        TzMorvaneApp loader;
        std::vector<std::string> load = arguments;
        load.insert(load.end(), {"-FennDrive", path});
        testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.InitInstance(load));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, "Preparing to load Fenn parameters...\n" + said + "\nAnswered OK.\nParameter load failed.\n");
        EXPECT_EQ(drive.Requests(), std::vector<std::string>()) << "no frame went to the drive";
        EXPECT_EQ(loader.ExitInstance(), 1);
        EXPECT_EQ(FileRows(path), rows);
    }

    // The file as it was before: the drive receives its values.
    drive.ClearRequests();
    TzMorvaneApp loader;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(loader.InitInstance({"Tavrin", "-FennDrive", sound}));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Parameter load completed successfully..."),
              std::string::npos);
    EXPECT_FALSE(Writes().empty());
    EXPECT_EQ(loader.ExitInstance(), 0);
}

// A Fenn workspace whose analog page holds "Position Scale" (0x28) 1234 loads it into the
// drive ("0283" with 04D2). The same file with a row of the drive or of its mode configuration
// given a class the holder has no page of (the Galt drive's monitor, the VexaA group and
// control panel folders), each of their slots in turn, the analog page each of them, and
// every slot the class of the DeviceNet option the drive does not have: the
// program started with "-FennDrive" in the default and the Tarsk edition says the open's
// message, which names the row with its holder and the default page that would stand in its
// place, sends the drive no frame (not the default 03E8 of a page in place of the analog one)
// and ends with 1.
TEST_F(FennLoader, ARowTheDriveOrItsModeConfigurationDoesNotHoldIsRefusedBeforeAnyFrame)
{
    AnswerAsRunningDrive();
    const InstalledProgram installed;
    const std::string sound = FileDrive("sound.tdb", TzDrive::kClassId, 2, [](TzDrive& offline) {
        auto* modes = dynamic_cast<TzOperMode*>(offline.GetChild(TzOperMode::kClassId));
        ASSERT_NE(modes, nullptr);
        for (TzAttribute* property : modes->GetAnalog()->GetProperties())
            if (property->GetName() == "Position Scale") {
                ASSERT_TRUE(property->SetAsString("1234", TzValueOrigin::Given));
            }
    });
    const std::string positionScale = FennStorage::WriteRequest(0x28FFFF);
    {
        drive.ClearRequests();
        TzMorvaneApp loader;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(loader.InitInstance({"Tavrin", "-FennDrive", sound}));
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Preparing to load Fenn parameters...\nBeginning parameter transfer...\n"
                  "Parameter load completed successfully...\n");
        const std::vector<std::string> writes = Writes();
        EXPECT_NE(std::ranges::find(writes, positionScale + "04D2"), writes.end()) << ::testing::PrintToString(writes);
        EXPECT_EQ(loader.ExitInstance(), 0);
    }
    // The slots: the drive's page rows, then its mode configuration's.
    struct Slot {
        int object;
        int classId;
    };
    std::vector<Slot> places;
    {
        platform::Database db = platform::Database::Open(sound, platform::Database::Mode::ReadOnly);
        const auto rowsOf = [&db](const std::string& holder) {
            std::vector<Slot> rows;
            auto st = db.Prepare("SELECT o.Object, o.Class FROM Integers i JOIN Objects o ON o.Object = i.Value "
                                 "JOIN Objects h ON h.Object = i.Object WHERE " + holder +
                                 " AND i.Attribute = -1 ORDER BY i.rowid");
            while (st.Step())
                rows.push_back({static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1))});
            return rows;
        };
        places = rowsOf("h.Class = " + std::to_string(TzDrive::kClassId));
        const std::vector<Slot> modes = rowsOf("h.Class = " + std::to_string(TzOperMode::kClassId));
        ASSERT_EQ(modes.size(), 3u);
        ASSERT_EQ(modes.front().classId, -176) << "the analog page";
        places.insert(places.end(), modes.begin(), modes.end());
    }
    ASSERT_EQ(places.size(), 13u);
    // Each slot given one of the classes in turn, the analog page each of them.
    const int classes[] = {-161, -579, -583};
    const std::map<int, const char*> named = {
        {-161, "Monitor"}, {-579, "Group Mode Configuration"}, {-583, "Control Panel"}, {-156, "DeviceNet"}};
    std::vector<std::pair<std::size_t, int>> cases;
    for (std::size_t k = 0; k < places.size(); ++k) {
        for (std::size_t c = 0; c < std::size(classes); ++c)
            if (k % std::size(classes) == c || places[k].classId == -176)
                cases.emplace_back(k, classes[c]);
        // And each the class of the DeviceNet option the drive lacks: a row in a page's place
        // is none the option left behind.
        cases.emplace_back(k, -156);
    }
    for (const auto& [k, classId] : cases) {
        SCOPED_TRACE("slot " + std::to_string(k) + " given class " + std::to_string(classId));
        const std::string path = dir.File("slot" + std::to_string(k) + ".tdb");
        std::filesystem::copy_file(sound, path, std::filesystem::copy_options::overwrite_existing);
        platform::Database::Open(path)
            .Prepare("UPDATE Objects SET Class = ?, Instance = 9000 WHERE Object = ?")
            .Bind(1, classId)
            .Bind(2, places[k].object)
            .Execute();
        const std::multiset<std::string> rows = FileRows(path);
        for (const bool tarsk : {false, true}) {
            SCOPED_TRACE(tarsk ? "Tarsk" : "default");
            std::filesystem::remove(dir.File("log.txt"));
            drive.ClearRequests();
            TzMorvaneApp loader;
            std::vector<std::string> arguments{"Tavrin", "-FennDrive", path};
            if (tarsk)
                arguments.insert(arguments.begin() + 1, "-TARSK");
            testing::internal::CaptureStdout();
            EXPECT_FALSE(loader.InitInstance(arguments));
            const std::string printed = testing::internal::GetCapturedStdout();
            const std::string head = "Preparing to load Fenn parameters...\n";
            const std::string tail = "\nAnswered OK.\nParameter load failed.\n";
            EXPECT_TRUE(printed.starts_with(head) && printed.ends_with(tail)) << printed;
            EXPECT_NE(printed.find("one row of slot" + std::to_string(k) +
                                   ".tdb was left out; the file keeps it, also when it is saved."),
                      std::string::npos)
                << printed;
            // By the name its class gives it.
            EXPECT_NE(printed.find(" holds \"" + std::string(named.at(classId)) + "\" (class " +
                                   std::to_string(classId) + "), which it has no place for."),
                      std::string::npos)
                << printed;
            EXPECT_NE(printed.find(" page in its place."), std::string::npos) << printed;
            EXPECT_EQ(drive.Requests(), std::vector<std::string>()) << "no frame went to the drive";
            const std::string log = Log();
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find("\tFennDrive error\t"), std::string::npos) << log;
            EXPECT_EQ(loader.ExitInstance(), 1);
            EXPECT_EQ(FileRows(path), rows) << "the file is as it was";
        }
    }
}

// No one is at the screen: a read the drive answers wrongly brings up its question, which
// the loader refuses itself, says and logs, and the load fails; no box is shown.
TEST_F(FennLoader, AQuestionDuringALoadIsRefusedLoggedAndFailsTheLoad)
{
    AskAboutLinesPerRevolution();
    const std::string path = FileDrive("drive.tdb", TzDrive::kClassId, 2);
    bool loaded = true;
    const std::string out = Run(Loader::FennDrive, path, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    const std::string question = "Lines/Revolution: Drive returned wrong number of characters";
    EXPECT_NE(out.find(question + "\nDo you want to access this parameter in the future?\nAnswered No.\n"),
              std::string::npos)
        << out;
    EXPECT_NE(Log().find("\tFennDrive error\t" + question +
                         " Do you want to access this parameter in the future? Answered No.\n"),
              std::string::npos)
        << Log();
    // The load says only that it failed, once, and the drive got nothing of the file.
    EXPECT_EQ(out.find("completed successfully"), std::string::npos) << out;
    EXPECT_EQ(out.find("Beginning parameter transfer"), std::string::npos) << out;
    EXPECT_EQ(Writes(), std::vector<std::string>());
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// The firmware loader asks the same question while it finds the drive; the firmware
// replaces what was read, so the load that then goes through succeeds, and says so alone.
TEST_F(FennLoader, AQuestionWhileTheDriveIsFoundDoesNotFailAFirmwareLoad)
{
    AskAboutLinesPerRevolution();
    const std::string question = "Lines/Revolution: Drive returned wrong number of characters";
    bool loaded = false;
    const std::string image = File("image.s", Header(1, 43, 0) + "\n" + SRecord('1', "4000", "A1B2C3D4") + "\n" + kSEnd);
    const std::string firmware = Run(Loader::FennFW, image, loaded);
    EXPECT_TRUE(loaded) << Log();
    EXPECT_NE(firmware.find(question + "\nDo you want to access this parameter in the future?\nAnswered No.\n"),
              std::string::npos)
        << firmware;
    EXPECT_NE(firmware.find("Firmware load completed successfully...\n"), std::string::npos) << firmware;
    EXPECT_EQ(firmware.find("failed"), std::string::npos) << firmware;
    EXPECT_TRUE(Log().empty()) << Log();
}

// Firmware 1.1.0 has none of the attributes that came with 1.10 ("Position Rollover" of the
// single-turn rule among them): each Fenn loader passes over what the drive lacks.
TEST_F(FennLoader, AnOlderFirmwareLacksAttributesAndEveryLoaderGoesOn)
{
    drive.SetValue("0020", "0101");
    drive.SetValue("1790", "00");
    drive.SetValue("0000", "00000002");
    drive.SetValue("0DF0", "03");    // an SRS/SRM encoder
    drive.SetValue("02C0", "01");    // on the motor side
    drive.SetValue("18D0", "0001");  // of SRS type
    AnswerAll(TzDrive::kClassId, {"0020", "1790", "0000", "0DF0", "02C0", "18D0"});
    const std::string image = File("image.s", "S00600004844521B\nS1074000A1B2C3D4CE\nS9030000FC\n");
    const std::string tdb = FileDrive("drive.tdb", TzDrive::kClassId, 2);
    for (const auto& [loader, path] : {std::pair{Loader::FennDrive, tdb}, std::pair{Loader::FennFW, image}}) {
        std::filesystem::remove(dir.File("log.txt"));
        bool loaded = false;
        Run(loader, path, loaded);
        EXPECT_TRUE(loaded) << static_cast<int>(loader) << ": " << Log();
        EXPECT_EQ(Log(), "") << static_cast<int>(loader);
        ASSERT_NE(app.GetOnLine().DriveAt(0), nullptr);
        EXPECT_EQ(app.GetOnLine().DriveAt(0)->GetVersion(), 0x10100u);
    }
}

}  // namespace
}  // namespace legacy_loader_test
