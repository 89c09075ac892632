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

namespace galt_pins {

// The look of an analog bank's node and, per pin, the attributes its properties and its
// status values show.
struct AnalogLook {
    NodeLook node;
    const char* pinGroup; // "Analog Input %d"
    std::vector<const char*> properties;
    std::vector<const char*> status;
};

// Sets the node's look and gives each pin a sub-group in the property and status groups.
void SetUpAnalog(TzNodeMgr& node, const AnalogLook& look, TzObject* bank, const std::vector<TzObject*>& pins);

} // namespace galt_pins
