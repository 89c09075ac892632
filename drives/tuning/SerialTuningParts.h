#pragma once
// What the tuning records of the serial drives (Solt, Pramo, Brenn) share: their option
// lists, the record makers of their gains, choices, composite fields and monitors, the
// integrator threshold rules, the loop signals in the status list and their node groups.

#include "drives/models/DriveOptionLists.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningRecord.h"

#include <array>

namespace serial_tuning {

using drive_param::Def;
using drive_param::Option;
using drive_param::OptionList;

inline constexpr std::array<Option, 4> kIntegratorModes{{{0, "Always On"},
                                                         {1, "High Current Disable"},
                                                         {2, "Velocity Command Disable"},
                                                         {3, "Position Error Disable"}}};
inline constexpr OptionList kIntegratorModeList =
    drive_param::List(drive_param::Options::Long, 2, kIntegratorModes);
inline constexpr std::array<Option, 3> kGains{{{0, "High"}, {1, "Medium"}, {2, "Low"}}};
inline constexpr OptionList kGainList = drive_param::List(drive_param::Options::Long, 2, kGains);
inline constexpr std::array<Option, 3> kOffLineModes{
    {{0, "Inertia Moment Estimation"},
     {1, "Inertia Moment Estimation and Resonant Frequency Detection"},
     {2, "Resonant Frequency Detection"}}};
inline constexpr OptionList kOffLineModeList = drive_param::List(drive_param::Options::Long, 2, kOffLineModes);
inline constexpr std::array<Option, 3> kVibrationModes{
    {{0, "Disable"}, {1, "Normal and High Velocity"}, {2, "Slow Velocity without Initial Value"}}};
inline constexpr OptionList kVibrationModeList = drive_param::List(drive_param::Options::Long, 2, kVibrationModes);
inline constexpr std::array<Option, 2> kLowHigh{{{0, "Low"}, {1, "High"}}};
inline constexpr OptionList kLowHighList = drive_param::List(drive_param::Options::Long, 2, kLowHigh);
inline constexpr OptionList kDisableEnableList =
    drive_param::List(drive_param::Options::Long, 2, drive_lists::kDisableEnable);

// A gain with its range in shown units.
constexpr Def Gain(int id, const char* name, const char* units, double max, const char* value, double min = 0)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Ulong, .units = units,
            .range = drive_param::Range::Shown, .min = min, .max = max, .valueKind = drive_param::Value::Shown,
            .value = value};
}
// A setting shown in the drive's units objects of a kind, its range on the drive's value.
constexpr Def InUnits(int id, const char* name, const char* kind, const char* scale, double max, const char* value,
                      unsigned flags = 0)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Ulong, .unitsObject = kind, .scaleObject = scale,
            .range = drive_param::Range::Drive, .max = max, .valueKind = drive_param::Value::Shown, .value = value,
            .flags = flags};
}
constexpr Def Choice(int id, const char* name, const OptionList& options, const char* index)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Choice, .valueKind = drive_param::Value::Index,
            .value = index, .options = &options};
}
constexpr Def Composite(int id, const char* name, const char* text)
{
    return {.id = id, .name = name, .kind = drive_param::Kind::Composite, .valueKind = drive_param::Value::Text,
            .value = text};
}
// A choice held in characters of a composite (one unless `length` says more).
constexpr Def Field(const char* name, const char* composite, int position, const OptionList& options,
                    const char* index, unsigned flags = 0, int length = 1)
{
    return {.id = -1, .name = name, .kind = drive_param::Kind::Choice, .valueKind = drive_param::Value::Index,
            .value = index, .composite = composite, .start = position, .length = length, .options = &options,
            .flags = flags};
}
// The autotuning speed: character 1 of the online tuning composite, in the drive's velocity
// units (a hundredth of the velocity-scaled digit), digits 2 to 9.
constexpr Def AutotuningSpeed(const char* composite)
{
    return {.id = -1, .name = "Autotuning Speed", .kind = drive_param::Kind::Ulong, .unitsObject = "VelocityUnits",
            .scale = 0.01, .scaleObject = "VelocityScale", .range = drive_param::Range::Drive, .min = 2, .max = 9,
            .valueKind = drive_param::Value::Internal, .value = "7", .composite = composite, .start = 1,
            .length = 1};
}
constexpr Def Monitor(int number, const char* name, const char* units, const char* unitsObject,
                      const char* scaleObject, int precision = -1, double scale = 0)
{
    return {.id = drive_param::Id(4, number), .name = name, .kind = drive_param::Kind::Long, .units = units,
            .unitsObject = unitsObject, .scale = scale, .scaleObject = scaleObject, .precision = precision,
            .valueKind = drive_param::Value::Shown, .value = "0", .flags = drive_param::ReadOnly};
}

inline constexpr int kVelocityError = drive_param::Id(4, 2);
inline constexpr int kPositionError = drive_param::Id(4, 6);

// The loop signals of the status list, in its order.
inline const tuning::Ref kStatus[] = {{"Feedback Velocity"}, {"Error", kVelocityError}, {"Command Velocity"},
                                      {"Follower Position"}, {"Error", kPositionError}, {"Master Position"},
                                      {"Command Current"},   {"U Phase Current"},       {"V Phase Current"},
                                      {"W Phase Current"}};

// The integrator threshold by the integrator mode's text (a family without one of the
// modes never shows its text).
inline constexpr tuning::ThresholdRule kThresholdRules[] = {
    {"Always On", tuning::ThresholdUnits::Hidden},
    {"Automatic Disable", tuning::ThresholdUnits::Hidden},
    {"High Current Disable", tuning::ThresholdUnits::Text, "% motor rated current"},
    {"Velocity Command Disable", tuning::ThresholdUnits::Velocity},
    {"Position Error Disable", tuning::ThresholdUnits::Position},
};
// The current loop gain: a written value asks for the drive's reset.
inline const char* const kResetOnWrite[] = {"Gain"};

constexpr tuning::Entry Own(const char* name, int id = tuning::kAnyId, tuning::Versions versions = {})
{
    return {tuning::Source::Own, name, id, tuning::Edition::All, versions};
}

inline const tuning::Entry kVelocityLoop[] = {Own("Command Velocity"), Own("Feedback Velocity"),
                                              Own("Error", kVelocityError)};
inline const tuning::Entry kPositionLoop[] = {Own("Master Position"), Own("Follower Position"),
                                              Own("Error", kPositionError)};
inline const tuning::Entry kCurrentLoop[] = {Own("Command Current")};
inline const tuning::Group kStatusGroups[] = {
    {0, "Velocity Loop", true, kVelocityLoop},
    {0, "Position Loop", true, kPositionLoop},
    {0, "Current Loop", true, kCurrentLoop},
};

} // namespace serial_tuning
