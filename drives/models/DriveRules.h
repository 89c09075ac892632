#pragma once
// Rules that several drive families follow alike: the time to reach the motor's maximum
// speed at an acceleration (the read-only ramp times of the VexaA line and Brenn drives),
// the ramp time of an index move, the operating mode shown for a mode pair, and the
// attaching of a drive's pages stored in an off-line database.

#include <functional>
#include <string>

class DriveCommand;
class TzAttribute;
class TzDevice;
class TzIndexSelection;
class TzObject;
class TzStringAttribute;

namespace drive_rules {

// What a ramp time depends on besides the rate.
struct RampBasis {
    std::string motorType;        // "Linear", "Rotary" or another type
    double maxLinearSpeed = 0;    // metres per second
    double maxRotarySpeed = 0;    // RPM
    int displayedUnits = 0;       // 0 metric, 1 English, 2 user units
    double accelerationScale = 1; // the user scale of accelerations
};

// Milliseconds, rounded: 100000 / rate / (k x the units factor), k being 1 over the motor's
// maximum speed. 0 for the rate 0 and whenever a divisor is 0 (no finite quotient).
double TimeToMaxSpeed(double rate, const RampBasis& basis);
// The same for an index move at `speed`: 1000 / rate / (k x the units factor), k = 1 / speed.
double IndexRampTime(double rate, double speed, const RampBasis& basis);

// Whether the override input is on: the input named by the first character of the
// allocation text (a hexadecimal digit; 0: none) is set in the decimal "IO Status" text.
// False for a status text that is not a decimal number.
bool OverrideInputOn(const std::string& allocation, const std::string& ioStatus);

// The mode shown for a mode pair "Main/Override": the part after the first "/" while the
// override input is on, else the part before it; "Unexpected Value" (no pair matched) and a
// text without "/" stay as they are.
std::string OperatingModeText(const std::string& modePair, bool overrideActive);

// What keeps a drive from being reset: its device reports it enabled ("Can't reset drive
// while drive Enable active "), or, when given, `enableInput` answers that the input that
// carries Drive Enable is on ("Can't reset drive while Enable input active ").
struct ResetGuard {
    std::function<bool()> enableInput;
};

// Whether the drive may be reset now: not without a device, "The Drive is Offline." off
// line (only when `sayOffLine`), the guard's refusal, and with `ask` the user's Yes to "Are
// you sure you want to RESET the Drive?" (No the default).
bool MayReset(TzDevice* device, bool ask, bool sayOffLine = true, const ResetGuard& guard = {});
// The reset of the drives that restart and are waited for (the Vexa lines, Brenn, Pramo):
// when `MayReset`, `save`, the reset command, `wait` for `waitMs` (a plain sleep without
// one), and "LIV" until the drive answers again (500 ms, 10 attempts). False when it did not
// run.
bool ResetAndWait(TzDevice* device, bool ask, const std::function<void()>& save, DriveCommand& reset, int waitMs,
                  const std::function<void(int milliseconds)>& wait, DriveCommand& live,
                  const ResetGuard& guard = {});
// Save Parameters of a connected drive: the drive stores its parameters when its own "Save
// Powerup" value is written back, so the value is read first and written once; one that could
// not be read is not written. Nothing without a device or off line; false when nothing was
// written.
bool SaveParameters(TzDevice* device, TzAttribute& savePowerup);
// The deferred reset question of those drives: nothing off line or once the drive's link was
// lost, the enabled refusal, then `before` (when given) and "The drive must be reset to make
// your change take effect. Reset drive now?"; true on Yes. The question is scheduled with a
// VexaDeferredReset.
bool ConfirmDeferredReset(TzDevice* device, const std::function<void()>& before = {});
// The same question without the checks (the reset that follows makes them): nothing off line
// or once the link was lost.
bool AskDeferredReset(TzDevice* device);

// A connected drive whose name reads empty, or could not be read, is shown as "Drive"
// (ShowNameLabel): connecting only reads, and the drive keeps the name it holds. A name the
// drive does not keep is named so in the program only.
void NameNamelessDrive(TzStringAttribute& name);
// The name an object of a connected drive is listed by, where the program gives it one:
// held in the program alone and never written, so the drive keeps the name it holds (a later
// read that finds it empty shows the label again). Off line (or without a device) the name
// is set as any value is.
void ShowNameLabel(TzStringAttribute& name, const std::string& label);

// Attaches the drive's children stored in the off-line database behind its device: each
// stored object whose class `pageOf` gives a page for is attached with its stored instance
// (version 0), each page by one row. The walk is `stored_children::ForEach`: a link that no
// longer leads to an object is reported ("Corrupted project database. Data may have been
// lost.") and removed from the database, and the walk goes on; a row of a class the drive
// holds no page of, or a second row for a page, is kept in the file and named by the open.
// A row of a class `keeps` names is taken with nothing attached. Nothing happens without an
// off-line database or before the drive is stored.
void AttachStoredChildren(TzObject& drive, const std::function<TzObject*(int classId)>& pageOf,
                          const std::function<bool(int classId)>& keeps = {});
// The first object of that class id below `root` (children before grandchildren of the
// next child, in child order); null when there is none.
TzObject* FindDescendant(TzObject* root, int classId);
// The same walk for an object with a fixed set of children (its GetChild by class): the
// first stored link of each child's class attaches it; a second link to that class, or a
// link to a class the object has not, is kept in the file and named by the open.
void AttachFirstStoredOfEach(TzObject& parent);

// "AC Line Loss Check" of a large drive model: a new list of only 0 "Enable" and 1
// "Disable" (owned by `owner`), also for the composite field it is stored through; the
// choice then reads again what the drive holds.
void OfferLineLossEnableDisable(TzIndexSelection& lineLoss, TzObject* owner);

} // namespace drive_rules
