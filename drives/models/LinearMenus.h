#pragma once
// Registers the context menus of the Ostrel, Quen and Travex root nodes (menus 514, 46000
// and 61674) in the menu table; run at start-up with the other menus (TzAppMenus).

void RegisterLinearMenus();
