#pragma once
// The context menus of the Solt drive nodes as data (menu 306): pop-up 0, the drive's root
// node, with its "Commands" sub-menu. The entries whose feature is not built yet are there,
// disabled (the node does not take them). Registered at start-up with the other menus
// (TzAppMenus).

// Registers the menu in the menu table (over one registered before).
void RegisterSoltMenus();
