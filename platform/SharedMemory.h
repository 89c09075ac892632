#pragma once
// A named block of memory shared with other processes of the same user (POSIX shared
// memory). The block is created readable and writable by its owner only (mode 0600); a
// block of that name owned by another user is refused. The name stays while any object of
// this kind, in this process or another, holds the block: the last one removes it.

#include <cstddef>
#include <string>

namespace platform {

class SharedMemory {
public:
    // Where setting up the block stopped.
    enum class Failure { None, Create, Open, Map };

    // Creates the block (or joins the existing one of this user), opens it by name and
    // maps it. The name is a plain word; it must not contain '/'.
    SharedMemory(const std::string& name, std::size_t size);
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    Failure GetFailure() const { return m_failure; }
    // The mapped block; null when it could not be set up.
    void* Address() const { return m_address; }
    std::size_t Size() const { return m_size; }
    // True when this object made the block.
    bool IsCreator() const { return m_creator; }

private:
    // Whether the name stands for the block open on the descriptor.
    bool IsNamedBlock(int fd) const;

    std::string m_name;
    std::size_t m_size;
    int m_createdFd = -1;
    int m_openedFd = -1;
    void* m_address = nullptr;
    bool m_creator = false;
    Failure m_failure = Failure::None;
};

} // namespace platform
