#include "platform/SharedMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kSegmentOwnerOnly = S_IRUSR | S_IWUSR;

// Whether the descriptor is a block this user owns; tightens its mode to owner-only.
bool OwnedByUs(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0777) != kSegmentOwnerOnly && ::fchmod(fd, kSegmentOwnerOnly) != 0)
        return false;
    return true;
}

} // namespace

bool SharedMemory::IsNamedBlock(int fd) const
{
    const int named = ::shm_open(m_name.c_str(), O_RDONLY, 0);
    if (named < 0)
        return false;
    struct stat mine {};
    struct stat current {};
    const bool same = ::fstat(fd, &mine) == 0 && ::fstat(named, &current) == 0 && mine.st_dev == current.st_dev
                      && mine.st_ino == current.st_ino;
    ::close(named);
    return same;
}

SharedMemory::SharedMemory(const std::string& name, std::size_t size) : m_name("/" + name), m_size(size)
{
    if (name.empty() || name.find('/') != std::string::npos || size == 0) {
        m_failure = Failure::Create;
        return;
    }
    // Create the block, or join the one another user of ours made. Every user holds a shared
    // lock on it; the last one to go removes the name. One that joins while the last user
    // removes it finds the name gone or naming another block once it has its lock, and
    // tries again.
    for (int attempt = 0; attempt < 8 && m_createdFd < 0; ++attempt) {
        m_creator = false;
        int fd = ::shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL, kSegmentOwnerOnly);
        if (fd >= 0)
            m_creator = true;
        else
            fd = ::shm_open(m_name.c_str(), O_RDWR, 0);
        if (fd < 0)
            continue;
        if (!OwnedByUs(fd) || ::flock(fd, LOCK_SH) != 0) {
            ::close(fd);
            m_failure = Failure::Create;
            return;
        }
        if (IsNamedBlock(fd))
            m_createdFd = fd;
        else
            ::close(fd);
    }
    if (m_createdFd < 0) {
        m_failure = Failure::Create;
        return;
    }
    struct stat info {};
    if (::fstat(m_createdFd, &info) != 0
        || (static_cast<std::size_t>(info.st_size) < size && ::ftruncate(m_createdFd, static_cast<off_t>(size)) != 0)) {
        m_failure = Failure::Create;
        return;
    }
    // A second handle opened by name, as an outside tool opens it.
    m_openedFd = ::shm_open(m_name.c_str(), O_RDWR, 0);
    if (m_openedFd < 0) {
        m_failure = Failure::Open;
        return;
    }
    void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_openedFd, 0);
    if (address == MAP_FAILED) {
        m_failure = Failure::Map;
        return;
    }
    m_address = address;
}

SharedMemory::~SharedMemory()
{
    if (m_address)
        ::munmap(m_address, m_size);
    if (m_openedFd >= 0)
        ::close(m_openedFd);
    if (m_createdFd >= 0) {
        // The last user removes the name: no other holds its shared lock.
        if (::flock(m_createdFd, LOCK_EX | LOCK_NB) == 0)
            ::shm_unlink(m_name.c_str());
        ::close(m_createdFd);
    }
}

} // namespace platform
