/*
 * Pushes a wait cursor on construction and pops it on destruction; the remembered flag keeps the
 * two calls paired.
 */
#include "framework/views/TzWaitCursor.h"

#include <QApplication>

TzWaitCursor::TzWaitCursor() : m_bShown(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_bShown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

TzWaitCursor::~TzWaitCursor()
{
    if (m_bShown)
        QApplication::restoreOverrideCursor();
}
