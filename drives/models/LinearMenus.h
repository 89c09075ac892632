#pragma once
// Registers the context menus of the Ostrel, Quen and Travex root nodes in the menu table
// (menus 514, 46000 and 61674), unless a language library registered its own.

void RegisterLinearMenus();
