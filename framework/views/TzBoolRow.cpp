/*
 * Shows a boolean attribute by writing the text of one of two pictures into a static value cell.
 * It has no OnUpdate of its own, so a changed value appears with the next Refresh.
 */
#include "framework/views/TzBoolRow.h"

#include "framework/model/TzBoolAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridBitmaps.h"

TzBoolRow::TzBoolRow(TzBoolAttribute* attribute, TzRowHeader* header)
    : TzAttributeRow(attribute, header), m_falsePicture(TzGridBitmaps::PictureText(TzGridBitmaps::kLampOff)),
      m_truePicture(TzGridBitmaps::PictureText(TzGridBitmaps::kLampOn))
{
}

TzBoolAttribute* TzBoolRow::BoolAttribute() const
{
    return static_cast<TzBoolAttribute*>(GetAttribute());
}

// Changes the stored texts only; the cell takes the new picture at the next Refresh, which finds
// its text different.
void TzBoolRow::SetBitmaps(std::uint32_t falseBitmap, std::uint32_t trueBitmap)
{
    m_falsePicture = TzGridBitmaps::PictureText(static_cast<int>(falseBitmap));
    m_truePicture = TzGridBitmaps::PictureText(static_cast<int>(trueBitmap));
}

void TzBoolRow::InitCells()
{
    TzAttributeRow::InitCells();
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(kSilver).SetHorizontalAlignment(TzCellStyle::kCenter));
}

void TzBoolRow::Refresh(bool force)
{
    TzBoolAttribute* attribute = BoolAttribute();
    if (!attribute)
        return;
    // The attribute's refresh can destroy the row, and Picture returns a reference to a member, so
    // the token is tested first.
    const auto life = Life();
    attribute->Refresh(force);
    if (life.expired())
        return;
    const std::string& picture = Picture(attribute->GetValue());
    // A forced refresh rewrites the cell even when the picture is the same.
    if (force || GetValueCell() != picture)
        SetValueCell(picture);
}

void TzBoolRow::Backup()
{
    if (BoolAttribute())
        m_backup = BoolAttribute()->GetValue();
}

void TzBoolRow::Revert()
{
    if (!BoolAttribute() || !GetDynamicLoad())
        return;
    TryWrite([&] { BoolAttribute()->SetValue(m_backup, TzValueOrigin::Held); });
    SetValueCell(Picture(m_backup));
}
