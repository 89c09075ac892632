/*
 * Opens monitor windows on a drive and keeps track of the ones still open, while help topics, the
 * registry value name and command greying are looked up by the class id of the drive. The drive is
 * not stored: it is the parent of the monitor object and is asked for on each use. DefaultAction
 * puts a new view in m_views and observes it, and OnUpdate takes it off again when the view
 * announces its destruction. CloseWindows and the destructor unregister from whatever is left. The
 * list holds plain pointers, so a view's entry and its observer registration have to begin and end
 * together.
 */
#include "app/shell/TzMonitorNodeMgr.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMonitor.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzWaitCursor.h"

#include <QCoreApplication>
#include <QMdiArea>

#include <algorithm>

namespace {

struct HelpRow {
    int driveClass;
    TzMonitorNodeMgr::HelpTopics topics;
};
// A class without a row here gets kOtherHelpTopics, even one that kValueNames lists: -1500 gets
// 1513 and 1563.
constexpr HelpRow kHelpTopics[] = {
    {-600, {1315, 1365}},  // VexaA
    {-559, {1407, 1463}},  // VexaN
    {-700, {1515, 1565}},  // VexaT
    {-900, {1615, 1665}},  // VexaAB
    {-859, {1707, 1763}},  // VexaNB
    {-797, {2040, 2084}},  // Travex
    {-1000, {1407, 1463}}, // Quen
    {-1300, {1315, 1365}}, // VexaAD
    {-1259, {1407, 1463}}, // VexaND
    {-119, {1213, 1263}},  // Brenn
};
constexpr TzMonitorNodeMgr::HelpTopics kOtherHelpTopics = {1513, 1563};

struct ValueNameRow {
    int driveClass;
    const char* name;
};
// Set-ups are remembered under these strings, so a renamed one no longer finds what was stored
// before. Classes -177 and -178 share a name and therefore one remembered set-up.
constexpr ValueNameRow kValueNames[] = {
    {-600, "MonitorVexaA"},    {-559, "MonitorVexaN"},     {-1500, "MonitorVexaN_V"},   {-700, "MonitorVexaT"},
    {-900, "MonitorVexaA_L"},  {-859, "MonitorVexaN_L"},   {-797, "MonitorTravex"},     {-1000, "MonitorOs"},
    {-1200, "MonitorOs_Travex"}, {-1300, "MonitorVexaA_D"}, {-1259, "MonitorVexaN_D"}, {16, "MonitorGalt"},
    {-177, "MonitorFenn"},     {-178, "MonitorFenn"},      {-151, "MonitorSolt"},       {-119, "MonitorBrenn"},
};
constexpr const char* kOtherValueName = "MonitorPramo";

constexpr int kGreyingClasses[] = {-559, -859, -1000, -797}; // VexaN, VexaNB, Quen, Travex

} // namespace

TzMonitorNodeMgr::TzMonitorNodeMgr(TzObject* monitor, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, monitor, tree)
{
    // Only capacity is set aside; an eleventh window still fits.
    m_views.reserve(10);
}

TzMonitorNodeMgr::~TzMonitorNodeMgr()
{
    for (TzMonitorView* view : m_views) {
        // These windows can outlive the node, so both the view and its frame must drop their
        // pointer to it.
        static_cast<TzMvcModel*>(view)->RemoveObserver(this);
        view->SetController(nullptr);
        if (CSizableChildFrame* frame = TzFormLayout::FrameOf(view))
            frame->SetController(nullptr);
    }
}

TzObject* TzMonitorNodeMgr::GetDrive() const
{
    return GetObject() ? GetObject()->GetParent() : nullptr;
}

int TzMonitorNodeMgr::DriveClass() const
{
    const TzObject* drive = GetDrive();
    // Class 0 matches no table row, so a monitor without a drive gets the fallback topics,
    // "MonitorPramo" and no greying.
    return drive ? drive->GetClass() : 0;
}

TzMonitorNodeMgr::HelpTopics TzMonitorNodeMgr::HelpTopicsOf(int driveClass)
{
    for (const HelpRow& row : kHelpTopics)
        if (row.driveClass == driveClass)
            return row.topics;
    return kOtherHelpTopics;
}

std::string TzMonitorNodeMgr::RegistryValueNameOf(int driveClass)
{
    for (const ValueNameRow& row : kValueNames)
        if (row.driveClass == driveClass)
            return row.name;
    return kOtherValueName;
}

bool TzMonitorNodeMgr::GreysEnableCommands(int driveClass)
{
    for (int id : kGreyingClasses)
        if (id == driveClass)
            return true;
    return false;
}

void TzMonitorNodeMgr::SetupNode()
{
    const HelpTopics topics = HelpTopicsOf(DriveClass());
    SetHelpTopic(topics.node);
    SetPropsHelpTopic(topics.properties);
}

std::string TzMonitorNodeMgr::GetRegistryValueName() const
{
    return RegistryValueNameOf(DriveClass());
}

bool TzMonitorNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Only a state query carries a ui; a request to run the command passes null and goes on to the
    // checks below.
    if (ui && (commandId == TzCommandId::kEnableDrive || commandId == kDisableAll)
        && GreysEnableCommands(DriveClass())) {
        ui->Grey();
        return true;
    }
    // Disable All of the other families is the application's to decide.
    if (commandId == kDisableAll)
        return false;
    return TzNodeMgr::OnCmdMsg(commandId, ui);
}

void TzMonitorNodeMgr::DefaultAction()
{
    TzWaitCursor wait;
    // A null result here only leaves the view without a reset-peaks command; the window still
    // opens.
    auto* monitor = dynamic_cast<TzMonitor*>(GetObject());
    TzObject* drive = GetDrive();
    TzAppServices* services = TzAppServices::Instance();
    if (!drive || !services)
        return;

    auto* document = new TzModelDoc;
    auto* view = new TzMonitorView;
    CSizableChildFrame* frame = document->AddView(view, services->GetMdiArea());
    view->SetObject(drive);
    view->SetHelpTopic(GetHelpTopic());
    view->SetResetPeaks(monitor ? monitor->GetResetPeaks() : nullptr);
    view->SetDataMgr(TzGlobalDataMgr::Instance());
    view->SetRegistryValueName(GetRegistryValueName());
    view->SetController(this);
    if (frame) {
        frame->SetController(this);
        ShowIcon(frame, GetIconID());
    }
    view->SetMonitorTitle();

    if (frame) {
        // Fit the frame to the form, never growing it past the size the workbook gave it.
        const QSize form = frame->sizeHint();
        // Each side takes the smaller value: an 800 x 600 frame around a 500 x 700 form becomes
        // 500 x 600.
        frame->resize(std::min(frame->width(), form.width()), std::min(frame->height(), form.height()));
        frame->ActivateFrame(-1);
    }

    m_views.push_back(view);
    static_cast<TzMvcModel*>(view)->AddObserver(this);

    // Let the new window be created and painted before it loads its set-up; no idle step
    // meanwhile.
    {
        const TzIdleController::Hold idle;
        QCoreApplication::processEvents();
    }
    // Posted last, when the object, data manager and value name are set; the rows load after this
    // method has returned. Qt deletes the posted event.
    QCoreApplication::postEvent(view, new QEvent(TzMonitorView::DisplayRowsEvent()));
}

bool TzMonitorNodeMgr::CloseWindows()
{
    // Each closed view tells its destruction, which takes it off the list; one that stays
    // open keeps its place.
    for (TzMonitorView* view : std::vector<TzMonitorView*>(m_views)) {
        // The loop walks a copy because OnUpdate erases from m_views as views go. A refusal stops
        // it at once, and windows closed before it stay closed.
        CSizableChildFrame* frame = TzFormLayout::FrameOf(view);
        if (frame && frame->GetDocument() && !CloseDocument(*frame->GetDocument()))
            return false;
    }
    // Views still listed, such as those without a frame or document, are forgotten here, not
    // closed.
    for (TzMonitorView* view : m_views)
        static_cast<TzMvcModel*>(view)->RemoveObserver(this);
    m_views.clear();
    return true;
}

void TzMonitorNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const auto it = std::find_if(m_views.begin(), m_views.end(), [subject](TzMonitorView* view) {
        // The cast goes through TzMvcModel, the base that AddObserver was called on, so that the
        // addresses compare equal.
        return static_cast<platform::Subject*>(static_cast<TzMvcModel*>(view)) == subject;
    });
    if (it == m_views.end()) {
        // The monitor object itself: the base keeps its own bookkeeping.
        TzNodeMgr::OnUpdate(subject, message);
        return;
    }
    if (TzUpdate::ReasonOf(message) != TzUpdate::Destroying)
        return;
    static_cast<TzMvcModel*>(*it)->RemoveObserver(this);
    // The erase comes last because it invalidates the iterator.
    m_views.erase(it);
}
