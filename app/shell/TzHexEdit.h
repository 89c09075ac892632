#pragma once
// An edit field that takes only hexadecimal digits typed on the keyboard (0-9, A-F in
// either case) and backspace; pasted text is not filtered.

#include <QLineEdit>

class TzHexEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TzHexEdit(QWidget* parent = nullptr);

    // Whether a typed character passes to the field.
    static bool IsAccepted(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
