/*
 * Packs a trace and its local time into one fixed little-endian record and exchanges it with
 * another process through shared memory guarded by a named mutex. CreateMapping must succeed
 * first; until then Write and ReadTime return false. Write builds the record privately and copies
 * it in whole, and ReadTime copies it out before decoding the time stamp, so the named mutex is
 * held for a single memcpy.
 */
#include "app/shell/TzScopeLog.h"

#include "platform/NamedMutex.h"

#include <chrono>
#include <cstring>

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long DaysFromCivil(long year, unsigned month, unsigned day)
{
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the end of the shifted year. An era is 400 years or 146097 days, and 719468 moves day
    // zero to 1970-01-01. For 1899-12-30 the result is -25569.
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutDouble(std::uint8_t* out, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutLittleEndian(out, bits, 8);
}

double GetDouble(const std::uint8_t* in)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

TzScopeLog::TzScopeLog() = default;

TzScopeLog::~TzScopeLog()
{
    if (m_createdMutex)
        platform::NamedMutex::Remove(kMutexName);
}

bool TzScopeLog::CreateMapping()
{
    m_memory = std::make_unique<platform::SharedMemory>(kSharedMemoryName, kRecordSize);
    if (!m_memory->Address()) {
        m_memory.reset();
        return false;
    }
    return true;
}

bool TzScopeLog::IsMapped() const
{
    return m_memory && m_memory->Address();
}

double TzScopeLog::AutomationDate(const std::tm& local, int milliseconds)
{
    // tm_year counts from 1900 and tm_mon from 0. Noon on 1 January 1970 gives 25569.5.
    const long days = DaysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                                    static_cast<unsigned>(local.tm_mday))
        - DaysFromCivil(1899, 12, 30);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    return static_cast<double>(days) + seconds / 86400.0 + milliseconds * 1.1574074074e-8;
}

TzScopeLog::Record TzScopeLog::BuildRecord(const std::vector<double>& samples, const std::tm& local, int milliseconds)
{
    // The zero initialisation supplies both the fill after a short trace and the four closing
    // bytes.
    Record record {};
    PutDouble(record.data(), AutomationDate(local, milliseconds));
    const std::size_t count = samples.size() < kSampleCount ? samples.size() : kSampleCount;
    for (std::size_t i = 0; i < count; ++i)
        PutDouble(record.data() + 8 + 8 * i, samples[i]);
    // Covers bytes 0 to 2407: 8 of time stamp and 300 * 8 of samples. The largest sum, 2408 * 255
    // = 614040, fits easily in 32 bits.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < 2408; ++i)
        sum += record[i];
    PutLittleEndian(record.data() + 2408, sum, 4);
    return record;
}

bool TzScopeLog::Write(const std::vector<double>& samples)
{
    if (!IsMapped())
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    const Record record = BuildRecord(samples, local, milliseconds);

    platform::NamedMutex mutex(kMutexName, platform::NamedMutex::Mode::OpenOrCreate);
    if (!mutex.IsOpen())
        return false;
    // Noted before the lock attempt, so the destructor still removes a name created here when the
    // lock times out. Once set, it stays set.
    m_createdMutex = m_createdMutex || mutex.IsCreator();
    if (!mutex.Lock(kMutexWaitMilliseconds))
        return false;
    std::memcpy(m_memory->Address(), record.data(), kRecordSize);
    mutex.Unlock();
    return true;
}

bool TzScopeLog::ReadTime(double& timeStamp)
{
    if (!IsMapped())
        return false;
    // Reading never creates the mutex; on failure timeStamp keeps its old value.
    platform::NamedMutex mutex(kMutexName, platform::NamedMutex::Mode::OpenExisting);
    if (!mutex.IsOpen() || !mutex.Lock(kMutexWaitMilliseconds))
        return false;
    Record record {};
    std::memcpy(record.data(), m_memory->Address(), kRecordSize);
    mutex.Unlock();
    timeStamp = GetDouble(record.data());
    return true;
}
