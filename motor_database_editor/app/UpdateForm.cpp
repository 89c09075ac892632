/*
 * Shows a label and a bar that stays hidden until SetMax gives it a total; each Increment then
 * moves it one step, so a long copying loop can report from the GUI thread.
 */
#include "motor_database_editor/app/UpdateForm.h"

#include "motor_database_editor/app/ScreenFit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kandor {

UpdateForm::UpdateForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Motor Database Update"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Copying Custom motors from previous installation . . ."), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    UpdateProgress = new QProgressBar(this);
    UpdateProgress->setObjectName(QStringLiteral("UpdateProgress"));
    UpdateProgress->setMinimum(0);
    UpdateProgress->setValue(0);
    UpdateProgress->hide();
    layout->addWidget(UpdateProgress);
    resize(4875 / 15, 1890 / 15);
}

void UpdateForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ScreenFit::Fit(*this, *event);
}

void UpdateForm::SetMax(int max)
{
    // With the minimum at 0, a maximum of 0 makes Qt show a busy bar instead of a share.
    UpdateProgress->setMaximum(max);
    UpdateProgress->show();
}

void UpdateForm::Increment()
{
    UpdateProgress->setValue(UpdateProgress->value() + 1);
    UpdateProgress->repaint();
    // Runs waiting events, so other handlers can run in the middle of the caller's loop.
    QCoreApplication::processEvents();
}

} // namespace kandor
