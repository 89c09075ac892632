/*
 * Covers the defaults and small helpers under the storage layer: the base storage's answers, the
 * decoding of raw bytes, the record of failed reads, a new device's state and the texts of errors.
 * Fill and copy scopes are objects whose lifetime marks one pass over the storage, so the braces
 * in that test are part of what it checks. The string table is shared by the whole process and has
 * to be reset after use.
 */
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringTable.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

namespace tz_storage_test {
namespace {

// Only the pure operations, so the base class's own answers are what is tested.
class BareStorage : public tztest::MemoryStorage {};

TEST(TzStorage, BaseAnswersFalseForEveryOptionalOperation)
{
    BareStorage storage;
    TzStorage& base = storage;
    std::vector<std::string> dirs, files;
    TzStorage::Bytes bytes;
    EXPECT_FALSE(base.AddDir("a"));
    EXPECT_FALSE(base.DirExists("a"));
    EXPECT_FALSE(base.FileExists("a"));
    EXPECT_FALSE(base.GetDirList("a", dirs, files));
    EXPECT_FALSE(base.ReadFile("a", bytes));
    EXPECT_FALSE(base.WriteFile("a", bytes));
    EXPECT_FALSE(base.RemoveDir("a"));
    EXPECT_FALSE(base.RemoveFile("a"));
    EXPECT_FALSE(base.Rename("a", "b"));
    // The qualified name bypasses virtual dispatch, so the base's own body answers even where the
    // double overrides the method.
    EXPECT_FALSE(base.TzStorage::ObjectExists(1, 1));
    EXPECT_FALSE(base.TzStorage::ReadBinary(1, 1, 1, bytes));
    EXPECT_FALSE(base.TzStorage::WriteBinary(1, 1, 1, bytes));
    base.SetBaseDir("/tmp/x");
    EXPECT_EQ(base.GetBaseDir(), "/tmp/x");
    EXPECT_FALSE(base.IsBroken());
    EXPECT_FALSE(base.GetNoShow_AlarmAccessFuture());
}

TEST(TzStorage, ExtractsLittleEndianValuesAndTexts)
{
    const std::uint8_t longBytes[] = {0x01, 0x00, 0x00, 0x80};
    // The lowest byte comes first: the bytes form 0x80000001, which as a signed value is
    // -2147483648 + 1.
    EXPECT_EQ(TzStorage::ExtractLong(longBytes), -2147483647);
    const std::uint8_t floatBytes[] = {0x00, 0x00, 0xC0, 0x3F};
    EXPECT_FLOAT_EQ(TzStorage::ExtractFloat(floatBytes), 1.5f);

    const std::uint8_t texts[] = {'A', 'B', 0, 'C', 0};
    const std::uint8_t* cursor = texts;
    // The cursor is passed by reference and moves past the terminating NUL: "AB" takes 3 bytes, so
    // the next call starts at 'C'.
    EXPECT_EQ(TzStorage::ExtractString(cursor), "AB");
    EXPECT_EQ(cursor, texts + 3);
    EXPECT_EQ(TzStorage::ExtractString(cursor), "C");
    EXPECT_EQ(cursor, texts + 5);
}

// A failed read is told once per parameter while the storage answers the reads of one fill
// or copy from the same replies, and again in the next pass, which reads anew.
TEST(TzStorage, AFailedReadIsFirstOncePerParameterAndPass)
{
    BareStorage storage;
    EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 951));
    EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 951)) << "outside a fill every failure is told";
    {
        // The pass lasts as long as this object. Leaving the outer braces ends it, and the record
        // of told failures with it.
        const TzStorage::Fill attach(&storage);
        EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 951));
        {
            const TzStorage::Fill inner(&storage);
            EXPECT_FALSE(storage.FirstFailedRead(-119, 1, 951)) << "a nested fill is the same pass";
        }
        EXPECT_FALSE(storage.FirstFailedRead(-119, 1, 951));
        EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 202)) << "another parameter";
        EXPECT_TRUE(storage.FirstFailedRead(-127, 1, 951)) << "another object's";
        {
            // The copy scope is not given the storage, yet failures told earlier in the fill count
            // as new while it lives.
            const TzCopyScope copy;
            EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 951)) << "a copy within the fill reads anew";
            EXPECT_FALSE(storage.FirstFailedRead(-119, 1, 951));
        }
    }
    const TzStorage::Fill next(&storage);
    EXPECT_TRUE(storage.FirstFailedRead(-119, 1, 951)) << "the next fill";
}

TEST(TzDevice, NewDeviceIsOffLineWithUnknownVersion)
{
    tztest::TestDevice device;
    TzDevice& base = device;
    EXPECT_TRUE(base.IsOffLine());
    // All bits set stands for a version that has not been read.
    EXPECT_EQ(base.GetVersion(), 0xFFFFFFFFu);
    EXPECT_EQ(base.GetNodeNum(), 0);
    EXPECT_EQ(base.GetStorage(), nullptr);
    EXPECT_TRUE(base.GetName().empty());
}

TEST(TzError, CarriesCodeAndTextAndLoadsStringIds)
{
    TzError error(42, "Object doesn't exist");
    EXPECT_EQ(error.GetError(), 42);
    EXPECT_EQ(error.GetComboMessage(), "Object doesn't exist");
    TzError copy = error;
    EXPECT_EQ(copy.GetMessage(), "Object doesn't exist");

    // A number as second argument is a string id. A built-in text answers until a module table
    // supplies the same id.
    EXPECT_EQ(TzError(0, 45618).GetMessage(), "Do you want to access this parameter in the future?");
    static const TzResourceString kTable[] = {{45618, "translated"}};
    TzStringTable::SetModuleTable(kTable, 1);
    EXPECT_EQ(TzError(0, 45618).GetMessage(), "translated");
    // Without this reset the translated text would reach later tests in the process.
    TzStringTable::SetModuleTable(nullptr, 0);
    EXPECT_EQ(TzStringTable::Load(1), "");
}

}  // namespace
}  // namespace tz_storage_test
