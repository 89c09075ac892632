/*
 * Puts a snapshot's chart, scale list and two cursor readouts in one dialog. The buttons and the
 * list change the snapshot, then tell the chart to redraw from it, while a timer polls the
 * snapshot for new readout text. The snapshot is held by reference and must outlive the dialog.
 */
#include "app/views/TzSnapShotDialog.h"

#include "app/shell/TzModalDialog.h"
#include "app/views/TzSnapShotChart.h"
#include "drives/scope/TzSnapShot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TzSnapShotDialog::TzSnapShotDialog(TzSnapShot& shot, QWidget* parent)
    : QDialog(parent)
    , m_shot(shot)
{
    setWindowTitle(QStringLiteral("Scope Snap Shot"));
    auto* layout = new QVBoxLayout(this);
    m_chart = new TzSnapShotChart(shot, this);
    layout->addWidget(m_chart, 1);

    auto* readouts = new QVBoxLayout;
    m_readoutAB = new QLabel(this);
    m_readoutAB->setObjectName(QStringLiteral("readoutAB"));
    m_readoutCD = new QLabel(this);
    m_readoutCD->setObjectName(QStringLiteral("readoutCD"));
    readouts->addWidget(m_readoutAB);
    readouts->addWidget(m_readoutCD);
    layout->addLayout(readouts);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Y-Axes Scale:"), this));
    m_scale = new QComboBox(this);
    m_scale->setObjectName(QStringLiteral("scale"));
    for (const std::string& entry : shot.ScaleEntries())
        m_scale->addItem(QString::fromStdString(entry));
    m_scale->setCurrentIndex(0);
    row->addWidget(m_scale);
    row->addStretch(1);
    auto* cd = new QPushButton(QStringLiteral("C-D"), this);
    cd->setObjectName(QStringLiteral("pairCD"));
    cd->setVisible(shot.HasPairCD());
    connect(cd, &QPushButton::clicked, this, [this] {
        // Pair 1 is C-D and pair 0 is A-B. This button must sync the cursors itself; for A-B,
        // AddButtons does it after the callback.
        m_shot.StepPair(1);
        m_chart->SyncCursors();
    });
    m_chart->AddButtons(*this, row, [this] { m_shot.StepPair(0); }, cd);
    layout->addLayout(row);

    // Connected after the list is filled, because adding the first entry changes the index and
    // would call OnScale before the chart has axes.
    connect(m_scale, &QComboBox::currentIndexChanged, this, &TzSnapShotDialog::OnScale);

    m_chart->Rebuild();
    TzSnapShotChart::StartReadouts(*this, [this] { RefreshReadouts(); });
    resize(900, 600);
}

void TzSnapShotDialog::OnScale(int selection)
{
    // The snapshot may keep a scale other than the one picked. If 3 is picked and 0 is returned,
    // the list goes back to 0, with signals blocked so that OnScale is not entered again.
    const int kept = m_shot.SelectScale(selection);
    if (kept != selection) {
        const QSignalBlocker block(m_scale);
        m_scale->setCurrentIndex(kept);
    }
    m_chart->ApplyScale();
}

// A label changes only when its refresh returns true; otherwise the text already shown stays.
void TzSnapShotDialog::RefreshReadouts()
{
    std::string text;
    if (m_shot.RefreshReadout(0, text))
        m_readoutAB->setText(QString::fromStdString(text));
    if (m_shot.RefreshReadout(1, text))
        m_readoutCD->setText(QString::fromStdString(text));
}

int TzSnapShotDialog::Show(TzSnapShot& shot, QWidget* parent)
{
    TzSnapShotDialog dialog(shot, parent);
    return TzModalDialog::Exec(dialog);
}
