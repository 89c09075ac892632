/*
 * Builds the window in its constructor and hands it to TzLiveWindow::Show as the last step, once
 * the layout and the Cancel connection are in place.
 */
#include "framework/views/TzCancelDlg.h"

#include "framework/views/TzLiveWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TzCancelDlg::TzCancelDlg(const std::string& message, const std::string& caption, QWidget* parent)
    : QDialog(parent), m_state(message, caption), m_pMessage(new QLabel(QString::fromStdString(message), this)),
      m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("TzCancelDlg"));
    setWindowTitle(QString::fromStdString(caption));
    setModal(false);
    m_pMessage->setObjectName(QString::number(TzCancelDlgState::kMessageControlId));
    // A short message on one line; a long one wraps.
    m_pMessage->setWordWrap(true);
    // The width is the text's own plus 2 pixels, capped at 480: a 300 pixel text asks for 302, a
    // 900 pixel text for 480.
    m_pMessage->setMinimumWidth(std::min(m_pMessage->fontMetrics().horizontalAdvance(m_pMessage->text()) + 2, 480));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pCancel, 0, Qt::AlignHCenter);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { m_state.OnCancel(); });
    TzLiveWindow::Show(this);
}
