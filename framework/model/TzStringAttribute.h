#pragma once
// A text value with a padded length and a padding rule. Every object's name is one.

#include "framework/model/TzAttribute.h"

class TzValStringLength;

class TZTOOLS_API TzStringAttribute : public TzAttribute {
public:
    enum StringPaddingType {
        NoPadding = 0, // white space trimmed on entry and read
        PadLeft = 1,   // pad character in front up to the padded length
        PadRight = 2,  // pad character behind up to the padded length
        Raw = 3,       // no padding, no trimming (composite attributes)
    };

    TzStringAttribute(TzDevice*& device, int paddedLength, StringPaddingType padType, char padChar);
    // Sends reason 3 before the base goes.
    ~TzStringAttribute() override;

    const std::string& GetValue() const { return m_value; }
    bool SetValue(const std::string& text, TzValueOrigin origin) { return SetAsString(text, origin); }

    bool Exists() override;
    std::string GetAsString() override { return m_value; }
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override { return m_value; }
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetAsString(text, TzValueOrigin::Held); }
    // The value read as hexadecimal digits (other characters count as 0), modulo 2^32.
    std::uint32_t GetInternalAsUINT() override;
    // Any text is one: only one longer than the padded length, which the storage would
    // hold cut, is refused.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    bool Refresh(bool force) override;
    bool Save() override;
    std::string GetMinAsString() override { return {}; }
    std::string GetMaxAsString() override { return {}; }

    static int ToHexVal(char c);

    void SetPaddedLength(int length) { m_paddedLength = length; }
    int GetPaddedLength() const { return m_paddedLength; }
    void SetPadType(StringPaddingType type) { m_padType = type; }
    StringPaddingType GetPadType() const { return m_padType; }
    void SetPadChar(char c) { m_padChar = c; }
    char GetPadChar() const { return m_padChar; }

    // Adds the validation (owned by the attribute) and keeps it as the length limit.
    void SetLengthValidation(TzValStringLength* validation);
    void DeleteAllValidation() override;
    int GetMaxLength() const;
    int GetMinLength() const;
    bool IsBitField() const { return m_bBitField; }
    // The text shown in place of an empty one read on line (a connected drive's object that
    // the program lists by a label while the drive holds no name); empty for none.
    void SetEmptyLabel(const std::string& label) { m_emptyLabel = label; }

protected:
    bool SetGivenAsString(const std::string& text) override;
    // Composite attributes hold bit fields: a text read on line must be 4 characters at least.
    void SetBitField(bool bitField) { m_bBitField = bitField; }

private:
    // The text as it goes to the storage: padded, then cut to the padded length.
    std::string MakeValid(const std::string& text) const;
    std::string Prepared(const std::string& text) const;

    std::string m_value;
    std::string m_emptyLabel;
    bool m_bBitField = false;
    char m_padChar;
    StringPaddingType m_padType;
    int m_paddedLength;
    TzValStringLength* m_pLengthValidation = nullptr;
};
