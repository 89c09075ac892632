#include "app/views/TzSnapShotDialog.h"

#include "app/shell/TzModalDialog.h"
#include "app/views/TzSnapShotChart.h"
#include "drives/scope/TzSnapShot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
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
    auto* toggle = new QPushButton(QStringLiteral("Toggle Color"), this);
    auto* ab = new QPushButton(QStringLiteral("A-B"), this);
    auto* cd = new QPushButton(QStringLiteral("C-D"), this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    ab->setObjectName(QStringLiteral("pairAB"));
    cd->setObjectName(QStringLiteral("pairCD"));
    save->setEnabled(false); // saving a snapshot is not offered
    cd->setVisible(shot.HasPairCD());
    for (QPushButton* button : {toggle, ab, cd, save, close}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    connect(toggle, &QPushButton::clicked, this, [this] {
        m_shot.ToggleColor();
        m_chart->ApplyColors();
    });
    connect(ab, &QPushButton::clicked, this, [this] {
        m_shot.StepPair(0);
        m_chart->SyncCursors();
    });
    connect(cd, &QPushButton::clicked, this, [this] {
        m_shot.StepPair(1);
        m_chart->SyncCursors();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_scale, &QComboBox::currentIndexChanged, this, &TzSnapShotDialog::OnScale);

    m_chart->Rebuild();
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TzSnapShotDialog::RefreshReadouts);
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
    m_timer->start();
    RefreshReadouts();
    resize(900, 600);
}

void TzSnapShotDialog::OnScale(int selection)
{
    const int kept = m_shot.SelectScale(selection);
    if (kept != selection) {
        const QSignalBlocker block(m_scale);
        m_scale->setCurrentIndex(kept);
    }
    m_chart->ApplyScale();
}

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
