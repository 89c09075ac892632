#include "drives/io/GaltPinNode.h"

#include "drives/io/GaltPin.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <string>

namespace galt_pins {

namespace {

void SetLook(TzNodeMgr& node, const NodeLook& look, TzObject* bank)
{
    auto* root = bank ? dynamic_cast<TzLumeq*>(bank->GetParent()) : nullptr;
    node.SetViewTitle(look.title, root ? root->GetName() : nullptr);
    node.SetMenu(look.menu, look.subMenu);
    node.SetIconID(look.icon);
    node.SetHelpTopic(look.helpTopic);
    node.SetPropsHelpTopic(look.propsHelpTopic);
}

TzPropertyGroup* PinGroup(const char* format, int number, TzObject* pin, const std::vector<const char*>& names)
{
    auto* group = new TzPropertyGroup;
    std::string name = format;
    if (const std::size_t at = name.find("%d"); at != std::string::npos)
        name.replace(at, 2, std::to_string(number));
    group->SetName(name);
    for (const char* shown : names)
        if (TzAttribute* attribute = std::string(shown) == "Name" ? pin->GetName() : legacy::AttributeNamed(pin, shown))
            group->AddProperty(attribute);
    return group;
}

} // namespace

void SetUp(TzNodeMgr& node, const NodeLook& look, TzObject* bank, const std::vector<GaltPin*>& pins)
{
    SetLook(node, look, bank);
    TzPropertyGroup* properties = node.GetProperties();
    properties->SetName(look.group);
    auto* polarities = new TzPropertyGroup;
    polarities->SetName("Polarities");
    polarities->SetCollapsed(true);
    TzPropertyGroup* statuses = node.GetStatuses();
    statuses->SetName(look.group);
    for (GaltPin* pin : pins) {
        properties->AddProperty(pin->GetName());
        polarities->AddProperty(&pin->Polarity());
        statuses->AddProperty(&pin->State());
    }
    properties->AddGroup(polarities);
}


void SetUpAnalog(TzNodeMgr& node, const AnalogLook& look, TzObject* bank, const std::vector<TzObject*>& pins)
{
    SetLook(node, look.node, bank);
    node.GetProperties()->SetName(look.node.group);
    node.GetStatuses()->SetName(look.node.group);
    int number = 1;
    for (TzObject* pin : pins) {
        node.GetProperties()->AddGroup(PinGroup(look.pinGroup, number, pin, look.properties));
        node.GetStatuses()->AddGroup(PinGroup(look.pinGroup, number, pin, look.status));
        ++number;
    }
}

} // namespace galt_pins
