#pragma once
// The context menus of the network drives' root nodes as data: menu 390 (VexaN), 513
// (VexaNB), 515 (VexaNV) and 61564 (VexaND), whose first pop-up is the root node's menu.
// The entries the node does not handle are there, disabled. Registered at start-up with the other menus (TzAppMenus).

// Registers the four menus in the menu table (over any registered before).
void RegisterVexaNetworkMenus();
