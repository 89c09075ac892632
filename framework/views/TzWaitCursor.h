#pragma once
// Shows the wait cursor for the lifetime of the guard.

#include <QApplication>

class TzWaitCursor {
public:
    TzWaitCursor()
    {
        if (qApp)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TzWaitCursor()
    {
        if (qApp)
            QApplication::restoreOverrideCursor();
    }
    TzWaitCursor(const TzWaitCursor&) = delete;
    TzWaitCursor& operator=(const TzWaitCursor&) = delete;
};
