#pragma once
// A length limit for an entered text, in characters of the trimmed text.

#include "framework/model/TzValidation.h"

class TZTOOLS_API TzValStringLength : public TzValidation {
public:
    TzValStringLength(int maxLength, int minLength) : m_maxLength(maxLength), m_minLength(minLength) {}

    int GetMaxLength() const { return m_maxLength; }
    int GetMinLength() const { return m_minLength; }
    // The longest whole text the limit lets through (a derived check may measure a part).
    virtual int GetMaxTextLength() const { return m_maxLength; }
    bool Test(std::string& message) override;
    // The length check of a text (derived checks measure a part of the entered text).
    bool TestLength(const std::string& text, std::string& message) const;

private:
    int m_maxLength;
    int m_minLength;
};
