#pragma once
// Refuses a name that a sibling of the same class already carries.

#include "framework/model/TzValidation.h"

class TZTOOLS_API TzValUniqueName : public TzValidation {
public:
    bool Test(std::string& message) override;
};
