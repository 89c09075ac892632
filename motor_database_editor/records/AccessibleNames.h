#pragma once
// Accessible names of the fields of Kandor's forms, taken from their labels: a field that
// a label names as its buddy is called by that label's text, without "&" and the closing
// ":", so that a screen reader says "Resistance" for the box beside "Resistance:", and a
// combo box keeps that name after a value is picked (ComboBoxAccessible).

#include <QString>

class QWidget;

namespace kandor::AccessibleNames {

// "&Resistance:" gives "Resistance".
QString FromLabelText(const QString& text);
// Names every buddy of a label of the form that has no accessible name yet.
void FromLabels(QWidget* form);

} // namespace kandor::AccessibleNames
