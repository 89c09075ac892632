#pragma once
// One of the program's two settings keys (the per-user one or the machine-wide one), with a
// current section, read and written by value name. Sections and values keep the names of
// the registry keys they stand in for; value names are found without regard to case, as
// the registry does. The machine-wide key is read-only.

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace platform {
class Settings;
}

class TZTOOLS_API TzRegistry {
public:
    enum class Hive { CurrentUser, LocalMachine };

    TzRegistry();
    ~TzRegistry();
    TzRegistry(const TzRegistry&) = delete;
    TzRegistry& operator=(const TzRegistry&) = delete;

    // Binds the object to the hive's store; false when it cannot be reached.
    bool Connect(Hive hive);
    bool IsConnected() const { return m_settings != nullptr; }
    bool IsReadOnly() const { return m_hive == Hive::LocalMachine; }

    // Makes a section (an empty one names the product's key itself, which always exists)
    // the current key. A section that holds no value yet exists only once created here.
    bool Open(const std::string& section);
    bool Create(const std::string& section);
    bool SectionExists(const std::string& section) const;
    const std::string& GetCurrentSection() const { return m_section; }

    // Values of the current key; false when the value is missing (or, for a number, is
    // not one), and the output is then left alone.
    bool ReadString(const std::string& name, std::string& value) const;
    bool ReadNumber(const std::string& name, std::uint32_t& value) const;
    // Writes and stores at once; false when the value could not be stored.
    bool WriteString(const std::string& name, const std::string& value);
    bool WriteNumber(const std::string& name, std::uint32_t value);

private:
    // The stored spelling of a value name of the current key (the given one when none).
    std::string StoredName(const std::string& name) const;

    std::unique_ptr<platform::Settings> m_settings;
    Hive m_hive = Hive::CurrentUser;
    std::string m_section;
    std::set<std::string> m_created;
};
