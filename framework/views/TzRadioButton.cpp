/*
 * Passes a click's value to the controller and lets OnUpdate set the checked and enabled state
 * from the selection.
 */
#include "framework/views/TzRadioButton.h"

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzRadioController.h"

TzRadioButton::TzRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // The selection decides which button is checked, none included.
    setAutoExclusive(false);
    // The clicked signal comes from user action and not from setChecked, so OnUpdate does not
    // write back to the model.
    connect(this, &QRadioButton::clicked, this, [this] {
        if (m_controller)
            m_controller->OnClick(m_value);
    });
}

TzRadioButton::~TzRadioButton() = default;

void TzRadioButton::SetMvcData(TzMvcModel* model, TzRadioController* controller, int value)
{
    // The value and controller are set before Bind, so an update that follows the binding is
    // compared with the new value.
    m_value = value;
    m_controller.reset(controller);
    if (m_controller)
        m_controller->SetModel(model);
    Bind(model, {TzUpdate::ValueChanged, TzUpdate::EnabledChanged});
}

void TzRadioButton::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto* selection = dynamic_cast<TzIndexSelection*>(GetModel());
    const int reason = ReasonFrom(subject, message);
    if (!selection)
        return;
    if (reason == TzUpdate::EnabledChanged)
        setEnabled(selection->GetEnabled());
    else if (reason == TzUpdate::ValueChanged)
        setChecked(static_cast<int>(selection->GetInternalAsUINT()) == m_value);
}
