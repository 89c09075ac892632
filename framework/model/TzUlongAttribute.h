#pragma once
// A scaled unsigned integer parameter of 1, 2, 3 or 4 bytes, optionally shown and
// entered in hexadecimal.

#include "framework/model/TzIntegerAttribute.h"

class TZTOOLS_API TzUlongAttribute : public TzIntegerAttribute<std::uint32_t> {
public:
    TzUlongAttribute(TzDevice*& device, int dataSize) : TzIntegerAttribute(device, dataSize) {}
};
