#pragma once
// A choice parameter (an index selection) picked from a drop-down list of its option
// texts; a pick is written at once. On line the list holds only the options the drive's
// firmware offers: the row keeps the table from a position in that list to the option
// index, shows the position and writes the index, so a pick always writes the option
// that was shown. Options added to the list later join the drop-down list.

#include "framework/views/TzAttributeRow.h"

#include <vector>

class TzIndexSelection;

class TZTOOLS_API TzChoiceRow : public TzAttributeRow {
public:
    TzChoiceRow(TzIndexSelection* selection, TzRowHeader* header);

    // An attribute refreshed after the row's own (its value or options depend on it).
    void AddRefreshAttribute(TzAttribute* attribute) { m_refreshAttributes.push_back(attribute); }

    void Backup() override;
    void OnEndEditing(int col) override;
    void OnModifyCell(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The option index of each offered position.
    const std::vector<int>& GetOfferedIndices() const { return m_offered; }

protected:
    void InitCells() override;
    std::string ValueText() const override;

private:
    TzIndexSelection* Selection() const;
    // Rebuilds the offered list and its table; the choice list text.
    std::string BuildChoiceList();
    // The value cell's drop-down list from the options as they are now.
    void StyleChoiceList();
    // The cell text of an option index: its offered position ("-1" when not offered).
    std::string PositionText(int index) const;
    void Write(int index);

    std::vector<TzAttribute*> m_refreshAttributes;
    std::vector<int> m_offered;
    int m_backup = 0;
    int m_optionCount = -1;
};
