/*
 * Builds the rows of the scope node over a TzKestScope. BuildGroups makes one group per channel,
 * then a sweep group, then gain groups if the scope's parent is a TzDrive with a tuning object.
 * The rows are made over attributes held by the scope and the tuning object, so no setting is
 * stored here. Optional attributes are tested for support first, which lets the same code serve
 * drives with different sets of them.
 */
#include "drives/scope/TzScopeNodeMgr.h"

#include "drives/models/TzDrive.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/TzKestScope.h"
#include "drives/tuning/TzTuning.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"

namespace {

struct GainRow {
    const char* name;
    int id;
    bool flag = false; // a check row
};
struct GainGroup {
    const char* header;
    std::vector<GainRow> rows;
};

// The table is built on the first call and kept. Its order is the order of the groups and rows on
// screen, and the name and id of an entry are passed together to TzTuning::Find.
const std::vector<GainGroup>& GainGroups()
{
    static const std::vector<GainGroup> groups = {
        {"Velocity Regulator Gains", {{"P", 0x001FFFFF}, {"I", 0x0020FFFF}, {"D", 0x0021FFFF}}},
        {"Position Regulator Gains",
         {{"Kp", 0x0011FFFF}, {"Kd", 0x0013FFFF}, {"Kvff", 0x0014FFFF}, {"Ki", 0x0012FFFF}, {"Ki Zone", 0x0015FFFF},
          {"Kaff", 0x01C3FFFF}}},
        {"Low Pass Filter", {{"Enable", 0x002EFFFF, true}, {"Bandwidth", 0x002DFFFF}}},
    };
    return groups;
}

} // namespace

const LegacyScopeNodeMgr::Record TzScopeNodeMgr::kRecord{.menu = 251,
                                                         .popup = 16,
                                                         .helpTopic = 1080,
                                                         .propsHelpTopic = 1096,
                                                         .commandsCheckLine = false,
                                                         .saveOnClose = false,
                                                         .hideExtraColumns = true};

TzScopeNodeMgr::TzScopeNodeMgr(TzKestScope* scope, QTreeWidgetItem* item, TzWorkspaceView* tree)
    : LegacyScopeNodeMgr(scope, item, tree, kRecord), m_pKestScope(scope)
{
}

void TzScopeNodeMgr::BuildGroups()
{
    TzKestScope& scope = *m_pKestScope;
    TzChannelOptionList* options = scope.GetChannelOptionList();
    // The null test comes first so that a getter may answer null for an attribute the scope lacks;
    // its row is then left out like an unsupported one.
    const auto supported = [](TzAttribute* attribute) { return attribute && attribute->IsSupported(); };
    for (int k = 0; k < TzScope::kMaxChannels; ++k) {
        TzGroupRow* channel = Group(std::string("Channel ") + static_cast<char>('A' + k), k > 0);
        Add(channel, new TzKestChannelRow(scope.GetInputSignal(k), options, nullptr));
        if (supported(scope.GetScaleTypeAttr(k)))
            Add(channel, new TzChoiceRow(scope.GetScaleTypeAttr(k), nullptr));
        for (TzAttribute* attribute : {scope.GetScale(k), scope.GetOffset(k)})
            if (supported(attribute))
                Add(channel, new TzEditRow(attribute, nullptr));
    }
    TzGroupRow* sweep = Group("Sweep Parameters", false);
    Add(sweep, new TzEditRow(&scope.GetSamplePeriod(), nullptr));
    if (TzUlongAttribute& perDivision = scope.GetSamplesPerDivisionAttr(); supported(&perDivision)) {
        // The refresh must come before the zero test, which would otherwise judge the value held
        // before it. A 0 becomes 32 before the row is made; other values are kept.
        perDivision.Refresh(false);
        if (perDivision.GetInternalValue() == 0)
            perDivision.SetValue(32, TzValueOrigin::Own);
        Add(sweep, new TzEditRow(&perDivision, nullptr));
    }
    Add(sweep, new TzKestChannelRow(&scope.GetTriggerSourceAttr(), options, nullptr));
    Add(sweep, new TzChoiceRow(&scope.GetTriggerMode(), nullptr));
    Add(sweep, new TzEditRow(&scope.GetTriggerThresholdAttr(), nullptr));
    if (supported(&scope.GetTriggerPosition()))
        Add(sweep, new TzEditRow(&scope.GetTriggerPosition(), nullptr));
    Add(sweep, new TzAsStringRow(&scope.GetTriggerStatusAttr(), nullptr));

    // Without a TzDrive parent or a tuning object the node ends with the sweep group.
    auto* drive = dynamic_cast<TzDrive*>(scope.GetParent());
    TzTuning* tuning = drive ? drive->GetTuning() : nullptr;
    if (!tuning)
        return;
    for (const GainGroup& gains : GainGroups()) {
        TzGroupRow* group = Group(gains.header, true);
        for (const GainRow& row : gains.rows) {
            TzAttribute* attribute = tuning->Find(row.name, row.id);
            if (!supported(attribute))
                continue;
            // A check row needs both a flagged entry and a bool attribute. If either is lacking,
            // the attribute still gets a plain edit row.
            if (auto* flag = dynamic_cast<TzBoolAttribute*>(attribute); flag && row.flag)
                Add(group, new TzBoolEditRow(flag, nullptr));
            else
                Add(group, new TzEditRow(attribute, nullptr));
        }
    }
}
