// The Chinese resource library: user-visible texts of Tavrin by string id.

#include "Resource/ResourceModule.h"

namespace {

const TzResourceString kStrings[] = {
    {0, ""},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const TzResourceString* TzResourceTable(std::size_t* count)
{
    if (count)
        *count = sizeof kStrings / sizeof kStrings[0];
    return kStrings;
}
