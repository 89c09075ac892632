#pragma once
// A mutex that separate processes of the same user share by name (a POSIX named
// semaphore with one token). It is created owner-only (0600); one of that name that
// belongs to another user is refused.

#include <string>

namespace platform {

class NamedMutex {
public:
    enum class Mode { OpenOrCreate, OpenExisting };

    // The name is a plain word without '/'.
    NamedMutex(const std::string& name, Mode mode);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool IsOpen() const { return m_semaphore != nullptr; }
    // True when this object made the mutex.
    bool IsCreator() const { return m_creator; }
    // Waits at most the time for the mutex; false when it was not taken.
    bool Lock(int timeoutMilliseconds);
    void Unlock();

    // Removes the name (holders keep their handles).
    static void Remove(const std::string& name);

private:
    std::string m_name;
    void* m_semaphore = nullptr;
    bool m_creator = false;
    bool m_locked = false;
};

} // namespace platform
