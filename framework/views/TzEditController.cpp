/*
 * Watches a line edit through an event filter and writes its text to the attribute. SetModel and
 * SetCtl supply the two ends; until both are set, Write does nothing.
 */
#include "framework/views/TzEditController.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QKeyEvent>
#include <QLineEdit>

void TzEditController::SetCtl(QLineEdit* edit)
{
    // The old edit must lose the filter, or its events would still arrive here.
    if (m_edit)
        m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit)
        m_edit->installEventFilter(this);
}

bool TzEditController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                Write();
        } else if (event->type() == QEvent::FocusOut) {
            Write(); // the edit still does its own focus-loss handling
        }
    }
    // The base returns false, so the edit still receives the event after the write.
    return QObject::eventFilter(watched, event);
}

void TzEditController::Write()
{
    auto* attribute = dynamic_cast<TzAttribute*>(m_model);
    if (!attribute || !m_edit)
        return;
    const TzDerivedWrite::UserStep userStep;
    // The error ends here as a message box, because exceptions must not pass through Qt's event
    // delivery.
    try {
        attribute->SetAsString(m_edit->text().toStdString(), TzValueOrigin::Given);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage(), platform::MsgType::kOk);
    }
}
