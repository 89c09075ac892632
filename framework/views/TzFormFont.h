#pragma once
// The fonts of the windows' forms as their designs give them: a face and the height of
// the character cell in pixels (ascent and descent together), so that a form's texts take
// the room the design gave them, whichever face stands in for the one named.

#include "framework/views/TzViewsExport.h"

#include <QFont>
#include <QString>

class TZTOOLS_API TzFormFont {
public:
    static QFont Make(const QString& face, int cellHeight, QFont::Weight weight = QFont::Normal);
};
