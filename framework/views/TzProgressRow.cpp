/*
 * Turns a float attribute into a whole number written as the text of a progress-bar cell, once
 * when the cells are set up and again on each value change the row recognises as its own.
 */
#include "framework/views/TzProgressRow.h"

#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"

#include <cmath>

long TzProgressRow::Position(double value)
{
    // Halves round upward: 49.5 gives 50 and -2.5 gives -2. Values outside 0 to 100 are not
    // clamped.
    return static_cast<long>(std::floor(value + 0.5));
}

TzProgressRow::TzProgressRow(TzFloatAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

void TzProgressRow::SetBar()
{
    // The cast relies on the constructor, which accepts only a TzFloatAttribute. Without an
    // attribute the cell keeps its text.
    if (auto* attribute = static_cast<TzFloatAttribute*>(GetAttribute()))
        SetValueCell(std::to_string(Position(attribute->GetValue())));
}

void TzProgressRow::InitCells()
{
    TzAttributeRow::InitCells();
    using namespace TzUserAttribute;
    StyleValueCell(TzCellStyle()
                       .SetControl(TzControlKind::kProgress)
                       .SetUserAttribute(kProgressLow, "0")
                       .SetUserAttribute(kProgressHigh, "100")
                       .SetUserAttribute(kProgressCaption, "%ld %%")
                       .SetInterior(kWhite)
                       .SetTextColor(0xFF0000)
                       .SetDraw3dFrame(true));
    SetBar();
}

void TzProgressRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzProgressRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (IsOwnUpdate(subject) && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
        SetBar();
    // The base class gets every notification, including those that already moved the bar.
    TzAttributeRow::OnUpdate(subject, message);
}
