#pragma once
// The eleven-cell row of one attribute: number, name, flag, value, type, size, units,
// default, minimum and maximum. It observes the attribute and rewrites the cells a
// change concerns. The row kinds style and fill the value cell (column 4); the helpers
// here carry the conventions they share: default colouring, the enabled state, writes
// with the read-only lock lifted, and errors shown in a box.

#include "framework/views/TzGridRow.h"

#include <cstdint>
#include <functional>
#include <string>

class TzAttribute;
class TzError;

class TZTOOLS_API TzAttributeRow : public TzGridRow {
public:
    static constexpr int kValueCol = 4;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kYellow = 0x00FFFF; // RGB 255, 255, 0 as 0xBBGGRR
    static constexpr std::uint32_t kSilver = 0xC0C0C0;

    // Without a header the row names itself by the attribute.
    TzAttributeRow(TzAttribute* attribute, TzRowHeader* header);
    ~TzAttributeRow() override;

    TzAttribute* GetAttribute() const { return m_attribute; }
    void SetAttribute(TzAttribute* attribute);

    void DisplayRow(bool hide) override;
    void SetRow(int row) override;
    bool Validate(const std::string& text) override;
    void ShowValueAgain() override;
    void AdjustRowHeight() override;
    std::string GetHelpTipsFileName() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The colours of a row's text cells.
    static std::uint32_t GrayText();
    static std::uint32_t WindowText();

protected:
    virtual void InitCells();
    virtual void RefreshUnits();
    virtual void RefreshDefaultMinMax();
    virtual void RefreshFTNumber();
    virtual void RefreshDefaultValue();
    virtual void RefreshMinValue();
    virtual void RefreshMaxValue();
    virtual void RefreshTooltips();
    virtual void RefreshFlag();
    virtual void RefreshDataType();
    virtual void RefreshDataSize();

    // Whether the message is one the row kind reacts to: the row is initialised and the
    // subject is its own attribute.
    bool IsOwnUpdate(platform::Subject* subject) const;
    // Writes the value cell (and styles it) with the read-only lock lifted.
    void SetValueCell(const std::string& text);
    void StyleValueCell(const class TzCellStyle& style);
    std::string GetValueCell() const;
    // White when the attribute's text equals its default text, else yellow.
    void ColorValueCell();
    // The enabled state: a disabled attribute makes the value cell read-only and greys
    // columns 1 to 10; with `disabledOnly` an enabled attribute changes nothing.
    void ApplyEnabledState(bool disabledOnly);
    // An error of the attribute while the row writes or reverts: an OK box with the
    // error's combined message.
    static void ShowError(const TzError& error);
    // The value cell is the grid's current cell.
    bool IsValueCellCurrent() const;
    // A new value text of the attribute: into the open control of the value cell when it
    // shows another, into the cell when it differs; then the cell is coloured.
    void ShowValueText(const std::string& text);
    // The same without the colouring.
    void ShowText(const std::string& text);
    // The attribute's value as the value cell holds it (its display text; a choice holds
    // the entry's position).
    virtual std::string ValueText() const;
    // Runs a write or revert of the attribute; a TzError is shown (false).
    bool TryWrite(const std::function<void()>& write);
    // Revert of the text rows: the backup text written back, when the row has an
    // attribute and loads dynamically.
    void RevertAsString(const std::string& backup);
    // The shared part of the value-cell updates: reason 0 runs `onValue`, reason 1 the
    // enabled state, reason 3 (with `detach`) detaches the row. False when the row
    // detached; the caller then skips the base handling.
    bool DispatchValueUpdate(platform::Subject* subject, platform::Message* message,
                             const std::function<void()>& onValue, bool detach);

private:
    void WriteText(int col, const std::string& text);
    void ApplyHidden();

    TzAttribute* m_attribute;
    bool m_displayHidden = false;
};
