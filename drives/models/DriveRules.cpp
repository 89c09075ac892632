#include "drives/models/DriveRules.h"

#include "framework/model/TzStringAttribute.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStorage.h"

#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace drive_rules {

namespace {

// A quotient that is a finite number, rounded, or 0: divisors come from files and drives.
double SafeMilliseconds(double numerator, double rate, double factor)
{
    const double value = numerator / rate / factor;
    if (!std::isfinite(value))
        return 0;
    return std::floor(value + 0.5);
}

constexpr const char* kEnabledText = "Can't reset drive while drive Enable active ";
constexpr const char* kEnableInputText = "Can't reset drive while Enable input active ";
constexpr const char* kDeferredQuestion = "The drive must be reset to make your change take effect. Reset drive now?";

// Whether the question of a deferred reset is to be asked of the drive: one on line whose
// link was not lost (a lost drive is removed next and takes no reset).
bool AsksDeferredReset(TzDevice* device)
{
    const TzStorage* storage = device ? device->GetStorage() : nullptr;
    return device && !device->IsOffLine() && !(storage && storage->IsBroken());
}

} // namespace

double TimeToMaxSpeed(double rate, const RampBasis& basis)
{
    if (rate == 0)
        return 0;
    const bool linear = basis.motorType == "Linear";
    const bool rotary = basis.motorType == "Rotary";
    double k = 1;
    if (linear)
        k = 1 / basis.maxLinearSpeed;
    else if (rotary)
        k = 1 / basis.maxRotarySpeed;
    const double perMotor = linear ? 0.1 : rotary ? 60 : 1;
    double factor = k;
    switch (basis.displayedUnits) {
    case 0:
    case 1: factor = k * perMotor; break;
    case 2: factor = basis.accelerationScale * k * perMotor; break;
    default: break;
    }
    return SafeMilliseconds(100000, rate, factor);
}

double IndexRampTime(double rate, double speed, const RampBasis& basis)
{
    if (rate == 0)
        return 0;
    const bool rotary = basis.motorType == "Rotary";
    const double k = (basis.motorType == "Linear" || rotary) ? 1.0 / speed : 1.0;
    double factor = k;
    switch (basis.displayedUnits) {
    case 0:
    case 1: factor = rotary ? k * 0.6 : k; break;
    case 2: factor = basis.accelerationScale * (rotary ? k * 0.6 : k); break;
    default: break;
    }
    return SafeMilliseconds(1000, rate, factor);
}

bool OverrideInputOn(const std::string& allocation, const std::string& ioStatus)
{
    const int pin = allocation.empty() ? 0 : TzStringAttribute::ToHexVal(allocation[0]);
    if (ioStatus.empty())
        return false;
    unsigned long long value = 0;
    for (char c : ioStatus) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return pin > 0 && pin <= 64 && ((value >> (pin - 1)) & 1u);
}

std::string OperatingModeText(const std::string& modePair, bool overrideActive)
{
    if (modePair == "Unexpected Value")
        return modePair;
    const auto slash = modePair.find('/');
    if (slash == std::string::npos)
        return modePair;
    return overrideActive ? modePair.substr(slash + 1) : modePair.substr(0, slash);
}

bool SaveParameters(TzDevice* device, TzAttribute& savePowerup)
{
    if (!device || device->IsOffLine())
        return false;
    // A read the line refused (as it refuses a save run by a window's close) leaves the
    // program's value, which is not written; the line's own report says why.
    if (!TzReadDriveValues({&savePowerup}))
        return false;
    // The drive's own value goes back; one the drive did not take is said.
    TzDriveRestore restore;
    restore.Keep(&savePowerup);
    return restore.PutBackOrSay();
}

void NameNamelessDrive(TzStringAttribute& name)
{
    if (!name.GetValue().empty())
        return;
    if (name.GetAttribute() == -1) {
        name.SetValue("Drive", TzValueOrigin::Own);
        return;
    }
    ShowNameLabel(name, "Drive");
}

void ShowNameLabel(TzStringAttribute& name, const std::string& label)
{
    TzDevice* device = name.GetObject() ? name.GetObject()->GetDevice() : nullptr;
    if (!device || device->IsOffLine()) {
        name.SetValue(label, TzValueOrigin::Own);
        return;
    }
    // Not writable for the moment, and derived from nothing the drive holds: the label is
    // no value of the drive's.
    const bool writable = name.IsWritable();
    name.SetWritable(false);
    {
        const TzDerivedWrite shown{TzDerivedWrite::PutBack{.keptFromDrive = false}};
        name.SetValue(label, TzValueOrigin::Own);
    }
    name.SetWritable(writable);
    // A later read that finds the name still empty keeps showing the label.
    name.SetEmptyLabel(label);
}

bool MayReset(TzDevice* device, bool ask, bool sayOffLine, const ResetGuard& guard)
{
    if (!device)
        return false;
    if (device->IsOffLine()) {
        if (sayOffLine)
            TzMsgBox().Show(TzAppStrings::Load(33040), platform::MsgType::kOk);
        return false;
    }
    if (guard.enableInput ? guard.enableInput() : device->IsEnabled()) {
        TzMsgBox().Show(guard.enableInput ? kEnableInputText : kEnabledText,
                        platform::MsgType::kOk | platform::MsgType::kIconWarning);
        return false;
    }
    return !ask || TzMsgBox().Show("Are you sure you want to RESET the Drive?",
                                   platform::MsgType::kYesNo | platform::MsgType::kIconQuestion |
                                       platform::MsgType::kDefButton2) == platform::MsgAnswer::kYes;
}

bool ResetAndWait(TzDevice* device, bool ask, const std::function<void()>& save, DriveCommand& reset, int waitMs,
                  const std::function<void(int)>& wait, DriveCommand& live, const ResetGuard& guard)
{
    if (!MayReset(device, ask, true, guard))
        return false;
    save();
    // The sequence goes on whatever the reset command answers.
    reset.Execute(true);
    if (wait)
        wait(waitMs);
    else
        platform::Pause(waitMs);
    live.Execute_withTimeoutAndRetry(true, 500, 10);
    return true;
}

bool ConfirmDeferredReset(TzDevice* device, const std::function<void()>& before)
{
    if (!AsksDeferredReset(device) || !MayReset(device, false, false))
        return false;
    if (before)
        before();
    return TzMsgBox().Show(kDeferredQuestion, platform::MsgType::kYesNo) == platform::MsgAnswer::kYes;
}

bool AskDeferredReset(TzDevice* device)
{
    if (!AsksDeferredReset(device))
        return false;
    return TzMsgBox().Show(kDeferredQuestion, platform::MsgType::kYesNo) == platform::MsgAnswer::kYes;
}

void AttachStoredChildren(TzObject& drive, const std::function<TzObject*(int classId)>& pageOf,
                          const std::function<bool(int classId)>& keeps)
{
    stored_children::ForEach(drive, "Corrupted project database. Data may have been lost.", pageOf,
                             std::numeric_limits<std::size_t>::max(), keeps);
}

void AttachFirstStoredOfEach(TzObject& parent)
{
    AttachStoredChildren(parent, [&parent](int classId) { return parent.GetChild(classId); });
}

TzObject* FindDescendant(TzObject* root, int classId)
{
    if (!root)
        return nullptr;
    for (TzObject* child : root->GetChildren()) {
        if (child->GetClass() == classId)
            return child;
        if (TzObject* found = FindDescendant(child, classId))
            return found;
    }
    return nullptr;
}

void OfferLineLossEnableDisable(TzIndexSelection& lineLoss, TzObject* owner)
{
    auto* options = new TzLongOptions(owner, 2);
    options->Add(0, "Enable");
    options->Add(1, "Disable");
    lineLoss.SetOptions(options); // deletes the list the field also read through
    if (TzAttributeField* field = lineLoss.GetField())
        field->SetLongOptions(options);
    // The new list starts at its first choice: show again what the drive holds.
    lineLoss.Refresh(true);
}

} // namespace drive_rules
