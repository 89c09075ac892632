#pragma once
// The context menus of the tuning nodes: the "Tuning" pop-up (sub-menu 7) of the VexaAB
// page menu; texts from the string table under the command's menu text id.

void RegisterTuningMenus();
