/*
 * Executes the bound command on a click and shows its last message when Execute returns false.
 */
#include "framework/views/TzButtonController.h"

#include "framework/model/TzCommand.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

void TzButtonController::OnClick()
{
    auto* command = dynamic_cast<TzCommand*>(m_model);
    if (command && !command->Execute(true))
        TzMsgBox().Show(command->GetLastMessage(), platform::MsgType::kOk);
}
