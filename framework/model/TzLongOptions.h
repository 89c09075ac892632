#pragma once
// Options of a signed 32-bit stored value.

#include "framework/model/TzIntegerOptions.h"

class TZTOOLS_API TzLongOptions : public TzIntegerOptions<std::int32_t> {
public:
    TzLongOptions(TzObject* owner, int dataSize) : TzIntegerOptions(owner, dataSize) {}
};
