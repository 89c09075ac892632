#pragma once
// The one lookup of a drive's value by name, for a page or window that shows or reads a
// value of another page: wherever the drive holds it, a property of one of the drive's
// pages or of the drive itself, or a setting kept as characters of such a property (a
// field of a composite). Where a composite and its field share a name the field is found:
// it is the setting; the composite is only its stored text.

#include <string_view>

class TzAttribute;
class TzObject;

namespace attribute_lookup {

// The value of that name on the drive's pages (in the order the drive lists them), then on
// the drive itself; null when none has it. With a parameter number (not 0) only a value
// stored in that parameter counts, a field by its composite's number.
TzAttribute* OnDrive(const TzObject* drive, std::string_view name, int parameter = 0);

// The same on the pages of a page's drive other than the page itself (a page's own values
// are its own business), then on the drive.
TzAttribute* OnSiblings(const TzObject* page, std::string_view name);

// The drive root's own value of that name, wherever its family keeps it: in the drive's
// parameter table (the fields of a composite such as "Statuses" included) for the families
// built from one, else in the drive's property, status and other lists; null without one.
TzAttribute* OnDriveItself(const TzObject* drive, std::string_view name);

} // namespace attribute_lookup
