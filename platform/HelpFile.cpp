/*
 * Opens a help file through a replaceable viewer and remembers whether the missing-help notice was
 * given. Viewer and notice live in function-level statics shared by the whole process; Open does
 * not touch the notice, so the caller asks FirstTimeMissing itself.
 */
#include "platform/HelpFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace platform {

namespace {

HelpFile::Viewer& InstalledViewer()
{
    static HelpFile::Viewer viewer;
    return viewer;
}

bool& NoticeGiven()
{
    static bool given = false;
    return given;
}

// The desktop's opener shows the file at its start: it takes no topic.
bool DesktopViewer(const std::string& file, unsigned)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(file)});
}

} // namespace

void HelpFile::SetViewer(Viewer viewer)
{
    InstalledViewer() = std::move(viewer);
}

HelpFile::Result HelpFile::Open(const std::string& file, unsigned topic)
{
    // An empty name or a directory counts as not installed, and no viewer is started.
    if (file.empty() || !QFileInfo(QString::fromStdString(file)).isFile())
        return Result::NotInstalled;
    const Viewer& viewer = InstalledViewer();
    // An empty std::function tests false, which selects the desktop's opener.
    const bool shown = viewer ? viewer(file, topic) : DesktopViewer(file, topic);
    return shown ? Result::Opened : Result::Failed;
}

bool HelpFile::FirstTimeMissing()
{
    if (NoticeGiven())
        return false;
    NoticeGiven() = true;
    return true;
}

void HelpFile::ResetNotice()
{
    NoticeGiven() = false;
}

} // namespace platform
