#include "platform/NamedMutex.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Where the system keeps a named semaphore, to check its owner.
std::string BackingFile(const std::string& name)
{
    return "/dev/shm/sem." + name;
}

bool OwnedByUs(const std::string& name)
{
    struct stat info {};
    const std::string file = BackingFile(name);
    if (::stat(file.c_str(), &info) != 0 || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 0777) == kOwnerOnly || ::chmod(file.c_str(), kOwnerOnly) == 0;
}

} // namespace

NamedMutex::NamedMutex(const std::string& name, Mode mode) : m_name(name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return;
    const std::string semName = "/" + name;
    sem_t* semaphore = SEM_FAILED;
    if (mode == Mode::OpenOrCreate) {
        semaphore = ::sem_open(semName.c_str(), O_CREAT | O_EXCL, kOwnerOnly, 1u);
        m_creator = semaphore != SEM_FAILED;
    }
    if (semaphore == SEM_FAILED)
        semaphore = ::sem_open(semName.c_str(), 0);
    if (semaphore == SEM_FAILED) {
        m_creator = false;
        return;
    }
    if (!OwnedByUs(name)) {
        ::sem_close(semaphore);
        m_creator = false;
        return;
    }
    m_semaphore = semaphore;
}

NamedMutex::~NamedMutex()
{
    if (m_locked)
        Unlock();
    if (m_semaphore)
        ::sem_close(static_cast<sem_t*>(m_semaphore));
}

bool NamedMutex::Lock(int timeoutMilliseconds)
{
    if (!m_semaphore || m_locked)
        return false;
    struct timespec deadline {};
    ::clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += timeoutMilliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(timeoutMilliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    int rc = 0;
    do {
        rc = ::sem_timedwait(static_cast<sem_t*>(m_semaphore), &deadline);
    } while (rc != 0 && errno == EINTR);
    m_locked = rc == 0;
    return m_locked;
}

void NamedMutex::Unlock()
{
    if (!m_semaphore || !m_locked)
        return;
    ::sem_post(static_cast<sem_t*>(m_semaphore));
    m_locked = false;
}

void NamedMutex::Remove(const std::string& name)
{
    ::sem_unlink(("/" + name).c_str());
}

} // namespace platform
