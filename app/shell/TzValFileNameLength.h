#pragma once
// The length limit of a file object's name: for a name with the file kind's extension the
// base name (without folder and extension) is measured, for any other the whole text.

#include "framework/model/TzValStringLength.h"

#include <string>

class TzValFileNameLength : public TzValStringLength {
public:
    // The extension has no period and is compared exactly; empty for the kind without one.
    TzValFileNameLength(const std::string& extension, int maxLength, int minLength)
        : TzValStringLength(maxLength, minLength), m_extension(extension)
    {
    }

    bool Test(std::string& message) override;
    // No limit for the whole text: the check measures the name between its folder and its
    // extension.
    int GetMaxTextLength() const override { return 0; }

private:
    std::string m_extension;
};
