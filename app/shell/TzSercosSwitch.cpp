/*
 * Checks the command, finds the drive and its storage behind the node, asks the user, and then
 * resets the drive and rescans its parent. Run does all checks and questions before anything is
 * sent, so a refusal changes nothing. A successful run deletes the drive object, so callers must
 * not use a drive pointer they held before.
 */
#include "app/shell/TzSercosSwitch.h"

#include "drives/models/TzDrive.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"

#include <optional>

namespace sercos_switch {

namespace {

bool Ask(const char* question)
{
    return TzMsgBox().Show(question, platform::MsgType::kOkCancel | platform::MsgType::kIconQuestion) ==
           platform::MsgAnswer::kOk;
}

// The reset service, the wait while the drive restarts, then the drive leaves the on-line
// root (its node and windows go with it) and the line is scanned again.
void ResetAndRescan(TzDrive& drive, TzStorage& storage)
{
    // The service's response is required by the call but not used.
    std::optional<TzStorage::Bytes> response;
    storage.InvokeService(0, 0, kResetService, nullptr, 0, response);
    TzDrive::Wait(kRestartMs);
    // The parent is fetched first because the drive is gone by the time of the rescan. Without a
    // parent the drive object is left alone.
    TzObject* parent = drive.GetParent();
    if (!parent)
        return;
    // Detach before deleting, so that the parent does not keep a pointer to a destroyed child. The
    // drive is not touched after the delete.
    parent->RemoveChild(&drive);
    delete &drive;
    parent->Refresh();
}

} // namespace

bool Run(unsigned command, TzNodeMgr* node)
{
    if (command != kActivate && command != kDeactivate)
        return false;
    auto* drive = node ? dynamic_cast<TzDrive*>(node->GetObject()) : nullptr;
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    // The command is ours even when the node is null, is no drive or has no storage, so it counts
    // as handled.
    if (!storage)
        return true;
    TzWaitCursor wait;
    try {
        if (command == kActivate) {
            if (drive->IsEnableActive()) {
                TzMsgBox().Show("Can't activate SERCOS while drive is enabled",
                                platform::MsgType::kOk | platform::MsgType::kIconWarning);
                return true;
            }
            if (!Ask("This will close all windows associated with the drive and reset the drive as a SERCOS drive. "
                     "OK to continue?"))
                return true;
        } else {
            if (!Ask("This will reset the drive as a NON-SERCOS drive. The drive enable\ninput should be deactivated "
                     "before proceeding. OK to continue?"))
                return true;
            // Written before the reset; if the write raises a TzError, the reset and the removal
            // are skipped.
            storage->WriteUlong(0, 0, kSwitchAttribute, 1, 1);
        }
        ResetAndRescan(*drive, *storage);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage(), platform::MsgType::kOk | platform::MsgType::kIconWarning);
    }
    return true;
}

} // namespace sercos_switch
