#pragma once
// What a simulated linear drive holds: every value that a scan and an on-line attach of an
// Ostrel, Quen or Travex drive read, and the commands it acknowledges.

#include "tests/support/SimDrive.h"

#include <string>

namespace tztest {

inline void SetLinearDriveValues(SimAsciiDrive& drive, const std::string& modelCode, const std::string& version)
{
    const std::pair<const char*, const char*> values[] = {
        {"SET001", "0"},      {"SET002", "0000"},   {"SET005", "0000"},   {"SET006", "0000"},
        {"SET007", "1"},      {"SET011", "0000"},   {"SET033", "0"},      {"SET036", "0000"},
        {"SET000", "1"},      {"SET205", "50"},     {"SET206", "41667"},  {"SET207", "41667"},
        {"SET208", "0"},      {"SET209", "0"},      {"SET210", "0"},      {"SET211", "0"},
        {"SET212", "0"},      {"SET213", "0"},      {"SET214", "0"},      {"SET215", "0"},
        {"SET216", "5000"},   {"SET217", "0"},      {"SET218", "10"},     {"SET219", "20"},
        {"SET300", "0000"},   {"SET305", "1"},      {"SET306", "1"},      {"SET318", "10"},
        {"SET319", "20"},     {"SET321", "0000"},   {"SET407", "350"},    {"SET408", "350"},
        {"SET409", "100"},    {"SET410", "100"},    {"SET411", "350"},    {"SET412", "0"},
        {"SET423", "10"},     {"SET424", "350000"}, {"SET425", "350000"}, {"SET426", "0400"},
        {"SET447", "0"},      {"SET448", "0"},      {"SET449", "0"},      {"SET450", "0"},
        {"SET500", "0"},      {"SET501", "0"},      {"SET502", "500"},    {"SET503", "100"},
        {"SET510", "0000"},   {"SET511", "0"},      {"SET512", "50"},     {"SET513", "100"},
        {"SET524", "18"},     {"SET525", "0"},      {"SET526", "0"},      {"SET527", "0"},
        {"SET907", "1"},      {"SET950", "Orm-A1-0100"}, {"SET952", "3F800000"}, {"SET953", "Counts"},
        {"SET954", "3F800000"}, {"SET955", "RPM"},  {"SET956", "3F800000"}, {"SET957", "Revs/s/s"},
        {"SET960", "0"},      {"MDM76", "0"},       {"MDM78", "62"},      {"STE", " P00000READY0"},
        {"MDM15", "0"},       {"SET951", "Drive-A"}, {"SET538", "0000"},
    };
    for (const auto& [command, value] : values)
        drive.SetValue(command, value);
    // The digital assignment pages' allocation strings (attributes 10 to 28).
    for (int id = 10; id <= 28; ++id)
        if (const std::string command = "SET0" + std::to_string(id); drive.Value(command).empty())
            drive.SetValue(command, "0000");
    drive.SetValue("SET702", modelCode);
    drive.SetValue("VER", version);
    for (const char* command : {"ETC16", "SVRON", "SVROF", "RST", "SF1", "SF2", "JOG+", "JOG-", "JOG0"})
        drive.AddAcknowledged(command);
}

// The scope settings (composite 958) of the simulated linear drives: 32 samples a division.
inline constexpr const char* kLinearScopeSettings = "00000000000000100510012005000100";
// Those of the reported Ostrel and Quen drives: 30 samples a division.
inline constexpr const char* kLinearScopeSettings30 = "00000000000000100510011E05000100";

// A linear drive with its recorder's settings: "0" to the reads it holds no value for, but the
// scope's settings and scaling (composites 958 and 959), since a "0" there is no bit field and
// would ask its question at every poll of the scope window.
inline void SetLinearScopeDriveValues(SimAsciiDrive& drive, const std::string& modelCode, const std::string& version,
                                      const std::string& settings = kLinearScopeSettings)
{
    SetLinearDriveValues(drive, modelCode, version);
    drive.AnswerEveryRead("0");
    drive.SetValue("SET958", settings);
    drive.SetValue("SET959", "0000006400000000000000640000000000000064000000000000006400000000");
}

} // namespace tztest
