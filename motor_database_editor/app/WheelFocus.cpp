#include "motor_database_editor/app/WheelFocus.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>

namespace kandor::WheelFocus {

namespace {

constexpr const char* kFilterName = "wheelFocusFilter";

bool TakesTheWheel(const QObject* object)
{
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!TakesTheWheel(watched))
            return false;
        auto* field = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish && field->focusPolicy() == Qt::WheelFocus) {
            // The wheel no longer gives the focus; a click and the Tab key still do.
            field->setFocusPolicy(Qt::StrongFocus);
        } else if (event->type() == QEvent::Wheel && !field->hasFocus()) {
            // Not taken: the application offers the event to the field's parents.
            event->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

void Install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new Filter(app);
    filter->setObjectName(QLatin1String(kFilterName));
    app->installEventFilter(filter);
}

} // namespace kandor::WheelFocus
