// The INI settings as Tavrin reads them at start-up and after: the fuzzer's bytes are the
// per-user file (first byte even) or the machine-wide one (odd), the other one as the
// installer writes it. The global data manager opens from them (install folder, motor
// database name and password), then the application reads its serial settings, recent
// files and scan ranges, and the dialogs their stored choices.
#include "app/online/TzOnLine.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMessageNoshow.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzUserOptions.h"
#include "platform/Database.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzProgram.h"

#include "Resource/MotorDatabaseSchema.h"


#include <filesystem>
#include <fstream>

namespace {

tzfuzz::FuzzFolder& Install()
{
    return tzfuzz::InstallFolder();
}

std::string g_userFile;
std::string g_machineFile;

void WriteFile(const std::string& path, const char* data, std::size_t size)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

// What the installer leaves: the install folder, and the motor database of the user.
std::string MachineFile()
{
    return "[General]\nInstall=" + Install().File("") + "\n";
}
std::string UserFile()
{
    return "[General]\nKandor%20Filename=Motors.mdb\n[Settings]\nMotor%20Database%20Password=violet263\n";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    tzfuzz::StartProgram(argc, argv);
    g_userFile = platform::Settings(platform::Settings::Scope::User).FilePath();
    g_machineFile = platform::Settings(platform::Settings::Scope::Machine).FilePath();
    // The motor database the settings name.
    platform::Database::Open(Install().File("Motors.mdb"), platform::Database::Mode::Create,
                             platform::MotorDatabaseSettings::kDefaultPassword)
        .ExecScript(tzresource::kMotorDatabaseSchema);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool machine = size > 0 && (data[0] & 1) != 0;
    const char* text = reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0);
    const std::size_t length = size > 0 ? size - 1 : 0;
    const std::string user = UserFile();
    const std::string installed = MachineFile();
    if (machine) {
        WriteFile(g_machineFile, text, length);
        WriteFile(g_userFile, user.data(), user.size());
    } else {
        WriteFile(g_machineFile, installed.data(), installed.size());
        WriteFile(g_userFile, text, length);
    }

    platform::MotorDatabaseSettings::Password();
    TzGlobalDataMgr::DestroyInstance();
    if (TzGlobalDataMgr::Instance()->Open()) {
        TzMorvaneApp app;
        app.ReadSerialSettings();
        app.LoadSerialSettings();
        app.GetPortName();
        app.GetBaudRate();
        app.GetParity();
        app.GetDataBits();
        app.GetPortDevice();
        app.GetRecentFiles();
        app.GetOnLine().ReadScanInfo();
        TzUserOptions::ReadCopyDepth();
        bool switchedOff = false;
        TzMessageNoshow::ReadNoShow("Drive Added", switchedOff);
    }
    TzGlobalDataMgr::DestroyInstance();
    return 0;
}
