#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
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
