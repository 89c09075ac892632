/*
 * Splits a page's copy in two: the plain properties are copied one by one, while a composite and
 * its fields are held back so that its text can be written separately. CompositeOf finds that
 * composite from the copied fields, and ZeroUnwritten prepares its text.
 */
#include "drives/models/CompositeCopy.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzCopyProperty.h"
#include "framework/model/TzObject.h"

#include <algorithm>

namespace composite_copy {

void CopyPropertiesExcept(TzObject& to, TzObject& from, const TzCompositeAttribute* left)
{
    const TzAttribute* const list[] = {left};
    CopyPropertiesExcept(to, from, list);
}

void CopyPropertiesExcept(TzObject& to, TzObject& from, std::span<const TzAttribute* const> left)
{
    const TzObject::AttributeList& source = from.GetProperties();
    const TzObject::AttributeList& target = to.GetProperties();
    // One index serves both lists, so the two objects must hold the same properties in the same
    // order.
    for (std::size_t i : TzCopyOrder(source, target)) {
        TzAttribute* attribute = target[i];
        const TzAttributeField* field = attribute->GetField();
        // Null entries match nothing, so a null composite leaves the pass complete.
        const bool skipped = std::ranges::any_of(left, [&](const TzAttribute* l) {
            return l && (attribute == l || (field && field->GetComposite() == l));
        });
        if (!skipped)
            TzCopyProperty(*source[i], *attribute, true);
    }
}

TzCompositeAttribute* CompositeOf(std::span<TzAttribute* const> members)
{
    for (TzAttribute* member : members)
        if (member && member->GetField())
            return member->GetField()->GetComposite();
    return nullptr;
}

std::string ZeroUnwritten(std::string text, std::span<TzAttribute* const> fields)
{
    for (TzAttribute* attribute : fields) {
        const TzAttributeField* field = attribute ? attribute->GetField() : nullptr;
        if (!field || attribute->IsWritable())
            continue;
        const auto start = static_cast<std::size_t>(field->GetFieldStartPos());
        const auto length = static_cast<std::size_t>(field->GetFieldLength());
        // The length stays the same, so later fields keep their positions: start 2 and length 3
        // turn "1234567" into "1200067".
        if (start + length <= text.size())
            text.replace(start, length, length, '0');
    }
    return text;
}

} // namespace composite_copy
