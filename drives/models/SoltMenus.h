#pragma once
// The context menus of the serial drives' root nodes as data: menu 306, pop-up 0 (the Solt
// and Brenn drives), with its "Commands" sub-menu. The entries the node does not take are
// there, disabled. Registered at start-up with the
// other menus (TzAppMenus).

#include "framework/views/TzMenuTable.h"

#include <vector>

// The root pop-up of a serial drive node with the family's ids of the velocity panel, the
// factory reset and the save (shown with the texts of the VexaA entries).
std::vector<TzMenuTable::Item> SerialDrivePopup(unsigned velocityPanel, unsigned factoryReset, unsigned save);

// Registers the menu in the menu table (over one registered before).
void RegisterSoltMenus();
