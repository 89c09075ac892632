#pragma once
// The motor model catalogue of the Pramo drive: the rows of the optional data file
// "PramoMotorModels.txt" in the install folder (MotorCatalogue), the option list of the
// drive's "Motor Model". The program ships no entry: without the file a stored model code
// shows as an unexpected value.

#include "drives/models/MotorCatalogue.h"

namespace pramo {

inline constexpr const char* kCatalogueFile = "PramoMotorModels.txt";

MotorCatalogue& Catalogue();

} // namespace pramo
