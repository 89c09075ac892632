// The command-line firmware loaders of the Vexa lines: one file into one drive, no window;
// progress to standard output (none with "Quiet"), one line in "log.txt" when a load fails.

#include "app/online/TzOnLine.h"
#include "app/shell/TzAppStrings.h"
#include "app/factory/DriveCommand.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzObject.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

namespace {

using Loader = TzCommandLineInfo::BatchLoader;
using Role = boot_mode::Role;

// Which image tags a line takes and the step-2 code each gives (-1: refused; engineering
// tags only in engineering mode).
struct TagRow {
    const char* tag;
    int analogCode;
    int networkCode;
    bool engineering;
};
constexpr TagRow kTags[] = {
    {"AF7A", 0, -1, false}, {"Vx_A", 0, -1, false}, {"VxAF", 1, -1, false}, {"MO7F", 1, -1, false},
    {"AF7N", -1, 0, false}, {"Vx_N", -1, 0, false}, {"VxNF", -1, 1, false}, {"IP7F", -1, 1, false},
    {"MI7F", -1, 1, false}, {"Vx_B", 2, 2, true},   {"OS7B", 2, 2, true},
};

struct VexaLoader {
    Loader loader;
    const char* line;  // as the progress text names it
    int scanType;
    const char* prefix;
    const char* lead;  // what every message of the loader starts with
    bool network;      // the tags of the network line
};
constexpr VexaLoader kVexaLoaders[] = {
    {Loader::VexaNFW, "VexaN", 8, "\tVexaN F/W error\t", " ", true},
    {Loader::VexaAFW, "VexaA", 7, "\tVexaA F/W error\t", " ", false},
    {Loader::VexaTFW, "VexaT", 9, "\tVexaT F/W error\t", "  ", false},
    {Loader::VexaNBFW, "VexaN_L", 11, "\tVexaN_L F/W error\t", " ", true},
    {Loader::VexaABFW, "VexaA(Series B)", 10, "\tVexaA(Series B) F/W error\t", " ", false},
};

const VexaLoader* VexaLoaderOf(Loader loader)
{
    for (const VexaLoader& row : kVexaLoaders)
        if (row.loader == loader)
            return &row;
    return nullptr;
}

// "log.txt" in the working folder, appended to; one line a failed load.
class LoadLog {
public:
    explicit LoadLog(const char* prefix) : m_file("log.txt", std::ios::app), m_prefix(prefix) {}
    void Write(const std::string& message)
    {
        char time[128] = {};
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        if (std::strftime(time, sizeof time, "%m/%d/%y %H:%M:%S", &local) == 0)
            time[0] = 0;
        m_file << time << m_prefix << message << '\n';
        m_file.flush();
    }

private:
    std::ofstream m_file;
    const char* m_prefix;
};

} // namespace

bool TzMorvaneApp::HasBatchLoader(TzCommandLineInfo::BatchLoader loader) const
{
    return VexaLoaderOf(loader) != nullptr;
}

void TzMorvaneApp::LoaderProgress(const char* text) const
{
    if (m_bQuiet)
        return;
    std::fputs(text, stdout);
    std::fflush(stdout);
}

bool TzMorvaneApp::RunBatchLoader(TzCommandLineInfo::BatchLoader loader, const std::string& path)
{
    if (const VexaLoader* row = VexaLoaderOf(loader))
        return LoadVexaFirmware(static_cast<int>(row - kVexaLoaders), path);
    return false;
}

bool TzMorvaneApp::LoadVexaFirmware(int rowIndex, const std::string& path)
{
    const VexaLoader& row = kVexaLoaders[rowIndex];
    const std::string lead = row.lead;
    LoaderProgress(("Preparing to load " + std::string(row.line) + " firmware...\n").c_str());
    m_portName = m_bComOverride ? m_strComOverride : TzAppStrings::Load(33000);
    m_baudRate = "115200";
    m_format = "8 Data Bits, No Parity";
    m_responseTimeout = 1000;
    LoadLog log(row.prefix);

    TzOnLine& online = GetOnLine();
    online.Init();
    if (!online.GetSerialPort()) {
        log.Write(lead + "Unable to initialize serial communications. COM port unavailable.");
        return false;
    }
    TzObject* found = nullptr;
    std::string message;
    online.ScanNode(1, found, message, row.scanType);
    if (!found) {
        log.Write(lead + "No drive connected.");
        return false;
    }
    auto* drive = dynamic_cast<TzBootDrive*>(online.MakeBrokenDrive(found));
    if (!drive) {
        log.Write(lead + "Failed to ready the firmware upgrade mode step0.");
        return false;
    }
    LoaderProgress("Successfully attached to device\n");

    std::ifstream image(path, std::ios::binary);
    if (!image) {
        log.Write(lead + "Failed to open hex file: " + path);
        return false;
    }
    std::array<char, 10> head{};
    image.read(head.data(), head.size());
    int code = -1;
    for (const TagRow& tag : kTags) {
        if (image.gcount() < 4 || std::string(head.data(), 4) != tag.tag)
            continue;
        if (tag.engineering && !boot_mode::IsEngineeringMode())
            break;
        code = row.network ? tag.networkCode : tag.analogCode;
    }
    if (code < 0) {
        log.Write(lead + "Invalid Format: " + path);
        return false;
    }

    const auto step = [&](Role role, const char* data, const char* failure) {
        DriveCommand* command = drive->Command(role);
        bool done = false;
        try {
            done = command && command->ExecuteWithData(data, false);
        } catch (const TzError&) {
        }
        if (!done)
            log.Write(lead + failure);
        return done;
    };
    static const char* const kStep2Data[] = {"14", "17", "18"};
    if (!step(Role::ReadDriveType, "", "Failed to ready the firmware upgrade mode step0."))
        return false;
    boot_mode::Wait(1000);
    if (!step(Role::ReadyStep1, "", "Failed to ready the firmware upgrade mode step1."))
        return false;
    boot_mode::Wait(1000);
    if (!step(code == 0 ? Role::ReadyStep2 : Role::ReadyStep2Alt, kStep2Data[code],
              "Failed to ready the firmware upgrade mode step2."))
        return false;
    boot_mode::Wait(5000);
    LoaderProgress("Successfully opened firmware file...\n");

    try {
        boot_mode::Wait(1000);
        LoaderProgress("Successfully enabled firmware upgrade...\n");
        image.clear();
        image.seekg(0, std::ios::end);
        const std::streamoff size = image.tellg();
        image.seekg(0, std::ios::beg);
        LoaderProgress("Beginning firmware load...\n");
        if (size <= 0)
            throw TzError(0, "Invalid File");
        while (!drive->WriteNextBlock(image))
            std::this_thread::yield();
        boot_mode::Wait(6000);
        TzObject* back = nullptr;
        const int result = online.ScanNode(1, back, message, 0);
        if (result != TzOnLine::NoRemark) {
            std::fputs((message + "\n").c_str(), stderr);
            std::fflush(stderr);
        }
        // A load whose drive does not come back did not reach the drive.
        if (!back) {
            log.Write(lead + "No drive connected.");
            return false;
        }
        if (TzDevice* device = back->GetDevice()) {
            device->Reset(false);
            device->SetNewDefaultValue();
        }
        LoaderProgress("Successfully restarted drive...\n");
        LoaderProgress("Firmware load completed successfully...\n");
        return true;
    } catch (const TzError& error) {
        log.Write(error.GetMessage());
    } catch (...) {
        log.Write(lead + "Unknown error.");
    }
    return false;
}
