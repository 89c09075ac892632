#pragma once
// The editing window of the grid's current cell, made by the control factory for the
// cell's control number. Its text is always in value form (what the cell stores): the
// typed text of an edit, the position or text of a combo box, the tick mask of a check
// list.

#include "framework/views/TzCellStyle.h"
#include "framework/views/TzViewsExport.h"

#include <string>

class QWidget;
class TzGridWnd;

class TZTOOLS_API TzCellControl {
public:
    TzCellControl(TzGridWnd* grid, int row, int col) : m_grid(grid), m_row(row), m_col(col) {}
    virtual ~TzCellControl() = default;
    TzCellControl(const TzCellControl&) = delete;
    TzCellControl& operator=(const TzCellControl&) = delete;

    virtual QWidget* Widget() = 0;
    // Takes the cell's value, choice list and user attributes.
    virtual void Init(const TzCellStyle& style) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // The cell's style changed while the control is open.
    virtual void OnCellChanged(const TzCellStyle&) {}
    // The text that becomes the cell's value when a text is stored into the cell from
    // outside the control (a paste); false refuses it.
    virtual bool ConvertControlTextToValue(std::string&) { return true; }
    // Opens a drop-down list, when the control has one; closes it.
    virtual void ShowDropDown() {}
    virtual void HideDropDown() {}

    int Row() const { return m_row; }
    int Col() const { return m_col; }

protected:
    TzGridWnd* Grid() const { return m_grid; }
    // Whether the control is still its grid's open one: a closed control lives on until
    // the events run, and what it reports then is no longer the user's editing.
    bool IsOpen() const;

private:
    TzGridWnd* m_grid;
    int m_row;
    int m_col;
};
