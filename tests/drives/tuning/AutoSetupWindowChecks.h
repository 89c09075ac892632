#pragma once
// What the auto-setup window tests share: a control by its id, a key press, and the check
// that the window fits a 1280 by 800 screen at the scale the test runs with.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

namespace tztest {

template <class W>
W* Control(QWidget& window, const char* id)
{
    return window.findChild<W*>(QString::fromLatin1(id));
}

// Every control of the list enabled (or every one disabled).
template <std::size_t N>
bool AllEnabled(QWidget& window, const char* const (&ids)[N], bool enabled)
{
    for (const char* id : ids)
        if (Control<QWidget>(window, id)->isEnabled() != enabled)
            return false;
    return true;
}

inline void Key(QWidget& window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

// Every label and button whole; TAVRIN_AUTOSETUP_SHOT names a screenshot to save.
inline void ExpectFitsTheSmallScreen(QWidget& window)
{
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    window.adjustSize();
    QApplication::processEvents();
    EXPECT_LE(window.frameGeometry().width(), 1280 / scale);
    EXPECT_LE(window.frameGeometry().height(), 800 / scale);
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
        }
    for (QWidget* button : window.findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->minimumSizeHint().width());
    if (const char* shot = std::getenv("TAVRIN_AUTOSETUP_SHOT"))
        window.grab().save(QString::fromUtf8(shot));
}

} // namespace tztest
