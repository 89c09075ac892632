#pragma once
// A drive root's attribute by its name, wherever the drive's family keeps it: in the
// drive's parameter table (the fields of a composite such as "Statuses" included) for the
// families built from one, in the drive's property, status and other lists otherwise.

#include <string>

class TzAttribute;
class TzObject;

namespace drive_lookup {

// Null without a drive or an attribute of that name.
TzAttribute* FindParameter(const TzObject* drive, const std::string& name);

} // namespace drive_lookup
