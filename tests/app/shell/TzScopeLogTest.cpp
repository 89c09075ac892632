/*
 * Checks the scope record byte by byte and then its exchange through shared memory guarded by a
 * named mutex. A record starts with an 8-byte time stamp, followed by 300 doubles and, at offset
 * 2408, the sum of the bytes before it. The other program asks for a capture by overwriting the
 * stamp, which ReadTime then returns.
 */
#include "app/shell/TzScopeLog.h"

#include "platform/NamedMutex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <numeric>

namespace tz_scope_log_test {
namespace {

double StampOf(const TzScopeLog::Record& record)
{
    double value = 0;
    std::memcpy(&value, record.data(), sizeof value);
    return value;
}

std::uint32_t Word(const TzScopeLog::Record& record, std::size_t offset)
{
    // The lowest byte comes first. The top byte is made unsigned before the shift, since a
    // promoted int could have its sign bit hit.
    return record[offset] | record[offset + 1] << 8 | record[offset + 2] << 16 | static_cast<std::uint32_t>(record[offset + 3]) << 24;
}

std::tm Local(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t {};
    // The tm structure counts years from 1900 and months from zero, so 1899 is stored as -1.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(TzScopeLogRecord, AutomationDateWithMilliseconds)
{
    EXPECT_DOUBLE_EQ(TzScopeLog::AutomationDate(Local(1899, 12, 30, 0, 0, 0), 0), 0.0);
    // Day zero is 30 December 1899, so noon on 1 January 1900 is two and a half days later.
    EXPECT_DOUBLE_EQ(TzScopeLog::AutomationDate(Local(1900, 1, 1, 12, 0, 0), 0), 2.5);
    EXPECT_DOUBLE_EQ(TzScopeLog::AutomationDate(Local(2024, 5, 3, 0, 0, 0), 0), 45415.0);
    const double a = TzScopeLog::AutomationDate(Local(2024, 5, 3, 7, 8, 9), 120);
    const double b = TzScopeLog::AutomationDate(Local(2024, 5, 3, 7, 8, 9), 870);
    // One millisecond is 1 / 86400000 of a day; the two times differ by 870 - 120 = 750 of them.
    EXPECT_NEAR(b - a, 750 * 1.1574074074e-8, 1e-10);
}

TEST(TzScopeLogRecord, LayoutAndCheckSum)
{
    const std::tm when = Local(2024, 5, 3, 7, 8, 9);
    TzScopeLog::Record zeros = TzScopeLog::BuildRecord({}, when, 5);
    const std::uint32_t stampSum = std::accumulate(zeros.begin(), zeros.begin() + 8, 0u);
    // With no samples given, the stamp is the sole part that adds to the sum.
    EXPECT_EQ(Word(zeros, 2408), stampSum);
    EXPECT_EQ(Word(zeros, 2412), 0u);
    EXPECT_DOUBLE_EQ(StampOf(zeros), TzScopeLog::AutomationDate(when, 5));

    // A hundred samples too many: number 299 is the last kept, at 8 + 299 * 8 = 2400, and ends
    // right where the sum begins.
    std::vector<double> samples(400, 1.5);
    samples[299] = -2.0;
    const TzScopeLog::Record full = TzScopeLog::BuildRecord(samples, when, 5);
    double last = 0;
    std::memcpy(&last, full.data() + 8 + 299 * 8, 8);
    EXPECT_EQ(last, -2.0);
    EXPECT_EQ(Word(full, 2408), std::accumulate(full.begin(), full.begin() + 2408, 0u));

    // Samples past the given ones are zero.
    const TzScopeLog::Record part = TzScopeLog::BuildRecord({3.0, 4.0}, when, 5);
    EXPECT_TRUE(std::all_of(part.begin() + 8 + 16, part.begin() + 2408, [](std::uint8_t b) { return b == 0; }));
}

TEST(TzScopeLog, PublishesRecordsAndSeesTheGraphProgramsRequest)
{
    TzScopeLog log;
    std::vector<double> samples(300, 0.25);
    double stamp = 0;
    EXPECT_FALSE(log.Write(samples));
    EXPECT_FALSE(log.ReadTime(stamp));
    ASSERT_TRUE(log.CreateMapping());

    // Without the mutex there is nothing to read under.
    platform::NamedMutex::Remove(TzScopeLog::kMutexName);
    EXPECT_FALSE(log.ReadTime(stamp));

    ASSERT_TRUE(log.Write(samples));
    ASSERT_TRUE(log.ReadTime(stamp));
    EXPECT_GT(stamp, 45000.0);

    // The graph program joins the same block and asks for a capture.
    platform::SharedMemory graph(TzScopeLog::kSharedMemoryName, TzScopeLog::kRecordSize);
    ASSERT_NE(graph.Address(), nullptr);
    double sample = 0;
    std::memcpy(&sample, static_cast<char*>(graph.Address()) + 8, 8);
    EXPECT_EQ(sample, 0.25);
    // The match is exact, so a value close to 3.14 is an ordinary stamp. Just the first 8 bytes
    // change and the sum goes stale, yet ReadTime still succeeds.
    for (double request : {3.14, 3.1400001}) {
        std::memcpy(graph.Address(), &request, 8);
        ASSERT_TRUE(log.ReadTime(stamp));
        EXPECT_EQ(stamp == TzScopeLog::kCaptureRequest, request == 3.14);
    }
    // A new record replaces the request with a fresh stamp, so a request has to be read before the
    // next Write.
    ASSERT_TRUE(log.Write(samples));
    ASSERT_TRUE(log.ReadTime(stamp));
    EXPECT_NE(stamp, TzScopeLog::kCaptureRequest);
}

TEST(TzScopeLog, MutexIsOwnerOnlyAndWaitsAreBounded)
{
    // The process id keeps test runs at the same time from sharing one mutex.
    const std::string name = "tavrin_test_mutex_" + std::to_string(::getpid());
    platform::NamedMutex first(name, platform::NamedMutex::Mode::OpenOrCreate);
    ASSERT_TRUE(first.IsOpen());
    EXPECT_TRUE(first.IsCreator());
    platform::NamedMutex second(name, platform::NamedMutex::Mode::OpenExisting);
    ASSERT_TRUE(second.IsOpen());
    ASSERT_TRUE(first.Lock(100));
    // The wait must end with false while the other handle holds the lock, instead of blocking.
    EXPECT_FALSE(second.Lock(50));
    first.Unlock();
    EXPECT_TRUE(second.Lock(50));
    second.Unlock();
    platform::NamedMutex::Remove(name);
    // Removing the name stops new opens even though both earlier handles still exist.
    EXPECT_FALSE(platform::NamedMutex(name, platform::NamedMutex::Mode::OpenExisting).IsOpen());
}

}  // namespace
}  // namespace tz_scope_log_test
