#include "drives/io/DigitalIOMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/DigitalIOTables.h"
#include "framework/views/TzMenuTable.h"

namespace digital_io {

void RegisterMenus()
{
    using NodeOf = const Node& (*)();
#define TZ_DIGITAL_IO_NODES(P) &P##InNode, &P##OutNode,
    constexpr NodeOf kNodes[] = {TZ_DIGITAL_IO_FAMILIES(TZ_DIGITAL_IO_NODES)};
#undef TZ_DIGITAL_IO_NODES
    for (NodeOf node : kNodes) {
        const Node& record = node();
        TzMenuTable::SetPopup(record.menu, static_cast<unsigned>(record.subMenu),
                              {record.subMenu == 10 ? "DigitalInputs" : "DigitalOutputs",
                               {TzAppMenus::Command(32782)}});
    }
}

} // namespace digital_io
