#include "framework/views/TzToggleButtonController.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>

void TzToggleButtonController::OnClick()
{
    auto* attribute = dynamic_cast<TzBoolAttribute*>(GetModel());
    if (!attribute || !Button())
        return;
    const TzDerivedWrite::UserStep userStep;
    try {
        attribute->SetValue(Button()->isChecked(), TzValueOrigin::Given);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage(), platform::MsgType::kOk);
    }
}
