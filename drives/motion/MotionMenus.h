#pragma once
// The context menus of the motion nodes of the Vexa lines: the "Indexing" node's (popup 3)
// and the control panel nodes' (popup 18, "Properties..." alone) under each family's menu.

void RegisterMotionMenus();
