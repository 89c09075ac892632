#include "drives/models/DriveParameterBuilder.h"
#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/QuenPdoTables.h"
#include "drives/pdo/VexaNetworkDictionaryTables.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace quen_pdo {

namespace {

using drive_param::Edit;
using drive_param::EditOp;

// The manufacturer objects of axis B. The rows marked special exist only on a drive with
// the special firmware flag; three rows travel with a data class of their own.
// clang-format off
constexpr TzDictionaryEntry kManufacturerB[] = {
    {.index = 0x3001, .subindex = -1, .name = "Motor Model", .type = "STRING272", .access = "ro"},
    {.index = 0x3002, .subindex = 0x00, .name = "Selection of 4 Basic Mode", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3002, .subindex = 0x01, .name = "Fault and Disable Braking", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3002, .subindex = 0x02, .name = "Overtravel Stop Method", .type = "USINT", .access = "rw", .hex = true, .value = "0x2"},
    {.index = 0x3002, .subindex = 0x03, .name = "Command Polarity", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3002, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3003, .subindex = 0x00, .name = "Selection of Auto Tuning Function", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3003, .subindex = 0x01, .name = "Off-Line Auto Tuning Mode", .type = "USINT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x3003, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3003, .subindex = 0x03, .name = "Off-Line Auto Tuning Velocity", .type = "USINT", .access = "rw", .hex = true, .value = "0x7"},
    {.index = 0x3003, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3004, .subindex = -1, .name = "Inertia Ratio", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3005, .subindex = 0x00, .name = "Auxiliary Function Selection 1", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3005, .subindex = 0x01, .name = "Encoder Backup Battery", .type = "USINT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x3005, .subindex = 0x02, .name = "Absolute Single Turn Reset", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3005, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3005, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3006, .subindex = 0x00, .name = "Auxiliary Function Selection 2", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3006, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3006, .subindex = 0x02, .name = "Absolute Homing Completed", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3006, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3006, .subindex = 0x04, .name = "Absolute Feedback Transfer Type", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3008, .subindex = -1, .name = "Password", .type = "UINT", .access = "rw", .secret = true},
    {.index = 0x300A, .subindex = 0x00, .name = "Digital Input Assignment 1", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300A, .subindex = 0x01, .name = "Drive Enable(/ENABLE)", .type = "USINT", .access = "rw", .hex = true, .value = "0xb"},
    {.index = 0x300A, .subindex = 0x02, .name = "Overtravel - Positive (P-OT)", .type = "USINT", .access = "rw", .hex = true, .value = "0x2"},
    {.index = 0x300A, .subindex = 0x03, .name = "Overtravel - Negative (N-OT)", .type = "USINT", .access = "rw", .hex = true, .value = "0x3"},
    {.index = 0x300A, .subindex = 0x04, .name = "Integrator Inhibit (/P-CON)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300B, .subindex = 0x00, .name = "Digital Input Assignment 2", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300B, .subindex = 0x01, .name = "Fault Reset (/A-RST)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300B, .subindex = 0x02, .name = "Current Limit-Negative (/N-TL)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300B, .subindex = 0x03, .name = "Current Limit-Positive (/P-TL)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300B, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300C, .subindex = 0x00, .name = "Digital Input Assignment 3", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300C, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300C, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300C, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300C, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300D, .subindex = 0x00, .name = "Digital Input Assignment 4", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300D, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300D, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300D, .subindex = 0x03, .name = "Alternate Gain Select (/G-SEL)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300D, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300E, .subindex = 0x00, .name = "Digital Input Assignment 5", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300E, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300E, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300E, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300E, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300F, .subindex = 0x00, .name = "Digital Input Assignment 6", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x300F, .subindex = 0x01, .name = "Absolute Encoder Reset (/R-ABS)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300F, .subindex = 0x02, .name = "Gain Bank Select (/BANK-SEL)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x300F, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x300F, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3010, .subindex = 0x00, .name = "Digital Input Assignment 7", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3010, .subindex = 0x01, .name = "Home Sensor (/HOM-SEN)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3010, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3010, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3010, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3011, .subindex = 0x00, .name = "Digital Input Assignment 8", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3011, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3011, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3011, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3011, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3012, .subindex = 0x00, .name = "Digital Input Assignment 9", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3012, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3012, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3012, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3012, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3013, .subindex = 0x00, .name = "Digital Input Assignment 10", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3013, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3013, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3013, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3013, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3014, .subindex = 0x00, .name = "Digital Input Assignment 11", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3014, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3014, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3014, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3014, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3015, .subindex = 0x00, .name = "Digital Input Assignment 12", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3015, .subindex = 0x01, .name = "Touch Probe 1", .type = "USINT", .access = "rw", .hex = true, .value = "0x4"},
    {.index = 0x3015, .subindex = 0x02, .name = "Touch Probe 2", .type = "USINT", .access = "rw", .hex = true, .value = "0x5"},
    {.index = 0x3015, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3015, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3016, .subindex = 0x00, .name = "Digital Output Assignment 1", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3016, .subindex = 0x01, .name = "Within In-Position Window (/P-COM)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3016, .subindex = 0x02, .name = "Up to Velocity (/TG-ON)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3016, .subindex = 0x03, .name = "Brake Control (/BK)", .type = "USINT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x3016, .subindex = 0x04, .name = "Within Velocity Window (/V-COM)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3017, .subindex = 0x00, .name = "Digital Output Assignment 2", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3017, .subindex = 0x01, .name = "Current Limited (/T-LMT)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3017, .subindex = 0x02, .name = "Velocity Limited(/V-LMT)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3017, .subindex = 0x03, .name = "Within Near-Position Window (/NEAR)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3017, .subindex = 0x04, .name = "Warning (/WARN)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3018, .subindex = 0x00, .name = "Digital Output Assignment 3", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3018, .subindex = 0x01, .name = "Absolute Position Valid (/A-VLD)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3018, .subindex = 0x02, .name = "Drive Ready (/RDY)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3018, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3018, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3019, .subindex = 0x00, .name = "Digital Output Assignment 4", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3019, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3019, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3019, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3019, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301A, .subindex = 0x00, .name = "Digital Output Assignment 5", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x301A, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301A, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301A, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301A, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301B, .subindex = 0x00, .name = "Digital Output Assignment 6", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x301B, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301B, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301B, .subindex = 0x03, .name = "RMS Current Load Factor Threshold Output 1(/RMS-CLT1)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x301B, .subindex = 0x04, .name = "RMS Current Load Factor Threshold Output 2(/RMS-CLT2)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x301C, .subindex = 0x00, .name = "Digital Output Assignment 7", .type = "DT2018", .access = "ro", .value = "4", .id = 0x1E301C},
    {.index = 0x301C, .subindex = 0x01, .name = "Commutation Angle Valid (/CAG-V)", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x301C, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301C, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x301C, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3023, .subindex = 0x00, .name = "Axis-B Warning Disable Setting", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3023, .subindex = 0x01, .name = "Axis-B CAP Warning Disable", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3023, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3023, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3023, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3100, .subindex = -1, .name = "Velocity Regulator Response Level", .type = "USINT", .access = "rw", .value = "35"},
    {.index = 0x3101, .subindex = -1, .name = "System Gain", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x3102, .subindex = -1, .name = "1st Velocity Regulator P Gain", .type = "UINT", .access = "rw", .value = "215"},
    {.index = 0x3103, .subindex = -1, .name = "1st Velocity Regulator I Gain", .type = "UINT", .access = "rw", .value = "125"},
    {.index = 0x3104, .subindex = 0x00, .name = "Velocity Regulator I Gain Mode", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3104, .subindex = 0x01, .name = "Selection of Mode", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3104, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3104, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3104, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3105, .subindex = -1, .name = "Velocity Regulator I Gain Disable Threshold", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3106, .subindex = -1, .name = "Velocity Regulator D Gain", .type = "UINT", .access = "rw"},
    {.index = 0x3107, .subindex = -1, .name = "1st Position Regulator Kp Gain", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x3117, .subindex = 0x00, .name = "Tuning Mode Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3117, .subindex = 0x01, .name = "Tuning Mode ", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3117, .subindex = 0x02, .name = "Load Type", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3117, .subindex = 0x03, .name = "Use Estimated Inertia", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3117, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3118, .subindex = -1, .name = "Tuningless Gain", .type = "UINT", .access = "rw", .value = "5"},
    {.index = 0x3119, .subindex = -1, .name = "Load Inertia Ratio Level", .type = "UINT", .access = "rw", .value = "1"},
    {.index = 0x311A, .subindex = -1, .name = "Load Inertia Ratio Setting", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x311B, .subindex = 0x00, .name = "Smart Tuning Advanced Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x311B, .subindex = 0x01, .name = "Smart Tuning Mode", .type = "USINT", .access = "rw"},
    {.index = 0x311B, .subindex = 0x02, .name = "Smoothing Filter Bandwidth Interlocking", .type = "USINT", .access = "rw"},
    {.index = 0x311B, .subindex = 0x03, .name = "Viscous Friction Compensator", .type = "USINT", .access = "rw"},
    {.index = 0x311B, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro"},
    {.index = 0x311C, .subindex = -1, .name = "Viscous Friction Coefficient", .type = "UINT", .access = "rw"},
    {.index = 0x311D, .subindex = -1, .name = "Kg Maximum limit value for Auto Setup", .type = "USINT", .access = "rw", .value = "30"},
    {.index = 0x3121, .subindex = -1, .name = "Axis-B Tuningless Feedforward Gain", .type = "UINT", .access = "rw", .value = "0"},
    {.index = 0x3202, .subindex = -1, .name = "Velocity Command LPF Bandwidth", .type = "UINT", .access = "rw", .value = "1000"},
    {.index = 0x3203, .subindex = -1, .name = "Velocity Error Filter Bandwidth", .type = "UINT", .access = "rw", .value = "30"},
    {.index = 0x3204, .subindex = -1, .name = "Velocity Regulator Kff Gain", .type = "UINT", .access = "rw"},
    {.index = 0x3205, .subindex = -1, .name = "Jog Velocity Command", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x3206, .subindex = -1, .name = "Acceleration Time", .type = "UDINT", .access = "rw", .value = "41667"},
    {.index = 0x3207, .subindex = -1, .name = "Deceleration Time", .type = "UDINT", .access = "rw", .value = "41667"},
    {.index = 0x3208, .subindex = -1, .name = "S-Curve Time", .type = "UINT", .access = "rw"},
    {.index = 0x3210, .subindex = -1, .name = "Manual Velocity Limit", .type = "UINT", .access = "rw", .value = "5000"},
    {.index = 0x3211, .subindex = 0x00, .name = "Velocity Limit Mode", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3211, .subindex = 0x01, .name = "Selection of Mode", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3211, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3211, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3211, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3212, .subindex = -1, .name = "Velocity Window", .type = "UINT", .access = "rw", .value = "10"},
    {.index = 0x3213, .subindex = -1, .name = "Up to Velocity", .type = "UINT", .access = "rw", .value = "20"},
    {.index = 0x3215, .subindex = -1, .name = "Test Run For ANF Dwell Period", .type = "UINT", .access = "rw", .value = "500"},
    {.index = 0x3216, .subindex = -1, .name = "Test Run For ANF Constant Velocity Period", .type = "UINT", .access = "rw", .value = "200"},
    {.index = 0x3217, .subindex = -1, .name = "Test Run For ANF Operation Count", .type = "UINT", .access = "rw", .value = "2"},
    {.index = 0x3218, .subindex = 0x00, .name = "Test Run For ANF Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3218, .subindex = 0x01, .name = "Test Run For ANF Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3218, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3218, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3218, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3219, .subindex = -1, .name = "Linear Motor Overspeed Level", .type = "UINT", .access = "rw"},
    {.index = 0x321A, .subindex = -1, .name = "Linear Motor Velocity Error Limit", .type = "UINT", .access = "rw"},
    {.index = 0x321B, .subindex = -1, .name = "Velocity Command Smoothing Filter Frequency", .type = "UINT", .access = "rw", .value = "386"},
    {.index = 0x321C, .subindex = -1, .name = "Path Tracking Mode Velocity Command/Feedback LPF Bandwidth", .type = "UINT", .access = "rw", .value = "37"},
    {.index = 0x321D, .subindex = -1, .name = "Path Tracking Mode Velocity Feedforward LPF Bandwidth", .type = "UINT", .access = "rw", .value = "3"},
    {.index = 0x321E, .subindex = -1, .name = "Persistent Oscillation Compensation BPF Center Frequency", .type = "UINT", .access = "rw", .value = "300"},
    {.index = 0x321F, .subindex = 0x00, .name = "Persistent Oscillation Compensation Interlocking", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x321F, .subindex = 0x01, .name = "Persistent Oscillation Compensation Interlocking", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x321F, .subindex = 0x02, .name = "Persistent Oscillation Compensation Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x321F, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x321F, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3220, .subindex = -1, .name = "Persistent Oscillation Compensation BPF LPF(w_L)", .type = "UINT", .access = "rw", .value = "600"},
    {.index = 0x3221, .subindex = -1, .name = "Persistent Oscillation Compensation BPF HPF(w_H)", .type = "UINT", .access = "rw", .value = "150"},
    {.index = 0x3222, .subindex = -1, .name = "Persistent Oscillation Compensation Kd Gain(K_d)", .type = "UINT", .access = "rw", .value = "10"},
    {.index = 0x3223, .subindex = -1, .name = "Persistent Oscillation Compensation LPF(K_r)", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x3224, .subindex = -1, .name = "Freezing Deceleration", .type = "UDINT", .access = "rw", .value = "3500"},
    {.index = 0x3225, .subindex = -1, .name = "Freezing Detect Velocity", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3226, .subindex = -1, .name = "Freezing Stop Detect Velocity", .type = "UINT", .access = "rw", .value = "10"},
    {.index = 0x3228, .subindex = 0x00, .name = "Velocity Observer Enable", .type = "USINT", .access = "ro", .value = "4", .special = true},
    {.index = 0x3228, .subindex = 0x01, .name = "Smart Tuning Velocity Observer Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0", .special = true},
    {.index = 0x3228, .subindex = 0x02, .name = "SEC Velocity Observer Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0", .special = true},
    {.index = 0x3228, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0", .special = true},
    {.index = 0x3228, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0", .special = true},
    {.index = 0x3229, .subindex = -1, .name = "Observer LPF(K_r)", .type = "UINT", .access = "rw", .value = "1000", .special = true},
    {.index = 0x3300, .subindex = 0x00, .name = "Follower", .type = "UINT", .access = "ro", .value = "4", .id = 0x1E3300},
    {.index = 0x3300, .subindex = 0x01, .name = "Reserved1", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3300, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3300, .subindex = 0x03, .name = "Encoder Output Forward Directioin", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3300, .subindex = 0x04, .name = "Gear Ratio Change", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3301, .subindex = -1, .name = "Position Command LPF Bandwidth", .type = "UINT", .access = "rw"},
    {.index = 0x3302, .subindex = -1, .name = "Position Regulator Kff Gain", .type = "USINT", .access = "rw"},
    {.index = 0x3303, .subindex = -1, .name = "Position Regulator Kff LPF Bandwidth", .type = "UINT", .access = "rw", .value = "200"},
    {.index = 0x3304, .subindex = -1, .name = "Moving Average Filter", .type = "UINT", .access = "rw", .value = "400"},
    {.index = 0x3305, .subindex = -1, .name = "1st Gear Ratio, Follower Counts", .type = "UDINT", .access = "rw", .value = "1"},
    {.index = 0x3306, .subindex = -1, .name = "1st Gear Ratio, Master Counts", .type = "UDINT", .access = "rw", .value = "1"},
    {.index = 0x330B, .subindex = -1, .name = "Encoder Output Ratio, Output Counts", .type = "UDINT", .access = "rw", .value = "1"},
    {.index = 0x330C, .subindex = -1, .name = "Encoder Output Ratio, Motor Counts", .type = "UDINT", .access = "rw", .value = "1"},
    {.index = 0x330E, .subindex = -1, .name = "1st Damping Frequency", .type = "UINT", .access = "rw"},
    {.index = 0x330F, .subindex = -1, .name = "1st Damping Ratio", .type = "UINT", .access = "rw"},
    {.index = 0x3310, .subindex = -1, .name = "2nd Damping Frequency", .type = "UINT", .access = "rw"},
    {.index = 0x3311, .subindex = -1, .name = "2nd Damping Ratio", .type = "UINT", .access = "rw"},
    {.index = 0x3312, .subindex = -1, .name = "In Position Size", .type = "UDINT", .access = "rw", .value = "10"},
    {.index = 0x3313, .subindex = -1, .name = "Near Position Size", .type = "UDINT", .access = "rw", .value = "20"},
    {.index = 0x3314, .subindex = -1, .name = "Following Error Limit", .type = "UDINT", .access = "rw", .value = "2147483647"},
    {.index = 0x3315, .subindex = 0x00, .name = "Touch Probe Function", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3315, .subindex = 0x01, .name = "Touch Probe Enable", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3315, .subindex = 0x02, .name = "Touch Probe Mode", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3315, .subindex = 0x03, .name = "Touch Probe Source", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3315, .subindex = 0x04, .name = "Touch Probe Edge", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3316, .subindex = 0x00, .name = "Vibration Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3316, .subindex = 0x01, .name = "Vibration Auto Search", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3316, .subindex = 0x02, .name = "Vibration Filter Type", .type = "USINT", .access = "rw", .hex = true, .value = "0x0"},
    {.index = 0x3316, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3316, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x331F, .subindex = -1, .name = "Position Command Smoothing Filter Frequency", .type = "UINT", .access = "rw", .value = "39"},
    {.index = 0x3322, .subindex = -1, .name = "Smart Tuning Outer Loop P Gain", .type = "INT", .access = "rw", .value = "202"},
    {.index = 0x3323, .subindex = -1, .name = "Smart Tuning In Position Size", .type = "UDINT", .access = "rw", .value = "0"},
    {.index = 0x3325, .subindex = -1, .name = "Freezing Velocity Error", .type = "UDINT", .access = "rw", .value = "200"},
    {.index = 0x3326, .subindex = -1, .name = "Freezing Operation Holding Time", .type = "UINT", .access = "rw", .value = "1"},
    {.index = 0x3327, .subindex = -1, .name = "Freezing Stop Holding Time", .type = "UINT", .access = "rw", .value = "1"},
    {.index = 0x3328, .subindex = -1, .name = "Position Command Abnormal Protection", .type = "UDINT", .access = "rw", .value = "41"},
    {.index = 0x3329, .subindex = 0x00, .name = "Error Display Method", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3329, .subindex = 0x01, .name = "Position Error Monitoring Method", .type = "USINT", .access = "rw", .value = "1"},
    {.index = 0x3329, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro"},
    {.index = 0x3329, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro"},
    {.index = 0x3329, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro"},
    {.index = 0x3402, .subindex = -1, .name = "1st Current Command LPF Bandwidth", .type = "UINT", .access = "rw", .value = "500"},
    {.index = 0x3403, .subindex = -1, .name = "2nd Current Command LPF Bandwidth", .type = "UINT", .access = "rw", .value = "300"},
    {.index = 0x3404, .subindex = -1, .name = "3rd Current Command LPF Bandwidth", .type = "UINT", .access = "rw", .value = "300"},
    {.index = 0x3405, .subindex = -1, .name = "4th Current Command LPF Bandwidth", .type = "UINT", .access = "rw", .value = "300"},
    {.index = 0x3406, .subindex = 0x00, .name = "Main Current Regulator Gain", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3406, .subindex = 0x01, .name = "Selection of Gain", .type = "USINT", .access = "rw", .hex = true, .value = "0x1"},
    {.index = 0x3406, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3406, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3406, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .hex = true, .value = "0x0"},
    {.index = 0x3407, .subindex = -1, .name = "Positive Internal Current Limit", .type = "UINT", .access = "rw", .value = "350"},
    {.index = 0x3408, .subindex = -1, .name = "Negative Internal Current Limit", .type = "UINT", .access = "rw", .value = "350"},
    {.index = 0x3409, .subindex = -1, .name = "Positive External Current Limit", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x340A, .subindex = -1, .name = "Negative External Current Limit", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x340B, .subindex = -1, .name = "Maximum Stopping Current", .type = "UINT", .access = "rw", .value = "350"},
    {.index = 0x340C, .subindex = -1, .name = "Initial Current Bias", .type = "DINT", .access = "rw"},
    {.index = 0x340D, .subindex = -1, .name = "1st Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000"},
    {.index = 0x340E, .subindex = -1, .name = "1st Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x340F, .subindex = -1, .name = "1st Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100"},
    {.index = 0x3410, .subindex = -1, .name = "2nd Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000"},
    {.index = 0x3411, .subindex = -1, .name = "2nd Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x3412, .subindex = -1, .name = "2nd Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100"},
    {.index = 0x3413, .subindex = -1, .name = "3rd Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000"},
    {.index = 0x3414, .subindex = -1, .name = "3rd Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x3415, .subindex = -1, .name = "3rd Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100"},
    {.index = 0x3416, .subindex = 0x00, .name = "Adaptive Notch Filter(ANF) Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3416, .subindex = 0x01, .name = "ANF Function", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3416, .subindex = 0x02, .name = "ANF HPF Cutoff Frequency", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3416, .subindex = 0x03, .name = "ANF Estimation Frequency Initial Value", .type = "USINT", .access = "rw", .value = "1"},
    {.index = 0x3416, .subindex = 0x04, .name = "ANF Detect Level", .type = "USINT", .access = "rw", .value = "1", .id = 0x143416},
    {.index = 0x3417, .subindex = -1, .name = "RMS Current Load Factor Cumulative Time Setting", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x3418, .subindex = -1, .name = "RMS Current Load Factor Threshold Setting 1", .type = "UDINT", .access = "rw", .value = "350000"},
    {.index = 0x3419, .subindex = -1, .name = "RMS Current Load Factor Threshold Setting 2", .type = "UDINT", .access = "rw", .value = "350000"},
    {.index = 0x341B, .subindex = -1, .name = "Current Command LPF Bandwidth (Tuningless)", .type = "UINT", .access = "rw", .value = "804"},
    {.index = 0x341C, .subindex = 0x00, .name = "Current Command LPF Bandwidth Interlocking", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x341C, .subindex = 0x01, .name = "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x341C, .subindex = 0x02, .name = "Current Command LPF Bandwidth Interlocking(Tuningless)", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x341C, .subindex = 0x03, .name = "Current Command Feedforward", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x341C, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x341D, .subindex = -1, .name = "4th Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000"},
    {.index = 0x341E, .subindex = -1, .name = "4th Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x341F, .subindex = -1, .name = "4th Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100"},
    {.index = 0x3420, .subindex = -1, .name = "5th Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000"},
    {.index = 0x3421, .subindex = -1, .name = "5th Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10"},
    {.index = 0x3422, .subindex = -1, .name = "5th Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100"},
    {.index = 0x3423, .subindex = -1, .name = "Main Current Regulator Max Bandwidth", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3424, .subindex = -1, .name = "Smart Tuning DDC Gain", .type = "INT", .access = "rw", .value = "8"},
    {.index = 0x3425, .subindex = -1, .name = "Smart Tuning Sliding Surface Slope (G1 Gain)", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3426, .subindex = 0x00, .name = "Smart Tuning Interlocking", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3426, .subindex = 0x01, .name = "DDC Interlocking", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3426, .subindex = 0x02, .name = "Sliding Slope Surface Interlocking", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3426, .subindex = 0x03, .name = "Outer P Interlocking", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3426, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3427, .subindex = 0x00, .name = "Current Controller Advanced Function", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3427, .subindex = 0x01, .name = "Hybrid Current Sensing Method", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3427, .subindex = 0x02, .name = "Torque DOB Enable", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3427, .subindex = 0x03, .name = "Freezing Stop Mode", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3427, .subindex = 0x04, .name = "DDC Q-Filter Order Select", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3428, .subindex = -1, .name = "Freezing Maximum Stopping Current", .type = "UINT", .access = "rw", .value = "300"},
    {.index = 0x3429, .subindex = -1, .name = "DDC Q-Value", .type = "UINT", .access = "rw", .value = "707"},
    {.index = 0x342A, .subindex = -1, .name = "Axis-B Tuningless Feedforward Limit Value", .type = "UINT", .access = "rw", .value = "0"},
    {.index = 0x342C, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter", .type = "UINT", .access = "rw", .value = "10000", .special = true},
    {.index = 0x342D, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter Width", .type = "USINT", .access = "rw", .value = "10", .special = true},
    {.index = 0x342E, .subindex = -1, .name = "6th Resonant Frequency Suppression Filter Depth", .type = "USINT", .access = "rw", .value = "100", .special = true},
    {.index = 0x3500, .subindex = -1, .name = "Brake Inactive Delay", .type = "UINT", .access = "rw"},
    {.index = 0x3501, .subindex = -1, .name = "Disable Delay", .type = "UINT", .access = "rw"},
    {.index = 0x3502, .subindex = -1, .name = "Brake Active Delay", .type = "UINT", .access = "rw", .value = "500"},
    {.index = 0x3503, .subindex = -1, .name = "Braking Application Velocity", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3509, .subindex = -1, .name = "Motor Overload Method Selection", .type = "USINT", .access = "rw"},
    {.index = 0x350B, .subindex = -1, .name = "Power Sag Warning Enable", .type = "USINT", .access = "rw"},
    {.index = 0x350C, .subindex = -1, .name = "Power Sag Current Limit", .type = "UINT", .access = "rw", .value = "50"},
    {.index = 0x350D, .subindex = -1, .name = "Power Sag Current Limit Release Time", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x350E, .subindex = -1, .name = "ECAT Abs Origin Offset", .type = "DINT", .access = "rw"},
    {.index = 0x350F, .subindex = -1, .name = "ECAT Homing Method", .type = "SINT", .access = "rw", .value = "35"},
    {.index = 0x3510, .subindex = -1, .name = "ECAT Homing Timeout", .type = "INT", .access = "rw"},
    {.index = 0x3511, .subindex = -1, .name = "ECAT Homing Offset", .type = "DINT", .access = "rw"},
    {.index = 0x3512, .subindex = -1, .name = "ECAT Homing Velocity 1", .type = "DINT", .access = "rw", .value = "200000"},
    {.index = 0x3513, .subindex = -1, .name = "ECAT Homing Velocity 2", .type = "DINT", .access = "rw", .value = "200000"},
    {.index = 0x3514, .subindex = -1, .name = "ECAT Homing Acceleration", .type = "DINT", .access = "rw", .value = "2000000"},
    {.index = 0x3515, .subindex = 0x00, .name = "Linear Function", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3515, .subindex = 0x01, .name = "Converter EEPROM Write Enable", .type = "USINT", .access = "rw"},
    {.index = 0x3515, .subindex = 0x02, .name = "Angle Search Current Command Slope", .type = "USINT", .access = "rw", .value = "3"},
    {.index = 0x3515, .subindex = 0x03, .name = "Angle Search Moving Count", .type = "USINT", .access = "rw", .value = "5"},
    {.index = 0x3515, .subindex = 0x04, .name = "BiSS Commutation Angle Search Enable", .type = "USINT", .access = "rw"},
    {.index = 0x3516, .subindex = 0x00, .name = "Encoder Feedback Forward Direction", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3516, .subindex = 0x01, .name = "Encoder Feedback Direction", .type = "USINT", .access = "rw"},
    {.index = 0x3516, .subindex = 0x02, .name = "Motor BEMF Phase Direction", .type = "USINT", .access = "rw"},
    {.index = 0x3516, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3516, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro", .value = "0"},
    {.index = 0x3517, .subindex = -1, .name = "Angle Search Current Command Ratio", .type = "UINT", .access = "rw", .value = "70"},
    {.index = 0x351E, .subindex = -1, .name = "PWM Switching Frequency", .type = "USINT", .access = "rw"},
    {.index = 0x351F, .subindex = -1, .name = "BiSS Commutation Angle Value", .type = "UDINT", .access = "rw"},
    {.index = 0x3520, .subindex = -1, .name = "BiSS Master Clock Frequency", .type = "UDINT", .access = "rw"},
    {.index = 0x3521, .subindex = -1, .name = "Target Position", .type = "UDINT", .access = "rw", .value = "30"},
    {.index = 0x3522, .subindex = -1, .name = "Target Velocity", .type = "UDINT", .access = "rw", .value = "1000"},
    {.index = 0x3523, .subindex = -1, .name = "Acc/Dec Time", .type = "UDINT", .access = "rw", .value = "50"},
    {.index = 0x3524, .subindex = 0x00, .name = "Smart Tuning AutoSetup Function Setting", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3524, .subindex = 0x01, .name = "Detect Excessive Resonance Fault", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3524, .subindex = 0x02, .name = "Direction", .type = "USINT", .access = "rw", .value = "0"},
    {.index = 0x3524, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro"},
    {.index = 0x3524, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro"},
    {.index = 0x3525, .subindex = -1, .name = "Target Tact Time", .type = "UDINT", .access = "rw", .value = "20"},
    {.index = 0x3531, .subindex = -1, .name = "Home Current", .type = "UINT", .access = "rw", .value = "100"},
    {.index = 0x3532, .subindex = -1, .name = "Home Current Time", .type = "UINT", .access = "rw"},
    {.index = 0x3533, .subindex = -1, .name = "Forced Homing Flag", .type = "UINT", .access = "rw"},
    {.index = 0x3539, .subindex = -1, .name = "Axis-B Detection Level of Motor Overload", .type = "INT", .access = "rw", .value = "0"},
    {.index = 0x3600, .subindex = -1, .name = "U Phase Current Offset", .type = "DINT", .access = "ro"},
    {.index = 0x3601, .subindex = -1, .name = "W Phase Current Offset", .type = "DINT", .access = "ro"},
    {.index = 0x3602, .subindex = -1, .name = "Absolute Single Turn Offset", .type = "UDINT", .access = "rw"},
    {.index = 0x3603, .subindex = 0x00, .name = "Dynamic Brake Circuit Protection", .type = "USINT", .access = "ro", .value = "4"},
    {.index = 0x3603, .subindex = 0x01, .name = "Enable", .type = "USINT", .access = "rw", .value = "1"},
    {.index = 0x3603, .subindex = 0x02, .name = "Reserved2", .type = "USINT", .access = "ro"},
    {.index = 0x3603, .subindex = 0x03, .name = "Reserved3", .type = "USINT", .access = "ro"},
    {.index = 0x3603, .subindex = 0x04, .name = "Reserved4", .type = "USINT", .access = "ro"},
    {.index = 0x3604, .subindex = -1, .name = "Fault Detail Sampling Period", .type = "UINT", .access = "ro", .hex = true, .value = "8"},
    {.index = 0x3605, .subindex = -1, .name = "Fault Detail Channel A", .type = "USINT", .access = "rw"},
    {.index = 0x3606, .subindex = -1, .name = "Fault Detail Channel B", .type = "USINT", .access = "rw", .value = "3"},
    {.index = 0x3607, .subindex = -1, .name = "Fault Detail Channel C", .type = "USINT", .access = "rw", .value = "11"},
    {.index = 0x3608, .subindex = -1, .name = "Fault Detail Channel D", .type = "USINT", .access = "rw", .value = "16"},
    {.index = 0x3609, .subindex = -1, .name = "U Phase Current Offset (Digital)", .type = "DINT", .access = "ro"},
    {.index = 0x360A, .subindex = -1, .name = "W Phase Current Offset (Digital)", .type = "DINT", .access = "ro"},
    {.index = 0x360B, .subindex = -1, .name = "Writing BiSS Commutation Angle to Flash Status", .type = "UDINT", .access = "ro"},
    {.index = 0x3700, .subindex = -1, .name = "Drive Capacity", .type = "UINT", .access = "ro"},
    {.index = 0x3A00, .subindex = -1, .name = "Velocity Feedback", .type = "DINT", .access = "ro"},
    {.index = 0x3A01, .subindex = -1, .name = "Velocity Command", .type = "DINT", .access = "ro"},
    {.index = 0x3A02, .subindex = -1, .name = "Velocity Error", .type = "DINT", .access = "ro"},
    {.index = 0x3A08, .subindex = -1, .name = "Commutation Angle", .type = "DINT", .access = "ro"},
    {.index = 0x3A09, .subindex = -1, .name = "Mechanical Angle", .type = "DINT", .access = "ro"},
    {.index = 0x3A0A, .subindex = -1, .name = "Shunt Power Limit Ratio", .type = "DINT", .access = "ro"},
    {.index = 0x3A0C, .subindex = -1, .name = "Absolute Rotations", .type = "DINT", .access = "ro"},
    {.index = 0x3A10, .subindex = -1, .name = "U Phase Current", .type = "DINT", .access = "ro"},
    {.index = 0x3A11, .subindex = -1, .name = "V Phase Current", .type = "DINT", .access = "ro"},
    {.index = 0x3A12, .subindex = -1, .name = "W Phase Current", .type = "DINT", .access = "ro"},
    {.index = 0x3A13, .subindex = -1, .name = "Motor Utilization", .type = "DINT", .access = "ro"},
    {.index = 0x3A1B, .subindex = -1, .name = "Instantaneous Shunt Power", .type = "DINT", .access = "ro"},
    {.index = 0x3A1C, .subindex = -1, .name = "Drive Utilization", .type = "DINT", .access = "ro"},
    {.index = 0x3A22, .subindex = -1, .name = "Absolute Single Turn Data", .type = "DINT", .access = "ro"},
    {.index = 0x3A23, .subindex = -1, .name = "Absolute Maximum Current Command", .type = "DINT", .access = "ro"},
    {.index = 0x3A2C, .subindex = -1, .name = "Current Load Factor(RMS)", .type = "DINT", .access = "ro"},
    {.index = 0x3A2D, .subindex = -1, .name = "Current Peak Load Factor(RMS)", .type = "DINT", .access = "ro"},
    {.index = 0x3A3B, .subindex = -1, .name = "ABSS Data", .type = "DINT", .access = "ro"},
    {.index = 0x3A3C, .subindex = -1, .name = "ABSA Data", .type = "DINT", .access = "ro"},
    {.index = 0x3A3D, .subindex = -1, .name = "Conv Hall Data", .type = "DINT", .access = "ro"},
    {.index = 0x3A3E, .subindex = -1, .name = "Conv Alarm Data", .type = "DINT", .access = "ro"},
    {.index = 0x3A3F, .subindex = -1, .name = "ECAT Homing Status", .type = "DINT", .access = "ro"},
    {.index = 0x3A40, .subindex = -1, .name = "ECAT Homing Error", .type = "DINT", .access = "ro"},
    {.index = 0x3B00, .subindex = -1, .name = "Servo Warning", .type = "UDINT", .access = "ro", .hex = true},
    {.index = 0x3B01, .subindex = -1, .name = "Fault History #1", .type = "STRING192", .access = "ro"},
    {.index = 0x3B02, .subindex = -1, .name = "Fault History #2", .type = "STRING192", .access = "ro"},
    {.index = 0x3B03, .subindex = -1, .name = "Fault History #3", .type = "STRING192", .access = "ro"},
    {.index = 0x3B04, .subindex = -1, .name = "Fault History #4", .type = "STRING192", .access = "ro"},
    {.index = 0x3B05, .subindex = -1, .name = "Fault History #5", .type = "STRING192", .access = "ro"},
    {.index = 0x3B06, .subindex = -1, .name = "Fault History #6", .type = "STRING192", .access = "ro"},
    {.index = 0x3B07, .subindex = -1, .name = "Fault History #7", .type = "STRING192", .access = "ro"},
    {.index = 0x3B08, .subindex = -1, .name = "Fault History #8", .type = "STRING192", .access = "ro"},
    {.index = 0x3C01, .subindex = -1, .name = "Axis-B Auto Tuning", .type = "USINT", .access = "ro"},
    {.index = 0x3C02, .subindex = -1, .name = "Axis-B Smart Tuning", .type = "USINT", .access = "ro"},
    {.index = 0x3C09, .subindex = -1, .name = "Axis-B Fault History Clear", .type = "USINT", .access = "ro"},
    {.index = 0x3C0A, .subindex = -1, .name = "Axis-B Absolute Encoder Multi Turn Clear", .type = "USINT", .access = "ro"},
    {.index = 0x3C1B, .subindex = -1, .name = "Axis-B BlackBox Start", .type = "USINT", .access = "ro"},
    {.index = 0x3C1C, .subindex = -1, .name = "Axis-B Encoder Clear", .type = "USINT", .access = "ro"},
};

// The CiA 402 objects of axis A are the Ostrel drive's without its Travex objects and with
// the widest following error window.
const Edit<TzDictionaryEntry> kProfileEdits[] = {
    {EditOp::Remove, "6000"},
    {EditOp::Remove, "6001"},
    {EditOp::Remove, "6004"},
    {EditOp::Replace, "6065", {.index = 0x6065, .subindex = -1, .name = "Following Error Window", .type = "UDINT", .access = "rw", .value = "2147483647"}},
};
// clang-format on

// The 0x1000 objects of the Ostrel drive; the Quen drive takes writes of two of them.
// clang-format off
const Edit<TzDictionaryEntry> kCommunicationEdits[] = {
    {EditOp::Replace, "10F3:03", {.index = 0x10F3, .subindex = 0x03, .name = "Newest Acknowledged Message", .type = "USINT", .access = "rw"}},
    {EditOp::Replace, "10F3:05", {.index = 0x10F3, .subindex = 0x05, .name = "Flags", .type = "UINT", .access = "rw"}},
};
// clang-format on

constexpr int kAxisCStep = 0x1000;

// The Ostrel maps named without their axis ("1st Receive PDO Mapping(Axis A)" becomes
// "1st Receive PDO Mapping"); each user map starts as the 6th map of its axis and direction.
std::vector<TzPdoTextDef> MapTexts()
{
    static std::deque<std::string> names;  // the shortened names, for the life of the tables
    const std::span<const TzPdoTextDef> ostrel = ostrel_pdo::Texts();
    std::vector<TzPdoTextDef> texts(ostrel.begin(), ostrel.end());
    for (TzPdoTextDef& text : texts) {
        std::string name = text.name;
        if (const std::size_t at = name.find("(Axis "); at != std::string::npos) {
            name.erase(at);
            text.name = names.emplace_back(std::move(name)).c_str();
        }
        const bool userMap = (text.index & 0xFF00) == 0x1700 || (text.index & 0xFF00) == 0x1B00;
        if (!userMap)
            continue;
        const int sixth = (text.index & 0x00F0) | ((text.index & 0xFF00) == 0x1700 ? 0x1605 : 0x1A05);
        const auto found = std::ranges::find(ostrel, sixth, &TzPdoTextDef::index);
        text.count = found->count;
        text.fields = found->fields;
    }
    return texts;
}

// The Ostrel objects without the linear module's ("Travex MOSI", "Travex MISO", "Travex RFID_DF6").
std::vector<TzPdoObject> WithoutLinearModule(std::span<const TzPdoObject> objects)
{
    std::vector<TzPdoObject> kept;
    std::ranges::copy_if(objects, std::back_inserter(kept),
                         [](const TzPdoObject& object) { return std::string(object.name).rfind("Travex ", 0) != 0; });
    return kept;
}

// Axis B's rows without the special ones, moved to axis C and named after it.
std::vector<TzDictionaryEntry> AxisC()
{
    static std::deque<std::string> names;  // the renamed names, for the life of the tables
    std::vector<TzDictionaryEntry> rows;
    for (TzDictionaryEntry row : kManufacturerB) {
        if (row.special)
            continue;
        row.index += kAxisCStep;
        if (row.id)
            row.id += kAxisCStep;
        std::string name = row.name;
        if (const std::size_t at = name.find("Axis-B"); at != std::string::npos) {
            name[at + 5] = 'C';
            row.name = names.emplace_back(std::move(name)).c_str();
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TzDictionaryEntry> ProfileMoved(int offset)
{
    std::vector<TzDictionaryEntry> rows =
        drive_param::EditedBy<TzDictionaryEntry>(ostrel_pdo::Profile(0), kProfileEdits, vexan_pdo::IndexKey);
    for (TzDictionaryEntry& row : rows)
        row.index += offset;
    return rows;
}

} // namespace

std::span<const TzPdoTextDef> Texts()
{
    static const std::vector<TzPdoTextDef> texts = MapTexts();
    return texts;
}

std::span<const TzPdoObject> ReceiveObjects()
{
    static const std::vector<TzPdoObject> objects = WithoutLinearModule(ostrel_pdo::ReceiveObjects());
    return objects;
}

std::span<const TzPdoObject> TransmitObjects()
{
    static const std::vector<TzPdoObject> objects = WithoutLinearModule(ostrel_pdo::TransmitObjects());
    return objects;
}

std::span<const TzDictionaryEntry> Communication()
{
    static const std::vector<TzDictionaryEntry> rows =
        drive_param::EditedBy<TzDictionaryEntry>(ostrel_pdo::Communication(), kCommunicationEdits, vexan_pdo::IndexKey);
    return rows;
}

std::span<const TzDictionaryEntry> ManufacturerB()
{
    return kManufacturerB;
}

std::span<const TzDictionaryEntry> ManufacturerC()
{
    static const std::vector<TzDictionaryEntry> rows = AxisC();
    return rows;
}

std::span<const TzDictionaryEntry> Profile(int axis)
{
    static const std::vector<TzDictionaryEntry> rows[] = {ProfileMoved(0), ProfileMoved(ostrel_pdo::kProfileAxisStep),
                                                           ProfileMoved(2 * ostrel_pdo::kProfileAxisStep)};
    return rows[axis];
}

} // namespace quen_pdo
