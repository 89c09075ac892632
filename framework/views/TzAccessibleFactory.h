#pragma once
// A widget class's own object on the accessibility bus, in place of the one Qt would give
// it: installed once for the program, Qt asks it for every widget of the class it puts on
// the bus.

#include <QAccessible>
#include <QString>

template <typename Widget, typename Accessible>
void TzInstallAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(Widget::staticMetaObject.className()))
                if (auto* widget = qobject_cast<Widget*>(object))
                    return new Accessible(widget);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
