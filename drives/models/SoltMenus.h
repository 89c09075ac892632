#pragma once
// The context menus of the Solt drive nodes as data (menu 306): sub-menu 0, the drive's
// root node. Registered once, unless a language library has registered its own.

void RegisterSoltMenus();
