#pragma once
// A scaled signed integer parameter of 1, 2 or 4 bytes (a size of 3 takes no value).

#include "framework/model/TzIntegerAttribute.h"

class TZTOOLS_API TzLongAttribute : public TzIntegerAttribute<std::int32_t> {
public:
    TzLongAttribute(TzDevice*& device, int dataSize) : TzIntegerAttribute(device, dataSize) {}
};
