/*
 * Describes a whole cell or just a change to one, because every field except the user attributes
 * is an optional. Setters fill a field and return the style for chaining. Getters answer a default
 * for an empty field, so unset and default look alike there; the Has and Changes queries tell them
 * apart for some fields. Merge lays one style over another, and no setter empties a field again.
 */
#pragma once
// The style of one grid cell: its control, value, choice list, colours (0xBBGGRR), font,
// alignment, wrapping, read-only state, tooltip and user attributes. A style given to
// the grid changes only the fields it sets.

#include "framework/views/TzViewsExport.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TZTOOLS_API TzCellStyle {
public:
    // SetHorizontalAlignment takes a plain int and does not check that it is one of these.
    enum HorzAlign : int { kLeft = 0, kCenter = 1, kRight = 2 };

    TzCellStyle& SetControl(int control) { m_control = control; return *this; }
    TzCellStyle& SetValue(const std::string& value) { m_value = value; return *this; }
    TzCellStyle& SetChoiceList(const std::string& list) { m_choiceList = list; return *this; }
    // The low byte is red, so pure red is 0x0000FF and pure blue 0xFF0000.
    TzCellStyle& SetInterior(std::uint32_t bgr) { m_interior = bgr; return *this; }
    TzCellStyle& SetTextColor(std::uint32_t bgr) { m_textColor = bgr; return *this; }
    TzCellStyle& SetFontSize(int points) { m_fontSize = points; return *this; }
    TzCellStyle& SetBold(bool bold) { m_bold = bold; return *this; }
    TzCellStyle& SetHorizontalAlignment(int align) { m_align = align; return *this; }
    TzCellStyle& SetWrapText(bool wrap) { m_wrap = wrap; return *this; }
    TzCellStyle& SetReadOnly(bool readOnly) { m_readOnly = readOnly; return *this; }
    TzCellStyle& SetTooltip(const std::string& text) { m_tooltip = text; return *this; }
    TzCellStyle& SetDraw3dFrame(bool frame) { m_frame3d = frame; return *this; }
    TzCellStyle& SetUserAttribute(int id, const std::string& value)
    {
        m_user[id] = value;
        return *this;
    }

    int GetControl() const { return m_control.value_or(0); }
    // The reference points into the style or to a shared empty string, so it must not be kept
    // beyond the style's life or a later change of the value.
    const std::string& GetValue() const { return m_value ? *m_value : Empty(); }
    const std::string& GetChoiceList() const { return m_choiceList ? *m_choiceList : Empty(); }
    bool HasChoiceList() const { return m_choiceList.has_value(); }
    // An unset interior reads as white and cannot be told from a chosen white through the getters,
    // while HasTextColor does tell a chosen black from an unset one.
    std::uint32_t GetInterior() const { return m_interior.value_or(0xFFFFFF); }
    std::uint32_t GetTextColor() const { return m_textColor.value_or(0x000000); }
    bool HasTextColor() const { return m_textColor.has_value(); }
    int GetFontSize() const { return m_fontSize.value_or(0); }
    bool GetBold() const { return m_bold.value_or(false); }
    int GetHorizontalAlignment() const { return m_align.value_or(kLeft); }
    bool GetWrapText() const { return m_wrap.value_or(false); }
    bool GetReadOnly() const { return m_readOnly.value_or(false); }
    const std::string& GetTooltip() const { return m_tooltip ? *m_tooltip : Empty(); }
    bool GetDraw3dFrame() const { return m_frame3d.value_or(false); }
    // The user attribute's text; empty when it is not set.
    std::string GetUserAttribute(int id) const;
    // Tells an attribute set to an empty text from a missing one, which GetUserAttribute answers
    // alike.
    bool HasUserAttribute(int id) const { return m_user.count(id) > 0; }

    // An empty text that was set counts as a change of the value.
    bool ChangesValue() const { return m_value.has_value(); }
    // Whether the style changes anything but the read-only flag and the value.
    bool ChangesAppearance() const;
    // Takes every field the other style sets.
    void Merge(const TzCellStyle& other);

private:
    static const std::string& Empty();

    std::optional<int> m_control;
    std::optional<std::string> m_value;
    std::optional<std::string> m_choiceList;
    std::optional<std::uint32_t> m_interior;
    std::optional<std::uint32_t> m_textColor;
    std::optional<int> m_fontSize;
    std::optional<bool> m_bold;
    std::optional<int> m_align;
    std::optional<bool> m_wrap;
    std::optional<bool> m_readOnly;
    std::optional<std::string> m_tooltip;
    std::optional<bool> m_frame3d;
    std::map<int, std::string> m_user;
};
