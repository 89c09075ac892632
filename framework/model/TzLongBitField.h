#pragma once
// A 32-bit value whose bits are named options (for example the functions assigned to one
// input), shown as a check list. Entry 0 stands for "no assignment" and has code 0; the
// check list shows entries 1 to N - 1, check-list bit k standing for entry k + 1.

#include "framework/model/TzAttribute.h"

class TZTOOLS_API TzLongBitField : public TzAttribute {
public:
    // At most `capacity` entries; the value is read and written with `dataSize` bytes.
    TzLongBitField(TzDevice*& device, int capacity, int dataSize);
    // Sends reason 3 before the base goes.
    ~TzLongBitField() override;

    // Appends an entry; false when the capacity is used up.
    bool Add(std::int32_t code, const std::string& text);
    // Replaces the text of the first entry with the code; false when none has it.
    bool Modify(std::int32_t code, const std::string& text);
    // Throw std::invalid_argument for an index outside the entries added.
    std::int32_t GetDataCode(int index) const;
    const std::string& GetIndexedString(int index) const;
    virtual const std::vector<std::string>& GetStrings() const { return m_texts; }
    // The first entry with the code, -1 when none.
    int GetIndex(std::int32_t code) const;
    virtual bool IsValid(int index) const { return index >= 0 && index < m_capacity; }
    int GetSize() const { return m_capacity; }
    // The index of the lowest set bit, -1 for 0.
    static int GetBitPosition(std::uint32_t mask);

    std::int32_t GetValue() const { return m_value; }
    // Checked against the data size when it is to be written.
    bool SetValue(std::int32_t value, TzValueOrigin origin);
    void SetHex(bool hex) { m_bHex = hex; }
    bool IsHex() const { return m_bHex; }
    int GetDataSize() const { return m_dataSize; }

    std::string GetAsString() override;
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override { return GetAsString(); }
    bool SetInternalAsString(const std::string& text) override;
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetInternalAsString(text); }
    std::uint32_t GetInternalAsUINT() override { return static_cast<std::uint32_t>(m_value); }
    // A text without the number its setter reads is refused.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    bool Exists() override;
    bool Refresh(bool force) override;
    bool Save() override;

    // Check-list mask (decimal text) to the value's codes (decimal text), and back.
    std::string EncodeCheckListBox(const std::string& text) const;
    std::string DecodeCheckListBox(const std::string& text) const;

protected:
    // Empty sets 0; otherwise a decimal number, else "Invalid Entry".
    bool SetGivenAsString(const std::string& text) override;
    bool AlwaysAskAccess() const override { return true; }

private:
    bool FitsSize(std::int32_t value) const;
    void ReportInvalidValue();
    int Count() const { return static_cast<int>(m_texts.size()); }

    std::int32_t m_value = 0;
    bool m_bHex = true;
    int m_dataSize;
    int m_capacity;
    std::vector<std::string> m_texts;
    std::vector<std::int32_t> m_codes;
};
