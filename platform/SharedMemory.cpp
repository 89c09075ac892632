#include "platform/SharedMemory.h"

#include <fcntl.h>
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

SharedMemory::SharedMemory(const std::string& name, std::size_t size) : m_name("/" + name), m_size(size)
{
    if (name.empty() || name.find('/') != std::string::npos || size == 0) {
        m_failure = Failure::Create;
        return;
    }
    // Create the block, or join the one another instance of ours made.
    m_createdFd = ::shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL, kSegmentOwnerOnly);
    if (m_createdFd >= 0) {
        m_creator = true;
    } else {
        m_createdFd = ::shm_open(m_name.c_str(), O_RDWR, 0);
    }
    if (m_createdFd < 0 || !OwnedByUs(m_createdFd)) {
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
    if (m_createdFd >= 0)
        ::close(m_createdFd);
    if (m_creator)
        ::shm_unlink(m_name.c_str());
}

} // namespace platform
