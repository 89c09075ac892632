#include "drives/tuning/TzTuningWindowParts.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzAppServices.h"
#include "platform/Pause.h"

#include <QLineEdit>
#include <QTimer>

namespace tuning {

QString TextOf(TzAttribute* attribute)
{
    return attribute ? QString::fromStdString(attribute->GetAsString()) : QString();
}

void ShowIn(QLineEdit* edit, TzAttribute* attribute)
{
    const QString text = TextOf(attribute);
    if (edit && attribute && edit->text() != text)
        edit->setText(text);
}

QString RangeText(TzAttribute* attribute, const QString& fallback)
{
    if (!attribute)
        return fallback;
    return QStringLiteral("(Range : %1 - %2)")
        .arg(QString::fromStdString(attribute->GetMinAsString()), QString::fromStdString(attribute->GetMaxAsString()));
}

void CentreOnMainWindow(QWidget& window)
{
    QWidget* main = TzAppServices::Instance()->GetMainWindow();
    if (!main)
        return;
    window.adjustSize();
    const QRect area = main->geometry();
    window.move(area.left() + area.width() / 2 - window.width() / 2,
                area.top() + area.height() / 2 - window.height() / 2);
}

void StopAndWait(QTimer& timer)
{
    if (!timer.isActive())
        return;
    timer.stop();
    platform::Pause(1000);
}

} // namespace tuning
