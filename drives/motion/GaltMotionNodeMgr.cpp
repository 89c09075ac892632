#include "drives/motion/GaltMotionNodeMgr.h"

#include "drives/models/LegacyPage.h"
#include "drives/models/LumeqStorage.h"
#include "drives/motion/RunningMotions.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

namespace galt_motion {

namespace {

void Fill(TzPropertyGroup& group, const Group& look, legacy::TablePage& page)
{
    group.SetName(look.name);
    for (const char* name : look.top)
        group.AddProperty(&page.Attr(name));
    if (!look.subName)
        return;
    auto* sub = new TzPropertyGroup;
    sub->SetName(look.subName);
    for (const char* name : look.sub)
        sub->AddProperty(&page.Attr(name));
    group.AddGroup(sub);
}

// The drive's storage of the command when it can take a stop or a start: on line and the
// command supported; null otherwise.
LumeqStorage* StorageOf(const TzCommand& command)
{
    TzDevice* device = command.GetDevice();
    if (!device || device->IsOffLine() || !command.IsSupported() || !command.GetObject())
        return nullptr;
    return dynamic_cast<LumeqStorage*>(device->GetStorage());
}

// The command given as a stop (TzDriveStop): it goes as it stands, kept while the line is
// lost or its question is open and sent first once it answers. Off line or unsupported it
// says so as Execute does. True when it reached the drive now.
bool GiveStop(TzCommand& stop)
{
    LumeqStorage* storage = StorageOf(stop);
    if (!storage)
        return stop.Execute(true);
    const TzObject& object = *stop.GetObject();
    return storage->GiveStop(object.GetClass(), object.GetInstance(), stop.GetService());
}

// The command starts the motion `motion`: said before it goes, so that the message of a
// lost line names it.
void SayStarted(const TzCommand& start, const char* motion)
{
    if (LumeqStorage* storage = StorageOf(start)) {
        const TzObject& object = *start.GetObject();
        storage->Started(motion, object.GetClass(), object.GetInstance(), start.GetService());
    }
}

} // namespace

GaltMotionNodeMgr::GaltMotionNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const NodeLook& look)
    : TzPageNodeMgr(item, page, tree), m_look(look)
{
}

legacy::TablePage* GaltMotionNodeMgr::Page() const
{
    return dynamic_cast<legacy::TablePage*>(const_cast<GaltMotionNodeMgr*>(this)->GetObject());
}

void GaltMotionNodeMgr::SetupNode()
{
    legacy::TablePage* page = Page();
    if (!page)
        return;
    // The drive root is the page's grandparent (above the motion folder).
    TzObject* folder = page->GetParent();
    TzObject* root = folder ? folder->GetParent() : nullptr;
    SetViewTitle(m_look.titleFormat, root ? root->GetName() : nullptr);
    SetMenu(kMenu, m_look.menuSub);
    SetIconID(m_look.icon);
    SetHelpTopic(m_look.helpTopic);
    SetPropsHelpTopic(m_look.propsHelpTopic);
    Fill(*GetProperties(), m_look.properties, *page);
    Fill(*GetStatuses(), m_look.status, *page);
    SetHasCommands(true);
}

void GaltMotionNodeMgr::BuildCommandRows(RowList& rows)
{
    for (const NodeCommand& command : m_look.commands)
        if (command.text)
            rows.push_back(new TzCommandRow(command.text, command.id, this, kButtonControl));
}

bool GaltMotionNodeMgr::IsOnLine() const
{
    legacy::TablePage* page = Page();
    TzDevice* device = page ? page->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

const NodeCommand* GaltMotionNodeMgr::CommandOf(unsigned commandId) const
{
    for (const NodeCommand& command : m_look.commands)
        if (command.id == commandId)
            return &command;
    return nullptr;
}

bool GaltMotionNodeMgr::GivesStop(unsigned commandId) const
{
    const NodeCommand* command = CommandOf(commandId);
    return command && command->motion && command->stopService == 0;
}

void GaltMotionNodeMgr::DoCommand(unsigned commandId)
{
    const NodeCommand* command = CommandOf(commandId);
    legacy::TablePage* page = Page();
    if (!command || !page)
        return;
    // A command that ends its motion gives each service as a stop.
    const bool stops = command->motion && command->stopService == 0;
    const bool starts = command->motion && command->stopService != 0;
    int lastService = 0;
    for (int service : command->services)
        if (service)
            lastService = service;
    for (int service : command->services) {
        TzCommand* execute = service ? page->CommandOf(service) : nullptr;
        if (!execute)
            continue;
        if (stops) {
            GiveStop(*execute);
            continue;
        }
        // The last service starts the motion.
        if (starts && service == lastService)
            SayStarted(*execute, command->motion);
        // A refused step ends the command: the next service is not sent.
        if (!execute->Execute(true))
            return;
    }
    if (stops) {
        motion::RunningMotions::Stopped(page, command->motion);
        return;
    }
    if (!starts)
        return;
    if (TzCommand* stop = page->CommandOf(command->stopService))
        motion::RunningMotions::Started(page, command->motion, [stop] { return GiveStop(*stop); });
}

bool GaltMotionNodeMgr::CanClose(CSizableChildFrame* frame)
{
    if (legacy::TablePage* page = Page())
        for (const std::string& name : motion::RunningMotions::Names(page))
            motion::RunningMotions::Stop(page, name);
    return TzPageNodeMgr::CanClose(frame);
}

bool GaltMotionNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (!CommandOf(commandId))
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(IsOnLine());
    else
        DoCommand(commandId);
    return true;
}

} // namespace galt_motion
