/*
 * Checks two small ownership helpers: a clipboard singleton that deletes the object it holds, and
 * a scope guard that calls Cleanup when it is destroyed. Counting classes make each deletion and
 * each cleanup visible.
 */
#include "framework/model/TzCleanup.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tz_clipboard_test {
namespace {

class Counter : public TzCleanable {
public:
    void Cleanup() override { ++calls; }
    int calls = 0;
};

// Counts its own destruction in a variable of the test, since the object is gone by the time the
// test looks. That variable must outlive the clipboard's hold on the object.
class Watched : public TzObject {
public:
    explicit Watched(int& deaths) : m_deaths(deaths) {}
    ~Watched() override { ++m_deaths; }

private:
    int& m_deaths;
};

TEST(TzClipboard, OwnsItsObjectAndClearKeepsTheTransferCount)
{
    TzClipboard* clipboard = TzClipboard::Instance();
    EXPECT_EQ(clipboard, TzClipboard::Instance());
    EXPECT_EQ(clipboard->GetType(), -1);
    EXPECT_EQ(clipboard->GetObject(), nullptr);
    // Clearing an empty clipboard is allowed and leaves the type at -1.
    clipboard->Clear();
    EXPECT_EQ(clipboard->GetType(), -1);

    int deaths = 0;
    clipboard->SetObject(new Watched(deaths));
    clipboard->SetType(-181);
    clipboard->SetTransCount(12);
    clipboard->Clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(clipboard->GetType(), -1);
    EXPECT_EQ(clipboard->GetTransCount(), 12);

    clipboard->SetObject(new Watched(deaths));
    // The object set just before is still held, so destroying the singleton must delete it as well
    // and the count goes from 1 to 2.
    TzClipboard::DestroyInstance();
    EXPECT_EQ(deaths, 2);
}

TEST(TzCleanup, CleansUpOnceOnEveryWayOut)
{
    Counter counter;
    {
        TzCleanup guard(counter);
    }
    EXPECT_EQ(counter.calls, 1);
    try {
        // The guard is destroyed while the exception unwinds the block, before the handler runs.
        // The counter is declared outside because the guard works on it to the end.
        TzCleanup guard(counter);
        throw std::runtime_error("left by an exception");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(counter.calls, 2);
}

}  // namespace
}  // namespace tz_clipboard_test
