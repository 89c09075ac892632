#pragma once
// The program's configuration store: INI files in the user's and the system's config
// folders, with the key, section and value names of the Windows registry keys they
// stand in for (the per-user key and the machine-wide key of the product). The per-user
// file is readable and writable by its owner only (0600).

#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace platform {

class Settings {
public:
    enum class Scope { User, Machine };

    // Organisation and application name of the product's keys.
    static constexpr const char* kOrganisation = "Orvik Dirivarado";
    static constexpr const char* kApplication = "Tavrin";

    explicit Settings(Scope scope, const std::string& application = kApplication);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // An empty section names values that sit directly under the product's key.
    bool Contains(const std::string& section, const std::string& name) const;
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& fallback = {}) const;
    int GetInt(const std::string& section, const std::string& name, int fallback = 0) const;
    void SetString(const std::string& section, const std::string& name, const std::string& value);
    void SetInt(const std::string& section, const std::string& name, int value);
    void Remove(const std::string& section, const std::string& name);
    std::vector<std::string> Names(const std::string& section) const;

    // True when the store can be written (a read-only system file is not).
    bool IsWritable() const;
    // Writes pending changes; false when the file could not be written.
    bool Sync();
    std::string FilePath() const;

private:
    // Makes the per-user file owner-only before a value goes into it.
    void KeepUserFilePrivate(bool create) const;

    Scope m_scope;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
