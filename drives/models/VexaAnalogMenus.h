#pragma once
// The context menus of the VexaA, VexaAB, VexaAD and VexaT drive root nodes (menus 370,
// 500, 61500 and 450, pop-up 0), as data: one layout, each family with its own command
// ids for the velocity control panel, the factory reset and the save.

void RegisterVexaAnalogMenus();
