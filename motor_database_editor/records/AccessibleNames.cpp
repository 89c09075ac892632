/*
 * Gives form fields without an accessible name the cleaned text of the label whose buddy they are.
 */
#include "motor_database_editor/records/AccessibleNames.h"

#include "motor_database_editor/records/ComboBoxAccessible.h"

#include <QLabel>
#include <QWidget>

namespace kandor::AccessibleNames {

QString FromLabelText(const QString& text)
{
    QString name;
    // "&&" is a written "&"; a single "&" marks the mnemonic.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the first "&" so the character after it is kept: "R&&D" becomes "R&D".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        name += text[i];
    }
    name = name.trimmed();
    // Trimmed before and after: "Speed : " becomes "Speed".
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void FromLabels(QWidget* form)
{
    ComboBoxAccessible::Install();
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        // Names already set are kept, so the first of two labels for one field wins.
        if (!field || !field->accessibleName().isEmpty())
            continue;
        const QString name = FromLabelText(label->text());
        if (!name.isEmpty())
            field->setAccessibleName(name);
    }
}

} // namespace kandor::AccessibleNames
