/*
 * Shows a tuning snapshot in the shared chart with a single red readout below it. The chart's A-B
 * button toggles the snapshot's cursors, and the chart's timer calls RefreshReadout to pick up new
 * text. The snapshot is held by reference and must outlive the dialog.
 */
#include "app/views/TzSnapShotTuningDialog.h"

#include "app/shell/TzColorStatic.h"
#include "app/shell/TzModalDialog.h"
#include "app/views/TzSnapShotChart.h"
#include "drives/scope/TzSnapShotTuning.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TzSnapShotTuningDialog::TzSnapShotTuningDialog(TzSnapShotTuning& shot, QWidget* parent)
    : QDialog(parent)
    , m_shot(shot)
{
    setWindowTitle(QStringLiteral("Tact Time Snap Shot"));
    auto* layout = new QVBoxLayout(this);
    m_chart = new TzSnapShotChart(shot, this);
    layout->addWidget(m_chart, 1);

    auto* readout = new TzColorStatic(this);
    m_readout = readout;
    m_readout->setObjectName(QStringLiteral("tactTime"));
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    m_readout->setFont(font);
    // Red text, set as the dialog opens.
    readout->SetTextColor(QColor(255, 0, 0));
    layout->addWidget(m_readout);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("System Gain : "), this));
    row->addWidget(new QLineEdit(this));
    row->addStretch(1);
    // The null means that no extra button is placed between A-B and Save.
    m_chart->AddButtons(*this, row, [this] { m_shot.ToggleCursors(); }, nullptr);
    layout->addLayout(row);

    // The chart must have its axes and traces before the dialog runs, because the button and mouse
    // handlers use them unchecked.
    m_chart->Rebuild();
    TzSnapShotChart::StartReadouts(*this, [this] { RefreshReadout(); });
    resize(900, 600);
}

void TzSnapShotTuningDialog::RefreshReadout()
{
    std::string text;
    // The label is left alone when the snapshot reports nothing to show.
    if (m_shot.RefreshTact(text))
        m_readout->setText(QString::fromStdString(text));
}

void TzSnapShotTuningDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape keep the window open.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // QDialog would close on Escape and press a default button on Enter. Accepting the event
        // here stops both, and also keeps the key from going on to the parent.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

int TzSnapShotTuningDialog::Show(TzSnapShotTuning& shot, QWidget* parent)
{
    TzSnapShotTuningDialog dialog(shot, parent);
    return TzModalDialog::Exec(dialog);
}
