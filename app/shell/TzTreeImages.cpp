#include "app/shell/TzTreeImages.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <iterator>

// Outside every namespace, as the resource initialiser needs it.
static void InitTreeImageResources()
{
    Q_INIT_RESOURCE(TzTreeImages);
}

namespace {

struct Image {
    int number;
    const char* name; // a freedesktop icon name, or a resource path of our own
};

constexpr const char* kDrive = ":/tree/drive.svg";
constexpr const char* kPage = ":/tree/page.svg";

// In image number order.
constexpr Image kImages[] = {
    {0, "network-wired-symbolic"},             // the on-line drives
    {2, "emblem-system-symbolic"},             // mode configuration, motion, operation modes folder
    {3, ":/tree/digital-in.svg"},              // digital inputs
    {4, ":/tree/digital-out.svg"},             // digital outputs
    {5, ":/tree/analog-in.svg"},               // analog inputs
    {6, ":/tree/analog-out.svg"},              // analog outputs
    {7, "multimedia-volume-control-symbolic"}, // tuning
    {8, "media-seek-forward-symbolic"},        // velocity modes (CSV, preset)
    {9, "mark-location-symbolic"},             // position modes (CSP, analog)
    {10, "object-rotate-right-symbolic"},      // torque modes (CST, follower)
    {11, "media-optical-symbolic"},            // encoders
    {12, "view-grid-symbolic"},                // the Travex axis, global variables
    {13, "utilities-terminal-symbolic"},       // programs
    {14, "text-x-generic-symbolic"},           // a source file
    {15, "x-office-document-symbolic"},        // a header file
    {16, "drive-harddisk-symbolic"},           // the database, files
    {17, "folder-symbolic"},                   // a folder
    {18, "application-x-executable-symbolic"}, // a program
    {19, "system-run-symbolic"},               // a running program (19 to 23)
    {20, "system-run-symbolic"},
    {21, "system-run-symbolic"},
    {22, "system-run-symbolic"},
    {23, "system-run-symbolic"},
    {26, "view-list-ordered-symbolic"},        // indexing
    {29, "package-x-generic-symbolic"},        // archives
    {30, kDrive},                              // drives of every family
    {31, kDrive},
    {32, "folder-documents-symbolic"},         // a project
    {34, "go-home-symbolic"},                  // homing
    {35, ":/tree/motor.svg"},                  // the motor
    {36, "video-display-symbolic"},            // the monitor
    {37, ":/tree/scope.svg"},                  // the oscilloscope, the blackbox
    {38, "dialog-warning-symbolic"},           // faults
    {39, "network-workgroup-symbolic"},        // the device net
    {40, "dialog-information-symbolic"},       // service info
    {41, "input-gaming-symbolic"},             // control panels
    {42, "application-x-firmware-symbolic"},   // a drive in boot mode
    {44, "accessories-calculator-symbolic"},   // a variable
    {45, "go-jump-symbolic"},                  // profile position
    {46, kDrive},
    {47, kDrive},
    {48, kDrive},
    {49, kDrive},
    {50, kDrive},
    {51, kDrive},
    {52, "view-list-symbolic"},                // the parameter groups
    {53, "document-properties-symbolic"},      // a parameter group (53 to 62)
    {54, "document-properties-symbolic"},
    {55, "document-properties-symbolic"},
    {56, "document-properties-symbolic"},
    {57, "document-properties-symbolic"},
    {58, "document-properties-symbolic"},
    {59, "document-properties-symbolic"},
    {60, "document-properties-symbolic"},
    {61, "document-properties-symbolic"},
    {62, "document-properties-symbolic"},
    {63, "audio-volume-muted-symbolic"},       // resonance suppression
    {64, "applications-science-symbolic"},     // the Bode plot
    {65, ":/tree/linear-motor.svg"},           // linear motor and scale set-up
    {66, "emblem-ok-symbolic"},                // tuningless
    {67, "microphone-sensitivity-muted-symbolic"}, // vibration suppression
    {68, "view-list-symbolic"},                // the dictionary objects
    {69, "x-office-spreadsheet-symbolic"},     // a dictionary page, PDO mapping
    {70, "x-office-spreadsheet-symbolic"},     // an object (70 to 78)
    {71, "x-office-spreadsheet-symbolic"},
    {72, "x-office-spreadsheet-symbolic"},
    {73, "x-office-spreadsheet-symbolic"},
    {74, "x-office-spreadsheet-symbolic"},
    {75, "x-office-spreadsheet-symbolic"},
    {76, "x-office-spreadsheet-symbolic"},
    {77, "x-office-spreadsheet-symbolic"},
    {78, "x-office-spreadsheet-symbolic"},
    {79, kDrive},
    {80, "network-wired-symbolic"},            // on line
    {81, "view-refresh-symbolic"},             // fully closed loop, load side scales
    {82, kDrive},
    {83, kDrive},
    {84, "emblem-synchronizing-symbolic"},     // rotary motor and encoder set-up
    {85, kDrive},
    {86, kDrive},
    {87, kDrive},
    {88, kDrive},
    {89, kDrive},
    {90, kDrive},
    {91, kDrive},
};

// The window icons the nodes name, each with the tree image of the same kind of page or,
// for a window no page is like, a picture of its own; in icon order.
struct WindowImage {
    unsigned icon;
    int image;                     // -1: none
    const char* picture = nullptr; // the window's own picture
};
constexpr WindowImage kWindowImages[] = {
    {19713, 4},  // digital outputs
    {19714, 45}, // a move
    {19715, 7},  // tuning
    {19717, 6},  // analog outputs
    {19719, -1, ":/tree/trace.svg"}, // the trace windows: the fault detail, oscilloscope and jog ones
    {19720, 8},  // jog, the velocity modes
    {19721, 3},  // digital inputs
    {19722, 35}, // the motor
    {19723, 30}, // the drive
    {19724, 11}, // an encoder, profile position
    {19725, 10}, // the torque modes
    {19726, 11}, // the encoders
    {19730, 69}, // PDO mapping
    {19746, 63}, // resonance suppression
    {19748, 12}, // the Travex axis
    {19749, 64}, // the Bode plot
    {19750, 65}, // linear motor and scale set-up
    {19752, 67}, // vibration suppression
    {19753, 66}, // tuningless
    {19783, 81}, // the load side scales
    {19785, 84}, // rotary motor and encoder set-up
    {19860, 69}, // PDO mapping
    {19861, 70}, // the dictionary objects
    {19862, 70},
    {19863, 70},
    {19864, 70},
    {19865, 70},
    {19866, 70},
    {19867, 70},
    {19870, 80}, // on line
    {19871, 70},
};

const Image* Find(int image)
{
    const auto at = std::lower_bound(std::begin(kImages), std::end(kImages), image,
                                     [](const Image& entry, int number) { return entry.number < number; });
    return at != std::end(kImages) && at->number == image ? at : nullptr;
}

// The icon of the name in the Adwaita theme, which the program installs with it, read from
// its files: a desktop theme without the name leaves it to this one.
QIcon AdwaitaIcon(const QString& name)
{
    static const char* const kContexts[] = {"actions", "apps",      "categories", "devices", "emblems",
                                            "legacy",  "mimetypes", "places",     "status"};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        for (const char* context : kContexts) {
            const QString path = data + QStringLiteral("/icons/Adwaita/scalable/") + QLatin1String(context) +
                                 QLatin1Char('/') + name + QStringLiteral(".svg");
            if (QFileInfo::exists(path))
                return QIcon(path);
        }
    return {};
}

const WindowImage* FindWindowImage(unsigned iconId)
{
    const auto at = std::lower_bound(std::begin(kWindowImages), std::end(kWindowImages), iconId,
                                     [](const WindowImage& entry, unsigned icon) { return entry.icon < icon; });
    return at != std::end(kWindowImages) && at->icon == iconId ? at : nullptr;
}

} // namespace

int TzTreeImages::ImageOfWindowIcon(unsigned iconId)
{
    const WindowImage* found = FindWindowImage(iconId);
    return found ? found->image : -1;
}

QIcon TzTreeImages::WindowIcon(unsigned iconId)
{
    const WindowImage* found = FindWindowImage(iconId);
    if (found && found->picture) {
        static const bool resources = (InitTreeImageResources(), true);
        (void)resources;
        return QIcon(QString::fromLatin1(found->picture));
    }
    return found && found->image >= 0 ? Icon(found->image) : QIcon();
}

bool TzTreeImages::Has(int image)
{
    return Find(image) != nullptr;
}

std::string TzTreeImages::NameOf(int image)
{
    const Image* found = Find(image);
    return found ? found->name : kPage;
}

QIcon TzTreeImages::Icon(int image)
{
    static const bool resources = (InitTreeImageResources(), true);
    (void)resources;
    const QString name = QString::fromStdString(NameOf(image));
    if (name.startsWith(QLatin1Char(':')))
        return QIcon(name);
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        icon = AdwaitaIcon(name);
    // Without any theme at hand the plain page stands in.
    return icon.isNull() ? QIcon(QString::fromLatin1(kPage)) : icon;
}
