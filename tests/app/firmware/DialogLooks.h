#pragma once
// What a person checks of a dialog on the screen: no label or button narrower than its
// text. With the environment variable named set, the dialog is also saved to that PNG.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tztest {

inline void ExpectNothingClipped(QDialog& dialog, const char* shotVariable)
{
    dialog.show();
    QApplication::processEvents();
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget))
            continue;
        if (!widget->isVisible())
            continue;
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->metaObject()->className();
    }
    if (const char* shot = std::getenv(shotVariable))
        dialog.grab().save(shot);
}

} // namespace tztest
