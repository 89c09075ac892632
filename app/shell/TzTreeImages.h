#pragma once
// The workspace tree's image list: one picture per tree image number that the nodes carry
// (TzWorkspaceView::kImageRole). A picture is an icon of the desktop's icon theme by its
// freedesktop name (the Adwaita theme's when the desktop's own theme lacks it) or one of the
// program's own SVG files; both are drawn from vectors, so they stay sharp at any scale.

#include <QIcon>

#include <string>

class TzTreeImages {
public:
    // The picture of the image number; a plain page for a number the list lacks.
    static QIcon Icon(int image);
    // Whether the list has a picture of its own for the number.
    static bool Has(int image);
    // The picture's name: a freedesktop icon name, or ":/tree/..." for the program's own.
    static std::string NameOf(int image);
    // The tree image of the same kind of page as a window icon id the nodes name (the
    // picture of a node's window and tab), -1 for an id of none; the window's picture (that
    // image's, or one of its own for a window no page is like), or a null icon.
    static int ImageOfWindowIcon(unsigned iconId);
    static QIcon WindowIcon(unsigned iconId);
};
