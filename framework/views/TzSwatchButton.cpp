#include "framework/views/TzSwatchButton.h"

#include "framework/views/TzTestAnswers.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

void TzSwatchButton::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TzSwatchButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Under the test harness a text answer names the colour ("#RRGGBB").
    if (auto answer = TzTestAnswers::ForDialog("Color")) {
        if (answer->code == 1)
            m_color = QColor(QString::fromStdString(answer->text));
        return;
    }
    const QColor chosen = QColorDialog::getColor(Qt::black, nullptr);
    if (chosen.isValid())
        m_color = chosen;
}

void TzSwatchButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(4, 4, -4, -4), m_color);
}
