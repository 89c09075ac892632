#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace shared_memory_test {
namespace {

using platform::SharedMemory;

std::string UniqueName()
{
    return "TzSharedMemTest" + std::to_string(::getpid());
}

TEST(SharedMemory, TwoMappingsOfOneNameShareBytesAndTheBlockIsOwnerOnly)
{
    const std::string name = UniqueName();
    {
        SharedMemory first(name, 255);
        ASSERT_EQ(first.GetFailure(), SharedMemory::Failure::None);
        ASSERT_NE(first.Address(), nullptr);
        EXPECT_TRUE(first.IsCreator());

        struct stat info {};
        ASSERT_EQ(::stat(("/dev/shm/" + name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_uid, ::geteuid());
        EXPECT_GE(info.st_size, 255);

        SharedMemory second(name, 255);
        ASSERT_NE(second.Address(), nullptr);
        EXPECT_FALSE(second.IsCreator());
        std::strcpy(static_cast<char*>(first.Address()), "cell text");
        EXPECT_STREQ(static_cast<const char*>(second.Address()), "cell text");
    }
    // The creator removes the name when it goes.
    struct stat info {};
    EXPECT_NE(::stat(("/dev/shm/" + name).c_str(), &info), 0);
}

TEST(SharedMemory, TheNameStaysWhileAnyHolderIsLeftAndTheLastOneRemovesIt)
{
    const std::string name = UniqueName();
    const std::string path = "/dev/shm/" + name;
    struct stat info {};
    auto first = std::make_unique<SharedMemory>(name, 255);
    auto second = std::make_unique<SharedMemory>(name, 255);
    ASSERT_NE(second->Address(), nullptr);
    std::strcpy(static_cast<char*>(second->Address()), "cell text");

    // The one that made the block goes first: a third user still finds the same block.
    first.reset();
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    auto third = std::make_unique<SharedMemory>(name, 255);
    ASSERT_NE(third->Address(), nullptr);
    EXPECT_FALSE(third->IsCreator());
    EXPECT_STREQ(static_cast<const char*>(third->Address()), "cell text");

    second.reset();
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    third.reset();
    EXPECT_NE(::stat(path.c_str(), &info), 0);

    // Made again after that, it is a new, empty block.
    SharedMemory again(name, 255);
    ASSERT_NE(again.Address(), nullptr);
    EXPECT_TRUE(again.IsCreator());
    EXPECT_STREQ(static_cast<const char*>(again.Address()), "");
}

TEST(SharedMemory, BadNamesAreRefusedWithoutMapping)
{
    for (const std::string name : {"", "a/b"}) {
        SharedMemory block(name, 16);
        EXPECT_EQ(block.GetFailure(), SharedMemory::Failure::Create) << name;
        EXPECT_EQ(block.Address(), nullptr);
    }
}

}  // namespace
}  // namespace shared_memory_test
