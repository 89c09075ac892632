#pragma once
// The context menus of the VexaA, VexaAB, VexaAD and VexaT drive root nodes (menus 370,
// 500, 61500 and 450, pop-up 0), as data: one layout, each family with its own command
// ids for the velocity control panel, the factory reset and the save.

#include "drives/models/VexaANodeMgr.h"
#include "framework/views/TzMenuTable.h"

#include <vector>

void RegisterVexaAnalogMenus();

// The root pop-up of a family on the analog root node (the linear drives' too); the
// family's own ids show the VexaA entries' texts. Without `modbusReport` it has no
// "Drive Modbus Report".
std::vector<TzMenuTable::Item> VexaAnalogRootPopup(const VexaANodeMgr::Family& family, bool modbusReport);
