#include "drives/models/VexaDriveCommon.h"

#include "app/shell/TzMorvaneApp.h"
#include "drives/models/StoredChildren.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "platform/MessageBox.h"

namespace vexa_drive {

void DefineDriveName(TzStringAttribute& name)
{
    name.Define(951);
    name.SetName("Drive Name");
    name.SetLengthValidation(new TzValStringLength(32, 0));
    name.AddValidation(new TzValUniqueName());
    name.SetValue("Drive");
}

void AttachStoredPages(TzObject& drive, const std::function<TzObject*(int classId)>& pageOf)
{
    stored_children::ForEach(drive, "Corrupted project database. Data may have been lost.",
                             [&](int classId, int instance) {
                                 if (TzObject* page = pageOf(classId))
                                     page->Attach(drive.GetDevice(), instance, 0);
                             });
}

bool MayReset(TzDevice* device, bool ask, bool sayOffLine)
{
    if (!device)
        return false;
    if (device->IsOffLine()) {
        if (sayOffLine)
            TzMsgBox().Show("The Drive is Offline.");
        return false;
    }
    if (device->IsEnabled()) {
        TzMsgBox().Show("Can't reset drive while drive Enable active ", platform::MsgType::kIconWarning);
        return false;
    }
    return !ask || TzMsgBox().Show("Are you sure you want to RESET the Drive?",
                                   platform::MsgType::kYesNo | platform::MsgType::kIconQuestion |
                                       platform::MsgType::kDefButton2) == platform::MsgAnswer::kYes;
}

bool ConfirmDeferredReset()
{
    return TzMsgBox().Show("The drive must be reset to make your change take effect. Reset drive now?",
                           platform::MsgType::kYesNo) == platform::MsgAnswer::kYes;
}

bool HbrEdition()
{
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app && app->m_bHbr;
}

bool LinearOption()
{
    const TzMorvaneApp* app = TzMorvaneApp::GetApp();
    return app && app->m_bLinear;
}

} // namespace vexa_drive
