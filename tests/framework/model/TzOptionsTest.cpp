// Option lists: texts and values, the invalid entry, firmware gating on and off line,
// backups, and reading and writing through a storage.

#include "framework/model/TzLongOptions.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringOptions.h"
#include "framework/model/TzUlongOptions.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tz_options_test {
namespace {

using tztest::MemoryStorage;
using tztest::TestDevice;
using Texts = std::vector<std::string>;

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
    {
        int instance = 0;
        storage.Create(-181, instance);
        owner.SetClass(-181);
        owner.SetInstance(instance);
        owner.SetDevice(&device);
    }
    void OnLine(std::uint32_t firmware)
    {
        device.SetOffLine(false);
        owner.SetVersion(firmware);
    }
    // Off 0, On 1 (firmware 0x30000 on, else Off), Auto 2, then the invalid entry.
    template <typename List>
    void FillOffOnAuto(List& list)
    {
        list.Add(0, "Off");
        list.Add(1, "On", 0x30000, true, 0);
        list.Add(2, "Auto");
        list.AddInvalid();
    }

    MemoryStorage storage;
    TestDevice device{&storage, true};
    TzObject owner;
};

TEST_F(OptionsTest, InvalidEntryIsAppendedLastAndOutOfRangeIndicesAreInvalid)
{
    TzLongOptions list(&owner, 2);
    list.Add(0, "Off");
    list.Add(1, "On");
    list.AddInvalid();
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAsString(2), "Unexpected Value");
    EXPECT_EQ(list.GetData(2), -99999);
    EXPECT_EQ(list.GetAsString(3), "?Invalid?");
    EXPECT_EQ(list.GetAsString(-1), "?Invalid?");
    EXPECT_TRUE(list.IsValid(2));
    EXPECT_FALSE(list.IsValid(3));
    EXPECT_FALSE(list.IsValid(-1));
    EXPECT_THROW(list.GetData(3), std::out_of_range);
    EXPECT_THROW(list.IsSupported(-1), std::out_of_range);
    int index = 7;
    EXPECT_THROW(list.UseBackup(index), std::out_of_range);

    TzUlongOptions unsignedList(&owner, 4);
    unsignedList.AddInvalid();
    EXPECT_EQ(unsignedList.GetData(0), 99999u);
    TzStringOptions textList(&owner);
    textList.AddInvalid();
    EXPECT_EQ(textList.GetData(0), "Unexpected Value");
    EXPECT_EQ(textList.GetAsString(0), "Unexpected Value");
}

TEST_F(OptionsTest, OnLineOnlyOptionsOfTheFirmwareAreOfferedAndOffLineAll)
{
    TzLongOptions list(&owner, 2);
    FillOffOnAuto(list);
    EXPECT_EQ(list.GetAsString(3), "Unexpected Value");
    EXPECT_EQ(list.GetData(3), -99999);

    EXPECT_EQ(list.GetStrings(), (Texts{"Off", "On", "Auto", "Unexpected Value"}));
    EXPECT_TRUE(list.IsSupported(1));

    OnLine(0x2FFFF);
    EXPECT_EQ(list.GetStrings(), (Texts{"Off", "Auto", "Unexpected Value"}));
    EXPECT_FALSE(list.IsSupported(1));
    EXPECT_TRUE(list.IsSupported(2));

    OnLine(0x30000);
    EXPECT_EQ(list.GetStrings(), (Texts{"Off", "On", "Auto", "Unexpected Value"}));
    EXPECT_TRUE(list.IsSupported(1));

    // A version above 0x7FFFFFFF still compares as unsigned.
    OnLine(0x80000000);
    EXPECT_TRUE(list.IsSupported(1));

    owner.SetDevice(nullptr);
    EXPECT_EQ(list.GetStrings().size(), 4u);
}

TEST_F(OptionsTest, UnsignedListsOfferEveryTextOnLine)
{
    TzUlongOptions list(&owner, 4);
    FillOffOnAuto(list);
    OnLine(0x2FFFF);
    EXPECT_EQ(list.GetStrings(), (Texts{"Off", "On", "Auto", "Unexpected Value"}));
    EXPECT_FALSE(list.IsSupported(1));
}

TEST_F(OptionsTest, BackupReplacesAnUnsupportedOption)
{
    struct Case {
        bool useBackup;
        std::int32_t backupValue;
        bool expected;
        int expectedIndex;
    };
    // Options 0..3 hold the values 10, 1, 12, 13; option 3 is the one replaced.
    const Case cases[] = {
        {true, 1, true, 1},   // backup value 1 is option 1
        {false, 1, false, 3}, // no backup: index kept
        {true, 55, true, 3},  // backup value that no option has: index kept, still true
    };
    for (const Case& c : cases) {
        TzLongOptions signedList(&owner, 2);
        TzUlongOptions unsignedList(&owner, 2);
        for (std::int32_t value : {10, 1, 12}) {
            signedList.Add(value, std::to_string(value));
            unsignedList.Add(static_cast<std::uint32_t>(value), std::to_string(value));
        }
        signedList.Add(13, "13", 0x50000, c.useBackup, c.backupValue);
        unsignedList.Add(13u, "13", 0x50000, c.useBackup, static_cast<std::uint32_t>(c.backupValue));
        int index = 3;
        EXPECT_EQ(signedList.UseBackup(index), c.expected);
        EXPECT_EQ(index, c.expectedIndex);
        index = 3;
        EXPECT_EQ(unsignedList.UseBackup(index), c.expected);
        EXPECT_EQ(index, c.expectedIndex);
    }

    TzStringOptions texts(&owner);
    texts.Add("B1", "Fast");
    texts.Add("B2", "Slow", 0x50000, true, "B1");
    int index = 1;
    EXPECT_TRUE(texts.UseBackup(index));
    EXPECT_EQ(index, 0);
}

TEST_F(OptionsTest, ReadAndWriteGoThroughTheStorage)
{
    const int instance = owner.GetInstance();
    TzLongOptions list(&owner, 2);
    FillOffOnAuto(list);

    storage.objects[{-181, instance}][40] = std::int32_t{2};
    int index = -5;
    ASSERT_TRUE(list.ReadValue(&storage, -181, instance, 40, index));
    EXPECT_EQ(index, 2);

    storage.objects[{-181, instance}][40] = std::int32_t{7};
    index = -5;
    EXPECT_FALSE(list.ReadValue(&storage, -181, instance, 40, index));
    EXPECT_EQ(index, -5);

    EXPECT_TRUE(list.WriteValue(&storage, -181, instance, 40, 1));
    EXPECT_EQ(std::get<std::int32_t>(storage.objects[{-181, instance}][40]), 1);
    // The invalid entry is a valid index and writes its value.
    EXPECT_TRUE(list.WriteValue(&storage, -181, instance, 40, 3));
    EXPECT_EQ(std::get<std::int32_t>(storage.objects[{-181, instance}][40]), -99999);
    const int writes = storage.writes;
    EXPECT_FALSE(list.WriteValue(&storage, -181, instance, 40, 4));
    EXPECT_EQ(storage.writes, writes);

    storage.failReads = true;
    EXPECT_THROW(list.ReadValue(&storage, -181, instance, 40, index), TzError);
}

TEST_F(OptionsTest, TextListsMatchStoredAndShownTextsExactly)
{
    const int instance = owner.GetInstance();
    TzStringOptions list(&owner);
    list.Add("B1", "Fast");
    list.Add("B2", "Slow");
    list.AddInvalid();

    storage.objects[{-181, instance}][41] = std::string("B2");
    int index = -1;
    ASSERT_TRUE(list.ReadValue(&storage, -181, instance, 41, index));
    EXPECT_EQ(index, 1);
    index = -1;
    EXPECT_TRUE(list.GetIndex("Slow", index));
    EXPECT_EQ(index, 1);

    storage.objects[{-181, instance}][41] = std::string("b2");
    index = -1;
    EXPECT_FALSE(list.ReadValue(&storage, -181, instance, 41, index));
    EXPECT_FALSE(list.GetIndex("slow", index));
    EXPECT_EQ(index, -1);

    ASSERT_TRUE(list.WriteValue(&storage, -181, instance, 41, 0));
    EXPECT_EQ(std::get<std::string>(storage.objects[{-181, instance}][41]), "B1");
}

}  // namespace
}  // namespace tz_options_test
