#pragma once
// The motor codes that the analog drives' Modbus report writes for a motor model: a
// catalogue of model names and 32-bit codes read from the optional data file
// "VexaAMotorCodes.txt" in the install folder (MotorCatalogue's format: code, blanks or a
// tab, name). The program ships no rows.

#include "drives/models/MotorCatalogue.h"

#include <cstdint>
#include <string>

namespace group_mode {

inline constexpr const char* kMotorCodesFile = "VexaAMotorCodes.txt";
// The code of every model outside the maker's own series.
inline constexpr std::uint32_t kOtherMotorCode = 0x90000;

MotorCatalogue& MotorCodes();

// A model of the maker's series ("Orm", "Pel"): the code of the catalogue row of exactly
// that name, 0 when there is none; any other model: kOtherMotorCode.
std::uint32_t MotorCodeOf(const std::string& model);

} // namespace group_mode
