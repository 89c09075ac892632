#include "drives/io/AnalogInputPage.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

#include <array>

namespace analog_in {

namespace {

constexpr int kVexaNDrive = -559;
constexpr int kBrennDrive = -119;
constexpr int kBrennMode = -118;
constexpr int kBrennAnalog = -116;
constexpr int kPramoDrive = -136;
constexpr int kPramoMode = -135;
constexpr int kPramoAnalog = -133;
constexpr unsigned kButtonControl = 52514;

constexpr drive_param::Command kDriveCommands[] = {
    {"TAT", "03", 1}, {"TAT", "04", 1}, {"TMN", "02", 1}, {"TMN", "01", 1},
    {"TMN", "05", 1}, {"TMN", "04", 1}, {"TMN", "03", 1}, {"TMN", "06", 1},
};

// The commands a menu or row id sends, in order.
struct Step {
    unsigned id;
    std::array<int, 2> commands; // -1: none
};
constexpr Step kSteps[] = {
    {kRemoveVelocityOffset, {RemoveVelocityOffset, -1}},
    {kRemoveCurrentOffset, {RemoveCurrentOffset, -1}},
    {kVelocityOffsetUp, {VelocityOffsetUp, VelocityOffsetEnd}},
    {kVelocityOffsetDown, {VelocityOffsetDown, VelocityOffsetEnd}},
    {kCurrentOffsetUp, {CurrentOffsetUp, CurrentOffsetEnd}},
    {kCurrentOffsetDown, {CurrentOffsetDown, CurrentOffsetEnd}},
};

const Step* StepOf(unsigned id)
{
    for (const Step& step : kSteps)
        if (step.id == id)
            return &step;
    return nullptr;
}

// The analog page below a drive's mode configuration, refreshed from its storage.
Page* RefreshedPage(TzObject* drive, int modeClass, int pageClass)
{
    TzObject* mode = drive ? drive->GetChild(modeClass) : nullptr;
    auto* page = mode ? dynamic_cast<Page*>(mode->GetChild(pageClass)) : nullptr;
    if (page)
        page->Refresh();
    return page;
}

// An attribute of the drive's gain tuning page by id; null when there is none.
TzAttribute* TuningMonitor(TzObject* drive, int id)
{
    if (!drive)
        return nullptr;
    for (TzObject* child : drive->GetChildren()) {
        if (!dynamic_cast<TzGainTuning*>(child))
            continue;
        for (auto* list : {&child->GetStatus(), &child->GetProperties(), &child->GetMiscAttributes()})
            for (TzAttribute* attribute : *list)
                if (attribute && attribute->GetAttribute() == id)
                    return attribute;
    }
    return nullptr;
}

} // namespace

Page::Page(const mode_config::PageRecord& record, const Family& family) : ModePage(record), m_family(family)
{
    for (const drive_param::Command& def : kDriveCommands) {
        auto command = std::make_unique<DriveCommand>(GetDevice());
        command->SetObject(this);
        command->Define(def.mnemonic, def.argument, def.kind);
        m_commands.push_back(std::move(command));
    }
}

Page::~Page() = default;

void Page::Init()
{
    ModePage::Init();
    // The velocity scale's value goes through the drive's scale object, which the builder
    // attaches after the table's values are set.
    Attr(VelocityScale).SetValue(500, TzValueOrigin::Own);
    if (!m_family.modbus.empty())
        const_cast<drive_param::Builder&>(Parameters()).SetModbusAddresses(m_family.modbus);
}

TzValAttribute& Page::Attr(Member member) const
{
    return dynamic_cast<TzValAttribute&>(*Parameters().All().at(static_cast<std::size_t>(member)));
}

void Page::List()
{
    for (int member : m_family.properties)
        AddProperty(&Attr(static_cast<Member>(member)));
    AddStatus(&Attr(CurrentOffsetMonitor));
    AddStatus(&Attr(VelocityOffsetMonitor));
    for (const auto& command : m_commands)
        AddCommand(command.get());
}

bool Page::IsOnLine() const
{
    TzDevice* device = const_cast<Page*>(this)->GetDevice();
    return device && !device->IsOffLine();
}

void Page::CopyOwn(TzObject* source, bool holdOffsets)
{
    // On a connected drive the offsets belong to that drive's inputs: they stay as they are,
    // and are writable again however the copy ends.
    struct Hold {
        Page& page;
        bool held;
        Hold(Page& p, bool on) : page(p), held(on)
        {
            if (held)
                for (Member m : {VelocityOffset, CurrentOffset})
                    page.Attr(m).SetWritable(false);
        }
        ~Hold()
        {
            if (held)
                for (Member m : {VelocityOffset, CurrentOffset})
                    page.Attr(m).SetWritable(true);
        }
    } hold(*this, holdOffsets && IsOnLine());
    TzObject::Copy(source, false);
}

void Page::TakeFrom(Page& other)
{
    auto& scale = dynamic_cast<TzLongAttribute&>(Attr(VelocityScale));
    auto& theirs = dynamic_cast<TzLongAttribute&>(other.Attr(VelocityScale));
    scale.SetInternalValue(theirs.GetInternalValue());
    for (Member m : {VelocityOffset, CurrentScale, CurrentOffset})
        Attr(m).SetValue(other.Attr(m).GetValue(), TzValueOrigin::Held);
}

void Page::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    const int from = source->GetClass();
    if (from == GetClass()) {
        CopyOwn(source, m_family.copy == CopyRule::Vexa || m_family.copy == CopyRule::OwnHeld);
        return;
    }
    if (m_family.copy == CopyRule::Vexa && from == kVexaNDrive) {
        Attr(VelocityScale).SetValue(500, TzValueOrigin::Own);
        Attr(VelocityOffset).SetValue(0, TzValueOrigin::Own);
        Attr(CurrentScale).SetValue(33.3, TzValueOrigin::Own);
        Attr(CurrentOffset).SetValue(0, TzValueOrigin::Own);
        return;
    }
    Page* other = nullptr;
    if (m_family.copy == CopyRule::Vexa && from == kBrennDrive)
        other = RefreshedPage(source, kBrennMode, kBrennAnalog);
    else if (m_family.copy == CopyRule::Brenn && from == kPramoDrive)
        other = RefreshedPage(source, kPramoMode, kPramoAnalog);
    if (other)
        TakeFrom(*other);
}

bool Page::Run(unsigned commandId)
{
    if (const Step* step = StepOf(commandId)) {
        for (int index : step->commands)
            if (index >= 0)
                Command(static_cast<CommandIndex>(index)).Execute(true);
        return true;
    }
    if (commandId == m_family.save) {
        TzObject* drive = mode_config::DriveOf(*this);
        if (drive && Record().drive && Record().drive->save)
            Record().drive->save(*drive);
        return true;
    }
    return false;
}

// ---- the node ---------------------------------------------------------------------------

NodeMgr::NodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree), m_pAnalog(dynamic_cast<Page*>(page))
{
}

void NodeMgr::SetupNode()
{
    if (!m_pAnalog)
        return;
    const Family& family = m_pAnalog->Lines();
    TzObject* drive = mode_config::DriveOf(*m_pAnalog);
    TzStringAttribute* name = drive ? drive->GetName() : nullptr;
    SetMenu(family.menu, family.subMenu);
    SetViewTitle(TzAppStrings::LoadOr(family.titleId, "%s - Analog"), name);
    SetIconID(19724);
    SetHelpTopic(family.helpTopic);
    SetPropsHelpTopic(family.propsHelpTopic);
    SetHasCommands(true);
    SetHasTooltips(family.vexaNode);

    TzPropertyGroup* properties = GetProperties();
    properties->SetName(TzAppStrings::LoadOr(family.groupNameId, "Analog"));
    for (Member m : {VelocityScale, CurrentScale, VelocityOffset, CurrentOffset})
        properties->AddProperty(&m_pAnalog->Attr(m));
    TzPropertyGroup* statuses = GetStatuses();
    statuses->AddProperty(&m_pAnalog->Attr(CommandVelocity));
    statuses->AddProperty(&m_pAnalog->Attr(CommandCurrent));
    for (int id : {0x40001, 0x40003})
        if (TzAttribute* monitor = TuningMonitor(drive, id))
            statuses->AddProperty(monitor);
}

void NodeMgr::BuildCommandRows(RowList& rows)
{
    if (!m_pAnalog)
        return;
    const Family& family = m_pAnalog->Lines();
    for (const Row& row : family.rows)
        rows.push_back(new TzCommandRow(TzAppStrings::LoadOr(row.textId, row.text), row.command ? row.command : family.save,
                                        this, kButtonControl));
}

void NodeMgr::DoCommand(unsigned commandId)
{
    if (m_pAnalog)
        m_pAnalog->Run(commandId);
}

bool NodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (!m_pAnalog || !StepOf(commandId))
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(m_pAnalog->IsOnLine());
    else
        DoCommand(commandId);
    return true;
}

void NodeMgr::DefaultAction()
{
    if (m_pAnalog && !m_pAnalog->Lines().vexaNode)
        ShowProperties();
    else
        TzPageNodeMgr::DefaultAction();
}

void NodeMgr::DoModbusReport(std::string& text)
{
    if (m_pAnalog && m_pAnalog->Lines().vexaNode)
        return;
    TzPageNodeMgr::DoModbusReport(text);
}

} // namespace analog_in
