#pragma once
// A colour swatch: a press opens the colour dialog; OK takes the chosen colour. The
// owner reads the colour from the swatch.

#include "framework/views/TzViewsExport.h"

#include <QColor>
#include <QPushButton>

class TZTOOLS_API TzSwatchButton : public QPushButton {
    Q_OBJECT
public:
    explicit TzSwatchButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
};
