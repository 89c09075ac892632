/*
 * Shows pages from one help folder in a text browser. SetHelpFile fixes the folder, and links,
 * page names and context ids all end in NavigatePage, which lets Resolve check the path before
 * anything is loaded. loadResource repeats the folder check for whatever the browser itself
 * requests, such as images.
 */
#include "framework/views/CHHCtrl.h"

#include "framework/model/TzMsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include <set>

namespace {
std::string& InstallFolder()
{
    static std::string s_folder;
    return s_folder;
}
} // namespace

CHHCtrl::CHHCtrl(QWidget* parent) : QTextBrowser(parent)
{
    // With automatic opening off, a click only emits anchorClicked, so the handler below decides.
    // Links that are neither relative nor local files do nothing.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile())
            NavigatePage((url.isLocalFile() ? QDir(QString::fromStdString(m_helpFile)).relativeFilePath(url.toLocalFile())
                                            : url.path())
                             .toStdString());
    });
}

bool CHHCtrl::SetHelpFile(const std::string& name)
{
    const QString given = QString::fromStdString(name);
    QString part = given;
    part.replace('\\', '/');
    // Keeps the last path part for the other folders: C:\Help\Tips_EN gives Tips_EN.
    part = part.section('/', -1);
    QStringList candidates = {given, QDir(QCoreApplication::applicationDirPath()).filePath(part),
                              QDir::current().filePath(part)};
    if (!InstallFolder().empty())
        candidates << QDir(QString::fromStdString(InstallFolder())).filePath(part);
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            // The canonical path has links and dot parts resolved, which the prefix comparisons in
            // Resolve and loadResource rely on. The map belongs to the old folder and is dropped
            // with it.
            m_helpFile = QFileInfo(candidate).canonicalFilePath().toStdString();
            m_map.clear();
            m_mapLoaded = false;
            return true;
        }
    }
    // A missing help set is said once; every later pane stays blank quietly.
    static std::set<std::string> s_warned;
    if (s_warned.insert(name).second)
        TzMsgBox().Show("Unable to find the help files " + name + ".");
    return false;
}

void CHHCtrl::SetInstallFolder(const std::string& folder)
{
    InstallFolder() = folder;
}

// Resolving the page to its canonical path first means that ".." or a link leading out of the
// folder fails the prefix test. The added slash matters: with root /h/Tips_EN, the file
// /h/Tips_EN2/a.htm is refused.
QString CHHCtrl::Resolve(const QString& page) const
{
    if (m_helpFile.empty() || page.isEmpty())
        return {};
    const QString root = QString::fromStdString(m_helpFile);
    QString relative = page;
    relative.replace('\\', '/');
    const QFileInfo info(QDir(root).filePath(relative));
    const QString full = info.canonicalFilePath();
    if (full.isEmpty() || !info.isFile() || !full.startsWith(root + '/'))
        return {};
    return full;
}

bool CHHCtrl::NavigatePage(const std::string& page)
{
    const QString full = Resolve(QString::fromStdString(page));
    if (full.isEmpty()) {
        clear();
        m_shownPage.clear();
        return false;
    }
    setSource(QUrl::fromLocalFile(full));
    m_shownPage = page;
    return true;
}

void CHHCtrl::LoadMap()
{
    // Set before the file is opened, so a missing map is tried once per help set and not on each
    // lookup.
    m_mapLoaded = true;
    QFile file(QDir(QString::fromStdString(m_helpFile)).filePath(kMapFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const int equals = line.indexOf('=');
        // Skips lines without an equals sign and lines with nothing before it.
        if (equals <= 0)
            continue;
        bool ok = false;
        const int id = line.left(equals).trimmed().toInt(&ok);
        // The first line for an id wins, since emplace does not replace. The line "12 = a.htm"
        // maps 12 to a.htm, and a later line for 12 is ignored.
        if (ok)
            m_map.emplace(id, line.mid(equals + 1).trimmed().toStdString());
    }
}

bool CHHCtrl::NavigateId(int contextId)
{
    if (m_helpFile.empty())
        return false;
    if (!m_mapLoaded)
        LoadMap();
    auto found = m_map.find(contextId);
    // The page is checked here because NavigatePage would blank the pane on failure, while an
    // unknown id has to keep the current page.
    if (found == m_map.end() || Resolve(QString::fromStdString(found->second)).isEmpty())
        return false;
    return NavigatePage(found->second);
}

QVariant CHHCtrl::loadResource(int type, const QUrl& name)
{
    // Only files of the help set are read; nothing is fetched from elsewhere.
    const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    const QString root = QString::fromStdString(m_helpFile);
    const QString full = QFileInfo(QDir::isAbsolutePath(path) ? path : QDir(root).filePath(path)).canonicalFilePath();
    if (root.isEmpty() || full.isEmpty() || !full.startsWith(root + '/'))
        return {};
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(full));
}
