#include "drives/service/TzResetPeaksGalt.h"

#include "drives/models/TzSequencerFrame.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"

bool TzResetPeaksGalt::Execute(bool show)
{
    TzDevice* device = m_pOwner ? m_pOwner->GetDevice() : nullptr;
    if (!device || device->IsOffLine()) {
        if (show)
            TzMsgBox().Show("The drive is off-line");
        return false;
    }
    bool done = true;
    for (TzSequencerFrame* frame : m_frames)
        done = frame->GetResetCommand().Execute(show) && done;
    return done;
}
