#pragma once
// The scope log: every captured oscilloscope trace is published in a shared-memory record
// that an outside graph program of the same user reads; that program asks for a new
// capture by writing the marker time stamp 3.14 into the record. A named mutex
// serialises the two programs' access; each holds it for one copy of the record.

#include "platform/SharedMemory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TzScopeLog {
public:
    static constexpr const char* kSharedMemoryName = "testcom_graph2d_server";
    static constexpr const char* kMutexName = "testcom_graph2d_server_mutex";
    static constexpr std::size_t kSampleCount = 300;
    static constexpr std::size_t kRecordSize = 2416;
    // The time stamp with which the graph program asks for another capture.
    static constexpr double kCaptureRequest = 3.14;
    // How long one side waits for the other's copy.
    static constexpr int kMutexWaitMilliseconds = 1000;

    using Record = std::array<std::uint8_t, kRecordSize>;

    TzScopeLog();
    ~TzScopeLog();
    TzScopeLog(const TzScopeLog&) = delete;
    TzScopeLog& operator=(const TzScopeLog&) = delete;

    // Creates (or joins) the shared memory and maps it; false when either step failed.
    bool CreateMapping();
    bool IsMapped() const;

    // Publishes the first channel of a capture (at most 300 samples, zero-filled after
    // the last); false without the shared memory or the mutex.
    bool Write(const std::vector<double>& samples);
    // The time stamp of the record; false when the shared memory or the mutex is missing.
    bool ReadTime(double& timeStamp);

    // The record of the samples for the local time and milliseconds of the write: the
    // time stamp as an automation date (days since 30 December 1899), the samples, the
    // byte sum of both and four zero bytes, all little-endian.
    static Record BuildRecord(const std::vector<double>& samples, const std::tm& local, int milliseconds);
    // The automation date of a local time with milliseconds.
    static double AutomationDate(const std::tm& local, int milliseconds);

private:
    std::unique_ptr<platform::SharedMemory> m_memory;
    std::mutex m_lock;
    bool m_createdMutex = false;
};
