/*
 * SetMvcData subscribes the label to two kinds of change, and OnUpdate applies them, ignoring a
 * model that is not an attribute.
 */
#include "framework/views/TzStatic.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzUpdate.h"

void TzStatic::SetMvcData(TzMvcModel* model, bool labelOnly)
{
    // Set before binding, so an update that arrives during Bind already sees the mode.
    m_labelOnly = labelOnly;
    Bind(model, {TzUpdate::EnabledChanged, TzUpdate::ValueChanged});
}

void TzStatic::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    auto* attribute = dynamic_cast<TzAttribute*>(GetModel());
    const int reason = ReasonFrom(subject, message);
    if (!attribute)
        return;
    if (reason == TzUpdate::EnabledChanged)
        setEnabled(attribute->GetEnabled());
    else if (reason == TzUpdate::ValueChanged && !m_labelOnly)
        setText(QString::fromStdString(attribute->GetAsString()));
}
