#pragma once
// What assistive tools see of a combo box in Kandor: the field's name (its accessible name,
// else its label's text) as name and the picked entry as value. Qt's own combo interface
// reports the picked entry as the name on this platform, so a screen reader or a test
// tool would lose the field's name as soon as a value is picked.

#include <QAccessibleWidget>

class QComboBox;

namespace kandor {

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* combo);

    // Makes the interface the one of every combo box created afterwards; once per process.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* Combo() const;
};

} // namespace kandor
