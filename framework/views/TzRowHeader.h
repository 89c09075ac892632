#pragma once
// The writer of a row's number and name cells (columns 1 and 2).

#include "framework/views/TzViewsExport.h"

#include <string>

class TzGridWnd;

class TZTOOLS_API TzRowHeader {
public:
    TzRowHeader() = default;
    TzRowHeader(const TzRowHeader&) = default;
    TzRowHeader& operator=(const TzRowHeader&) = default;
    virtual ~TzRowHeader() = default;

    virtual void Initialize(TzGridWnd* grid) { m_grid = grid; }
    virtual void Refresh() = 0;
    // Stores the row, then writes the cells.
    virtual void SetRow(int row)
    {
        m_row = row;
        Refresh();
    }
    TzGridWnd* GetGrid() const { return m_grid; }
    int GetRow() const { return m_row; }

protected:
    // Writes one cell of the row with the read-only lock lifted; nothing while the row
    // or the grid is not set.
    void WriteCell(int col, const std::string& text);

private:
    TzGridWnd* m_grid = nullptr;
    int m_row = -1;
};
