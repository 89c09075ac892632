#include "app/factory/TzPackedVersionRow.h"

#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"

#include <cmath>
#include <limits>

std::int64_t TzPackedVersionRow::Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9.2233720368547758e18; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

void TzPackedVersionRow::InitCells()
{
    TzAttributeRow::InitCells();
    if (!GetGrid() || GetRow() == 0)
        return;
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kStatic).SetInterior(kSilver).SetReadOnly(true));
    ShowText(true);
}

std::string TzPackedVersionRow::Text() const
{
    auto* numeric = dynamic_cast<TzValAttribute*>(GetAttribute());
    return numeric ? VersionText(numeric->GetValue()) : std::string();
}

void TzPackedVersionRow::ShowText(bool force)
{
    if (!GetAttribute() || GetRow() == 0)
        return;
    const std::string text = Text();
    if (force || text != GetValueCell())
        SetValueCell(text);
}

void TzPackedVersionRow::Refresh(bool force)
{
    if (!GetAttribute())
        return;
    const auto life = Life();
    GetAttribute()->Refresh(force);
    if (!life.expired())
        ShowText(force);
}

void TzPackedVersionRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (DispatchValueUpdate(subject, message, [this] { ShowText(false); }, true))
        TzAttributeRow::OnUpdate(subject, message);
}
