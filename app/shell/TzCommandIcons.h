#pragma once
// The pictures of the toolbar buttons. A command with a fitting freedesktop icon name
// takes the icon theme's picture when a theme has one, else Qt's standard picture for it
// or a picture of our own; the drive, program and bookmark commands always take our own
// pictures (small SVG files compiled in as Qt resources). Every toolbar command gets a
// real picture, also where no icon theme is installed.

#include <QIcon>

class QStyle;

class TzCommandIcons {
public:
    // The picture of a toolbar command; a null icon for a command without one.
    static QIcon For(unsigned command, const QStyle* style);
};
