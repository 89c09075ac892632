/*
 * Runs the page and tree node for a drive's two analog outputs, with a family record deciding
 * whatever differs between drives. Init builds the attributes from the record, observes both
 * selections and links each scale to its signal. From then on a changed selection arrives in
 * OnUpdate, which calls FitScale to refit the scale and notify its observers. Scales point into
 * the signal list, so a replaced list is kept in m_retired until no scale uses it. The node reads
 * everything through the page, which must have been through Init before its selections and scales
 * are used.
 */
#include "drives/io/AnalogOutputPage.h"

#include "app/shell/TzAppStrings.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/scope/VexaABChannelRow.h"
#include "drives/scope/VexaChannelCatalog.h"
#include "drives/units/UnitObjectSet.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace analog_out {

namespace {

// The three negative constants are compared with GetClass() of a copy source in Page::Copy.
constexpr int kVexaNDrive = -559;
constexpr int kBrennDrive = -119;
constexpr int kPramoDrive = -136;
constexpr unsigned kButtonControl = 52514;
// Signal code that ScaleRule::Signal44 uses in place of the selected one.
constexpr std::uint32_t kRmsCurrent = 44;
constexpr const char* kUnassigned = "Unassigned";

// The drive's units object of output 1 or 2; null when it has none.
TzUnits* DriveUnits(TzObject* drive, int channel)
{
    // Any channel other than 1 counts as output 2. The two Vexa types look their object up by this
    // name, the Brenn drive by channel number.
    const char* kind = channel == 1 ? "AnalogOut1Units" : "AnalogOut2Units";
    if (auto* vexa = dynamic_cast<VexaADrive*>(drive))
        return vexa->UnitsObjectOf(kind);
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetUnitObjects().UnitsOf(kind);
    if (auto* brenn = dynamic_cast<BrennDrive*>(drive))
        return brenn->GetAnalogOutUnits(channel);
    return nullptr;
}

// The code a selection holds, truncated toward zero; -1 when it holds none.
double CodeOf(TzAttribute& selection)
{
    // An attribute that is no TzValAttribute also gives -1. For example 44.9 becomes 44. Callers
    // test for a negative code before casting, because converting a negative double to an unsigned
    // type is undefined.
    auto* value = dynamic_cast<TzValAttribute*>(&selection);
    return value ? std::trunc(value->GetValue()) : -1;
}

std::string Text(bool fromTable, int id, const char* english)
{
    return fromTable ? TzAppStrings::LoadOr(id, english) : std::string(english);
}

} // namespace

// The record is kept by reference, so it has to outlive the page.
Page::Page(const Family& family) : m_family(family), m_params(this, GetDevice())
{
    SetClass(family.classId);
    SetVersion(family.version);
}

Page::~Page()
{
    // Both steps must come before the lists are freed below: the scales hold pointers to objects
    // inside those lists. A selection that has already announced its destruction is null here and
    // is skipped.
    for (std::size_t i = 0; i < 2; ++i) {
        if (m_selection[i])
            m_selection[i]->RemoveObserver(this);
        // The lists' scales go with them.
        if (m_scale[i])
            m_scale[i]->SetScaleObject(nullptr);
    }
    m_signals.reset();
    m_retired.clear();
}

void Page::Init()
{
    TzObject::Init();
    // Set again after the base Init, so the family's class and version hold from here on whatever
    // that call did.
    SetClass(m_family.classId);
    SetVersion(m_family.version);
    GetName()->SetValue(Text(m_family.stringIds, 4470, m_family.objectName), TzValueOrigin::Own);
    TzObject* drive = GetParent();
    // Must be in place before the builder asks for units objects. A family without them gets null
    // for every kind, and a kind other than "AnalogOut1Units" is taken as output 2.
    m_params.unitsObjectOf = [this, drive](const char* kind) -> TzUnits* {
        if (!m_family.unitsObjects)
            return nullptr;
        return DriveUnits(drive, std::string(kind) == "AnalogOut1Units" ? 1 : 2);
    };
    m_params.Build(m_family.parameters);
    const auto& all = m_params.All();
    for (std::size_t i = 0; i < 2; ++i) {
        // Positions in the family's parameter table matter: output 1 takes entries 0, 2 and 5,
        // output 2 takes 1, 3 and 6. Entry 4 is used for neither. The axis entries exist only in a
        // table of seven, and entries 2 and 3 have to be TzValAttribute objects, as they are used
        // without a null test.
        m_selection[i] = all.at(i);
        m_scale[i] = dynamic_cast<TzValAttribute*>(all.at(i + 2));
        if (all.size() > 6)
            m_axis[i] = all.at(i + 5);
        m_selection[i]->AddObserver(this);
        // No scale object is linked under this rule yet, so the initial scale is stored
        // unconverted until FitScale first runs.
        if (m_family.scaleRule == ScaleRule::SerialUnits) {
            m_scale[i]->SetUnits("RPM/Volt");
        } else if (TzChannelOptionList* list = GetChannelOptionList()) {
            const double code = CodeOf(*m_selection[i]);
            TzChannelOption* signal = code < 0 ? nullptr : list->FindOption(static_cast<std::uint32_t>(code));
            if (m_family.scaleRule == ScaleRule::Signal44)
                signal = list->FindOption(kRmsCurrent);
            // Under Stored, or when the list lacks the code, the scale gets no scale object here.
            if (signal && m_family.scaleRule != ScaleRule::Stored)
                m_scale[i]->SetScaleObject(signal->GetScaleObject());
        }
        // Shown through the signal's scale, so the stored value is the initial scale converted.
        m_scale[i]->SetValue(m_family.initialScale, TzValueOrigin::Own);
    }
    m_params.AssignUnitObjects();
    if (!m_family.modbus.empty())
        m_params.SetModbusAddresses(m_family.modbus);
    for (TzAttribute* attribute : all)
        AddProperty(attribute);
    // The units objects follow the selections, which exist now.
    for (TzValAttribute* scale : m_scale)
        if (auto* units = dynamic_cast<vexaa_units::SourceUnits*>(scale->GetUnitsObject()))
            units->ObserveSources();
}

// A null result is not remembered, so the maker is tried again on the next call, for example once
// the page has a parent drive.
TzChannelOptionList* Page::GetChannelOptionList()
{
    if (!m_signals && m_family.makeSignals)
        m_signals = m_family.makeSignals(GetParent());
    return m_signals.get();
}

std::string Page::SignalName(int channel)
{
    TzChannelOptionList* list = GetChannelOptionList();
    const double code = CodeOf(Selection(channel));
    TzChannelOption* signal =
        list && code >= 0 ? list->FindOption(static_cast<std::uint32_t>(code)) : nullptr;
    return signal ? signal->GetName() : kUnassigned;
}

// Both selections report here, so the subject is matched to find the output. It is compared as a
// Subject pointer because a base class pointer may differ in address from the attribute's own.
void Page::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (!m_selection[i] || subject != static_cast<platform::Subject*>(m_selection[i]))
            continue;
        const int reason = TzUpdate::ReasonOf(message);
        // Forgetting the pointer keeps the destructor from calling RemoveObserver on a dead
        // attribute. Selection() must not be used for this output afterwards.
        if (reason == TzUpdate::Destroying)
            m_selection[i] = nullptr;
        else if (reason == TzUpdate::ValueChanged)
            FitScale(static_cast<int>(i) + 1);
    }
}

// Runs after each change of a selection; the scale's stored number is not written, only how it is
// converted and labelled.
void Page::FitScale(int channel)
{
    TzChannelOptionList* list = GetChannelOptionList();
    TzValAttribute& scale = Scale(channel);
    if (!list)
        return;
    const double code = CodeOf(Selection(channel));
    TzChannelOption* signal = code < 0 ? nullptr : list->FindOption(static_cast<std::uint32_t>(code));
    // The selected code no longer matters under this rule, so even an unlisted code passes the
    // test below as long as the list holds signal 44.
    if (m_family.scaleRule == ScaleRule::Signal44)
        signal = list->FindOption(kRmsCurrent);
    // A code the list does not hold leaves the scale as it is.
    if (!signal)
        return;
    switch (m_family.scaleRule) {
    case ScaleRule::Signal:
    case ScaleRule::Signal44:
        scale.SetScaleObject(signal->GetScaleObject());
        break;
    case ScaleRule::Stored:
        break;
    case ScaleRule::SerialUnits:
        scale.SetScaleObject(signal->GetScaleObject());
        // A signal whose units read "A" gives "A/Volt"; one without a units object gives an empty
        // text, which also clears the initial "RPM/Volt".
        scale.SetUnits(signal->GetUnitsObject() ? signal->GetUnitsObject()->GetUnits() + "/Volt" : std::string());
        break;
    }
    // The stored value stays; its shown value, units and default follow the signal.
    scale.UpdateAllObservers(TzUpdate::UnitsChanged);
    scale.UpdateAllObservers(TzUpdate::ValueChanged);
    if (m_family.defaultChanged)
        scale.UpdateAllObservers(TzUpdate::DefaultChanged);
    // The scale may just have moved off a replaced list, so that list can perhaps be freed now.
    ReleaseRetiredLists();
}

// Drops each retired list that owns neither scale's current scale object. A list that is not a
// VexaChannelCatalog cannot be asked and is dropped at once.
void Page::ReleaseRetiredLists()
{
    std::erase_if(m_retired, [this](const std::unique_ptr<TzChannelOptionList>& list) {
        auto* catalog = dynamic_cast<VexaChannelCatalog*>(list.get());
        return std::none_of(m_scale.begin(), m_scale.end(), [catalog](const TzValAttribute* scale) {
            return scale && catalog && catalog->OwnsScale(scale->GetScaleObject());
        });
    });
}

void Page::AttachOnLine(TzDevice* device, int instance)
{
    // A firmware before 73216 offers fewer list than the list made at Init.
    if (auto* brenn = dynamic_cast<BrennDrive*>(GetParent()))
        if (brenn->FirmwareVersion() < 0x11E00 && m_family.makeSignals) {
            // Parked instead of destroyed, because the scales still point at scale objects inside
            // the old list.
            if (m_signals)
                m_retired.push_back(std::move(m_signals));
            m_signals = m_family.makeSignals(brenn);
        }
    // Values are read only after the new list is in place, so a selection that changes is looked
    // up in it. A selection that does not change leaves its scale on the old list, which the next
    // call then keeps.
    Attach(device, instance, 0);
    ReleaseRetiredLists();
}

TzGridRow* Page::CreateChannelRow(TzAttribute* attribute)
{
    // The null test is needed because a selection is null before Init or after its destruction,
    // and a null attribute would match it.
    if (!attribute || (attribute != m_selection[0] && attribute != m_selection[1]))
        return nullptr;
    TzChannelOptionList* list = GetChannelOptionList();
    return list ? new VexaABChannelRow(attribute, list, nullptr, false) : nullptr;
}

// Only selections and scales are taken; the axis choices stay as they are.
void Page::TakeValuesOf(Page& other)
{
    // Selections first: each one fits its scale, which then takes the shown value.
    for (int channel : {1, 2})
        if (auto* mine = dynamic_cast<TzValAttribute*>(&Selection(channel)))
            if (auto* theirs = dynamic_cast<TzValAttribute*>(&other.Selection(channel)))
                mine->SetValue(theirs->GetValue(), TzValueOrigin::Held);
    for (int channel : {1, 2})
        Scale(channel).SetValue(other.Scale(channel).GetValue(), TzValueOrigin::Held);
}

// The source is either a page of the same class or, for the rules that cross families, a whole
// drive whose output page is looked up among its children.
void Page::Copy(TzObject* source, bool deep)
{
    if (!source)
        return;
    if (m_family.copy == CopyRule::Plain) {
        TzObject::Copy(source, deep);
        return;
    }
    const int from = source->GetClass();
    // The deep flag is dropped here, whereas the Plain rule above passes it on.
    if (from == GetClass()) {
        TzObject::Copy(source, false);
        return;
    }
    // Nothing is read from a VexaN drive: output 1 gets code 0, output 2 code 1, and both scales
    // 500. The selection goes first, since its change may refit the scale that is set next.
    if (m_family.copy == CopyRule::Vexa && from == kVexaNDrive) {
        for (int channel : {1, 2}) {
            if (auto* selection = dynamic_cast<TzValAttribute*>(&Selection(channel)))
                selection->SetValue(channel - 1, TzValueOrigin::Held);
            Scale(channel).SetValue(500, TzValueOrigin::Own);
        }
        return;
    }
    // OwnOnly matches neither case, so any source of another class leaves such a page untouched.
    const bool brenn = m_family.copy == CopyRule::Vexa && from == kBrennDrive;
    const bool pramo = m_family.copy == CopyRule::Brenn && from == kPramoDrive;
    if (!brenn && !pramo)
        return;
    if (Page* other = PageOf(source)) {
        // Refreshed first, so that the values taken are the source's current ones.
        other->Refresh();
        TakeValuesOf(*other);
    }
}

// The drive types share no common save interface, so each is tried in turn; for a drive of neither
// type nothing happens.
void Page::Save()
{
    TzObject* drive = GetParent();
    if (auto* target = dynamic_cast<VexaDeviceTarget*>(drive))
        target->SaveParameters();
    else if (auto* solt = dynamic_cast<SoltDrive*>(drive))
        solt->SaveParameters();
}

// Looks at direct children only and returns the first match.
Page* PageOf(TzObject* drive)
{
    if (!drive)
        return nullptr;
    for (TzObject* child : drive->GetChildren())
        if (auto* page = dynamic_cast<Page*>(child))
            return page;
    return nullptr;
}

// May create the list, as the page makes it on first use.
TzChannelOptionList* SignalsOf(TzObject* drive)
{
    Page* page = PageOf(drive);
    return page ? page->GetChannelOptionList() : nullptr;
}

// ---- the node ---------------------------------------------------------------------------

NodeMgr::NodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pAnalogOut(dynamic_cast<Page*>(page))
{
}

void NodeMgr::SetupNode()
{
    if (!m_pAnalogOut)
        return;
    const Family& family = m_pAnalogOut->Lines();
    const bool ids = family.stringIds;
    TzObject* drive = m_pAnalogOut->GetParent();
    SetMenu(family.menu, family.subMenu);
    SetViewTitle(Text(ids, 4736, "%s - Analog Outputs"), drive ? drive->GetName() : nullptr);
    SetIconID(19717);
    SetHelpTopic(family.helpTopic);
    SetPropsHelpTopic(family.propsHelpTopic);
    SetHasCommands(true);
    SetHasTooltips(family.tooltips);

    TzPropertyGroup* properties = GetProperties();
    properties->SetName(Text(ids, 4470, "Analog Outputs"));
    // One group per output, with the axis, where there is one, ahead of the signal it qualifies.
    for (int channel : {1, 2}) {
        auto* output = new TzPropertyGroup;
        output->SetName(channel == 1 ? Text(ids, 45483, "Analog Output 1") : Text(ids, 45484, "Analog Output 2"));
        if (TzAttribute* axis = m_pAnalogOut->Axis(channel))
            output->AddProperty(axis);
        output->AddProperty(&m_pAnalogOut->Selection(channel));
        output->AddProperty(&m_pAnalogOut->Scale(channel));
        properties->AddGroup(output);
    }
}

// The row sends the family's save id, the same id DoCommand compares with, so both must read it
// from the record.
void NodeMgr::BuildCommandRows(RowList& rows)
{
    if (!m_pAnalogOut)
        return;
    const Family& family = m_pAnalogOut->Lines();
    rows.push_back(new TzCommandRow(Text(family.stringIds, 4810, "Save Parameters"), family.save, this,
                                    kButtonControl));
}

void NodeMgr::DoCommand(unsigned commandId)
{
    if (m_pAnalogOut && commandId == m_pAnalogOut->Lines().save)
        m_pAnalogOut->Save();
}

void NodeMgr::Report(std::string& text)
{
    if (!m_pAnalogOut)
        return;
    text += "   Analog Outputs:\r\n";
    // The indent is static and shared by reports, so the increase has to be undone at the end; an
    // early return between the two would shift later reports.
    s_Indent = static_cast<short>(s_Indent + 6);
    // The run after the selection names is measured on output 1's name, once.
    TzAttribute& first = m_pAnalogOut->Selection(1);
    first.Refresh(false);
    // With an indent of 6 and a 20-character name this gives 40 - 6 - 20 = 14 spaces; a
    // 36-character name gives -2, which becomes 0 below. The size is cast to int so that the
    // result can go negative instead of wrapping.
    const int run = 40 - s_Indent - static_cast<int>(first.GetName().size());
    const std::string spaces(static_cast<std::size_t>(std::max(0, run)), ' ');
    for (int channel : {1, 2}) {
        text += channel == 1 ? "      Analog Output 1\n" : "      Analog Output 2\n";
        if (TzAttribute* axis = m_pAnalogOut->Axis(channel))
            text += BuildReportLine(axis, s_Indent, 60, "");
        TzAttribute& selection = m_pAnalogOut->Selection(channel);
        // Output 1 was already refreshed for the measurement above.
        if (channel == 2)
            selection.Refresh(false);
        text += "         " + selection.GetName() + spaces + m_pAnalogOut->SignalName(channel) + "\r\n";
        text += BuildReportLine(&m_pAnalogOut->Scale(channel), s_Indent, 60, "");
    }
    text += "\r\n";
    s_Indent = static_cast<short>(s_Indent - 6);
}

void NodeMgr::DoModbusReport(std::string& text)
{
    // Such a family adds nothing to the text, not even what the base class would write.
    if (m_pAnalogOut && m_pAnalogOut->Lines().emptyModbusReport)
        return;
    TzPageNodeMgr::DoModbusReport(text);
}

TzNodeMgr* MakeNode(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
{
    // Checked here so that a node made this way has a page; the node's own null tests cover direct
    // construction.
    if (!dynamic_cast<Page*>(page))
        return nullptr;
    return new NodeMgr(page, item, tree);
}

} // namespace analog_out
