#pragma once
// A bit field shown as a drop-down check list: the cell shows "Unassigned", the one
// assigned entry's text or "Multiple Assignment"; the list has one box per entry but the
// first (the field's "none" entry). Every tick writes the new value at once.

#include "framework/views/TzAttributeRow.h"

#include <cstdint>

class TzLongBitField;

class TZTOOLS_API TzCheckListRow : public TzAttributeRow {
public:
    TzCheckListRow(TzLongBitField* field, TzRowHeader* header);

    void Backup() override;
    void OnModifyCell(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The summary line of a value.
    static std::string Summary(const TzLongBitField& field, std::uint32_t value);

protected:
    void InitCells() override;
    std::string ValueText() const override;
    // Rebuilds the summary, the entry lines and the cell value from the attribute.
    void SetChoiceList();

private:
    TzLongBitField* Field() const;
    std::string DisplayedMask() const;

    std::int32_t m_backup = 0;
};
