#pragma once
// Options of an unsigned 32-bit stored value. On line every option is offered, whatever
// its first version; firmware support is still told by IsSupported.

#include "framework/model/TzIntegerOptions.h"

class TZTOOLS_API TzUlongOptions : public TzIntegerOptions<std::uint32_t> {
public:
    TzUlongOptions(TzObject* owner, int dataSize) : TzIntegerOptions(owner, dataSize) {}

    const std::vector<std::string>& GetStrings() override { return Texts(); }
};
