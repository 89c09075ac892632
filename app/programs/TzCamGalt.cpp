#include "app/programs/TzCamGalt.h"

#include "app/programs/TzCamFile.h"
#include "drives/models/LegacyPage.h"
#include "framework/model/TzDevice.h"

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

int TzCamGalt::ListedFileClass() const
{
    return TzCamFile::kClassId;
}
