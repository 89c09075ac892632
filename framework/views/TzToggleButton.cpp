#include "framework/views/TzToggleButton.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzToggleButtonController.h"

TzToggleButton::TzToggleButton(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        if (m_controller)
            m_controller->OnClick();
    });
}

TzToggleButton::~TzToggleButton() = default;

void TzToggleButton::SetMvcData(TzMvcModel* model, TzToggleButtonController* controller)
{
    m_controller.reset(controller);
    if (m_controller) {
        m_controller->SetModel(model);
        m_controller->SetCtl(this);
    }
    Bind(model, {TzUpdate::ValueChanged, TzUpdate::EnabledChanged});
}

void TzToggleButton::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto* attribute = dynamic_cast<TzBoolAttribute*>(GetModel());
    const int reason = ReasonFrom(subject, message);
    if (!attribute)
        return;
    if (reason == TzUpdate::EnabledChanged)
        setEnabled(attribute->GetEnabled());
    else if (reason == TzUpdate::ValueChanged)
        setChecked(attribute->GetValue());
}
