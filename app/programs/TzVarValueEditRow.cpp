/*
 * Shows one variable element as a grid row and carries edits both ways. InitCells fills the cells
 * from the element, OnEndEditing passes typed text to it, and OnUpdate rewrites the cells when the
 * element reports a new value. The element is the source of truth: after an edit the cell is
 * filled again with what the element returns. Element and Format are looked up on each use, so a
 * change of the grid's format base counts from the next call.
 */
#include "app/programs/TzVarValueEditRow.h"

#include "drives/programs/TzVarValue.h"
#include "framework/model/TzError.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzPropertiesGrid.h"

namespace {
constexpr int kFontSize = 11;
constexpr std::uint32_t kGrey = 0xC0C0C0;
} // namespace

// Null when the row's attribute is not a variable element, so callers test the result.
TzVarValue* TzVarValueEditRow::Element() const
{
    return dynamic_cast<TzVarValue*>(GetAttribute());
}

int TzVarValueEditRow::Format() const
{
    auto* grid = dynamic_cast<TzPropertiesGrid*>(GetGrid());
    return grid ? grid->GetFormatBase() : 0;
}

// "speed\r\nlimit" gives "speed". Text without a line feed comes back whole, even if it holds a
// carriage return.
std::string TzVarValueEditRow::FirstLine(const std::string& text)
{
    const std::size_t feed = text.find('\n');
    if (feed == std::string::npos)
        return text;
    std::string line = text.substr(0, feed);
    const std::size_t carriage = line.find('\r');
    return carriage == std::string::npos ? line : line.substr(0, carriage);
}

void TzVarValueEditRow::WriteCell(int col, const std::string& text)
{
    // Row 0 counts as having no place in the grid, here as in InitCells and OnUpdate.
    if (!GetGrid() || GetRow() == 0)
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetValueRange(GetRow(), col, text);
}

void TzVarValueEditRow::InitCells()
{
    TzGridWnd* grid = GetGrid();
    const int row = GetRow();
    if (!grid || row == 0)
        return;
    TzVarValue* element = Element();
    {
        // The unlock lasts for this block only and ends before RefreshName and Hide run.
        Unlock unlock(grid);
        auto base = [](std::uint32_t interior) {
            return TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(interior).SetFontSize(kFontSize);
        };
        grid->SetStyleRange(row, 0, base(TzAttributeRow::kWhite).SetReadOnly(true));
        for (int col : {2, 3})
            grid->SetStyleRange(row, col, base(kGrey).SetWrapText(false).SetReadOnly(true));
        grid->SetStyleRange(row, kValueCol,
                            TzCellStyle().SetControl(TzControlKind::kEdit).SetFontSize(kFontSize).SetValue(
                                element ? element->GetFormattedString(Format()) : std::string()));
        grid->SetStyleRange(row, kDescriptionCol,
                            TzCellStyle().SetControl(TzControlKind::kEdit).SetFontSize(kFontSize).SetValue(
                                element ? element->GetDescription() : std::string()));
    }
    RefreshName();
    if (!element || element->IsHidden())
        Hide();
}

void TzVarValueEditRow::OnEndEditing(int col)
{
    TzVarValue* element = Element();
    if (!element || !GetGrid())
        return;
    if (col == kValueCol) {
        const std::string typed = GetGrid()->GetValueRowCol(GetRow(), col);
        // Unchanged text ends here, so leaving the cell without typing sends nothing to the
        // element.
        if (typed == element->GetFormattedString(Format()))
            return;
        try {
            // The text is read in the same format it was shown in; with format base 2 the typed
            // digits are taken as hexadecimal.
            element->SetAsFormattedString(typed, Format());
        } catch (const TzError& error) {
            ShowError(error);
        }
        // The value the element holds: the new one, or the old one after a refusal.
        WriteCell(kValueCol, element->GetFormattedString(Format()));
        return;
    }
    if (col == kDescriptionCol) {
        element->SetDescription(FirstLine(GetGrid()->GetValueRowCol(GetRow(), col)));
        WriteCell(kDescriptionCol, element->GetDescription());
    }
}

void TzVarValueEditRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    TzVarValue* element = Element();
    if (element && GetGrid() && GetRow() != 0 && IsOwnUpdate(subject) &&
        TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged) {
        // The value cell is written only when its text differs; an update handled here does not
        // reach the base class.
        const std::string text = element->GetFormattedString(Format());
        if (GetGrid()->GetValueRowCol(GetRow(), kValueCol) != text)
            WriteCell(kValueCol, text);
        if (element->IsDescriptionChanged())
            WriteCell(kDescriptionCol, element->GetDescription());
        return;
    }
    TzEditRow::OnUpdate(subject, message);
}
