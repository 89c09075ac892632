/*
 * Puts the Pramo drive's pop-up, under the Drive title, into the menu table with the command ids
 * that PramoNodeMgr declares.
 */
#include "drives/models/BrennMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/SoltMenus.h"

void RegisterPramoMenus()
{
    using P = PramoNodeMgr;
    TzMenuTable::SetPopup(P::kMenu, 0,
                          {TzAppMenus::Title(TzAppMenus::kTitleDrive),
                           SerialDrivePopup(P::kVelocityPanel, P::kFactoryReset, P::kSaveParameters)});
}
