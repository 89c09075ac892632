#include "app/shell/TzBatchArchive.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <linux/close_range.h>
#include <sys/syscall.h>

namespace {

constexpr const char* kNames[] = {"7z", "7zz", "7za"};

// Runs in the child before the archiver starts: every descriptor past the standard three
// is closed when the archiver starts.
void CloseInherited()
{
#ifdef SYS_close_range
    if (syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    const long limit = sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
}

} // namespace

std::string TzBatchArchive::FindArchiver()
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!folder.isEmpty()) {
        for (const char* name : kNames) {
            const QFileInfo beside(QDir(folder).filePath(name));
            if (beside.isFile() && beside.isExecutable())
                return beside.absoluteFilePath().toStdString();
        }
    }
    for (const char* name : kNames) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found.toStdString();
    }
    return {};
}

std::string TzBatchArchive::Password()
{
    platform::Settings user(platform::Settings::Scope::User);
    return user.GetString(kPasswordSection, kPasswordName, kDefaultPassword);
}

TzBatchArchive::Result TzBatchArchive::Extract(const std::string& archiver, const std::string& archive,
                                               const std::string& folder, const std::string& password)
{
    if (archiver.empty())
        return Result::NotStarted;
    QProcess process;
    process.setProgram(QString::fromStdString(archiver));
    process.setArguments({"e", "-t7z", QString::fromStdString(archive), "-p" + QString::fromStdString(password),
                          "-o" + QString::fromStdString(folder)});
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(&CloseInherited);
    process.start();
    if (!process.waitForStarted(-1))
        return Result::NotStarted;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() >= 2)
        return Result::Failed;
    return Result::Extracted;
}
