#pragma once
// The context menus of the Fenn nodes as data: the drive root (menu 251, pop-up 2), the
// root of a drive that can run SERCOS (251/22), its "DeviceNet" node (251/21) and the
// SERCOS node (301/1). Entries a node does not take are there, disabled by the node. Registered at start-up with the other menus (TzAppMenus).

void RegisterFennMenus();
