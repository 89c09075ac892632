#pragma once
// The grid row of one element of a Galt program variable: the value typed in column 4 in
// the grid's display format (its format base), the element's one-line
// description typed in column 7 (the column headed "Description").

#include "framework/views/TzEditRow.h"

class TzVarValue;

class TzVarValueEditRow : public TzEditRow {
public:
    static constexpr int kDescriptionCol = 7;

    TzVarValueEditRow(TzAttribute* element, TzRowHeader* header) : TzEditRow(element, header) {}

    void OnEndEditing(int col) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The grid's display format (0 decimal, 1 binary, 2 hexadecimal).
    int Format() const;
    // The description as typed: up to the first line feed, and then up to the first
    // carriage return.
    static std::string FirstLine(const std::string& text);

protected:
    void InitCells() override;
    void RefreshUnits() override {}

private:
    TzVarValue* Element() const;
    void WriteCell(int col, const std::string& text);
};
