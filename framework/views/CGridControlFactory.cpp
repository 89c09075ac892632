/*
 * Chooses and creates the editing control for a grid cell from its control number. CreateControl
 * first replaces an unregistered number, then rules out cells that are not edited, then picks the
 * class. Grids reach the factory through Instance, which prefers an installed one over the
 * built-in.
 */
#include "framework/views/CGridControlFactory.h"

#include "framework/views/TzCheckListComboBox.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridEdit.h"
#include "framework/views/TzHotSpotEdit.h"
#include "framework/views/TzValSpinEdit.h"

#include <algorithm>

namespace {
CGridControlFactory* s_installed = nullptr;
}

std::vector<int> CGridControlFactory::RegisterAllControls() const
{
    using namespace TzControlKind;
    return {kEdit,      kHeader,   kComboFlags1, kComboFlags2, kComboFlags8, kComboFlags4,
            kComboFlags24, kComboFlags20, kStatic, kPushButton, kRadio, kRadio3d,
            kCheckBox,  kCheckBox3d, kProgress, kCheckList, kSpinEdit, kHotSpotEdit, kSecretEdit};
}

// The list comes from a virtual method, so a derived factory's numbers count too. The value spin
// edit is accepted although the list leaves it out.
bool CGridControlFactory::IsRegistered(int id) const
{
    const std::vector<int> ids = RegisterAllControls();
    return std::find(ids.begin(), ids.end(), id) != ids.end() || id == TzControlKind::kValueSpinEdit;
}

bool CGridControlFactory::IsEditable(int id)
{
    using namespace TzControlKind;
    switch (id) {
    case kStatic:
    case kHeader:
    case kPushButton:
    case kRadio:
    case kRadio3d:
    case kCheckBox:
    case kCheckBox3d:
    case kProgress:
        return false;
    default:
        return true;
    }
}

// The fallback must come before the editable test, so an unknown number yields an edit. Combo
// numbers carry their flags and are handled ahead of the switch.
TzCellControl* CGridControlFactory::CreateControl(int id, TzGridWnd* grid, int row, int col, QWidget* parent)
{
    using namespace TzControlKind;
    if (!IsRegistered(id))
        id = kEdit;
    if (!IsEditable(id))
        return nullptr;
    if (IsCombo(id))
        return new TzComboBox(grid, row, col, ComboFlagsOf(id), parent);
    switch (id) {
    case kCheckList:
        return new TzCheckListComboBox(grid, row, col, parent);
    case kHotSpotEdit:
        return new TzHotSpotEdit(grid, row, col, parent);
    case kSpinEdit:
    case kValueSpinEdit:
        return new TzValSpinEdit(grid, row, col, parent);
    default:
        return new TzGridEdit(grid, row, col, parent);
    }
}

CGridControlFactory* CGridControlFactory::Instance()
{
    static CGridControlFactory standard;
    return s_installed ? s_installed : &standard;
}

// Stores the pointer without owning it, so the factory must outlive its use. Null brings the
// standard one back.
void CGridControlFactory::SetInstance(CGridControlFactory* factory)
{
    s_installed = factory;
}
