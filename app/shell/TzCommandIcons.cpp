/*
 * Maps a toolbar command's number to its icon through one constant table. For looks the row up,
 * prepares a fallback from either the compiled-in SVG or the style's standard pixmap, and prefers
 * the icon theme's picture when the current theme has the named icon. The SVG resources are
 * registered on the first use of one of them, so no set-up call is needed beforehand.
 */
#include "app/shell/TzCommandIcons.h"

#include <QStyle>

#include <array>

// Outside every namespace, as the resource initialiser needs it.
static void InitCommandIconResources()
{
    // Registers the compiled-in pictures explicitly, because a linker may drop a resource's
    // automatic initialiser when it comes from a static library.
    Q_INIT_RESOURCE(TzCommandIcons);
}

namespace {

// Negative because 0 is itself a valid QStyle::StandardPixmap.
constexpr int kNoStandard = -1;

// One row of the table. Both strings must be non-null, as For reads their first character to tell
// an empty one. A row gives either a picture or a standard pixmap; if it gave both, the picture
// would win.
struct CommandIcon {
    unsigned command;
    const char* themeName;  // freedesktop icon name, or empty
    int standard;           // QStyle::StandardPixmap, or kNoStandard
    const char* picture;    // our own picture, or empty
};

// clang-format off
constexpr std::array<CommandIcon, 29> kIcons = {{
    // File
    {.command = 57600, .themeName = "document-new", .standard = QStyle::SP_FileIcon, .picture = ""},
    {.command = 57601, .themeName = "document-open", .standard = QStyle::SP_DialogOpenButton, .picture = ""},
    {.command = 32821, .themeName = "document-save", .standard = QStyle::SP_DialogSaveButton, .picture = ""},
    {.command = 57607, .themeName = "document-print", .standard = kNoStandard, .picture = "print"},
    {.command = 57664, .themeName = "help-about", .standard = QStyle::SP_MessageBoxInformation, .picture = ""},
    {.command = 42501, .themeName = "", .standard = kNoStandard, .picture = "locate"},
    {.command = 42546, .themeName = "", .standard = kNoStandard, .picture = "comm-warnings"},
    // Edit
    {.command = 57635, .themeName = "edit-cut", .standard = kNoStandard, .picture = "cut"},
    {.command = 57634, .themeName = "edit-copy", .standard = kNoStandard, .picture = "copy"},
    {.command = 57637, .themeName = "edit-paste", .standard = kNoStandard, .picture = "paste"},
    {.command = 57632, .themeName = "edit-delete", .standard = QStyle::SP_TrashIcon, .picture = ""},
    {.command = 57636, .themeName = "edit-find", .standard = kNoStandard, .picture = "find"},
    {.command = 45041, .themeName = "", .standard = kNoStandard, .picture = "find-in-files"},
    {.command = 57643, .themeName = "edit-undo", .standard = QStyle::SP_ArrowBack, .picture = ""},
    {.command = 57644, .themeName = "edit-redo", .standard = QStyle::SP_ArrowForward, .picture = ""},
    {.command = 45267, .themeName = "", .standard = kNoStandard, .picture = "bookmark-toggle"},
    {.command = 45300, .themeName = "", .standard = kNoStandard, .picture = "bookmark-next"},
    {.command = 45333, .themeName = "", .standard = kNoStandard, .picture = "bookmark-previous"},
    {.command = 45366, .themeName = "", .standard = kNoStandard, .picture = "bookmark-clear"},
    // Program
    {.command = 32788, .themeName = "", .standard = kNoStandard, .picture = "build"},
    {.command = 32789, .themeName = "", .standard = kNoStandard, .picture = "run"},
    {.command = 32790, .themeName = "", .standard = kNoStandard, .picture = "stop"},
    {.command = 32791, .themeName = "", .standard = kNoStandard, .picture = "kill"},
    // Enable
    {.command = 42500, .themeName = "", .standard = kNoStandard, .picture = "enable"},
    {.command = 32850, .themeName = "", .standard = kNoStandard, .picture = "disable-all"},
    {.command = 32853, .themeName = "", .standard = kNoStandard, .picture = "reset"},
    {.command = 32855, .themeName = "", .standard = kNoStandard, .picture = "clear-faults"},
    {.command = 42573, .themeName = "", .standard = kNoStandard, .picture = "clear-all-faults"},
    {.command = 42585, .themeName = "", .standard = kNoStandard, .picture = "save-parameters"},
}};
// clang-format on

const CommandIcon* Find(unsigned command)
{
    // The first match wins, so a second row for the same command would never be used.
    for (const CommandIcon& icon : kIcons)
        if (icon.command == command)
            return &icon;
    return nullptr;
}

// Loads a compiled-in picture by its bare name: "print" becomes ":/icons/print.svg".
QIcon Own(const char* picture)
{
    // A static local runs the registration once, before the first resource path is opened; the
    // comma expression only supplies a value to initialise it with.
    static const bool s_loaded = (InitCommandIconResources(), true);
    (void)s_loaded;
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(picture)));
}

} // namespace

QIcon TzCommandIcons::For(unsigned command, const QStyle* style)
{
    const CommandIcon* icon = Find(command);
    if (!icon)
        return {};
    // Stays a null icon when the row relies on a standard pixmap and the caller passed no style.
    QIcon fallback;
    if (*icon->picture)
        fallback = Own(icon->picture);
    else if (icon->standard != kNoStandard && style)
        fallback = style->standardIcon(static_cast<QStyle::StandardPixmap>(icon->standard));
    // The theme is asked first whether it has the name. Command 57607 gets the theme's
    // "document-print" if there is one, else print.svg; command 32788 has no theme name and goes
    // straight to build.svg.
    if (*icon->themeName && QIcon::hasThemeIcon(QLatin1String(icon->themeName)))
        return QIcon::fromTheme(QLatin1String(icon->themeName), fallback);
    return fallback;
}
