#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString Key(const std::string& section, const std::string& name)
{
    QString key = QString::fromStdString(name);
    // QSettings treats '/' and '\\' as group separators; registry value names may hold them.
    key.replace(QLatin1Char('/'), QLatin1Char('|')).replace(QLatin1Char('\\'), QLatin1Char('|'));
    if (section.empty())
        return key;
    return QString::fromStdString(section) + QLatin1Char('/') + key;
}

} // namespace

Settings::Settings(Scope scope, const std::string& application)
    : m_scope(scope)
    , m_settings(std::make_unique<QSettings>(
          QSettings::IniFormat, scope == Scope::User ? QSettings::UserScope : QSettings::SystemScope,
          QString::fromLatin1(kOrganisation), QString::fromStdString(application)))
{
    // The system scope would otherwise fall back to the user's values on a read.
    m_settings->setFallbacksEnabled(false);
}

Settings::~Settings() = default;

bool Settings::Contains(const std::string& section, const std::string& name) const
{
    return m_settings->contains(Key(section, name));
}

std::string Settings::GetString(const std::string& section, const std::string& name,
                                const std::string& fallback) const
{
    QVariant value = m_settings->value(Key(section, name));
    if (!value.isValid())
        return fallback;
    return value.toString().toStdString();
}

int Settings::GetInt(const std::string& section, const std::string& name, int fallback) const
{
    QVariant value = m_settings->value(Key(section, name));
    bool ok = false;
    int result = value.toInt(&ok);
    return ok ? result : fallback;
}

void Settings::KeepUserFilePrivate(bool create) const
{
    if (m_scope != Scope::User)
        return;
    const QString path = m_settings->fileName();
    const QByteArray native = QFile::encodeName(path);
    const bool exists = QFileInfo::exists(path);
    if (!exists && !create)
        return;
    if (!exists) {
        // Made empty with the owner-only mode; the store keeps a file's mode when it
        // rewrites it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0)
            ::close(fd);
    }
    // Group and others lose their access; the owner's own bits are left as they are.
    struct stat info {};
    if (::stat(native.constData(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(native.constData(), info.st_mode & S_IRWXU);
}

void Settings::SetString(const std::string& section, const std::string& name, const std::string& value)
{
    KeepUserFilePrivate(true);
    m_settings->setValue(Key(section, name), QString::fromStdString(value));
}

void Settings::SetInt(const std::string& section, const std::string& name, int value)
{
    KeepUserFilePrivate(true);
    m_settings->setValue(Key(section, name), value);
}

void Settings::Remove(const std::string& section, const std::string& name)
{
    m_settings->remove(Key(section, name));
}

std::vector<std::string> Settings::Names(const std::string& section) const
{
    std::vector<std::string> names;
    if (!section.empty())
        m_settings->beginGroup(QString::fromStdString(section));
    const QStringList keys = m_settings->childKeys();
    for (const QString& key : keys) {
        QString name = key;
        names.push_back(name.toStdString());
    }
    if (!section.empty())
        m_settings->endGroup();
    return names;
}

bool Settings::IsWritable() const
{
    return m_settings->isWritable();
}

bool Settings::Sync()
{
    m_settings->sync();
    KeepUserFilePrivate(false);
    return m_settings->status() == QSettings::NoError;
}

std::string Settings::FilePath() const
{
    return m_settings->fileName().toStdString();
}

} // namespace platform
