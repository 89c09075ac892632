#pragma once
// An on/off value shown with two texts (Disable/Enable, No/Yes...). It is stored as a
// whole number, or as one bit of a stored word; the word either as a number or as a
// hexadecimal text.

#include "framework/model/TzAttribute.h"

class TZTOOLS_API TzBoolAttribute : public TzAttribute {
public:
    // Bit position -1: the value is the whole stored number (true when not 0); 0 to 31
    // select one bit of the stored word. The data size is the word's byte width, or the
    // number of digits of a hexadecimal word.
    TzBoolAttribute(TzDevice*& device, int dataSize, int bitPosition);
    // Sends reason 3 before the base goes.
    ~TzBoolAttribute() override;

    bool GetValue() const { return m_value; }
    // Any origin alike: an on/off value has no range.
    bool SetValue(bool value, TzValueOrigin origin);

    void SetStrings(const std::string& falseText, const std::string& trueText);
    void SetStrings(int falseTextId, int trueTextId);
    const std::string& GetFalseString() const { return m_falseText; }
    const std::string& GetTrueString() const { return m_trueText; }
    void SetHexaTypeValue(bool hex) { m_bHexWord = hex; }
    int GetDataSize() const { return m_dataSize; }
    int GetBitPosition() const { return m_bitPosition; }

    bool Exists() override;
    std::string GetAsString() override { return m_value ? m_trueText : m_falseText; }
    using TzAttribute::SetAsString;
    std::string GetInternalAsString() override;
    // Only the exact text "false" sets false.
    bool SetInternalAsString(const std::string& text) override { return SetValue(text != "false", TzValueOrigin::Held); }
    // Only the text "0" sets false (a composite field hands over "1" or "0").
    bool SetInternalAsFormattedString(const std::string& text, int) override { return SetValue(text != "0", TzValueOrigin::Held); }
    std::uint32_t GetInternalAsUINT() override { return m_value ? 1 : 0; }
    // A file's value is one of the texts the attribute writes: "true" or "false" stored, its
    // true or false text (in any case) shown. The setters take any other text for one of
    // the two; a file's is refused, not guessed.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    std::string GetKey() override;
    bool Refresh(bool force) override;
    bool Save() override;
    std::string GetTipsFileName() override;
    std::string GetClassPath(int type, int group) override { return TzAttribute::GetClassPath(type, group); }

protected:
    // True when the text equals the true text, ignoring case.
    bool SetGivenAsString(const std::string& text) override;

private:
    // The stored word; false when it cannot be read (or does not parse).
    bool ReadWord(std::uint32_t& word);
    bool WriteWord(std::uint32_t word);
    // The word that stores the value: with a bit position the stored word with that bit
    // replaced. False (nothing to write) when the stored word cannot be read, and a
    // TzError of that read on line goes to the caller, so the other bits are never
    // overwritten with zeros. Off line a word not stored yet counts as 0.
    bool FormWord(bool value, std::uint32_t& word);
    bool ValueOf(std::uint32_t word) const;
    // The help page of a composite field's member.
    std::string FieldTipsFileName();

    int m_dataSize;
    bool m_value = false;
    int m_bitPosition;
    std::string m_falseText = "False";
    std::string m_trueText = "True";
    bool m_bHexWord = false;
};
