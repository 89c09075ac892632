#pragma once
// The context menu of the Pramo drive nodes as data (menu 342, pop-up 0, the layout of the
// serial drives' root pop-up with the Pramo ids); the Brenn drive nodes share the Solt
// drive's menu 306. Registered at start-up with the other menus (TzAppMenus).

// Registers the menu in the menu table (over one registered before).
void RegisterPramoMenus();
