/*
 * Builds the rows of the scope node over a TzScopeGalt: a group per channel, a sweep group and two
 * regulator gain groups. The gains come from the axis of the parent TzLumeq, where AttributeOf
 * picks them out of each regulator's properties by id. The channel and sweep rows are added
 * without a support test, unlike those of TzScopeNodeMgr.
 */
#include "drives/scope/TzScopeNodeMgrGalt.h"

#include "drives/models/TzLumeq.h"
#include "drives/motion/GaltAxis.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/TzScopeGalt.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzVRegGalt.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"

namespace {

// The attribute of the object with that id (its properties); null when it has none.
TzAttribute* AttributeOf(TzObject* object, int id)
{
    // A null object is answered with null, so BuildGroups can pass on a regulator without testing
    // it. If two properties shared an id, the first would be taken.
    if (!object)
        return nullptr;
    for (TzAttribute* attribute : object->GetProperties())
        if (attribute->GetAttribute() == id)
            return attribute;
    return nullptr;
}

// Both regulators are searched for these same ids, and the rows follow this order. An id that a
// regulator lacks is skipped.
constexpr int kGainIds[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85};

} // namespace

const LegacyScopeNodeMgr::Record TzScopeNodeMgrGalt::kRecord{.menu = 250,
                                                             .popup = 24,
                                                             .helpTopic = 1140,
                                                             .propsHelpTopic = 1139,
                                                             .commandsCheckLine = true,
                                                             .saveOnClose = true,
                                                             .hideExtraColumns = false};

TzScopeNodeMgrGalt::TzScopeNodeMgrGalt(TzScopeGalt* scope, QTreeWidgetItem* item, TzWorkspaceView* tree)
    : LegacyScopeNodeMgr(scope, item, tree, kRecord), m_pGaltScope(scope)
{
}

void TzScopeNodeMgrGalt::BuildGroups()
{
    TzScopeGalt& scope = *m_pGaltScope;
    TzChannelOptionList* options = scope.GetChannelOptionList();
    for (int k = 0; k < TzScope::kMaxChannels; ++k) {
        TzGroupRow* channel = Group(std::string("Channel ") + static_cast<char>('A' + k), k > 0);
        Add(channel, new TzKestChannelRow(scope.GetInputSignal(k), options, nullptr));
        Add(channel, new TzChoiceRow(scope.GetScaleTypeAttr(k), nullptr));
        Add(channel, new TzEditRow(scope.GetScale(k), nullptr));
        Add(channel, new TzEditRow(scope.GetOffset(k), nullptr));
    }
    TzGroupRow* sweep = Group("Sweep Parameters", false);
    Add(sweep, new TzEditRow(&scope.GetSamplePeriod(), nullptr));
    Add(sweep, new TzEditRow(&scope.GetSamplesPerDivisionAttr(), nullptr));
    Add(sweep, new TzKestChannelRow(&scope.GetTriggerSourceAttr(), options, nullptr));
    auto* choice = new TzChoiceRow(&scope.GetTriggerChoice(), nullptr);
    // The choice is not stored itself but follows the stored mode and edge, so the row is tied to
    // both of them as well as to its own attribute.
    choice->AddRefreshAttribute(&scope.GetTriggerMode());
    choice->AddRefreshAttribute(&scope.GetTriggerEdge());
    Add(sweep, choice);
    Add(sweep, new TzEditRow(&scope.GetTriggerThresholdAttr(), nullptr));
    Add(sweep, new TzAsStringRow(&scope.GetTriggerStatusAttr(), nullptr));

    // The gains hang on the axis: with another kind of parent, or no axis yet, the node ends with
    // the sweep group.
    auto* drive = dynamic_cast<TzLumeq*>(scope.GetParent());
    GaltAxis* axis = drive ? drive->GetAxis() : nullptr;
    if (!axis)
        return;
    const std::pair<const char*, TzObject*> regulators[] = {
        {"Velocity Regulator Gains", static_cast<TzObject*>(axis->GetVReg())},
        {"Position Regulator Gains", static_cast<TzObject*>(axis->GetPReg())}};
    for (const auto& [header, regulator] : regulators) {
        // The group is made before the lookup, so a null regulator leaves a header without gain
        // rows.
        TzGroupRow* group = Group(header, true);
        for (int id : kGainIds)
            if (TzAttribute* attribute = AttributeOf(regulator, id))
                Add(group, new TzEditRow(attribute, nullptr));
    }
}
