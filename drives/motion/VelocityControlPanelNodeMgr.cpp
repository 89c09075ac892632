#include "drives/motion/VelocityControlPanelNodeMgr.h"

#include "app/factory/Drive.h"
#include "app/online/TzDriveStop.h"
#include "app/online/TzOnLineStorage.h"
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/motion/ControlPanelFolder.h"
#include "drives/scope/VexaAScope.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzLiveWindow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"

#include <QIcon>

namespace motion {

namespace {

// The loop monitors of the jog window, by group: the tuning page's attribute of that name
// and id (-1: the one relative to the last Set Position).
struct Monitor {
    const char* name;
    int id;
};
struct MonitorGroup {
    int textId;
    const char* text;
    std::initializer_list<Monitor> monitors;
};

// The drive's scope or tuning page. A network or linear drive gives its page of that kind
// even where it offers none to the shared tuning tools (Travex).
TzObject* ScopeOf(TzObject* drive)
{
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->GetPage(VexaNetworkDrive::Page::Scope);
    auto* any = dynamic_cast<Drive*>(drive);
    return any ? any->GetScope() : nullptr;
}

TzGainTuningBase* TuningOf(TzObject* drive)
{
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return dynamic_cast<TzGainTuningBase*>(network->GetPage(VexaNetworkDrive::Page::Tuning));
    auto* any = dynamic_cast<Drive*>(drive);
    return dynamic_cast<TzGainTuningBase*>(any ? any->GetTuning() : nullptr);
}

} // namespace

VelocityControlPanelNodeMgr::VelocityControlPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree,
                                                         const PanelFamily& family)
    : MotionNodeMgr(item, panel, tree, DriveOfPanel(panel)), m_family(family), m_pScope(ScopeOf(m_pDrive))
{
    NamePanel(panel, 4465, "Velocity Control");
}

VelocityControlPanelNodeMgr::~VelocityControlPanelNodeMgr()
{
    if (m_pView)
        m_pView->RemoveObserver(this);
}

void VelocityControlPanelNodeMgr::SetupNode()
{
    SetMenu(m_family.menu, 18);
    if (m_pDrive)
        SetViewTitle(TzAppStrings::LoadOr(4731, "%s - Velocity Control"), m_pDrive->GetName());
    SetIconID(19731);
    SetHelpTopic(m_family.velocityHelp);
    SetPropsHelpTopic(m_family.velocityPropsHelp);
    UpdateJogPane();
}

void VelocityControlPanelNodeMgr::DefaultAction()
{
    if (const TzAppModes* app = app_services::Modes())
        SetLanguage(app->GetLanguage());
    OpenJogWindow();
}

void VelocityControlPanelNodeMgr::OpenJogWindow()
{
    if (m_pFrame) {
        m_pFrame->ActivateFrame(m_pFrame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        if (m_pView)
            m_pView->setFocus();
        return;
    }
    TzWaitCursor wait;
    auto* scope = dynamic_cast<VexaAScope*>(m_pScope);
    if (scope && IsOnLine())
        scope->GetStopCaptureCommand().Execute(true);

    auto* view = new TzJogControlView;
    auto* document = new TzModelDoc;
    CSizableChildFrame* frame = document->AddView(view, TzAppServices::Instance()->GetMdiArea());
    m_pView = view;
    m_pFrame = frame;
    // Its close stops the jog and disables the drive: its tab's close button acts while
    // the window's poll waits on the line.
    TzLiveWindow::MarkClosesAtOnce(frame);
    view->AddObserver(this);
    view->SetCmdNodeMgr(this);
    GettingFocus(true);
    if (TzStringAttribute* name = m_pDrive ? m_pDrive->GetName() : nullptr) {
        std::string title = GetTitleFormat();
        if (const std::size_t at = title.find("%s"); at != std::string::npos)
            title.replace(at, 2, name->GetInternalAsString());
        document->SetTitle(title);
    }
    if (frame) {
        ShowIcon(frame, kWindowIcon);
        frame->SetHelpTopic(m_family.velocityWindowHelp);
        frame->SetController(this);
    }

    TzGainTuningBase* tuning = TuningOf(m_pDrive);
    view->SetObject(m_pScope);
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        grid->SetOffLine(!IsOnLine());
        auto* group = new TzGroupRow(new TzStaticHeader("Velcity Control Panel", ""));
        grid->GetRows().push_back(group);
        if (TzAttribute* velocity = DriveAttribute(m_pDrive, "Jog Velocity Command"))
            grid->GetRows().push_back(group->AddRow(new TzEditRow(velocity, nullptr)));
        grid->UpdateRows();
        grid->Backup();
    }
    if (TzPropertiesGrid* status = view->GetStatusGrid(); status && tuning) {
        const MonitorGroup groups[] = {
            {4361, "Velocity Loop", {{"Velocity Command", 0x40001}, {"Velocity Feedback", 0x40000},
                                     {"Velocity Error", 0x40002}}},
            {4362, "Position Loop", {{"Motor Feedback Position", 0x40018}}},
            {4364, "Position Loop(Set Position)", {{"Motor Feedback Position", -1}}},
            {4363, "Current Loop", {{"Current Command", 0x40003}}},
        };
        for (const MonitorGroup& g : groups) {
            auto* group = new TzGroupRow(new TzStaticHeader(TzAppStrings::LoadOr(g.textId, g.text), ""));
            status->GetRows().push_back(group);
            for (const Monitor& m : g.monitors)
                if (TzAttribute* attribute = tuning->Find(tuning::Ref{m.name, m.id}))
                    status->GetRows().push_back(group->AddRow(new TzAsStringRow(attribute, nullptr)));
        }
        status->UpdateRows();
        status->Backup();
    }
    if (frame) {
        // One pixel narrower lays the panes out for the rows just added.
        frame->resize(frame->width() - 1, frame->height());
        frame->ActivateFrame(-1);
    }
    UpdateJogPane();
}

void VelocityControlPanelNodeMgr::UpdateJogPane()
{
    TzJogControlServicesView* pane = m_pView ? m_pView->GetScopeServicesView() : nullptr;
    if (!pane)
        return;
    pane->SetJogEnabled(IsDriveEnabled());
    pane->UpdateJogState();
    // The enable just read is what a silent line left, not the drive's state after the stop.
    TzDevice* device = IsOnLine() ? m_pDrive->GetDevice() : nullptr;
    auto* storage = device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
    if (!storage || m_bUpdateWhenStopped || !TzDriveStop::HasKept(*storage))
        return;
    m_bUpdateWhenStopped = true;
    TzDriveStop::WhenReached(*storage, [this, alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.lock())
            return;
        m_bUpdateWhenStopped = false;
        UpdateJogPane();
    });
}

void VelocityControlPanelNodeMgr::SetPosition()
{
    if (TzGainTuningBase* tuning = TuningOf(m_pDrive))
        tuning->SetPositionZero();
}

void VelocityControlPanelNodeMgr::DoCommand2(unsigned commandId, unsigned phase)
{
    // The linear window acts on the click of Set Position alone.
    const bool setPosition = phase == jog::Pressed || (phase == jog::Released && !m_family.linear);
    if (commandId == kSetPosition && setPosition)
        SetPosition();
    else if (commandId != kSetPosition && (phase == jog::Pressed || phase == jog::Released))
        JogBy(m_family.linear ? jog::LinearVelocityPanelRules() : jog::VelocityPanelRules(), commandId, phase);
    UpdateJogPane();
}

bool VelocityControlPanelNodeMgr::CanClose(CSizableChildFrame*)
{
    if (IsOnLine()) {
        if (jog::MotionRunning(m_pDrive) || IsDriveEnabled())
            Jog(jog::JogStop);
        Jog(jog::ServoOff);
    }
    return true;
}

bool VelocityControlPanelNodeMgr::CloseWindows()
{
    if (m_pFrame)
        if (TzModelDoc* document = m_pFrame->GetDocument(); document && !CloseDocument(*document))
            return false;
    ForgetWindow();
    return TzNodeMgr::CloseWindows();
}

void VelocityControlPanelNodeMgr::ForgetWindow()
{
    if (m_pView)
        m_pView->RemoveObserver(this);
    m_pView = nullptr;
    m_pFrame = nullptr;
}

void VelocityControlPanelNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (m_pView && subject == static_cast<platform::Subject*>(m_pView) &&
        TzUpdate::ReasonOf(message) == TzUpdate::Destroying) {
        // The window is gone: the drive keeps what was changed in it (the jog velocity).
        if (TzDevice* device = m_pDrive ? m_pDrive->GetDevice() : nullptr)
            device->SaveParameters();
        m_pView = nullptr;
        m_pFrame = nullptr;
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

bool VelocityControlPanelNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Neither the drive's enable nor "Disable All" while the jog window is in charge (the
    // linear nodes: the enable alone; the jog buttons are the window's only).
    if (commandId == kEnableToggle || (commandId == kDisableAll && !m_family.linear)) {
        if (ui) {
            ui->Grey();
        }
        return true;
    }
    if (m_family.linear)
        return TzNodeMgr::OnCmdMsg(commandId, ui);
    const auto handle = [&](auto run) {
        if (ui)
            ui->Enable(true);
        else
            run();
        return true;
    };
    switch (commandId) {
    case jog::kJogForward: return handle([&] { Jog(jog::JogForward); });
    case jog::kJogReverse: return handle([&] { Jog(jog::JogReverse); });
    case jog::kTestRun: return handle([&] { Jog(jog::TestRun); });
    case jog::kJogEnable: return handle([&] { Jog(jog::JogStop); });
    case kSetPosition: return handle([&] { SetPosition(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

} // namespace motion
