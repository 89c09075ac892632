// The ".uxf" import, stream level, into the root folder of a new off-line workspace.
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "tests/fuzz/FuzzWorkspace.h"

#include <sstream>

// Imports the fuzzer's bytes as one stream, then refreshes and exports the object that comes back;
// a TzError is an accepted outcome of bad input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static tzfuzz::FuzzFolder folder;
    static tzfuzz::Factory factory;
    TzObject::SetFactory(&factory);

    // A new workspace for each input keeps one run's objects out of the next.
    tzfuzz::NewWorkspace workspace(folder.File("tmp"));

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        if (TzObject* object = TzExchangeFile::Import(in, workspace.root)) {
            object->Refresh();
            std::ostringstream out;
            TzExchangeFile::Export(out, *object);
        }
    } catch (const TzError&) {
    }
    return 0;
}
