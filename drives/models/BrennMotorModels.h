#pragma once
// The motor model catalogue of the Brenn drive: the standard-motor entry (code 0x90000)
// that the program ships, followed by the catalogue rows read from the optional data file
// "BrennMotorModels.txt" in the install folder (MotorCatalogue). The option list of the
// drive's "QXK Motor Model" is made from it.

#include "drives/models/MotorCatalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brenn {

using ::MotorModel;
using ::ParseMotorModels;

inline constexpr std::uint32_t kStandardMotorCode = 0x90000;
inline constexpr const char* kStandardMotorName = "Standard Motor";
inline constexpr const char* kCatalogueFile = "BrennMotorModels.txt";

MotorCatalogue& Catalogue();

inline const std::vector<MotorModel>& MotorModels() { return Catalogue().Models(); }
inline void LoadMotorModels(const std::string& file) { Catalogue().Load(file); }
inline void SetMotorModels(std::vector<MotorModel> rows) { Catalogue().Set(std::move(rows)); }
inline const drive_param::OptionList& MotorModelOptions() { return Catalogue().Options(); }
// The default of "QXK Motor Model": the first catalogue row, or the standard entry.
inline const char* DefaultMotorModel() { return Catalogue().DefaultModel(); }
inline bool IsCatalogueModel(const std::string& name) { return Catalogue().Contains(name); }
// The name belongs to one of the maker's own series: its first three characters are exactly
// "Orm" or "Pel" ("ORM-..." is another maker's name).
bool IsMakerSeries(const std::string& name);

} // namespace brenn
