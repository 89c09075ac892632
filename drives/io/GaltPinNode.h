#pragma once
// The page of a Galt pin bank's node: the pins' names, then a collapsed "Polarities"
// sub-group, and the pins' states, all in pin order.

class GaltPin;
class TzNodeMgr;
class TzObject;

#include <string>
#include <vector>

namespace galt_pins {

struct NodeLook {
    const char* title;  // "%s - Digital Inputs"
    const char* group;  // "Digital Inputs"
    unsigned menu;
    int subMenu;
    unsigned short icon;
    int helpTopic;
    int propsHelpTopic;
};

// Sets the node's look and fills its property and status groups from the pins.
void SetUp(TzNodeMgr& node, const NodeLook& look, TzObject* bank, const std::vector<GaltPin*>& pins);

} // namespace galt_pins
