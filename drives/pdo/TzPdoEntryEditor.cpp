/*
 * Refuses the marker option and counts nested calls, so that only the outermost one reports, and
 * only if the selection ended up different.
 */
#include "drives/pdo/TzPdoEntryEditor.h"

#include "framework/model/TzOptions.h"

bool TzPdoEntryEditor::SetValue(int index, TzValueOrigin origin)
{
    TzOptions* options = GetOptions();
    if (options && index >= 0 && index < options->GetCount() && options->GetAsString(index) == TzOptions::kInvalidText)
        return false;
    const int before = GetValue();
    ++m_depth;
    const bool set = TzIndexSelection::SetValue(index, origin);
    --m_depth;
    if (m_depth == 0 && set && GetValue() != before && m_chosen)
        m_chosen(*this);
    return set;
}
