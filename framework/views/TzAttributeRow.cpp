/*
 * Fills the cells of one grid row from an attribute and keeps them current. SetRow and
 * SetAttribute run the virtual InitCells, which lays down the styles and then calls the Refresh
 * methods that write single columns. Later changes arrive as messages: OnUpdate rewrites the cells
 * beside the value, while a row kind can send the message through DispatchValueUpdate first and
 * must skip OnUpdate when that returns false. Cells are written only with a grid and a row number
 * other than 0, and under an Unlock that lifts the read-only lock.
 */
#include "framework/views/TzAttributeRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzAttributeHeader.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

// Red goes into the lowest byte, the order of the grid's colour constants: QColor(255, 128, 0)
// becomes 0x0080FF.
std::uint32_t ToBgr(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}

constexpr int kFontSize = 11;

} // namespace

// A null attribute is allowed: the row then observes nothing, and InitCells hides it.
TzAttributeRow::TzAttributeRow(TzAttribute* attribute, TzRowHeader* header)
    : TzGridRow(header ? header : new TzAttributeHeader(attribute)), m_attribute(attribute)
{
    if (m_attribute)
        m_attribute->AddObserver(this);
}

// The observer base detaches the row from whatever it still observes.
TzAttributeRow::~TzAttributeRow() = default;

std::uint32_t TzAttributeRow::GrayText()
{
    // A light disabled colour (the usual one off Windows) vanishes on the silver name and
    // number cells: a disabled row keeps a grey that can still be read there.
    QColor gray = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // For a pure grey, qGray gives the grey level itself: 160 is over 128 and is replaced by 0x6D,
    // which is 109, while 120 stays as it is.
    if (qGray(gray.rgb()) > 128)
        gray = QColor(0x6D, 0x6D, 0x6D);
    return ToBgr(gray);
}

std::uint32_t TzAttributeRow::WindowText()
{
    return ToBgr(QApplication::palette().color(QPalette::Active, QPalette::WindowText));
}

void TzAttributeRow::SetAttribute(TzAttribute* attribute)
{
    // The row keeps observing what it observed; a detached row only stops listening.
    if (m_attribute && m_attribute != attribute)
        m_attribute->RemoveObserver(this);
    // Worked out before m_attribute is overwritten; setting the same attribute again must not add
    // the row as an observer twice.
    const bool observe = attribute && attribute != m_attribute;
    m_attribute = attribute;
    if (observe)
        m_attribute->AddObserver(this);
    // Despite the false, the row ends up hidden, because ApplyHidden hides any row without an
    // attribute. The call also clears m_displayHidden.
    if (!m_attribute)
        DisplayRow(false);
    // A row already placed in a grid is styled and filled again at once; otherwise SetRow does
    // this later.
    if (GetGrid() && GetRow() > 0) {
        InitCells();
        Refresh(false);
    }
}

void TzAttributeRow::ApplyHidden()
{
    // The view's wish and the attribute's own hidden flag are kept apart, and either one hides the
    // row. An attribute that reports itself visible again therefore does not reveal a row hidden
    // through DisplayRow.
    if (!m_attribute || m_displayHidden || m_attribute->IsHidden())
        Hide();
    else
        Show();
}

void TzAttributeRow::DisplayRow(bool hide)
{
    m_displayHidden = hide;
    ApplyHidden();
}

void TzAttributeRow::SetRow(int row)
{
    // The number must be set first, since InitCells places its cells by GetRow.
    TzGridRow::SetRow(row);
    InitCells();
    RefreshName();
    if (GetDynamicLoad())
        Refresh(false);
}

bool TzAttributeRow::Validate(const std::string& text)
{
    if (!m_attribute)
        return true;
    // Nothing typed into a secret's control leaves the secret as it is.
    if (m_attribute->IsSecret() && (text.empty() || text == TzAttribute::kSecretText))
        return true;
    // The row's own text of the value held is no entry: it leaves the value as it is. (A
    // refused entry puts that text back into the open control, and a value its scale cannot
    // show reads "Scaling Error", which no check takes: leaving the cell then ends the edit.)
    if (text == ValueText())
        return true;
    return m_attribute->Validate(text);
}

void TzAttributeRow::AdjustRowHeight()
{
    if (m_attribute && !m_attribute->IsHidden())
        FitHeight();
}

std::string TzAttributeRow::GetHelpTipsFileName()
{
    return m_attribute && GetRow() != 0 ? m_attribute->GetTipsFileName() : std::string();
}

// The value column gets only font and alignment here. Row kinds call this version first and then
// add control, interior and read-only state, so their settings are not overwritten by the general
// ones.
void TzAttributeRow::InitCells()
{
    TzGridWnd* grid = GetGrid();
    const int row = GetRow();
    if (!grid || row == 0)
        return;
    const bool bold = m_attribute && m_attribute->IsBold();
    const int align = bold ? TzCellStyle::kCenter : TzCellStyle::kLeft;
    {
        // The lock is lifted for this block only; the Refresh methods below lift it again for
        // their own writes.
        Unlock unlock(grid);
        auto base = [&](std::uint32_t interior) {
            return TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(interior).SetFontSize(kFontSize).SetBold(bold).SetHorizontalAlignment(align);
        };
        grid->SetStyleRange(row, 0, base(kWhite).SetReadOnly(true));
        // The name cell is the one silver cell not made read-only.
        grid->SetStyleRange(row, 2, base(kSilver).SetWrapText(false).SetReadOnly(false));
        for (int col : {1, 3, 5, 6, 7, 9, 10})
            grid->SetStyleRange(row, col, base(kSilver).SetWrapText(false).SetReadOnly(true));
        // Only the default value may wrap over several lines; the other silver cells stay on one.
        grid->SetStyleRange(row, 8, base(kSilver).SetWrapText(true).SetReadOnly(true));
        const bool centreValue = bold || (m_attribute && m_attribute->IsValueCenter());
        grid->SetStyleRange(row, kValueCol,
                            TzCellStyle().SetFontSize(kFontSize).SetBold(bold).SetHorizontalAlignment(centreValue ? TzCellStyle::kCenter : TzCellStyle::kLeft));
    }
    RefreshName();
    RefreshTooltips();
    RefreshUnits();
    RefreshFTNumber();
    RefreshDefaultValue();
    RefreshMinValue();
    RefreshMaxValue();
    RefreshFlag();
    RefreshDataSize();
    RefreshDataType();
    // This step hides but does not show, so a row hidden through DisplayRow is not brought back by
    // restyling.
    if (!m_attribute || m_attribute->IsHidden())
        Hide();
}

// Holds the checks for the column refreshes, so they may be called before the row has a grid or a
// number.
void TzAttributeRow::WriteText(int col, const std::string& text)
{
    if (!m_attribute || GetRow() == 0 || !GetGrid())
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetValueRange(GetRow(), col, text);
}

void TzAttributeRow::RefreshFTNumber()
{
    if (m_attribute)
        WriteText(1, m_attribute->GetFTNumber());
}

void TzAttributeRow::RefreshFlag()
{
    if (m_attribute)
        WriteText(3, m_attribute->GetFlag());
}

void TzAttributeRow::RefreshDataType()
{
    if (m_attribute)
        WriteText(5, m_attribute->GetDataType());
}

void TzAttributeRow::RefreshDataSize()
{
    if (m_attribute)
        WriteText(6, m_attribute->GetDataSize());
}

void TzAttributeRow::RefreshUnits()
{
    if (m_attribute)
        WriteText(7, m_attribute->GetUnits());
}

void TzAttributeRow::RefreshDefaultValue()
{
    if (m_attribute)
        WriteText(8, m_attribute->GetDefaultValue());
}

void TzAttributeRow::RefreshMinValue()
{
    if (m_attribute)
        WriteText(9, m_attribute->GetMinValue());
}

void TzAttributeRow::RefreshMaxValue()
{
    if (m_attribute)
        WriteText(10, m_attribute->GetMaxValue());
}

// Takes the limits from GetMinAsString and GetMaxAsString, whereas RefreshMinValue and
// RefreshMaxValue use GetMinValue and GetMaxValue.
void TzAttributeRow::RefreshDefaultMinMax()
{
    if (!m_attribute)
        return;
    WriteText(8, m_attribute->GetDefaultValue());
    WriteText(9, m_attribute->GetMinAsString());
    WriteText(10, m_attribute->GetMaxAsString());
}

void TzAttributeRow::RefreshTooltips()
{
    if (!m_attribute || GetRow() == 0 || !GetGrid() || m_attribute->GetTooltips().empty())
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetStyleRange(GetRow(), 2, TzCellStyle().SetTooltip(m_attribute->GetTooltips()));
}

void TzAttributeRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!IsInitialized() || subject != m_attribute || !m_attribute)
        return;
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::HiddenChanged:
        ApplyHidden();
        break;
    case TzUpdate::UnitsChanged:
        RefreshUnits();
        break;
    case TzUpdate::NameChanged:
        RefreshName();
        break;
    case TzUpdate::FTNumberChanged:
        RefreshFTNumber();
        break;
    case TzUpdate::ScaleChanged: // the limits are shown through the new scale
    case TzUpdate::DefaultChanged:
        RefreshDefaultValue();
        RefreshMinValue();
        RefreshMaxValue();
        break;
    case TzUpdate::FlagTypeSizeChanged:
        RefreshFlag();
        RefreshDataType();
        RefreshDataSize();
        break;
    case TzUpdate::Destroying:
        // The row outlives its attribute in the grid: it forgets it and stays hidden.
        m_attribute = nullptr;
        Hide();
        break;
    // Value and enabled changes end here without effect; a row kind has to handle them itself.
    default:
        break;
    }
}

bool TzAttributeRow::IsOwnUpdate(platform::Subject* subject) const
{
    return IsInitialized() && m_attribute && subject == m_attribute;
}

void TzAttributeRow::StyleValueCell(const TzCellStyle& style)
{
    if (!GetGrid() || GetRow() == 0)
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetStyleRange(GetRow(), kValueCol, style);
}

void TzAttributeRow::SetValueCell(const std::string& text)
{
    StyleValueCell(TzCellStyle().SetValue(text));
}

std::string TzAttributeRow::GetValueCell() const
{
    return GetGrid() ? GetGrid()->GetValueRowCol(GetRow(), kValueCol) : std::string();
}

void TzAttributeRow::ColorValueCell()
{
    if (!m_attribute)
        return;
    // Texts are compared, not numbers: a value reading "10" against a default reading "10.0" turns
    // the cell yellow.
    const bool isDefault = m_attribute->GetAsString() == m_attribute->GetDefaultValue();
    StyleValueCell(TzCellStyle().SetInterior(isDefault ? kWhite : kYellow));
}

void TzAttributeRow::ApplyEnabledState(bool disabledOnly)
{
    if (!m_attribute || !GetGrid() || GetRow() == 0)
        return;
    const bool enabled = m_attribute->GetEnabled();
    // Meant for use right after InitCells, whose fresh styles need no change for an enabled
    // attribute. An EnabledChanged message passes false instead, so that the normal text colour
    // and editing come back too.
    if (enabled && disabledOnly)
        return;
    Unlock unlock(GetGrid());
    GetGrid()->SetStyleRange(GetRow(), 1, 10, TzCellStyle().SetTextColor(enabled ? WindowText() : GrayText()));
    GetGrid()->SetStyleRange(GetRow(), kValueCol, TzCellStyle().SetReadOnly(!enabled));
}

void TzAttributeRow::ShowError(const TzError& error)
{
    TzMsgBox().Show(error.GetComboMessage(), platform::MsgType::kOk);
}

bool TzAttributeRow::IsValueCellCurrent() const
{
    return GetGrid() && GetRow() > 0 && GetGrid()->IsCurrentCell(GetRow(), kValueCol);
}

// True means only that nothing was thrown. A write that reports refusal by its return value must
// keep that result itself, as TzBoolEditRow::Write does. Exceptions other than TzError pass
// through to the caller.
bool TzAttributeRow::TryWrite(const std::function<void()>& write)
{
    // What the user picked or typed: what it derives is the user's setting.
    const TzDerivedWrite::UserStep userStep;
    try {
        write();
        return true;
    } catch (const TzError& error) {
        ShowError(error);
        return false;
    }
}

void TzAttributeRow::RevertAsString(const std::string& backup)
{
    if (m_attribute && GetDynamicLoad())
        TryWrite([&] { m_attribute->SetAsString(backup, TzValueOrigin::Held); });
}

bool TzAttributeRow::DispatchValueUpdate(platform::Subject* subject, platform::Message* message,
                                         const std::function<void()>& onValue, bool detach)
{
    // True here means "not handled": the message goes on to the base OnUpdate, which does its own
    // filtering.
    if (!IsOwnUpdate(subject) || GetRow() == 0)
        return true;
    switch (TzUpdate::ReasonOf(message)) {
    case TzUpdate::ValueChanged:
        onValue();
        break;
    case TzUpdate::EnabledChanged:
        ApplyEnabledState(false);
        break;
    case TzUpdate::Destroying:
        if (detach) {
            // Stops observing and hides the row. After the false result the caller must not touch
            // the attribute, as GetAttribute is now null.
            SetAttribute(nullptr);
            return false;
        }
        // Without detach, the base OnUpdate, called next, forgets the attribute and hides the row.
        break;
    default:
        break;
    }
    return true;
}

std::string TzAttributeRow::ValueText() const
{
    return m_attribute ? m_attribute->GetShownString() : std::string();
}

void TzAttributeRow::ShowValueAgain()
{
    if (m_attribute && GetGrid() && GetRow() > 0)
        ShowValueText(ValueText());
}

void TzAttributeRow::ShowValueText(const std::string& text)
{
    // The text goes in before the colour, which is judged from the attribute and not from the
    // cell.
    ShowText(text);
    ColorValueCell();
}

void TzAttributeRow::ShowText(const std::string& text)
{
    // The open control and the cell are compared separately. If "7" was typed over "5" and
    // refused, the control still differs and gets "5" back, while the cell already holds "5" and
    // is not written.
    if (IsValueCellCurrent() && GetGrid()->IsActiveCurrentCell() && GetGrid()->GetControlText() != text)
        GetGrid()->SetControlText(text);
    if (GetValueCell() != text)
        SetValueCell(text);
}
