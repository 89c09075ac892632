/*
 * Shows an attribute's text and enabled state in a line edit. SetMvcData connects controller,
 * model and edit, and OnUpdate then carries the attribute's changes to the screen.
 */
#include "framework/views/TzEdit.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzEditController.h"

TzEdit::TzEdit(QWidget* parent) : QLineEdit(parent) {}

TzEdit::~TzEdit() = default;

void TzEdit::SetMvcData(TzMvcModel* model, TzEditController* controller)
{
    // Deletes the previous controller; a null controller leaves the edit display-only.
    m_controller.reset(controller);
    if (m_controller) {
        m_controller->SetModel(model);
        m_controller->SetCtl(this);
    }
    Bind(model, {TzUpdate::ValueChanged, TzUpdate::EnabledChanged});
}

void TzEdit::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto* attribute = dynamic_cast<TzAttribute*>(GetModel());
    const int reason = ReasonFrom(subject, message);
    // A model that is no TzAttribute fails the cast and is ignored.
    if (!attribute)
        return;
    if (reason == TzUpdate::EnabledChanged)
        setEnabled(attribute->GetEnabled());
    else if (reason == TzUpdate::ValueChanged)
        setText(QString::fromStdString(attribute->GetAsString()));
}
