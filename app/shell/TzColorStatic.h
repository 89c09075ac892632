#pragma once
// A static text with its own colours: black text on the button-face colour until the
// owner sets a text colour, which shows at once.

#include <QColor>
#include <QLabel>

class TzColorStatic : public QLabel {
    Q_OBJECT
public:
    explicit TzColorStatic(QWidget* parent = nullptr);

    void SetTextColor(const QColor& color);
    QColor GetTextColor() const { return m_TextColor; }
    QColor GetBackgroundColor() const { return m_BackgroundColor; }

private:
    void ApplyColors();

    QColor m_BackgroundColor;
    QColor m_TextColor;
};
