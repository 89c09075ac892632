#pragma once
// The pop-ups of the digital assignment page nodes, registered from their node records.

namespace digital_io {

// Sub-menus 10 (inputs) and 11 (outputs) of each family's menu: "Properties...".
void RegisterMenus();

} // namespace digital_io
