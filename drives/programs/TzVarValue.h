#pragma once
// One element of a Galt program variable: a signed 32-bit integer ("Long", type 1) or a
// 32-bit float ("Float", type 2) at an index of the variable, with a one-line description.
// On line it is read and written with the variable class's element services (130, 131);
// off line it is the value (1 << 16) + index of the variable's instance. The element is
// stored once the variable defines its id (1); before that it only holds its value.

#include "framework/model/TzAttribute.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TzVarValue : public TzAttribute {
public:
    static constexpr int kLong = 1;
    static constexpr int kFloat = 2;
    static constexpr int kReadService = 130;
    static constexpr int kWriteService = 131;
    static constexpr int kStoredId = 1;
    static constexpr int kFirstDbId = 1 << 16;

    TzVarValue(TzDevice*& device, int type, int index);
    // Tells the observers (reason 3) that the element goes.
    ~TzVarValue() override;

    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;
    // Float "%G", Long the value truncated toward zero.
    std::string GetAsString() override;
    std::string GetInternalAsString() override { return GetAsString(); }
    // 0 the text, 1 the 32 binary digits of a Long, 2 "0x%08X" of a Long.
    std::string GetFormattedString(int format) override;
    using TzAttribute::SetAsString;
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetAsString(text, TzValueOrigin::Held); }

    // Sets and writes the value; false (the old value kept) when the storage refuses.
    // Any origin alike: a program variable has no range.
    bool SetValue(double value, TzValueOrigin origin);
    double GetValue() const { return m_value; }
    // A value typed into a grid shown in binary (1) or hexadecimal (2); always true.
    bool SetAsFormattedString(const std::string& text, int format);
    std::string GetBinaryString();
    std::string GetHexString();

    int GetType() const { return m_type; }
    int GetIndex() const { return m_index; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(const std::string& text)
    {
        m_description = text;
        MarkDescriptionChanged();
    }
    void MarkDescriptionChanged();
    bool IsDescriptionChanged() const { return m_bDescriptionChanged; }
    void ClearDescriptionChanged() { m_bDescriptionChanged = false; }

    // The request bytes of the element services: the index in one byte up to 254, else
    // 0xFF and four bytes, then the type code (and the value for a write).
    std::vector<std::uint8_t> ReadRequest() const;
    std::vector<std::uint8_t> WriteRequest(double value) const;
    // The value a Long holds: truncated toward zero and kept in the signed 32-bit range.
    static std::int32_t Truncated(double value);

protected:
    bool SetGivenAsString(const std::string& text) override;

private:
    bool IsStored() const { return GetAttribute() != -1; }
    int DbId() const { return kFirstDbId + m_index; }
    // The storage write of a value; false or a TzError from the storage.
    bool Write(double value);
    // "%s" or "%s: %s" with the element's name.
    std::string Named(const std::string& message) const;
    void ShowError(const TzError& error) const;

    double m_value = 0;
    bool m_bDescriptionChanged = false;
    int m_type;
    int m_index;
    std::string m_description;
};
