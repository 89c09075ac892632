#pragma once
// The context menus of the Galt nodes as data: the drive root (menu 250, pop-up 1) and its
// "Device Net" node (250/30). Entries a node does not take are there, disabled by
// the node. Registered at start-up with the other menus (TzAppMenus).

void RegisterGaltMenus();
