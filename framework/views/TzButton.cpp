/*
 * Ties a push button to a command: clicks go to the owned controller, and the command's enabled
 * state comes back through OnUpdate.
 */
#include "framework/views/TzButton.h"

#include "framework/model/TzCommand.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzButtonController.h"

TzButton::TzButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->OnClick();
    });
}

TzButton::~TzButton() = default;

void TzButton::SetMvcData(TzMvcModel* model, TzButtonController* controller)
{
    // Deletes the previous controller; the button owns the new one.
    m_controller.reset(controller);
    if (m_controller) {
        m_controller->SetModel(model);
        m_controller->SetCtl(this);
    }
    // Bind calls OnUpdate before it returns, so the enabled state is right at once.
    Bind(model, {TzUpdate::EnabledChanged});
}

void TzButton::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto* command = dynamic_cast<TzCommand*>(GetModel());
    if (command && ReasonFrom(subject, message) == TzUpdate::EnabledChanged)
        setEnabled(command->GetEnabled());
}
