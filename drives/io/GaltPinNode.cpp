#include "drives/io/GaltPinNode.h"

#include "drives/io/GaltPin.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

namespace galt_pins {

void SetUp(TzNodeMgr& node, const NodeLook& look, TzObject* bank, const std::vector<GaltPin*>& pins)
{
    auto* root = bank ? dynamic_cast<TzLumeq*>(bank->GetParent()) : nullptr;
    node.SetViewTitle(look.title, root ? root->GetName() : nullptr);
    node.SetMenu(look.menu, look.subMenu);
    node.SetIconID(look.icon);
    node.SetHelpTopic(look.helpTopic);
    node.SetPropsHelpTopic(look.propsHelpTopic);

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

} // namespace galt_pins
