/*
 * Tells whether this control is the one its grid holds open.
 */
#include "framework/views/TzCellControl.h"

#include "framework/views/TzGridWnd.h"

bool TzCellControl::IsOpen() const
{
    return m_grid->GetControl() == this;
}
