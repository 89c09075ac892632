#pragma once
// What the drive objects of the Vexa lines do alike: their name attribute, the off-line
// attach of their pages, the checks before a reset and the edition switches they follow.

#include <functional>

class TzDevice;
class TzObject;
class TzStringAttribute;

namespace vexa_drive {

// "Drive Name" (parameter 951): at most 32 characters, unique, "Drive" at first.
void DefineDriveName(TzStringAttribute& name);

// Attaches each page whose class the off-line database holds as a child of the drive;
// a child row that names no object is dropped with a message.
void AttachStoredPages(TzObject& drive, const std::function<TzObject*(int classId)>& pageOf);

// Whether the drive may be reset now: not without a device, "The Drive is Offline." off
// line (only when `sayOffLine`), a warning while it is enabled, and with `ask` the user's
// Yes to "Are you sure you want to RESET the Drive?".
bool MayReset(TzDevice* device, bool ask, bool sayOffLine = true);
// Asks "The drive must be reset to make your change take effect. Reset drive now?".
bool ConfirmDeferredReset();

// The edition and option of the command line that change what the drives show.
bool HbrEdition();
bool LinearOption();

} // namespace vexa_drive
