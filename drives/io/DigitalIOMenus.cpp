/*
 * Walks the node records of the digital input and output pages and gives each one's sub-menu a
 * pop-up with a single command.
 */
#include "drives/io/DigitalIOMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/DigitalIOTables.h"
#include "framework/views/TzMenuTable.h"

#include <span>

namespace digital_io {

namespace {

using NodeOf = const Node& (*)();

// "Properties..." on each node's sub-menu; `inputsSubMenu` tells the input nodes' sub-menu.
void RegisterNodes(std::span<const NodeOf> nodes, int inputsSubMenu)
{
    for (NodeOf node : nodes) {
        const Node& record = node();
        TzMenuTable::SetPopup(record.menu, static_cast<unsigned>(record.subMenu),
                              {record.subMenu == inputsSubMenu ? "DigitalInputs" : "DigitalOutputs",
                               {TzAppMenus::Command(32782)}});
    }
}

} // namespace

void RegisterMenus()
{
// Turns a family name into its two record functions: Brenn becomes &BrennInNode and &BrennOutNode.
#define TZ_DIGITAL_IO_NODES(P) &P##InNode, &P##OutNode,
    constexpr NodeOf kNodes[] = {TZ_DIGITAL_IO_FAMILIES(TZ_DIGITAL_IO_NODES)};
    constexpr NodeOf kSerialNodes[] = {TZ_SERIAL_IO_FAMILIES(TZ_DIGITAL_IO_NODES)};
#undef TZ_DIGITAL_IO_NODES
    // The lists stay apart because inputs are sub-menu 10 here but 9 on the serial families; a
    // node with another number is titled as outputs.
    RegisterNodes(kNodes, 10);
    RegisterNodes(kSerialNodes, 9);
}

} // namespace digital_io
