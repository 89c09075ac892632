/*
 * Keeps the test mode flag and the single object that owns the shared memory block. The mode has
 * to be on at some call of Instance for the block to be made.
 */
#include "framework/model/TzTest.h"

#include "framework/model/TzCommWarning.h"
#include "platform/MessageBox.h"
#include "platform/SharedMemory.h"

namespace {

bool s_testMode = false;

} // namespace

void TzTest::SetTestMode(bool on)
{
    s_testMode = on;
}

bool TzTest::IsTestMode()
{
    return s_testMode;
}

TzTest* TzTest::Instance()
{
    // Once made, the block lives until the process ends.
    static std::unique_ptr<TzTest> s_instance;
    // Switching the mode off later does not take back an instance already made. The constructor is
    // private, so std::make_unique could not call it.
    if (!s_instance && s_testMode)
        s_instance.reset(new TzTest);
    return s_instance.get();
}

TzTest::TzTest() : m_block(std::make_unique<platform::SharedMemory>(kBlockName, kBlockSize))
{
    using Failure = platform::SharedMemory::Failure;
    // A failure is only reported; the object still exists, without a usable block.
    switch (m_block->GetFailure()) {
    case Failure::Create: platform::ShowMessageBox("Memory Mapped File could not be created."); break;
    case Failure::Open: platform::ShowMessageBox("Memory Mapped Obejct could not be opened."); break;
    case Failure::Map: platform::ShowMessageBox("Mapped View of Shared Memory File could not be opened."); break;
    case Failure::None: break;
    }
}

// Defined here, where SharedMemory is a complete type, as the unique_ptr needs to delete it.
TzTest::~TzTest() = default;

void* TzTest::GetBaseFileAddress() const
{
    return m_block->Address();
}

void TzTest::TestUmHistory()
{
    TzCommWarning::Send(std::string());
}
