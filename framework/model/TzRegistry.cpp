/*
 * Reads and writes named values in the current section of one settings store. Connect must come
 * first and picks the store; Open or Create then picks the section, and reads and writes go
 * through StoredName to match names without regard to case. Before Connect, these calls return
 * false.
 */
#include "framework/model/TzRegistry.h"

#include "platform/Settings.h"

#include <QString>

TzRegistry::TzRegistry() = default;
TzRegistry::~TzRegistry() = default;

bool TzRegistry::Connect(Hive hive)
{
    m_hive = hive;
    // A section or creation mark of the former store means nothing in the new one.
    m_section.clear();
    m_created.clear();
    m_settings = std::make_unique<platform::Settings>(
        hive == Hive::CurrentUser ? platform::Settings::Scope::User : platform::Settings::Scope::Machine);
    return true;
}

bool TzRegistry::SectionExists(const std::string& section) const
{
    if (!m_settings)
        return false;
    // The store shows a section only through its values, so one just created is remembered here
    // until the next Connect.
    if (section.empty() || m_created.count(section))
        return true;
    return !m_settings->Names(section).empty();
}

bool TzRegistry::Open(const std::string& section)
{
    // On failure the current section stays as it was.
    if (!SectionExists(section))
        return false;
    m_section = section;
    return true;
}

bool TzRegistry::Create(const std::string& section)
{
    if (!m_settings || IsReadOnly())
        return false;
    if (!section.empty())
        m_created.insert(section);
    m_section = section;
    return true;
}

std::string TzRegistry::StoredName(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    // With "Speed" stored, a write to "SPEED" replaces that value instead of adding a second.
    // Callers check m_settings first.
    for (const std::string& stored : m_settings->Names(m_section))
        if (QString::fromStdString(stored).compare(wanted, Qt::CaseInsensitive) == 0)
            return stored;
    return name;
}

bool TzRegistry::ReadString(const std::string& name, std::string& value) const
{
    if (!m_settings)
        return false;
    const std::string stored = StoredName(name);
    if (!m_settings->Contains(m_section, stored))
        return false;
    value = m_settings->GetString(m_section, stored);
    return true;
}

bool TzRegistry::ReadNumber(const std::string& name, std::uint32_t& value) const
{
    std::string text;
    if (!ReadString(name, text))
        return false;
    bool ok = false;
    const qlonglong number = QString::fromStdString(text).trimmed().toLongLong(&ok);
    // Signed and unsigned 32-bit texts both pass: "-1" gives 4294967295, while "4294967296" is
    // refused.
    if (!ok || number < INT32_MIN || number > UINT32_MAX)
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool TzRegistry::WriteString(const std::string& name, const std::string& value)
{
    if (!m_settings || IsReadOnly() || !m_settings->IsWritable())
        return false;
    m_settings->SetString(m_section, StoredName(name), value);
    return m_settings->Sync();
}

bool TzRegistry::WriteNumber(const std::string& name, std::uint32_t value)
{
    if (!m_settings || IsReadOnly() || !m_settings->IsWritable())
        return false;
    // Kept as the unsigned decimal text, which a number read gives back unchanged.
    m_settings->SetString(m_section, StoredName(name), std::to_string(value));
    return m_settings->Sync();
}
