#pragma once
// The context menus of the project, file, program and Programs folder nodes, as data.

void RegisterProgramMenus();
