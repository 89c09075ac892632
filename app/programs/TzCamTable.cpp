/*
 * Describes the cam table's parameters as constant data and hands them to the page in Init,
 * together with the load and unload commands. Attach then decides whether the commands can be
 * used, which depends on the device being on line.
 */
#include "app/programs/TzCamTable.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"

namespace {
using namespace drive_param;
constexpr Option kModes[] = {{0, "Unlocked"}, {1, "Locked"}};
constexpr OptionList kModeList{Options::Long, 4, kModes};
constexpr Option kLoaded[] = {{0, "No"}, {1, "Yes"}};
constexpr OptionList kLoadedList{Options::Long, 4, kLoaded};
// Builds the row of a read-only number that starts at "0"; units may be null for a plain count.
constexpr Def Count(int id, const char* name, const char* units)
{
    return {.id = id, .name = name, .kind = Kind::Long, .units = units, .valueKind = Value::Internal, .value = "0",
            .flags = ReadOnly};
}
// The option lists are referred to by address, so they must stay at namespace scope for this table
// to be constant. "File Name" is the one row without the ReadOnly flag.
constexpr Def kTable[] = {
    Count(144, "Count", nullptr),
    Count(145, "Order", nullptr),
    Count(146, "Length", "counts"),
    Count(147, "Offset", "counts"),
    {.id = 129, .name = "Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0", .options = &kModeList,
     .flags = ReadOnly},
    {.id = 128, .name = "File Loaded", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kLoadedList, .flags = ReadOnly},
    {.id = 130, .name = "File Name", .kind = Kind::String, .size = 0, .valueKind = Value::Text, .value = ""},
};
// These two lists divide the rows of kTable by name, so a renamed row must be renamed here as
// well.
constexpr const char* kProperties[] = {"File Name"};
constexpr const char* kStatus[] = {"Count", "Order", "Length", "Offset", "Mode", "File Loaded"};
} // namespace

void TzCamTable::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Cam Table", TzValueOrigin::Own);
    Define(kTable, kProperties, kStatus);
    const std::pair<TzCommand*, int> commands[] = {{&m_load, kLoadService}, {&m_unload, kUnloadService}};
    for (const auto& [command, service] : commands) {
        command->SetObject(this);
        command->Define(service);
        AddCommand(command);
    }
}

// The base class attaches first, as the device is asked for right afterwards. With no device, or
// one that is off line, both commands are disabled.
void TzCamTable::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    TzDrivePage::Attach(device, instance, version);
    const bool onLine = GetDevice() && !GetDevice()->IsOffLine();
    m_load.SetEnabled(onLine);
    m_unload.SetEnabled(onLine);
}
