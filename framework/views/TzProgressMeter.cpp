/*
 * Shows a running operation's progress and passes the user's wish to cancel back to the model.
 * Install registers the callbacks through which the model opens a meter and gets the main window
 * enabled. From then on the meter is driven by notifications: a changed value moves the bar, and
 * the destroying notice ends the meter's life.
 */
#include "framework/views/TzProgressMeter.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzProgress.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzLiveWindow.h"
#include "platform/MessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TzProgressMeter::TzProgressMeter(TzProgress* progress, const std::string& message, bool canCancel, QWidget* parent)
    : QDialog(parent), m_pProgress(progress), m_bCanCancel(canCancel), m_pMessage(new QLabel(this)),
      m_pPercent(new QLabel(QStringLiteral("0 %"), this)), m_pBar(new QProgressBar(this)),
      m_pCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Working..."));
    setModal(false);
    m_pMessage->setText(QString::fromStdString(message));
    m_pBar->setRange(0, 100);
    m_pBar->setTextVisible(false);
    m_pPercent->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pPercent);
    layout->addWidget(m_pCancel, 0, Qt::AlignHCenter);
    m_pCancel->setVisible(canCancel);
    connect(m_pCancel, &QPushButton::clicked, this, &TzProgressMeter::OnCancel);
    if (m_pProgress)
        m_pProgress->AddObserver(this);
    // Its Cancel is pressed while the operation waits on the drive.
    TzLiveWindow::Show(this);
}

TzProgressMeter::~TzProgressMeter()
{
    if (m_pProgress)
        m_pProgress->RemoveObserver(this);
}

void TzProgressMeter::Install()
{
    TzProgress::SetMeterOpener([](TzProgress& model, const std::string& caption, bool cancellable) {
        // No pointer is kept here: the meter deletes itself on the destroying notice, so it must
        // be created with new.
        new TzProgressMeter(&model, caption, cancellable, TzAppServices::Instance()->GetMainWindow());
        return true;
    });
    TzProgress::SetMainWindowEnabler([] { TzAppServices::Instance()->EnableMainWindow(true); });
}

void TzProgressMeter::OnUpdate(platform::Subject*, platform::Message* message)
{
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueChanged: {
        // An operation of many small steps (an open's run to its end, thousands of them) redraws
        // only when its percentage moves.
        const int percent = m_pProgress ? m_pProgress->GetPercentDone() : 0;
        // A new QProgressBar holds -1 until its first value, so a first report of 0 still gets
        // through.
        if (percent == m_pBar->value())
            break;
        m_pBar->setValue(percent);
        m_pPercent->setText(QStringLiteral("%1 %").arg(percent));
        break;
    }
    case TzUpdate::Destroying:
        // The operation is over: the meter goes.
        if (m_pProgress)
            m_pProgress->RemoveObserver(this);
        // Cleared before the delete so that the destructor does not remove the observer a second
        // time. After the delete no member may be touched.
        m_pProgress = nullptr;
        delete this;
        break;
    default:
        break;
    }
}

void TzProgressMeter::OnCancel()
{
    // Escape and the window's close button also arrive here through reject, even when the Cancel
    // button is hidden, so the permission is checked again. As reject does not call the base
    // class, the dialog stays open.
    if (!m_bCanCancel || !m_pProgress)
        return;
    // An operation that does not ask is cancelled at once, without the message box.
    if (!m_pProgress->AsksOnCancel()
        || TzMsgBox().Show(kCancelQuestion, platform::MsgType::kYesNo) == platform::MsgAnswer::kYes)
        m_pProgress->SetCancelled(true);
}

QString TzProgressMeter::GetPercentText() const
{
    return m_pPercent->text();
}

int TzProgressMeter::GetBarValue() const
{
    return m_pBar->value();
}

bool TzProgressMeter::IsCancelVisible() const
{
    // Tests the button's own hidden flag, as isVisible would also be false whenever the dialog
    // itself is not shown.
    return !m_pCancel->isHidden();
}
