#pragma once
// The range of a scaled numeric attribute: the limits are in the attribute's stored
// (unscaled) units; the messages show them in displayed units.

#include "framework/model/TzRangeValidation.h"

class TZTOOLS_API TzValRangeValidation : public TzRangeValidation {
public:
    bool Test(std::string& message) override;
    // Checks `stored`; the message shows the limit in displayed units.
    bool Admits(double shown, double stored, std::string& message) override;
};
