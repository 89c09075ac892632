#pragma once
// The block "SharedMem" through which an outside test tool reads and drives the views
// (request window message 49124). It exists only while the program's test mode is on:
// without it no block is made and Instance gives null.

#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <memory>

namespace platform {
class SharedMemory;
}

class TZTOOLS_API TzTest {
public:
    static constexpr const char* kBlockName = "SharedMem";
    static constexpr std::size_t kBlockSize = 255;
    // The tool's request message to a view (0xBFE4).
    static constexpr unsigned kRequestMessage = 49124;

    // Switches the test mode; the block is made at the first Instance while it is on.
    static void SetTestMode(bool on);
    static bool IsTestMode();

    // The instance, made on first use; null while the test mode is off.
    static TzTest* Instance();

    // The mapped block, null when it could not be set up.
    void* GetBaseFileAddress() const;
    // Sends the communication warning without a text (ignored by the warning history).
    void TestUmHistory();

    ~TzTest();
    TzTest(const TzTest&) = delete;
    TzTest& operator=(const TzTest&) = delete;

private:
    TzTest();
    std::unique_ptr<platform::SharedMemory> m_block;
};
