#pragma once
// A page attribute whose value is one element of a Galt program variable: reading,
// writing and the texts are the element's. The element stays the variable's; the page
// binds it before the attribute is used. Without an element the attribute does not exist.

#include "framework/model/TzAttribute.h"

class TzVariable;
class TzVarValue;

class TzVarValueAttribute : public TzAttribute {
public:
    explicit TzVarValueAttribute(TzDevice*& device) : TzAttribute(device) {}

    void SetElement(TzVarValue* element) { m_pElement = element; }
    TzVarValue* GetElement() const { return m_pElement; }
    // The element of that index of the variable (none without a variable).
    void Bind(TzVariable* variable, int index);

    bool Exists() override;
    std::string GetAsString() override;
    bool Refresh(bool force) override;
    bool Save() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override { return GetAsString(); }
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetAsString(text, TzValueOrigin::Held); }

protected:
    bool SetGivenAsString(const std::string& text) override;

private:
    TzVarValue* m_pElement = nullptr; // not owned
};
