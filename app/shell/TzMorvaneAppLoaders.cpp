// The command-line loaders: one file into one drive, no window; progress to standard output
// (with "Quiet" too), one line in "log.txt" when a load fails. The Vexa lines' firmware
// loaders are one engine with a row per line; the Fenn and Galt loaders share its start
// (the port settings, the on-line root, the drive found at the node). A firmware image is
// read into memory once and checked whole, by the check of its format that the upgrade
// dialog runs, before the first command of the upgrade goes to the drive; what was checked
// is what is sent.

#include "app/online/TzOnLine.h"
#include "app/shell/TzAppStrings.h"
#include "app/factory/DriveCommand.h"
#include "app/shell/TzBatchAnswers.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/models/FirmwareImage.h"
#include "drives/models/GaltBrokenDrive.h"
#include "drives/models/TzBlockDownloadNodeMgr.h"
#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/shell/TzKestFolder.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzObject.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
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
    // The boot-mode node of the line: its image check is the loader's.
    const boot_mode::BlockNodeFamily& (*node)();
};
constexpr VexaLoader kVexaLoaders[] = {
    {Loader::VexaNFW, "VexaN", 8, "\tVexaN F/W error\t", " ", true, boot_mode::VexaNNode},
    {Loader::VexaAFW, "VexaA", 7, "\tVexaA F/W error\t", " ", false, boot_mode::VexaANode},
    {Loader::VexaTFW, "VexaT", 9, "\tVexaT F/W error\t", "  ", false, boot_mode::VexaTNode},
    {Loader::VexaNBFW, "VexaN_L", 11, "\tVexaN_L F/W error\t", " ", true, boot_mode::VexaNBNode},
    {Loader::VexaABFW, "VexaA(Series B)", 10, "\tVexaA(Series B) F/W error\t", " ", false, boot_mode::VexaABNode},
};

// A text of several lines as one line of the log.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

const VexaLoader* VexaLoaderOf(Loader loader)
{
    for (const VexaLoader& row : kVexaLoaders)
        if (row.loader == loader)
            return &row;
    return nullptr;
}

// The Galt file loaders: a driver program or a plain file into a folder of the drive root.
struct FileLoader {
    const char* prefix;
    const char* errorPrefix;  // of a logged TzError
    const char* invalidName;
    bool nameWithPath;        // the invalid-name message is followed by the path
    const char* tooLarge;
    const char* overwriting;  // progress texts; null: none
    const char* loadingNew;
    bool program;             // a program in "Drivers" (class -158), else a file in "Files"
};
constexpr FileLoader kDriverLoader = {"\tLoadDrive error\t", "\tLoadDriver error\t", "Invalid file name:", true,
                                      "Drivers must be less than 400Kb.", "Overwriting existing driver...\n",
                                      "Loading new driver...\n", true};
constexpr FileLoader kFileLoader = {"\tLoadFile error\t", "\tLoadFile error\t", "Invalid file name.", false,
                                    "Files must be less than 400Kb..", nullptr, nullptr, false};
constexpr std::uintmax_t kMaxDriveFile = 400000;
constexpr int kGaltFileClass = -159;

// The prefix of a loader's lines in "log.txt".
const char* LogPrefixOf(Loader loader)
{
    if (const VexaLoader* row = VexaLoaderOf(loader))
        return row->prefix;
    switch (loader) {
    case Loader::FennFW: return "\tFennFW error\t";
    case Loader::FennDrive: return "\tFennDrive error\t";
    case Loader::GaltFW: return "\tGaltFW error\t";
    case Loader::Driver: return "\tLoadDrive error\t";
    case Loader::File: return "\tLoadFile error\t";
    default: return "\t";
    }
}

} // namespace

// "log.txt" in the working folder, appended to; one line a failed load.
class TzLoadLog {
public:
    explicit TzLoadLog(const char* prefix) : m_file("log.txt", std::ios::app), m_prefix(prefix) {}
    void SetPrefix(const char* prefix) { m_prefix = prefix; }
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

void TzMorvaneApp::LoaderProgress(const char* text) const
{
    // "Quiet" only keeps a loader from opening a console of its own; the program opens none,
    // and the progress goes to the standard output it was started with either way.
    std::fputs(text, stdout);
    std::fflush(stdout);
}

bool TzMorvaneApp::RunBatchLoader(TzCommandLineInfo::BatchLoader loader, const std::string& path)
{
    const char* prefix = LogPrefixOf(loader);
    // No one answers a box during a load: each is refused and said; a box while the file
    // goes in fails the load (LoadSpoiled), and so does a question of the scan when the
    // load copies what the scan read.
    TzBatchAnswers answers(loader == Loader::FennDrive);
    m_pBatchAnswers = &answers;
    bool loaded = false;
    try {
        if (const VexaLoader* row = VexaLoaderOf(loader)) {
            loaded = LoadVexaFirmware(static_cast<int>(row - kVexaLoaders), path);
        } else {
            switch (loader) {
            case Loader::FennFW: loaded = LoadFennFirmware(path); break;
            case Loader::FennDrive: loaded = LoadFennParameters(path); break;
            case Loader::GaltFW: loaded = LoadGaltFirmware(path); break;
            case Loader::Driver: loaded = LoadGaltFile(path, true); break;
            case Loader::File: loaded = LoadGaltFile(path, false); break;
            default: break;
            }
        }
    } catch (const TzError& error) {
        // Raised outside a loader's guarded stretch (the scan, the database read).
        TzLoadLog(prefix).Write(error.GetMessage());
    } catch (...) {
        TzLoadLog(prefix).Write("Unknown error.");
    }
    m_pBatchAnswers = nullptr;
    // A box after the loader said it completed still fails the load, with its line.
    if (loaded && answers.Failures() > 0) {
        TzLoadLog(prefix).Write(answers.FirstFailure());
        return false;
    }
    return loaded;
}

int TzMorvaneApp::FindDrive(int node, TzObject*& drive, std::string& message, int scanType)
{
    // What the scan only reports (a read the drive refuses) does not fail the load.
    if (m_pBatchAnswers)
        m_pBatchAnswers->SetFinding(true);
    const int result = GetOnLine().ScanNode(node, drive, message, scanType);
    if (m_pBatchAnswers)
        m_pBatchAnswers->SetFinding(false);
    return result;
}

bool TzMorvaneApp::LoadSpoiled(TzLoadLog& log) const
{
    if (!m_pBatchAnswers || m_pBatchAnswers->Failures() == 0)
        return false;
    log.Write(m_pBatchAnswers->FirstFailure());
    return true;
}

TzObject* TzMorvaneApp::StartLoader(TzLoadLog& log, const std::string& lead, const char* baud, int timeoutMs, int node,
                                    int scanType)
{
    m_portName = m_bComOverride ? m_strComOverride : TzAppStrings::Load(33000);
    m_baudRate = baud;
    m_format = "8 Data Bits, No Parity";
    if (timeoutMs > 0)
        m_responseTimeout = timeoutMs;
    TzOnLine& online = GetOnLine();
    online.Init();
    if (!online.GetSerialPort()) {
        log.Write(lead + "Unable to initialize serial communications. COM port unavailable.");
        return nullptr;
    }
    TzObject* found = nullptr;
    std::string message;
    FindDrive(node, found, message, scanType);
    if (!found)
        log.Write(lead + "No drive connected.");
    return found;
}

bool TzMorvaneApp::LoadVexaFirmware(int rowIndex, const std::string& path)
{
    const VexaLoader& row = kVexaLoaders[rowIndex];
    const std::string lead = row.lead;
    LoaderProgress(("Preparing to load " + std::string(row.line) + " firmware...\n").c_str());
    TzLoadLog log(row.prefix);
    TzObject* found = StartLoader(log, lead, "115200", 1000, 1, row.scanType);
    if (!found)
        return false;
    TzOnLine& online = GetOnLine();
    std::string message;
    auto* drive = dynamic_cast<TzBootDrive*>(online.MakeBrokenDrive(found));
    if (!drive) {
        log.Write(lead + "Failed to ready the firmware upgrade mode step0.");
        return false;
    }
    LoaderProgress("Successfully attached to device\n");

    std::string bytes;
    if (!boot_mode::ReadImageFile(path, bytes)) {
        log.Write(lead + "Failed to open hex file: " + path);
        return false;
    }
    std::istringstream image(bytes);
    // The image the upgrade dialog would refuse is refused before the drive is readied.
    std::string refusal;
    switch (boot_mode::RefuseBlockImage(row.node(), image, false, refusal)) {
    case boot_mode::BlockRefusal::None: break;
    case boot_mode::BlockRefusal::Tag:
        log.Write(lead + "Invalid Format: " + path);
        return false;
    case boot_mode::BlockRefusal::Image:
    case boot_mode::BlockRefusal::Mark: {
        // "Invalid File: <path>: <why>", or the mark's message and the path.
        const std::size_t cut = refusal.find('\n');
        log.Write(lead + refusal.substr(0, cut) + ": " + path +
                  (cut == std::string::npos ? std::string() : ": " + OneLine(refusal.substr(cut + 1))));
        return false;
    }
    }
    int code = -1;
    for (const TagRow& tag : kTags)
        if (bytes.compare(0, 4, tag.tag) == 0)
            code = row.network ? tag.networkCode : tag.analogCode;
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
        const int result = FindDrive(1, back, message, 0);
        if (result != TzOnLine::NoRemark) {
            std::fputs((message + "\n").c_str(), stderr);
            std::fflush(stderr);
        }
        // A drive that answers from its boot loader after the image does not run it.
        if (TzOnLine::StillInBootLoader(result, back)) {
            log.Write(lead + "The drive is still in its boot loader after the load: the firmware did not start.");
            return false;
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
        if (LoadSpoiled(log))
            return false;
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

namespace {

// The boot-mode drive of the found drive and the image read into memory and checked whole
// (`problem`: the check of its format); null after logging why.
template <class Drive>
Drive* OpenBootDrive(TzOnLine& online, TzObject* found, TzLoadLog& log, std::istringstream& image,
                     const std::string& path, const std::function<void(const char*)>& progress,
                     std::string (*problem)(std::istream&))
{
    auto* drive = dynamic_cast<Drive*>(online.MakeBrokenDrive(found));
    if (!drive) {
        log.Write("No drive connected.");
        return nullptr;
    }
    progress("Successfully attached to device\n");
    std::string bytes;
    if (!boot_mode::ReadImageFile(path, bytes)) {
        log.Write("Failed to open hex file: " + path);
        return nullptr;
    }
    image.str(bytes);
    image.clear();
    const std::string refusal = problem(image);
    if (!refusal.empty()) {
        log.Write("Invalid File: " + path + ": " + refusal);
        return nullptr;
    }
    progress("Successfully opened firmware file...\n");
    return drive;
}

// The guarded stretch of a loader: a TzError is logged as its text, anything else as
// "Unknown error."; both end the load.
bool Guarded(TzLoadLog& log, const std::function<bool()>& body)
{
    try {
        return body();
    } catch (const TzError& error) {
        log.Write(error.GetMessage());
    } catch (...) {
        log.Write("Unknown error.");
    }
    return false;
}

} // namespace

bool TzMorvaneApp::LoadFennFirmware(const std::string& path)
{
    LoaderProgress("Preparing to load Fenn firmware...\n");
    TzLoadLog log("\tFennFW error\t");
    TzObject* found = StartLoader(log, "", "38400", 0, 0, TzOnLine::kFennScanType);
    const auto progress = [this](const char* text) { LoaderProgress(text); };
    std::istringstream image;
    auto* drive = found ? OpenBootDrive<TzBrokenDrive>(GetOnLine(), found, log, image, path, progress,
                                                       boot_mode::SRecordImageProblem)
                        : nullptr;
    if (!drive)
        return false;
    return Guarded(log, [&] {
        auto* mode = dynamic_cast<TzValAttribute*>(drive->GetUpgradeModeAttribute());
        if (!mode || !mode->SetValue(1, TzValueOrigin::Own)) {
            log.Write("Failed to enable the firmware upgrade mode.");
            return false;
        }
        progress("Successfully enabled firmware upgrade...\n");
        image.clear();
        image.seekg(0, std::ios::beg);
        progress("Beginning firmware load...\n");
        // A run after a cancelled one erases again.
        drive->ClearEraseDone();
        while (!drive->WriteNextBlock(image)) {
        }
        if (!mode->SetValue(0, TzValueOrigin::Own)) {
            log.Write("Failed to disable the firmware upgrade mode.");
            return false;
        }
        if (!drive->ResetDrive()) {
            log.Write("Failed to reset the drive.");
            return false;
        }
        if (LoadSpoiled(log))
            return false;
        progress("Successfully restarted drive...\n");
        progress("Firmware load completed successfully...\n");
        return true;
    });
}

bool TzMorvaneApp::LoadGaltFirmware(const std::string& path)
{
    LoaderProgress("Preparing to load Galt firmware...\n");
    TzLoadLog log("\tGaltFW error\t");
    TzObject* found = StartLoader(log, "", "38400", 0, 1, TzOnLine::kGaltScanType);
    const auto progress = [this](const char* text) { LoaderProgress(text); };
    std::istringstream image;
    auto* drive = found ? OpenBootDrive<GaltBrokenDrive>(GetOnLine(), found, log, image, path, progress,
                                                         boot_mode::TekhexImageProblem)
                        : nullptr;
    if (!drive)
        return false;
    return Guarded(log, [&] {
        drive->EnterUpgradeMode();
        boot_mode::Wait(500);
        if (drive->ReadFlashStatus() != 0) {
            log.Write("Failed to enable the firmware upgrade mode.");
            return false;
        }
        progress("Successfully enabled firmware upgrade...\n");
        image.clear();
        image.seekg(0, std::ios::beg);
        drive->ResetImageState();
        progress("Beginning firmware load...\n");
        while (!drive->WriteNextRecord(image)) {
        }
        drive->ProgramChecksumWord(galt_flash::kChecksumAddress);
        drive->LeaveUpgradeMode();
        if (drive->ReadFlashStatus() != 1) {
            log.Write("Failed to restart the drive.");
            return false;
        }
        if (LoadSpoiled(log))
            return false;
        progress("Successfully restarted drive...\n");
        progress("Firmware load completed successfully...\n");
        return true;
    });
}

bool TzMorvaneApp::LoadFennParameters(const std::string& path)
{
    std::fputs("Preparing to load Fenn parameters...\n", stdout);
    std::fflush(stdout);
    TzLoadLog log("\tFennDrive error\t");
    return Guarded(log, [&] {
        // The file is opened before the line is scanned: a file whose open says it lost rows
        // is refused before any frame goes to the drive.
        // A file that is not there cannot be opened (opening would make a new one).
        std::error_code failure;
        DBStorage* storage = std::filesystem::is_regular_file(path, failure) ? OpenDatabase(path) : nullptr;
        if (!storage || !AttachDatabase(storage)) {
            log.Write("Failed to open tdb file: " + path);
            return false;
        }
        const std::vector<TzObject*> children = m_pOffLineRoot->GetChildren();
        // Only a Fenn drive fits the connected one.
        auto* offline = children.empty() ? nullptr : dynamic_cast<TzDrive*>(children.front());
        if (!offline) {
            log.Write("Failed to find a drive in tdb file: " + path);
            return false;
        }
        if (LoadSpoiled(log))
            return false;
        // A file whose open left rows out, or put a default page in the place of one, does not
        // hold the drive it was saved with: refused whether a box said so or not.
        if (!GetOpenLeftOut().empty()) {
            log.Write(OneLine(GetOpenLeftOut()));
            return false;
        }
        auto* drive = dynamic_cast<TzDrive*>(StartLoader(log, "", "38400", 0, 0, TzOnLine::kFennScanType));
        if (!drive) {
            // A drive in boot mode has no parameters to take.
            if (GetOnLine().DriveAt(0))
                log.Write("No drive connected.");
            return false;
        }
        // The whole drive goes over only into a drive of its type, product type and size.
        if (!drive->TakesCopyOf(*offline)) {
            log.Write("The drive in the file (" + offline->TypeText() + ") does not fit the connected drive (" +
                      drive->TypeText() + "): nothing was loaded.");
            return false;
        }
        // A box so far fails the load before the first write: the open said the file lost
        // rows, or the scan's question about what it read was refused.
        if (LoadSpoiled(log))
            return false;
        std::fputs("Beginning parameter transfer...\n", stdout);
        std::fflush(stdout);
        {
            const TzCopyScope copy;
            drive->Copy(offline, true);
        }
        if (LoadSpoiled(log))
            return false;
        std::fputs("Parameter load completed successfully...\n", stdout);
        std::fflush(stdout);
        return true;
    });
}

bool TzMorvaneApp::LoadGaltFile(const std::string& path, bool driver)
{
    const FileLoader& row = driver ? kDriverLoader : kFileLoader;
    LoaderProgress(("Preparing to load driver " + path + "...\n").c_str());
    TzLoadLog log(row.prefix);
    auto* root = dynamic_cast<TzLumeq*>(StartLoader(log, "", "38400", 1000, 1, TzOnLine::kGaltScanType));
    if (!root) {
        if (GetOnLine().DriveAt(1))
            log.Write("No drive connected.");
        return false;
    }
    LoaderProgress("Successfully attached to device\n");
    boot_mode::Wait(500);

    const std::filesystem::path file(path);
    const std::string extension = file.extension().string();
    if (file.stem().string().size() > 8 || (extension.empty() ? 0 : extension.size() - 1) > 3) {
        log.Write(row.nameWithPath ? row.invalidName + path : std::string(row.invalidName));
        return false;
    }
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) {
        log.Write("Failed to open file: " + path);
        return false;
    }
    if (size > kMaxDriveFile) {
        log.Write(row.tooLarge);
        return false;
    }
    TzObject* folder = driver ? static_cast<TzObject*>(root->GetDriverFolder()) : root->GetFileFolder();
    const std::string name = file.filename().string();
    try {
        if (auto* existing = dynamic_cast<TzFile*>(folder ? folder->FindChild(name) : nullptr)) {
            if (row.overwriting)
                LoaderProgress(row.overwriting);
            // The drive's own Powerup Mode is read first: the save writes it unchanged, and
            // it is put back once the new contents are in.
            auto* program = dynamic_cast<TzProgram*>(existing);
            TzIndexSelection* mode = program ? program->GetPowerupMode() : nullptr;
            if (mode && !mode->Refresh(true))
                throw TzError(0, "Failed to read the Powerup Mode of " + name + ".");
            const int own = mode ? mode->GetValue() : 0;
            existing->LoadFromFile(path);
            existing->SaveAll();
            if (!existing->WriteFailure().empty())
                throw TzError(0, existing->WriteFailure());
            if (mode && !mode->SetValue(own, TzValueOrigin::Held))
                throw TzError(0, "Failed to set the Powerup Mode of " + name + ".");
        } else {
            if (!folder)
                throw TzError(0, "The drive has no folder for the file.");
            if (row.loadingNew)
                LoaderProgress(row.loadingNew);
            std::unique_ptr<TzFile> made(driver ? new TzProgram : new TzFile);
            made->Init();
            if (!driver)
                made->SetClass(kGaltFileClass);
            made->GetName()->SetValue(name, TzValueOrigin::Own);
            made->LoadFromFile(path);
            TzFile* added = made.release();
            folder->AddChild(added, true);
            // A driver that did not go in whole is neither started at power-up nor saved.
            if (!added->WriteFailure().empty())
                throw TzError(0, added->WriteFailure());
            if (auto* program = dynamic_cast<TzProgram*>(added)) {
                program->GetPowerupMode()->SetAsString("Run", TzValueOrigin::Own);
                root->GetSavePowerUpCommand().Execute(true);
            }
        }
    } catch (const TzError& error) {
        log.SetPrefix(row.errorPrefix);
        log.Write(error.GetMessage());
        return false;
    } catch (const std::exception& error) {
        log.Write(error.what());
        return false;
    } catch (...) {
        log.Write("Unknown error.");
        return false;
    }
    if (LoadSpoiled(log))
        return false;
    LoaderProgress("Loading of the driver completed successfully...\n");
    return true;
}
