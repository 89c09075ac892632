#pragma once
// A fixed number and name: the heading of group rows and label rows.

#include "framework/views/TzRowHeader.h"

#include <string>

class TZTOOLS_API TzStaticHeader : public TzRowHeader {
public:
    TzStaticHeader(const std::string& name, const std::string& number) : m_name(name), m_number(number) {}
    // The name from the string table.
    TzStaticHeader(int nameId, const std::string& number);

    const std::string& GetHeaderName() const { return m_name; }
    const std::string& GetHeaderNumber() const { return m_number; }
    void Refresh() override;

private:
    std::string m_name;
    std::string m_number;
};
