#pragma once
// The motor model catalogue of the Brenn drive: the standard-motor entry (code 0x90000)
// that the program ships, followed by the catalogue rows read from the optional data file
// "BrennMotorModels.txt" in the install folder (one row a line: the model code, a tab or
// blanks, the model name; "0x" codes are hexadecimal; "#" starts a comment). The option
// list of the drive's "QXK Motor Model" is made from it.

#include "drives/models/DriveParameterBuilder.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brenn {

struct MotorModel {
    std::uint32_t code;
    std::string name;
};

inline constexpr std::uint32_t kStandardMotorCode = 0x90000;
inline constexpr const char* kStandardMotorName = "Standard Motor";
inline constexpr const char* kCatalogueFile = "BrennMotorModels.txt";

// The rows of a catalogue text; lines that are no row are skipped.
std::vector<MotorModel> ParseMotorModels(const std::string& text);
// The catalogue: the standard entry, then the file's rows (read once, on first use, from
// the install folder; none when there is no file).
const std::vector<MotorModel>& MotorModels();
// Reads the catalogue rows from the file (none when it cannot be read).
void LoadMotorModels(const std::string& file);
// Replaces the catalogue rows after the standard entry (the tests' fixture rows); drives
// made afterwards offer them.
void SetMotorModels(std::vector<MotorModel> rows);
// The catalogue as an option list of 4-byte codes.
const drive_param::OptionList& MotorModelOptions();
// The default of "QXK Motor Model": the first catalogue row, or the standard entry.
const char* DefaultMotorModel();
// Whether the name is a row of the catalogue.
bool IsCatalogueModel(const std::string& name);
// The name belongs to one of the maker's own series ("Orm", "Pel"; capitals or not).
bool IsMakerSeries(const std::string& name);

} // namespace brenn
