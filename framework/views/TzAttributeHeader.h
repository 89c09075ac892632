#pragma once
// Names a row by its attribute: the attribute's name in column 2.

#include "framework/views/TzRowHeader.h"

class TzAttribute;

class TZTOOLS_API TzAttributeHeader : public TzRowHeader {
public:
    explicit TzAttributeHeader(TzAttribute* attribute) : m_attribute(attribute) {}
    TzAttribute* GetAttribute() const { return m_attribute; }
    void Refresh() override;

private:
    TzAttribute* m_attribute;
};
