#include "drives/motion/TzIndexingNodeMgr.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/FennStorage.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/motion/MotionNodeMgr.h"
#include "drives/motion/RunningMotions.h"
#include "drives/motion/TzIndexing.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "platform/CText.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr unsigned kCommandIcon = 52514;
constexpr std::uint16_t kIcon = 19714;

TzDrive* DriveOf(TzIndexing* page)
{
    TzObject* mode = page ? page->GetParent() : nullptr;
    return dynamic_cast<TzDrive*>(mode ? mode->GetParent() : nullptr);
}

} // namespace

TzIndexingNodeMgr::TzIndexingNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, page, tree), m_pPage(dynamic_cast<TzIndexing*>(page))
{
}

void TzIndexingNodeMgr::SetupNode()
{
    SetMenu(kMenu, kMenuSub);
    if (TzDrive* drive = DriveOf(m_pPage))
        SetViewTitle("%s - Indexing", drive->GetName());
    SetIconID(kIcon);
    SetHelpTopic(1071);
    SetPropsHelpTopic(1087);
    SetHasCommands(true);
    if (!m_pPage)
        return;
    // The entry groups sit directly in the "Indexing" group so the view folds them on opening.
    TzPropertyGroup* group = GetProperties();
    group->SetName("Indexing");
    group->AddProperty(&m_pPage->Attr("Auto Start Indexing"));
    group->AddProperty(&m_pPage->Attr("Abort Index Decel"));
    for (int k = 0; k < TzIndexing::kEntries; ++k) {
        auto* entry = new TzPropertyGroup;
        entry->SetName(platform::FormatC("Index %d Setup", k));
        for (int f = 0; f < TzIndexing::kFields; ++f)
            entry->AddProperty(&m_pPage->Entry(k, static_cast<TzIndexing::Field>(f)));
        entry->SetCollapsed(true);
        entry->SetDynamicLoad(true);
        group->AddGroup(entry);
    }
    for (TzAttribute* value : m_pPage->GetStatus())
        GetStatuses()->AddProperty(value);
}

void TzIndexingNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Indexing Control Panel...", kIndexingPanel, this, kCommandIcon));
}

TzNodeMgr* TzIndexingNodeMgr::DriveNode() const
{
    TzNodeMgr* mode = ParentNodeMgr();
    return mode ? mode->ParentNodeMgr() : nullptr;
}

void TzIndexingNodeMgr::DoCommand(unsigned commandId)
{
    switch (commandId) {
    case kIndexingPanel:
        if (TzNodeMgr* drive = DriveNode())
            drive->DoCommand(kIndexingPanel);
        break;
    case kStartIndex: StartIndex(); break;
    case kStartHoming: StartHoming(); break;
    case kStopHoming: StopHoming(); break;
    default: break;
    }
}

TzDrive* TzIndexingNodeMgr::OnLineDrive() const
{
    TzDrive* drive = DriveOf(m_pPage);
    TzDevice* device = m_pPage ? m_pPage->GetDevice() : nullptr;
    if (!drive || !device)
        return nullptr;
    if (device->IsOffLine()) {
        TzMsgBox().Show(TzCommand::kOffLineMessage);
        return nullptr;
    }
    return drive;
}

void TzIndexingNodeMgr::StartIndex()
{
    TzDrive* drive = OnLineDrive();
    if (!drive)
        return;
    auto* enabled = dynamic_cast<TzBoolAttribute*>(drive->Find("Drive Enabled"));
    if (enabled) {
        enabled->Refresh(false);
        if (enabled->GetValue()) {
            if (StartMotion(m_pPage->Command(TzIndexing::kStartIndex), motion::MotionNodeMgr::kIndexMotion))
                KeepIndex(*drive);
            return;
        }
    }
    // Fault state 40 is the drive's own disabled state, not a fault.
    TzAttribute* fault = drive->Find("Fault State");
    int state = 0;
    if (fault) {
        fault->Refresh(false);
        state = std::max(legacy::OptionValue(fault), 0);
    }
    TzMsgBox().Show(state != 0 && state != 40 ? "The drive is faulted" : "The drive is not enabled.");
}

void TzIndexingNodeMgr::KeepIndex(TzDrive& drive)
{
    // The drive has no command that ends an index alone: its disable ends it.
    TzDrive* kept = &drive;
    motion::RunningMotions::Started(kept, motion::MotionNodeMgr::kIndexMotion, [kept] {
        TzDevice* device = kept->GetDevice();
        if (!device || device->IsOffLine())
            return false;
        device->Disable();
        return true;
    });
}

void TzIndexingNodeMgr::GiveStopHoming(TzIndexing& page)
{
    TzCommand& stop = page.Command(TzIndexing::kStopHoming);
    TzDevice* device = page.GetDevice();
    auto* storage = device && !device->IsOffLine() ? dynamic_cast<FennStorage*>(device->GetStorage()) : nullptr;
    if (storage)
        storage->GiveStop(stop.GetService());
    else
        stop.Execute(true);
}

bool TzIndexingNodeMgr::StartMotion(TzCommand& start, const char* motion)
{
    TzDevice* device = start.GetDevice();
    if (auto* storage = device && !device->IsOffLine() ? dynamic_cast<FennStorage*>(device->GetStorage()) : nullptr) {
        if (std::string_view(motion) == motion::MotionNodeMgr::kHomingMotion)
            storage->HomingStarted(motion, start.GetService());
        else
            storage->Started(motion, start.GetService());
    }
    return start.Execute(true);
}

void TzIndexingNodeMgr::KeepHoming(TzDrive& drive, TzIndexing& page)
{
    TzIndexing* kept = &page;
    motion::RunningMotions::Started(&drive, motion::MotionNodeMgr::kHomingMotion, [kept] {
        GiveStopHoming(*kept);
        return true;
    });
}

void TzIndexingNodeMgr::StartHoming()
{
    TzDrive* drive = OnLineDrive();
    if (!drive)
        return;
    if (!m_pPage->GetDevice()->IsEnabled()) {
        TzMsgBox().Show("The drive is not enabled.");
        return;
    }
    if (!drive->IsEnableActive()) {
        TzMsgBox().Show("Drive enable input must be active to start homing.");
        return;
    }
    if (StartMotion(m_pPage->Command(TzIndexing::kStartHoming), motion::MotionNodeMgr::kHomingMotion))
        KeepHoming(*drive, *m_pPage);
}

void TzIndexingNodeMgr::StopHoming()
{
    // A stop waits on no read of the drive's state: it goes as it is given.
    TzDrive* drive = OnLineDrive();
    if (!drive)
        return;
    GiveStopHoming(*m_pPage);
    motion::RunningMotions::Stopped(drive, motion::MotionNodeMgr::kHomingMotion);
}

void TzIndexingNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* TzIndexingNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool TzIndexingNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case kIndexingPanel:
        if (ui) {
            auto* drive = dynamic_cast<TzDriveNodeMgr*>(DriveNode());
            ui->Enable(drive && drive->IsCommandEnabled(kIndexingPanel));
        } else {
            DoCommand(commandId);
        }
        return true;
    case kStartIndex:
    case kStartHoming:
    case kStopHoming:
        // They say themselves why they cannot run.
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    default:
        return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}
