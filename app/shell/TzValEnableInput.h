#pragma once
// Warns before "Drive Enable" (bit 31) is taken off an input's function selection: the
// drive is then always hardware enabled if no other input keeps it. The user may cancel.
// The values are the bit field's codes as signed decimal numbers; "Skip" passes at once.

#include "framework/model/TzValidation.h"

#include <cstdint>

class TzValEnableInput : public TzValidation {
public:
    static constexpr std::uint32_t kDriveEnable = 0x80000000u;

    TzValEnableInput() = default;

    bool Test(std::string& message) override;
};
