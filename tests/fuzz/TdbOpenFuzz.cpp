// Opening a ".tdb" file of arbitrary bytes and reading the workspace tree it holds.
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "tests/fuzz/FuzzTree.h"
#include "tests/fuzz/FuzzWorkspace.h"
#include "tests/support/ModelDoubles.h"

#include <fstream>

namespace {

void ReadTree(TzObject& object, int depth)
{
    object.Refresh();
    if (depth < 8)
        for (TzObject* child : object.GetChildren())
            ReadTree(*child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static tzfuzz::FuzzFolder folder;
    static tzfuzz::Factory factory;
    TzObject::SetFactory(&factory);

    const std::string file = folder.File("input.tdb");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    DBStorage db(folder.File("tmp"));
    try {
        db.OpenDB(file);
        tztest::TestDevice device(&db, true);
        tzfuzz::Folder root;
        root.Init();
        root.Attach(&device, 1, 0);
        ReadTree(root, 0);
    } catch (const TzError&) {
    }
    return 0;
}
