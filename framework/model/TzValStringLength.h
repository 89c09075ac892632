#pragma once
// A length limit for an entered text, in characters of the trimmed text.

#include "framework/model/TzValidation.h"

class TZTOOLS_API TzValStringLength : public TzValidation {
public:
    TzValStringLength(int maxLength, int minLength) : m_maxLength(maxLength), m_minLength(minLength) {}

    int GetMaxLength() const { return m_maxLength; }
    int GetMinLength() const { return m_minLength; }
    bool Test(std::string& message) override;

private:
    int m_maxLength;
    int m_minLength;
};
