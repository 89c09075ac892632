#include "drives/tuning/TzTuning.h"

namespace {

using namespace drive_param;

constexpr int Parameter(int number)
{
    return (number << 16) | 0xFFFF;
}
constexpr Def Signal(int number, const char* name, int size)
{
    return {.id = Parameter(number), .name = name, .kind = Kind::Long, .size = size, .valueKind = Value::Internal,
            .value = "0", .flags = ReadOnly};
}

constexpr Option kModes[] = {{32, "Disabled"},
                             {1, "Analog Current Input"},
                             {8, "Analog Position Input"},
                             {0, "Analog Velocity Input"},
                             {4, "Follower: Auxiliary Encoder"},
                             {6, "Follower: Step Up/Step Down"},
                             {5, "Follower: Step/Direction"},
                             {3, "Preset Current"},
                             {9, "Preset Position"},
                             {2, "Preset Velocity"},
                             {7, "Indexing"},
                             {34, "Homing"},
                             {18, "Indexing Control Panel"},
                             {17, "Current Control Panel"},
                             {16, "Velocity Control Panel"},
                             {19, "Autotuning"},
                             {21, "Manual Position Tuning"},
                             {20, "Manual Velocity Tuning"},
                             {35, "SERCOS"},
                             {37, "Starting/Stopping"},
                             {22, "Encoder Alignment"},
                             {33, "Fault Deceleration"},
                             {36, "Commutation Startup"},
                             {23, "Commutation Diagnostics"},
                             {24, "Motor Feedback Diagnostics"},
                             {25, "Motor Marker Diagnostics"},
                             {26, "Auxiliary Feedback Diagnostics"},
                             {27, "Auxiliary Marker Diagnostics"}};
constexpr OptionList kModeList{Options::Ulong, 1, kModes};

constexpr Def kTuning[] = {
    Signal(0x085, "Velocity - Motor Feedback", 4),
    Signal(0x086, "Velocity - Error", 4),
    Signal(0x084, "Velocity - Command", 4),
    Signal(0x07E, "Position - Motor Feedback", 4),
    Signal(0x082, "Position - Error Peak +", 4),
    Signal(0x083, "Position - Error Peak -", 4),
    Signal(0x081, "Position - Error", 4),
    Signal(0x080, "Position - Command", 4),
    Signal(0x08E, "Current - U-Phase", 2),
    Signal(0x08D, "Current - Feedback", 2),
    Signal(0x08C, "D-Axis Feedback", 2),
    Signal(0x08F, "Current - W-Phase", 2),
    Signal(0x089, "Current - Peak +", 2),
    Signal(0x08A, "Current - Peak -", 2),
    Signal(0x07C, "Current - Analog Limit Input", 2),
    Signal(0x087, "Current - Command", 2),
    Signal(0x088, "Current - Average", 2),
    {.id = Parameter(0x024), .name = "Operating Mode", .kind = Kind::Choice, .valueKind = Value::Index, .value = "9",
     .options = &kModeList, .flags = ReadOnly},
    Signal(0x08D, "Q-Axis Feedback", 2),
    Signal(0x0BD, "Q-Axis Error", 2),
    Signal(0x0BE, "D-Axis Error", 2),
    {.id = Parameter(0x107), .name = "Loop Gain", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
    {.id = Parameter(0x0BA), .name = "Integrator Inhibit", .kind = Kind::Bool, .size = 4, .bit = 17, .flags = ReadOnly},
};
constexpr const char* kStatus[] = {"Velocity - Motor Feedback", "Velocity - Error", "Velocity - Command",
                                   "Position - Motor Feedback", "Position - Error Peak +", "Position - Error Peak -",
                                   "Position - Error", "Position - Command", "Current - U-Phase",
                                   "Current - Feedback", "D-Axis Feedback", "Current - W-Phase", "Current - Peak +",
                                   "Current - Peak -", "Current - Analog Limit Input", "Current - Command",
                                   "Current - Average"};

} // namespace

void TzTuning::Init()
{
    TzDrivePage::Init();
    Define(kTuning, {}, kStatus);
}
