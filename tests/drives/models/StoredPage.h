#pragma once
// A page object whose values go to an in-memory store, so that every write is counted, with
// the message boxes recorded.

#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <string>
#include <vector>

namespace tztest {

template <class Page>
struct Stored {
    MemoryStorage storage;
    TestDevice device{&storage, true};
    Page page;
    MessageRecorder boxes;

    Stored()
    {
        page.Init();
        storage.objects[{Page::kClassId, 1}];
        page.SetInstance(1);
        page.DoSetDevice(&device);
    }
    std::vector<std::string> Allocations(int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(page.GetAllocation(i).GetValue());
        return texts;
    }
};

} // namespace tztest
