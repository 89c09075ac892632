#pragma once
// What the looks tests of the program windows share: the scale factor they run at and the
// texts of the labels and buttons of a window that do not fit their widgets.

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace tztest {

inline double ScaleFactor()
{
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale ? std::atof(scale) : 1.0;
}

// The rectangle a button draws its text in.
inline QRect TextRect(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// The visible labels and buttons whose text is wider than the room they have.
inline std::vector<std::string> ClippedTexts(QWidget& window)
{
    std::vector<std::string> clipped;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (label->isVisible() && needed > label->contentsRect().width())
            clipped.push_back(label->text().toStdString());
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->isVisible() && !text.isEmpty() &&
            button->fontMetrics().horizontalAdvance(text) > TextRect(button).width())
            clipped.push_back(text.toStdString());
    }
    return clipped;
}

} // namespace tztest
