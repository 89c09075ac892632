#pragma once
// A check of the text entered for an attribute. The attribute keeps the entered text
// (trimmed) as its test text; the check reads it from there and answers with a message.

#include "framework/model/TzModelExport.h"

#include <string>

class TzAttribute;

class TZTOOLS_API TzValidation {
public:
    TzValidation() = default;
    virtual ~TzValidation() = default;
    TzValidation(const TzValidation&) = delete;
    TzValidation& operator=(const TzValidation&) = delete;

    void SetAttribute(TzAttribute* attribute) { m_attribute = attribute; }
    // True when the attribute's test text is acceptable, else false with the message.
    virtual bool Test(std::string& message) = 0;

protected:
    TzAttribute* GetAttribute() const { return m_attribute; }

private:
    TzAttribute* m_attribute = nullptr;
};
