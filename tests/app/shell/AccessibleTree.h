#pragma once
// What a screen reader finds going down the accessibility tree of a window: the first
// object of a role, or of a role and a name, depth first.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

namespace tztest {

// The first object of the role (and, when given, the name) under the accessible object,
// itself included, depth first; null when none.
inline QAccessibleInterface* FindAccessible(QAccessibleInterface* from, QAccessible::Role role,
                                            const QString& name = QString())
{
    if (!from)
        return nullptr;
    if (from->role() == role && (name.isNull() || from->text(QAccessible::Name) == name))
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = FindAccessible(from->child(i), role, name))
            return found;
    return nullptr;
}

} // namespace tztest
