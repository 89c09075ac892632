/*
 * Shows how far a scan has come and takes the user's wish to stop it. Position, status text and
 * the cancel request live in m_state, which is updated before the widgets, so the getters answer
 * alike with or without a window. OnCancel does not end the scan itself; the scanning code has to
 * ask IsCancelled.
 */
#include "app/online/TzScanning.h"

#include "framework/views/TzLiveWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TzScanning::TzScanning()
{
    // Qt widgets need a QApplication. Without one the window and widget pointers stay null, which
    // is why the other methods test them.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_window = std::make_unique<QDialog>();
    m_window->setObjectName(QStringLiteral("TzScanning"));
    m_window->setWindowTitle(QString::fromUtf8(TzScanningState::kCaption));
    m_window->setModal(false);
    auto* layout = new QVBoxLayout(m_window.get());
    m_status = new QLabel(QString::fromUtf8(TzScanningState::kInitialStatus), m_window.get());
    m_progress = new QProgressBar(m_window.get());
    auto* stop = new QPushButton(QString::fromUtf8(TzScanningState::kStopButtonText), m_window.get());
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(stop);
    connect(stop, &QPushButton::clicked, this, &TzScanning::OnCancel);
    // Escape and the close box stop the scan as the button does.
    connect(m_window.get(), &QDialog::rejected, this, &TzScanning::OnCancel);
    // "Stop Scanning" is pressed while a node is probed.
    TzLiveWindow::Show(m_window.get());
}

TzScanning::~TzScanning() = default;

void TzScanning::SetRange(int first, int last)
{
    // The progress control takes 16-bit bounds.
    if (m_progress)
        m_progress->setRange(static_cast<short>(first), static_cast<short>(last));
}

void TzScanning::SetPosition(int position)
{
    m_state.SetProgress(position);
    // A position outside the range leaves the bar where it was, though GetPosition already returns
    // the new one.
    if (m_progress && position >= m_progress->minimum() && position <= m_progress->maximum())
        m_progress->setValue(position);
}

void TzScanning::SetStatusText(const std::string& text)
{
    m_state.SetStatusText(text);
    const QString shown = QString::fromStdString(text);
    if (m_status)
        m_status->setText(shown);
    // Emitted without a window too, so listeners still get the status.
    emit statusShown(shown);
}

void TzScanning::OnCancel()
{
    m_state.OnCancel();
    if (m_window)
        m_window->hide();
}
