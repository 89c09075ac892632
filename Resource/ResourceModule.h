#pragma once
// The interface of a language resource library (TzChn): a table of user-visible texts
// by string id, read by the program after it loads the library by file name.

#include <cstddef>

struct TzResourceString {
    int id;
    const char* text; // UTF-8
};

// Every resource library exports this function with C linkage.
using TzResourceTableFunction = const TzResourceString* (*)(std::size_t* count);
#define TZ_RESOURCE_TABLE_SYMBOL "TzResourceTable"
