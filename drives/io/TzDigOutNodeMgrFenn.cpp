/*
 * Presents the Fenn digital outputs in the tree and runs their override window. The normal groups
 * show functions, brake delays and states, while the window's rows work on the page's mode
 * controls, so a switch made there passes through the page's own handling. Commands for the forced
 * levels come back to DoCommand. The node remembers the window's view and frame to recognise its
 * closing, and then returns every output to Normal.
 */
#include "drives/io/TzDigOutNodeMgrFenn.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/io/TzDigitalIONodeMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWaitCursor.h"

#include <vector>

namespace {

constexpr unsigned kButtonControl = 52514;

// The instance is asked for only once it is known to exist, so a call before that simply gives
// false.
bool StartUpDone()
{
    return TzGlobalDataMgr::Exists() && TzGlobalDataMgr::Instance()->m_bShowPanes != 0;
}

} // namespace

TzDigOutNodeMgrFenn::TzDigOutNodeMgrFenn(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree)
{
}

TzDigOutNodeMgrFenn::~TzDigOutNodeMgrFenn() = default;

TzDigOutFenn* TzDigOutNodeMgrFenn::Page() const
{
    return dynamic_cast<TzDigOutFenn*>(GetObject());
}

// The override attributes are not in these groups; they are reached through the override window.
void TzDigOutNodeMgrFenn::SetupNode()
{
    TzDigOutFenn* page = Page();
    if (!page)
        return;
    SetMenu(kMenu, 13);
    if (TzObject* drive = page->GetParent())
        SetViewTitle("%s - Digital Outputs", drive->GetName());
    SetIconID(19713);
    SetHelpTopic(1077);
    SetPropsHelpTopic(1093);
    SetHasCommands(true);
    GetProperties()->SetName("Digital Outputs");
    GetStatuses()->SetName("Digital Outputs");
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        GetProperties()->AddProperty(&page->GetFunction(k));
    GetProperties()->AddProperty(&page->GetBrakeActiveDelay());
    GetProperties()->AddProperty(&page->GetBrakeInactiveDelay());
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        GetStatuses()->AddProperty(&page->GetState(k));
}

void TzDigOutNodeMgrFenn::Report(std::string& text)
{
    TzDigOutFenn* page = Page();
    if (!page)
        return;
    std::vector<TzLongBitField*> fields;
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        fields.push_back(&page->GetFunction(k));
    TzDigitalIONodeMgr::ReportBitFields(text, "Digital Outputs", fields);
}

// This is the only command row of the normal view; it opens the override window.
void TzDigOutNodeMgrFenn::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Override Outputs ...", kOverrideOutputs, this, kButtonControl));
}

void TzDigOutNodeMgrFenn::DoCommand(unsigned commandId)
{
    TzDigOutFenn* page = Page();
    if (!page)
        return;
    if (commandId == kOverrideOutputs) {
        ShowOverrideWindow();
        return;
    }
    // These commands change only the forced level, not the mode. Toggling output 2 inverts bit 9
    // of the override parameter, while bit 1 decides whether the drive uses it.
    for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
        if (commandId == ToggleCommand(k)) {
            TzBoolAttribute& level = page->GetOverrideState(k);
            level.SetValue(!level.GetValue(), TzValueOrigin::Given);
            return;
        }
    // One comparison serves both commands: it is true for Turn All On and false for Turn All Off,
    // and that is the level given to all five outputs.
    if (commandId == kTurnAllOn || commandId == kTurnAllOff)
        for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
            page->GetOverrideState(k).SetValue(commandId == kTurnAllOn, TzValueOrigin::Given);
}

bool TzDigOutNodeMgrFenn::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // A non-null ui asks whether the command is available; only a null ui carries it out. Other
    // commands go to the base class.
    if (commandId == kOverrideOutputs) {
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    }
    return TzPageNodeMgr::OnCmdMsg(commandId, ui);
}

void TzDigOutNodeMgrFenn::ShowOverrideWindow()
{
    int index = 0;
    // A node has at most one override window. A second request brings the existing one forward,
    // restoring it if minimized, and reads no modes again.
    if (FindIcon(kOverrideIcon, index)) {
        if (CSizableChildFrame* frame = GetPropsFrame(index))
            frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        if (TzPropertiesView* view = GetPropsView(index))
            view->setFocus();
        return;
    }
    TzDigOutFenn* page = Page();
    TzObject* drive = page ? page->GetParent() : nullptr;
    if (!drive)
        return;
    TzWaitCursor wait;
    // The window shows the modes the drive holds; without them it would show "Normal" for an
    // output the drive forces, so a failed read opens no window (the read says so).
    if (!page->ShowDriveModes())
        return;
    const bool offLine = !drive_node::IsOnLine(*this);
    // Until start-up has finished, an off-line window gets the mode rows alone.
    const bool panes = !offLine || StartUpDone();
    // The flags are static members of the view class, so they have to be set before the document
    // and its view are opened.
    TzPropertiesView::s_bCreateStatusPane = panes;
    TzPropertiesView::s_bCreateServicesPane = panes;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view) {
        TzPropertiesView::s_bCreateStatusPane = true;
        TzPropertiesView::s_bCreateServicesPane = true;
        return;
    }
    // Registering the view under kOverrideIcon is what lets FindIcon find this window on the next
    // request.
    AddPropsView(view, kOverrideIcon, "%s - Override Outputs", drive->GetName());
    m_pOverrideView = view; // observed as one of the node's views
    CSizableChildFrame* frame = document->GetFrames().empty() ? nullptr : document->GetFrames().front();
    if (frame) {
        frame->SetController(this);
        frame->SetHelpTopic(1105);
        m_pOverrideFrame = frame;
    }
    // The rows edit the mode controls, not the stored modes. An edit of the stored mode would skip
    // the page's step of taking the present state as the forced level.
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        grid->SetOffLine(offLine);
        for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
            grid->GetRows().push_back(new TzBoolEditRow(&page->GetModeControl(k), nullptr));
        grid->UpdateRows();
    }
    // Without the panes the services and status grids are not asked for, and their rows are
    // skipped.
    if (TzServicesGrid* services = panes ? view->GetServicesGrid() : nullptr) {
        const char* const toggles[] = {"Toggle Output 1", "Toggle Output 2", "Toggle Output 3", "Toggle Output 4",
                                       "Toggle Relay"};
        for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
            services->GetRows().push_back(new TzCommandRow(toggles[k], ToggleCommand(k), this, kButtonControl));
        services->GetRows().push_back(new TzCommandRow("Turn All On", kTurnAllOn, this, kButtonControl));
        services->GetRows().push_back(new TzCommandRow("Turn All Off", kTurnAllOff, this, kButtonControl));
        services->UpdateRows();
    }
    if (TzPropertiesGrid* status = panes ? view->GetStatusGrid() : nullptr) {
        status->SetOffLine(offLine);
        for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
            status->GetRows().push_back(new TzBoolRow(&page->GetState(k), nullptr));
        status->UpdateRows();
    }
    SizeAndShowView(view, 0.7f, 0.7f);
}

// The pointers are cleared first, so that a later destroy message for the same view does not end
// the override twice. Setting a control to false makes the page write Normal, which also ends an
// override that the drive already held when the window opened.
void TzDigOutNodeMgrFenn::EndOverride()
{
    m_pOverrideView = nullptr;
    m_pOverrideFrame = nullptr;
    if (TzDigOutFenn* page = Page())
        for (int k = 0; k < TzDigOutFenn::kOutputs; ++k)
            page->GetModeControl(k).SetValue(false, TzValueOrigin::Own);
}

bool TzDigOutNodeMgrFenn::CanClose(CSizableChildFrame* frame)
{
    // The base class decides first: if the close is refused, the window stays and the overrides
    // must stay with it.
    const bool result = TzPageNodeMgr::CanClose(frame);
    if (result && frame && frame == m_pOverrideFrame)
        EndOverride();
    return result;
}

void TzDigOutNodeMgrFenn::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // This covers a view destroyed without CanClose having ended the override. The cast through
    // TzMvcModel selects the Subject base to compare with. The base class still gets the message
    // afterwards.
    if (m_pOverrideView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pOverrideView)) &&
        TzUpdate::ReasonOf(message) == TzUpdate::Destroying)
        EndOverride();
    TzPageNodeMgr::OnUpdate(subject, message);
}
