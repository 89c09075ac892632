#pragma once
// Refuses the characters that file and folder names cannot hold, and blanks.

#include "framework/model/TzValidation.h"

class TZTOOLS_API TzValIllegalChars : public TzValidation {
public:
    bool Test(std::string& message) override;
};
