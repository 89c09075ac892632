#include "drives/io/DigitalIOMenus.h"

#include "app/shell/TzAppMenus.h"
#include "drives/io/DigitalIOTables.h"
#include "framework/views/TzMenuTable.h"

namespace digital_io {

void RegisterMenus()
{
    using NodeOf = const Node& (*)();
    constexpr NodeOf kNodes[] = {
        &VexaAInNode,  &VexaAOutNode,  &VexaABInNode, &VexaABOutNode, &VexaADInNode,  &VexaADOutNode,
        &VexaTInNode,  &VexaTOutNode,  &VexaNInNode,  &VexaNOutNode,  &VexaNBInNode,  &VexaNBOutNode,
        &VexaNVInNode, &VexaNVOutNode, &VexaNDInNode, &VexaNDOutNode, &QuenInNode,    &QuenOutNode,
        &OstrelInNode, &OstrelOutNode, &TravexInNode, &TravexOutNode,
    };
    for (NodeOf node : kNodes) {
        const Node& record = node();
        TzMenuTable::SetPopup(record.menu, static_cast<unsigned>(record.subMenu),
                              {record.subMenu == 10 ? "DigitalInputs" : "DigitalOutputs",
                               {TzAppMenus::Command(32782)}});
    }
}

} // namespace digital_io
