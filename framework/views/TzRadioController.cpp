#include "framework/views/TzRadioController.h"

#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "platform/MessageBox.h"

void TzRadioController::OnClick(int value)
{
    auto* selection = dynamic_cast<TzIndexSelection*>(m_model);
    if (!selection)
        return;
    const TzDerivedWrite::UserStep userStep;
    try {
        selection->SetValue(value, TzValueOrigin::Given);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage(), platform::MsgType::kOk);
    }
    // The clicked button checked itself; when the selection did not take the value (a
    // refusal, or an option the firmware lacks), the group shows its index again.
    if (selection->GetValue() != value)
        selection->UpdateAllObservers(TzUpdate::ValueChanged);
}
