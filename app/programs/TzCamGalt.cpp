#include "app/programs/TzCamGalt.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamFile.h"
#include "drives/models/LegacyPage.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStringAttribute.h"

namespace {
using namespace drive_param;
constexpr Option kStates[] = {{0, "Disabled"}, {1, "Enabled"}};
constexpr OptionList kStateList{Options::Long, 4, kStates};
constexpr Def Count(int id, const char* name, const char* units, std::uint32_t first = 0, unsigned flags = ReadOnly)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .valueKind = Value::Internal, .value = "0",
            .flags = flags, .firstVersion = first};
}
constexpr Def Rate(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = Kind::Float, .units = units, .flags = ReadOnly};
}
// In the order of the drive object's members.
constexpr Def kCam[] = {
    Count(144, "Index", nullptr, 3),
    Count(148, "Cycle Count", "cycles", 4),
    Count(129, "Input Position", "Counts"),
    Count(147, "Cycle Limit", "cycles", 4, 0),
    Count(145, "Offset", "Counts", 3),
    Rate(130, "Input Velocity", "Counts/sec"),
    Count(131, "Current Position", "Counts"),
    Rate(132, "Current Velocity", "Counts/sec"),
    Rate(133, "Current Accel", "Counts/sec^2"),
    {.id = TzCamGalt::kStateId, .name = "State", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kStateList, .flags = ReadOnly},
};
// Where an earlier build kept the cams of every Galt drive off line, one file a name.
constexpr const char* kSharedFolder = "Cam.dir";
constexpr const char* kProperties[] = {"Cycle Limit"};
constexpr const char* kStatus[] = {"State",          "Cycle Count",      "Input Position", "Input Velocity", "Current Position",
                                   "Current Velocity", "Current Accel", "Index",          "Offset"};
} // namespace

TzCamGalt::TzCamGalt() : m_params(this, GetDevice())
{
    SetClass(kClassId);
    SetVersion(legacy::kGaltVersion);
}

void TzCamGalt::Init()
{
    InitPlain("Cam");
    SetClass(kClassId);
    m_params.Build(kCam);
    for (const char* name : kProperties)
        AddProperty(&m_params.Get(name));
    for (const char* name : kStatus)
        AddStatus(&m_params.Get(name));
    const std::pair<TzCommand*, int> commands[] = {{&m_enable, kEnableService}, {&m_disable, kDisableService}};
    for (const auto& [command, service] : commands) {
        command->SetObject(this);
        command->Define(service);
        AddCommand(command);
    }
}

void TzCamGalt::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzFolder::Attach(device, instance, version);
    const bool onLine = GetDevice() && !GetDevice()->IsOffLine();
    m_enable.SetEnabled(onLine);
    m_disable.SetEnabled(onLine);
}

void TzCamGalt::AttachDBChildren()
{
    TzFolder::AttachDBChildren();
    AdoptSharedCams();
}

// A cam of this folder that has no file under its own path was saved by an earlier build,
// in the folder all drives shared: it takes the bytes of the file of its name there, and
// keeps them under its own path from now on, where no other drive's cam is. The shared file
// stays as it was for the other drives that had a cam of its name.
void TzCamGalt::AdoptSharedCams()
{
    auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
    if (!db || GetPath() == kSharedFolder)
        return;
    for (TzObject* child : GetChildren()) {
        auto* cam = dynamic_cast<TzCamFile*>(child);
        if (!cam || cam->GetInstance() == -1 || !IsSafeName(cam->GetName()->GetValue()))
            continue;
        const std::string shared = std::string(kSharedFolder) + "/" + cam->GetName()->GetValue();
        const std::string own = cam->GetPath();
        try {
            TzStorage::Bytes bytes;
            if (!db->FileExists(own) && db->FileExists(shared) && db->ReadFile(shared, bytes))
                db->WriteFile(own, bytes);
        } catch (const TzError& error) {
            programs::SayError("Error trying to read the file %s.\n%s", shared, error);
        }
    }
}

int TzCamGalt::ListedFileClass() const
{
    return TzCamFile::kClassId;
}
