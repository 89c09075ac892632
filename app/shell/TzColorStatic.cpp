/*
 * Draws a label in its own two colours by writing them into its palette, again at each change of
 * the text colour.
 */
#include "app/shell/TzColorStatic.h"

#include <QApplication>
#include <QPalette>

TzColorStatic::TzColorStatic(QWidget* parent)
    : QLabel(parent), m_BackgroundColor(QApplication::palette().color(QPalette::Button)), m_TextColor(Qt::black)
{
    // Without this a plain QLabel leaves its background unfilled and the Window colour would not
    // show.
    setAutoFillBackground(true);
    ApplyColors();
}

void TzColorStatic::SetTextColor(const QColor& color)
{
    m_TextColor = color;
    ApplyColors();
    repaint();
}

void TzColorStatic::ApplyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, m_BackgroundColor);
    colors.setColor(QPalette::WindowText, m_TextColor);
    setPalette(colors);
}
