#pragma once
// A caption between rows, without attribute: number and wrapped text under one covered
// cell; bold unless told otherwise.

#include "framework/views/TzGridRow.h"

class TZTOOLS_API TzLabelRow : public TzGridRow {
public:
    explicit TzLabelRow(TzRowHeader* header) : TzGridRow(header) {}

    // Takes effect when the row is next placed.
    void SetBold(bool bold) { m_bold = bold; }
    bool IsBold() const { return m_bold; }

    void Refresh(bool force) override;
    virtual void InitCells();
    void SetRow(int row) override;

private:
    bool m_bold = true;
};
