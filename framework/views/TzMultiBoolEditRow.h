#pragma once
// A row without attribute whose value cell is an empty drop-down list that always shows
// "0"; its edits change nothing.

#include "framework/views/TzGridRow.h"

#include <vector>

class TzBoolAttribute;

class TZTOOLS_API TzMultiBoolEditRow : public TzGridRow {
public:
    explicit TzMultiBoolEditRow(TzRowHeader* header) : TzGridRow(header) {}

    void Backup() override { m_backup = false; }
    void DisplayRow(bool hide) override;
    void OnEndEditing(int) override {}
    void OnModifyCell(int) override {}
    void Revert() override;
    void Refresh(bool force) override;
    virtual void InitCells();
    void SetRow(int row) override;

private:
    std::vector<TzBoolAttribute*> m_attributes;
    bool m_backup = false;
    bool m_hiddenByDisplay = false;
};
