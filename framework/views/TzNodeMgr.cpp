#include "framework/views/TzNodeMgr.h"

#include "framework/model/TzAttribute.h"
#include "framework/model/TzCleanup.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzObjectInUse.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringTable.h"
#include "framework/model/TzValueNotes.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzMenuTable.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzVariantCarrier.h"
#include "framework/views/TzViewStrings.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

short TzNodeMgr::s_Indent = 0;
TzMonitorRowFactory* TzNodeMgr::s_pRowFactory = nullptr;

namespace {

void Say(const std::string& text)
{
    TzMsgBox().Show(text);
}

std::string Spaces(int count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

std::string Format(const char* format, const std::string& text)
{
    const int size = std::snprintf(nullptr, 0, format, text.c_str());
    std::string out(static_cast<std::size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, format, text.c_str());
    return out;
}

std::string NameOf(TzObject* object)
{
    return object && object->GetName() ? object->GetName()->GetInternalAsString() : std::string();
}

// Whether the link to the drive that holds the object was lost; an object of no drive has
// none to lose.
bool LinkLost(TzObject* object)
{
    TzDevice* device = object ? object->GetDevice() : nullptr;
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    return storage && storage->IsBroken();
}

std::int32_t TransCount(TzObject* object)
{
    std::int32_t count = 0;
    if (object && !object->DoGetTransCount(count))
        count = 0;
    return count;
}

bool HasSupported(const TzPropertyGroup* group)
{
    const auto& properties = group->GetProperties();
    return std::any_of(properties.begin(), properties.end(), [](TzAttribute* a) { return a->IsSupported(); });
}

// A group shows in a grid when anything under it does: a row of its own, a label, or a
// group inside it that shows (a page may gather its groups under one without rows).
bool ShowsInGrid(const TzPropertyGroup* group)
{
    if (HasSupported(group) || !group->GetLabeles().empty())
        return true;
    const auto& groups = group->GetGroups();
    return std::any_of(groups.begin(), groups.end(), [](const auto& sub) { return ShowsInGrid(sub.get()); });
}

CSizableChildFrame* FrameOf(QWidget* view)
{
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CSizableChildFrame*>(w))
            return frame;
    return nullptr;
}

// Thrown out of an import whose object cannot get a unique name.
struct NameClash {};

constexpr const char* kExchangeFilter = "User data eXchange File (*.uxf);;All Files (*)";

} // namespace

TzNodeMgr::TzNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree)
    : m_pItem(item), m_pTree(tree), m_pObject(object), m_pProperties(std::make_unique<TzPropertyGroup>()),
      m_pStatuses(std::make_unique<TzPropertyGroup>())
{
    if (m_pObject) {
        m_pObject->AddObserver(this);
        m_pTreeName = m_pObject->GetName();
        if (m_pTreeName)
            m_pTreeName->AddObserver(this);
    }
}

TzNodeMgr::~TzNodeMgr()
{
    StopObservingObject();
    if (m_pPropsView)
        static_cast<TzMvcModel*>(m_pPropsView)->RemoveObserver(this);
}

void TzNodeMgr::StopObservingObject()
{
    if (!m_pObject)
        return;
    m_pObject->RemoveObserver(this);
    if (m_pTreeName)
        m_pTreeName->RemoveObserver(this);
    if (m_pObject->GetName() && m_pObject->GetName() != m_pTreeName)
        m_pObject->GetName()->RemoveObserver(this);
    m_pTreeName = nullptr;
    m_pObject = nullptr;
}

// ---- set-up ------------------------------------------------------------------------

void TzNodeMgr::SetTreeName(TzStringAttribute* attribute)
{
    if (m_pTreeName)
        m_pTreeName->RemoveObserver(this);
    m_pTreeName = attribute;
    if (m_pTreeName)
        m_pTreeName->AddObserver(this);
}

void TzNodeMgr::SetViewTitle(const std::string& format, TzStringAttribute* attribute)
{
    if (m_pTitleName)
        m_pTitleName->RemoveObserver(this);
    m_titleFormat = format;
    m_pTitleName = attribute;
    if (m_pTitleName)
        m_pTitleName->AddObserver(this);
}

void TzNodeMgr::SetViewTitle(int formatStringId, TzStringAttribute* attribute)
{
    SetViewTitle(TzStringTable::Load(formatStringId), attribute);
}

void TzNodeMgr::SetMonitorTree(TzPropertyGroup* tree)
{
    m_pMonitorTree.reset(tree);
}

int TzNodeMgr::GetCountProperties()
{
    std::function<int(const TzPropertyGroup*)> count = [&](const TzPropertyGroup* group) {
        int total = group->GetCountProperties();
        for (const auto& sub : group->GetGroups())
            total += count(sub.get());
        return total;
    };
    return count(m_pProperties.get());
}

// ---- base contract -------------------------------------------------------------------

bool TzNodeMgr::CanClose(CSizableChildFrame*)
{
    return true;
}

void TzNodeMgr::CanDrop(TzTreeItem*, TzTreeItem*& target, bool&, bool&)
{
    target = nullptr;
}

bool TzNodeMgr::CanEditLabel()
{
    return m_bLabelEdit;
}

bool TzNodeMgr::CanImport(long)
{
    return false;
}

void TzNodeMgr::Cleanup()
{
    ++s_closingForGood;
    DoCloseWindows();
    --s_closingForGood;
    if (m_pTitleName) {
        m_pTitleName->RemoveObserver(this);
        m_pTitleName = nullptr;
    }
    CleanupChildren({});
}

void TzNodeMgr::CleanupChildren(const std::function<void()>& between)
{
    if (!m_pItem)
        return;
    for (int i = 0; i < m_pItem->childCount(); ++i) {
        TzTreeItem* child = m_pItem->child(i);
        if (TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(child)) {
            manager->Cleanup();
            delete manager;
        }
        TzWorkspaceView::SetNodeMgr(child, nullptr);
        if (between)
            between();
    }
}

QMenu* TzNodeMgr::CreateContextMenu(QMenu*& menu)
{
    if (m_menuId == 0)
        return nullptr;
    QMenu* top = TzMenuTable::Build(m_menuId);
    if (!top)
        return nullptr;
    menu = top;
    const QList<QAction*> popups = top->actions();
    if (m_menuSubIndex >= static_cast<unsigned>(popups.size()))
        return nullptr;
    QMenu* popup = popups[static_cast<int>(m_menuSubIndex)]->menu();
    // A pop-up that nobody registered has no entries: no menu.
    return popup && !popup->actions().isEmpty() ? popup : nullptr;
}

bool TzNodeMgr::Cut()
{
    if (!Copy() || !Delete())
        return false;
    delete this;
    return true;
}

bool TzNodeMgr::Delete()
{
    if (!m_pObject)
        return false;
    TzObject* object = m_pObject;
    TzObject* parent = object->GetParent();
    // The object goes first: when the storage refuses, the node stays as it is.
    m_bRemoving = true;
    try {
        object->Remove();
    } catch (const TzError& error) {
        // The object was let go by its parent before the storage refused: it goes back.
        if (parent && object->GetParent() != parent)
            parent->MoveChild(object);
        m_bRemoving = false;
        Say(error.GetComboMessage());
        return false;
    }
    m_bRemoving = false;
    StopObservingObject();
    Cleanup();
    if (m_pItem) {
        TzWorkspaceView::SetNodeMgr(m_pItem, nullptr);
        delete m_pItem;
        m_pItem = nullptr;
    }
    delete object;
    if (m_pTree)
        m_pTree->viewport()->update();
    return true;
}

void TzNodeMgr::DoCommand(unsigned)
{
}

void TzNodeMgr::DoCommand2(unsigned, unsigned)
{
}

void TzNodeMgr::DoSave()
{
    for (TzNodeMgr* child : ChildNodeMgrs())
        child->DoSave();
}

bool TzNodeMgr::EditName(std::string& name)
{
    if (!m_pObject || !m_pObject->GetName())
        return false;
    TzStringAttribute* attribute = m_pObject->GetName();
    if (!attribute->Validate(name))
        return false;
    // An edit that ends with the name the object holds changes nothing: a drive is not
    // written the name it has just reported.
    if (attribute->GetAsString() != name)
        attribute->SetAsString(name, TzValueOrigin::Given);
    return true;
}

TzPropertyGroup* TzNodeMgr::GetMonitorTree()
{
    if (m_pMonitorTree)
        return m_pMonitorTree.get();
    TzNodeMgr* parent = ParentNodeMgr();
    return parent ? parent->GetMonitorTree() : nullptr;
}

bool TzNodeMgr::MakeUnique(std::string& name, long classId, int maximumLength)
{
    const std::string original = name;
    std::string candidate = original;
    bool fits = true;
    for (int counter = 1; FindChild(candidate, classId); ++counter) {
        const std::string suffix = std::to_string(counter);
        std::string stem = original;
        if (maximumLength != 0) {
            if (static_cast<int>(suffix.size()) > maximumLength) {
                Say("Unable to make a unique name");
                fits = false;
                break;
            }
            if (static_cast<int>(stem.size() + suffix.size()) > maximumLength)
                stem.resize(static_cast<std::size_t>(maximumLength) - suffix.size());
        }
        candidate = stem + suffix;
    }
    name = candidate;
    return fits;
}

void TzNodeMgr::Reset()
{
    for (TzNodeMgr* child : ChildNodeMgrs())
        child->Reset();
}

void TzNodeMgr::DefaultAction()
{
    if (m_pItem)
        m_pItem->setExpanded(!m_pItem->isExpanded());
}

void TzNodeMgr::PopulateCommandMenu(QMenu*, unsigned, int)
{
}

// ---- messages and commands -----------------------------------------------------------

bool TzNodeMgr::OnWndMsg(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        OnLButtonDblClk();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OnChar(13);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TzNodeMgr::OnChar(int character)
{
    if (character == 13)
        DefaultAction();
}

void TzNodeMgr::OnLButtonDblClk()
{
    if (m_pTree)
        m_pTree->CancelPendingEdit();
    DefaultAction();
}

bool TzNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    TzDevice* device = m_pObject ? m_pObject->GetDevice() : nullptr;
    switch (commandId) {
    case TzCommandId::kEnableDrive:
        if (ui) {
            const bool online = device && !device->IsOffLine();
            ui->Enable(online);
            ui->SetCheck(online && device->IsEnabled());
        } else {
            OnEnableDrive();
        }
        return true;
    case TzCommandId::kResetDrive:
    case TzCommandId::kSaveParameters:
    case TzCommandId::kClearFaults:
        if (ui) {
            ui->Enable(device && !device->IsOffLine());
        } else if (commandId == TzCommandId::kResetDrive) {
            OnResetDrive();
        } else if (commandId == TzCommandId::kSaveParameters) {
            OnSaveDrive();
        } else {
            OnClearFault();
        }
        return true;
    case TzCommandId::kHelp:
        if (!ui)
            OnHelp();
        return true;
    default:
        return false;
    }
}

void TzNodeMgr::OnEnableDrive()
{
    if (m_pObject && m_pObject->GetDevice())
        m_pObject->GetDevice()->ToggleEnable();
}

void TzNodeMgr::OnResetDrive()
{
    if (m_pObject && m_pObject->GetDevice())
        m_pObject->GetDevice()->Reset(true);
}

void TzNodeMgr::OnSaveDrive()
{
    if (m_pObject && m_pObject->GetDevice())
        m_pObject->GetDevice()->Save(true);
}

void TzNodeMgr::OnClearFault()
{
    if (m_pObject && m_pObject->GetDevice())
        m_pObject->GetDevice()->ClearFaults();
}

void TzNodeMgr::OnHelp()
{
    if (m_helpTopic)
        TzAppServices::Instance()->WinHelp(m_helpTopic, TzCommandId::kHelpContext);
    else
        TzAppServices::Instance()->WinHelp(0, TzCommandId::kHelpContents);
}

void TzNodeMgr::GettingFocus(bool)
{
    QMenuBar* bar = TzAppServices::Instance()->GetMenuBar();
    if (!bar)
        return;
    const QList<QAction*> entries = bar->actions();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        QMenu* popup = (*it)->menu();
        if (!popup || (*it)->text().left(1024) != QStringLiteral("&Commands"))
            continue;
        // The program's first two items ("&Enabled" and a separator) stay.
        const QList<QAction*> items = popup->actions();
        for (int i = 2; i < items.size(); ++i) {
            popup->removeAction(items[i]);
            if (items[i]->parent() == popup)
                delete items[i];
        }
        return;
    }
}

// ---- change messages ---------------------------------------------------------------

void TzNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    auto is = [subject](TzMvcModel* model) { return model && static_cast<platform::Subject*>(model) == subject; };
    if (reason == TzUpdate::ValueChanged) {
        if (is(m_pTreeName) && m_pItem)
            m_pItem->setText(0, QString::fromStdString(m_pTreeName->GetInternalAsString()));
        if (is(m_pTitleName) && m_pPropsView)
            TitleDocument(DocumentOf(m_pPropsView), m_titleFormat, m_pTitleName);
        for (auto it = m_propsViews.rbegin(); it != m_propsViews.rend(); ++it)
            if (is(it->titleAttribute))
                TitleDocument(DocumentOf(it->view), it->titleFormat, it->titleAttribute);
        return;
    }
    if (reason == TzUpdate::Destroying) {
        TzDevice* device = m_pObject ? m_pObject->GetDevice() : nullptr;
        if (m_pPropsView && is(m_pPropsView)) {
            // A closing properties window makes an on-line drive store its parameters.
            if (device)
                device->SaveParameters();
            static_cast<TzMvcModel*>(m_pPropsView)->RemoveObserver(this);
            m_pPropsView = nullptr;
            m_pPropsFrame = nullptr;
            return;
        }
        if (is(m_pObject)) {
            StopObservingObject();
            return;
        }
        for (auto it = m_propsViews.rbegin(); it != m_propsViews.rend(); ++it) {
            if (!is(it->view))
                continue;
            if (device)
                device->SaveParameters();
            static_cast<TzMvcModel*>(it->view)->RemoveObserver(this);
            if (it->titleAttribute)
                it->titleAttribute->RemoveObserver(this);
            m_propsViews.erase(std::next(it).base());
            return;
        }
        for (auto it = m_simpleViews.rbegin(); it != m_simpleViews.rend(); ++it) {
            if (!is(it->model))
                continue;
            it->model->RemoveObserver(this);
            m_simpleViews.erase(std::next(it).base());
            return;
        }
        return;
    }
    if (reason == TzUpdate::ChildRemoved && is(m_pObject) && m_pItem) {
        const auto& children = m_pObject->GetChildren();
        for (int i = m_pItem->childCount() - 1; i >= 0; --i) {
            TzTreeItem* item = m_pItem->child(i);
            TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(item);
            if (manager && manager->m_bRemoving)
                continue; // its Delete takes care of it
            TzObject* object = manager ? manager->GetObject() : nullptr;
            if (!object || std::find(children.begin(), children.end(), object) == children.end())
                DeleteChildItem(item);
        }
        if (m_pTree)
            m_pTree->viewport()->update();
    }
}

void TzNodeMgr::DeleteChildItem(TzTreeItem* item)
{
    if (TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(item)) {
        manager->Cleanup();
        TzWorkspaceView::SetNodeMgr(item, nullptr);
        if (m_pTree)
            m_pTree->RemoveTimerNode(manager, true);
        delete manager;
    }
    delete item;
}

// ---- tree helpers --------------------------------------------------------------------

std::vector<TzNodeMgr*> TzNodeMgr::ChildNodeMgrs() const
{
    std::vector<TzNodeMgr*> managers;
    if (!m_pItem)
        return managers;
    for (int i = 0; i < m_pItem->childCount(); ++i)
        if (TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(m_pItem->child(i)))
            managers.push_back(manager);
    return managers;
}

TzNodeMgr* TzNodeMgr::ParentNodeMgr() const
{
    return m_pItem && m_pItem->parent() ? TzWorkspaceView::NodeMgrOf(m_pItem->parent()) : nullptr;
}

TzTreeItem* TzNodeMgr::FindChild(TzMvcModel* model)
{
    if (!m_pItem || !model)
        return nullptr;
    for (int i = 0; i < m_pItem->childCount(); ++i) {
        TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(m_pItem->child(i));
        if (manager && manager->GetObject() && static_cast<TzMvcModel*>(manager->GetObject()) == model)
            return m_pItem->child(i);
    }
    return nullptr;
}

TzTreeItem* TzNodeMgr::FindChild(const std::string& name, long classId)
{
    if (!m_pItem)
        return nullptr;
    for (int i = 0; i < m_pItem->childCount(); ++i) {
        TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(m_pItem->child(i));
        TzObject* object = manager ? manager->GetObject() : nullptr;
        if (object && object->GetClass() == classId && NameOf(object) == name)
            return m_pItem->child(i);
    }
    return nullptr;
}

bool TzNodeMgr::FindChild(TzTreeItem* item)
{
    return item && m_pItem && item->parent() == m_pItem;
}

bool TzNodeMgr::FindAncestor(TzTreeItem* item)
{
    if (!item || !m_pItem)
        return false;
    for (TzTreeItem* up = m_pItem->parent(); up; up = up->parent())
        if (up == item)
            return true;
    return false;
}

void TzNodeMgr::DoDefaultAction()
{
    DefaultAction();
    for (TzNodeMgr* child : ChildNodeMgrs())
        child->DoDefaultAction();
}

bool TzNodeMgr::AreWindowsOpen()
{
    if (IsWindowOpen())
        return true;
    for (TzNodeMgr* child : ChildNodeMgrs())
        if (child->AreWindowsOpen())
            return true;
    return false;
}

bool TzNodeMgr::DoCloseWindows()
{
    if (!CloseWindows())
        return false;
    for (TzNodeMgr* child : ChildNodeMgrs())
        if (!child->DoCloseWindows())
            return false;
    return true;
}

// ---- windows -------------------------------------------------------------------------

TzModelDoc* TzNodeMgr::BuildPropsDoc()
{
    return nullptr;
}

TzModelDoc* TzNodeMgr::DocumentOf(TzPropertiesView* view) const
{
    CSizableChildFrame* frame = view ? FrameOf(view) : nullptr;
    return frame ? frame->GetDocument() : nullptr;
}

void TzNodeMgr::TitleDocument(TzModelDoc* document, const std::string& format, TzStringAttribute* attribute)
{
    if (document && attribute)
        document->SetTitle(Format(format.c_str(), attribute->GetInternalAsString()));
}

void TzNodeMgr::ShowIcon(CSizableChildFrame* frame, std::uint16_t iconId)
{
    if (!frame)
        return;
    // The program's picture of the icon id, or else the picture of the node's tree item.
    QIcon icon = iconId != 0 ? TzAppServices::Instance()->WindowIcon(iconId) : QIcon();
    if (icon.isNull() && m_pItem)
        icon = m_pItem->icon(0);
    if (icon.isNull())
        return;
    frame->setWindowIcon(icon);
    TzAppServices::Instance()->SetTabIcon(frame, icon);
}

void TzNodeMgr::PaintPending()
{
    if (qApp)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

bool TzNodeMgr::ShowProps()
{
    if (!m_pPropsFrame)
        return false;
    m_pPropsFrame->ActivateFrame(m_pPropsFrame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
    if (m_pPropsView)
        m_pPropsView->setFocus();
    return true;
}

void TzNodeMgr::ShowProperties()
{
    if (ShowProps())
        return;
    TzWaitCursor wait;
    // The rows of the window read each value of the drive once.
    TzDevice* device = m_pObject ? m_pObject->GetDevice() : nullptr;
    TzStorage::Fill fill(device ? device->GetStorage() : nullptr);
    const bool noStatus = m_pStatuses->GetProperties().empty() && m_pStatuses->GetGroups().empty() &&
                          m_pStatuses->GetLabeles().empty();
    if (noStatus)
        TzPropertiesView::s_bCreateStatusPane = false;
    if (HasLabels())
        TzPropertiesView::s_bCreateLabelPane = true;
    if (HasCommands())
        TzPropertiesView::s_bCreateServicesPane = true;
    TzPropertiesView::s_bCreateHelpPane = HasTooltips();

    TzModelDoc* document = BuildPropsDoc();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view) {
        // A document without a properties view is of no use here.
        if (document)
            document->OnCloseDocument();
        return;
    }
    SetPropsView(view);

    const bool offLine = !m_pObject || !m_pObject->GetDevice() || m_pObject->GetDevice()->IsOffLine();
    TzPropertiesGrid* params = view->GetParamGrid();
    TzPropertiesGrid* status = view->GetStatusGrid();
    if (params)
        params->SetOffLine(offLine);
    if (status)
        status->SetOffLine(offLine);
    if (HasTooltips() && view->GetHelpView())
        view->GetHelpView()->SetLanguage(m_language);
    if (m_pPropsFrame)
        m_pPropsFrame->SetController(this);
    if (HasPDOMaps() && params)
        view->SetPDOMaps();
    if (params) {
        BuildPropertyRows(params->GetRows());
        params->UpdateRows();
        params->Backup();
        CollapseGroups(params, m_pProperties.get());
    }
    if (!noStatus && status) {
        BuildStatusRows(status->GetRows());
        status->UpdateRows();
        CollapseGroups(status, m_pStatuses.get());
    }
    if (HasCommands() && view->GetServicesGrid()) {
        BuildCommandRows(view->GetServicesGrid()->GetRows());
        view->GetServicesGrid()->UpdateRows();
    }
    if (m_pPropsFrame)
        m_pPropsFrame->SetHelpTopic(m_propsHelpTopic);
    SizeAndShowProps(m_propsHeight, m_propsWidth);
}

void TzNodeMgr::SetPropsView(TzPropertiesView* view)
{
    m_pPropsView = view;
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    if (TzPropertiesGrid* params = view->GetParamGrid()) {
        if (m_bHasIndexing)
            params->SetFtNumber("ln Number");
        if (m_bHasPDOMaps)
            params->SetFtNumber("Index");
    }
    m_pPropsFrame = FrameOf(view);
    if (m_pPropsFrame)
        m_pPropsFrame->SetPrimary(true);
    GettingFocus(true);
    // Only the document takes the title: the tree label stays as it is.
    TitleDocument(DocumentOf(view), m_titleFormat, m_pTitleName);
    ShowIcon(m_pPropsFrame, m_iconId);
    view->SetObject(m_pObject);
    PaintPending();
}

void TzNodeMgr::AddPropsView(TzPropertiesView* view, std::uint16_t iconId, const std::string& titleFormat,
                             TzStringAttribute* titleAttribute)
{
    CSizableChildFrame* frame = FrameOf(view);
    m_propsViews.push_back({view, frame, iconId, titleFormat, titleAttribute});
    static_cast<TzMvcModel*>(view)->AddObserver(this);
    if (titleAttribute)
        titleAttribute->AddObserver(this);
    GettingFocus(true);
    TitleDocument(DocumentOf(view), titleFormat, titleAttribute);
    ShowIcon(frame, iconId);
    view->SetObject(m_pObject);
    PaintPending();
}

void TzNodeMgr::AddSimpleView(QWidget* view, TzMvcModel* model)
{
    m_simpleViews.push_back({view, model});
    if (model)
        model->AddObserver(this);
}

bool TzNodeMgr::FindIcon(std::uint16_t iconId, int& index)
{
    for (int i = static_cast<int>(m_propsViews.size()) - 1; i >= 0; --i) {
        if (m_propsViews[static_cast<std::size_t>(i)].iconId == iconId) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

TzPropertiesView* TzNodeMgr::GetPropsView(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_propsViews.size()))
        throw std::invalid_argument("properties view index out of range");
    return m_propsViews[static_cast<std::size_t>(index)].view;
}

CSizableChildFrame* TzNodeMgr::GetPropsFrame(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_propsViews.size()))
        throw std::invalid_argument("properties frame index out of range");
    return m_propsViews[static_cast<std::size_t>(index)].frame;
}

void TzNodeMgr::SizeAndShowProps(float heightFraction, float widthFraction)
{
    if (!m_pPropsView)
        return;
    m_pPropsView->SetDefaultSizing(heightFraction, widthFraction);
    if (m_pPropsFrame) {
        // Re-laying the frame out makes the view size its panes.
        m_pPropsFrame->resize(m_pPropsFrame->width() - 1, m_pPropsFrame->height());
        m_pPropsFrame->ActivateFrame(-1);
    }
}

void TzNodeMgr::SizeAndShowView(TzPropertiesView* view, float heightFraction, float widthFraction)
{
    for (const FurtherView& entry : m_propsViews) {
        if (entry.view != view)
            continue;
        view->SetDefaultSizing(heightFraction, widthFraction);
        if (entry.frame) {
            entry.frame->resize(entry.frame->width() - 1, entry.frame->height());
            entry.frame->ActivateFrame(-1);
        }
        return;
    }
}

bool TzNodeMgr::CloseWindows()
{
    // Each window is asked as its close box asks (the node's CanClose, which stores or asks
    // about what it holds); one that stays ends the walk, with the windows after it open.
    // Each closed view leaves its list through its destruction message.
    const auto close = [](TzModelDoc* document) { return !document || CloseDocument(*document); };
    if (!close(DocumentOf(m_pPropsView)))
        return false;
    for (const FurtherView& entry : std::vector<FurtherView>(m_propsViews))
        if (!close(DocumentOf(entry.view)))
            return false;
    for (const SimpleView& entry : std::vector<SimpleView>(m_simpleViews)) {
        CSizableChildFrame* frame = FrameOf(entry.view);
        if (frame && !close(frame->GetDocument()))
            return false;
    }
    m_pPropsFrame = nullptr;
    return true;
}

int TzNodeMgr::s_closingForGood = 0;

bool TzNodeMgr::CloseDocument(TzModelDoc& document)
{
    if (!ClosingForGood() && !document.SaveModified())
        return false;
    document.OnCloseDocument();
    return true;
}

bool TzNodeMgr::IsWindowOpen()
{
    if (m_pPropsFrame || !m_simpleViews.empty())
        return true;
    return std::any_of(m_propsViews.begin(), m_propsViews.end(), [](const FurtherView& v) { return v.frame; });
}

void TzNodeMgr::BuildPropertyRows(RowList& rows)
{
    BuildGridRows(rows, m_pProperties.get(), nullptr, false);
}

void TzNodeMgr::BuildStatusRows(RowList& rows)
{
    BuildGridRows(rows, m_pStatuses.get(), nullptr, true);
}

void TzNodeMgr::BuildCommandRows(RowList&)
{
}

void TzNodeMgr::RefreshCommands()
{
    if (!HasCommands() || !m_pPropsView || !m_pPropsView->GetServicesGrid())
        return;
    TzServicesGrid* grid = m_pPropsView->GetServicesGrid();
    grid->DeleteRows();
    BuildCommandRows(grid->GetRows());
    grid->UpdateRows();
}

void TzNodeMgr::BuildGridRows(RowList& rows, TzPropertyGroup* group, TzGroupRow* groupRow, bool statusRows)
{
    auto append = [&](TzGridRow* row) {
        rows.push_back(row);
        if (groupRow)
            groupRow->AddRow(row);
    };
    if (s_pRowFactory) {
        for (TzAttribute* attribute : group->GetProperties())
            if (attribute->IsSupported())
                if (TzGridRow* row = s_pRowFactory->CreateRow(attribute, statusRows))
                    append(row);
    }
    for (const auto& label : group->GetLabeles()) {
        auto* row = new TzLabelRow(new TzStaticHeader(label->GetHeaderName(), ""));
        row->SetBold(false);
        append(row);
    }
    for (const auto& sub : group->GetGroups()) {
        sub->SetGroupRow(nullptr);
        if (!ShowsInGrid(sub.get()))
            continue;
        auto* row = new TzGroupRow(new TzStaticHeader(sub->GetName(), sub->GetNumber()));
        rows.push_back(row);
        sub->SetGroupRow(row);
        BuildGridRows(rows, sub.get(), row, statusRows);
        if (sub->IsDynamicLoad())
            row->LoadRowsDynamic();
    }
}

void TzNodeMgr::CollapseGroups(TzPropertiesGrid* grid, TzPropertyGroup* group)
{
    // The columns are fitted to the rows left in sight once, not at every group.
    const bool lock = grid->LockUpdate(true);
    CollapseGroups(group);
    grid->LockUpdate(lock);
    grid->RowsShownChanged();
}

void TzNodeMgr::CollapseGroups(TzPropertyGroup* group)
{
    // Inner groups first, so that a collapsed group inside an open one is collapsed too.
    for (const auto& sub : group->GetGroups()) {
        CollapseGroups(sub.get());
        if (sub->IsCollapsed() && sub->GetGroupRow())
            sub->GetGroupRow()->OnClicked(1);
    }
}

TzPropertyGroup* TzNodeMgr::SupportedCopy(const TzPropertyGroup& source)
{
    auto* copy = new TzPropertyGroup;
    copy->SetName(source.GetName());
    for (TzAttribute* attribute : source.GetProperties())
        if (attribute->IsSupported())
            copy->AddProperty(attribute);
    return copy;
}

TzPropertyGroup* TzNodeMgr::BuildMonitorGroup()
{
    auto group = std::make_unique<TzPropertyGroup>();
    bool any = false;
    for (TzNodeMgr* child : ChildNodeMgrs()) {
        if (TzPropertyGroup* sub = child->BuildMonitorGroup()) {
            group->AddGroup(sub);
            any = true;
        }
    }
    for (TzAttribute* attribute : m_pStatuses->GetProperties()) {
        if (attribute->IsSupported()) {
            group->AddProperty(attribute);
            any = true;
        }
    }
    for (const auto& sub : m_pStatuses->GetGroups()) {
        if (!HasSupported(sub.get()))
            continue;
        group->AddGroup(SupportedCopy(*sub));
        any = true;
    }
    if (!any)
        return nullptr;
    group->SetName(m_pStatuses->GetName());
    return group.release();
}

TzPropertyGroup* TzNodeMgr::CreateMonitorGroup(TzPropertyGroup* source)
{
    TzPropertyGroup* group = SupportedCopy(*source);
    for (const auto& sub : source->GetGroups())
        if (HasSupported(sub.get()))
            group->AddGroup(SupportedCopy(*sub));
    return group;
}

// ---- reports -------------------------------------------------------------------------

std::string TzNodeMgr::BuildReportLine(TzAttribute* attribute, short indent, short column, const std::string& text)
{
    if (attribute && attribute->IsHidden())
        return {};
    const std::string name = text.empty() && attribute ? attribute->GetName() : text;
    std::string line = Spaces(indent) + name;
    if (attribute) {
        attribute->Refresh(false);
        line += Spaces(std::max(1, column - indent - static_cast<int>(name.size())));
        line += attribute->GetShownString() + " " + attribute->GetUnits();
    }
    return line + "\r\n";
}

std::string TzNodeMgr::BuildReportLine_DDP(TzAttribute* attribute, short indent, short, const std::string& text)
{
    if (!attribute || attribute->IsHidden())
        return {};
    attribute->Refresh(false);
    const std::string value = attribute->GetAsString();
    const std::string defaultText = attribute->GetDefaultValue();
    if (value == defaultText || value.find("#BMP") != std::string::npos || defaultText == " " ||
        attribute->GetFlag() == "ro")
        return {};
    const std::string name = text.empty() ? attribute->GetFTNumber() + ": " + attribute->GetName() : text;
    return Spaces(indent) + name + "," + attribute->GetShownString() + "," + attribute->GetUnits() + "\r\n";
}

bool TzNodeMgr::BuildBlock(TzPropertyGroup* group, std::string& text, LineBuilder line)
{
    const bool named = !group->GetName().empty();
    if (named) {
        text += Spaces(s_Indent) + group->GetName() + "\r\n";
        s_Indent = static_cast<short>(s_Indent + 3);
    }
    bool notEmpty = false;
    for (TzAttribute* attribute : group->GetProperties()) {
        if (!attribute->IsSupported())
            continue;
        text += (this->*line)(attribute, s_Indent, 60, "");
        notEmpty = true;
    }
    for (const auto& sub : group->GetGroups()) {
        std::string block;
        if (BuildBlock(sub.get(), block, line)) {
            text += block;
            notEmpty = true;
        }
    }
    if (named)
        s_Indent = static_cast<short>(s_Indent - 3);
    return notEmpty;
}

bool TzNodeMgr::BuildReportBlock(TzPropertyGroup* group, std::string& text)
{
    return BuildBlock(group, text, &TzNodeMgr::BuildReportLine);
}

bool TzNodeMgr::BuildReportBlock_DDP(TzPropertyGroup* group, std::string& text)
{
    return BuildBlock(group, text, &TzNodeMgr::BuildReportLine_DDP);
}

void TzNodeMgr::ReportOf(std::string& text, bool (TzNodeMgr::*block)(TzPropertyGroup*, std::string&))
{
    if (m_pTreeName)
        m_pProperties->SetName(m_pTreeName->GetInternalAsString());
    std::string lines;
    if ((this->*block)(m_pProperties.get(), lines))
        text += lines + "\r\n";
}

void TzNodeMgr::ForSubtree(std::string& text, void (TzNodeMgr::*own)(std::string&),
                           void (TzNodeMgr::*subtree)(std::string&))
{
    (this->*own)(text);
    s_Indent = static_cast<short>(s_Indent + 3);
    for (TzNodeMgr* child : ChildNodeMgrs())
        (child->*subtree)(text);
    s_Indent = static_cast<short>(s_Indent - 3);
}

void TzNodeMgr::Report(std::string& text)
{
    ReportOf(text, &TzNodeMgr::BuildReportBlock);
}

void TzNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    ReportOf(text, &TzNodeMgr::BuildReportBlock_DDP);
}

void TzNodeMgr::DoReport(std::string& text)
{
    ForSubtree(text, &TzNodeMgr::Report, &TzNodeMgr::DoReport);
}

void TzNodeMgr::DoReportDiffDefaultParam(std::string& text)
{
    ForSubtree(text, &TzNodeMgr::ReportDiffDefaultParam, &TzNodeMgr::DoReportDiffDefaultParam);
}

std::string TzNodeMgr::BuildModbusReportLine(TzAttribute* attribute, short, short, const std::string&)
{
    if (!attribute)
        return {};
    if (attribute->GetModbusAddress() == 0xFFFFFFFFu) {
        TzProgress::Instance()->Increment(1);
        return {};
    }
    attribute->Refresh(false);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%5d:", static_cast<int>(attribute->GetModbusAddress()));
    std::string line = buffer;
    std::uint32_t value = attribute->GetInternalAsUINT();
    // A choice gives the value the drive holds: its option's value, not the option's place in
    // the list, or the value none of its options has that its read found.
    if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute)) {
        std::int64_t held = 0;
        if (choice->GetUnlisted())
            value = static_cast<std::uint32_t>(*choice->GetUnlisted());
        else if (choice->HoldsOption() && choice->GetOptions()->HeldAt(choice->GetValue(), held))
            value = static_cast<std::uint32_t>(held);
    }
    if (attribute->IsSecret()) {
        line += TzAttribute::kSecretText;
    } else if (attribute->GetModbusByteSize() == 2) {
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(value & 0xFFFFu));
        line += buffer;
    } else if (attribute->GetModbusByteSize() == 4) {
        std::snprintf(buffer, sizeof buffer, "%08X", static_cast<unsigned>(value));
        line += buffer;
    }
    return line + "\r\n";
}

bool TzNodeMgr::BuildModbusReportBlock(TzPropertyGroup* group, std::string& text)
{
    bool notEmpty = false;
    for (TzAttribute* attribute : group->GetProperties()) {
        if (!attribute->IsSupported())
            continue;
        text += BuildModbusReportLine(attribute, s_Indent, 20, "");
        notEmpty = true;
    }
    for (const auto& sub : group->GetGroups()) {
        std::string block;
        if (BuildModbusReportBlock(sub.get(), block)) {
            text += block;
            notEmpty = true;
        }
    }
    return notEmpty;
}

void TzNodeMgr::ModbusReport(std::string& text)
{
    std::string block;
    if (BuildModbusReportBlock(m_pProperties.get(), block))
        text += block;
}

void TzNodeMgr::DoModbusReport(std::string& text)
{
    ForSubtree(text, &TzNodeMgr::ModbusReport, &TzNodeMgr::DoModbusReport);
}

// ---- copy, paste, drag and exchange files ---------------------------------------------

bool TzNodeMgr::CheckSpace(TzObject* source, TzObject* replaced)
{
    std::string refusal = "Action failed - Unable to determine if space is available";
    if (m_pObject && m_pObject->CheckSpace(source, replaced, refusal))
        return true;
    Say(refusal);
    return false;
}

bool TzNodeMgr::ShowProgressMeter(TzObject* source, TzObject* target)
{
    TzDevice* s = source ? source->GetDevice() : nullptr;
    TzDevice* t = target ? target->GetDevice() : nullptr;
    if (!t)
        return false;
    std::int64_t total = 0;
    if (source->GetClass() == target->GetClass()) {
        const std::int64_t n = s ? TransCount(source) : TzClipboard::Instance()->GetTransCount();
        const bool reads = s && (!s->IsOffLine() || (n > 1000 && s == t));
        total = reads ? n : 0;
        if (!t->IsOffLine())
            total += n;
        else if (n > 1000 && !s)
            total += n;
    } else {
        std::int64_t n = TransCount(target);
        if (t->IsOffLine() && (n <= 1000 || t != s)) {
            if (n == 1)
                n = TransCount(source);
            else if (n <= 100)
                return false;
        }
        total = n;
    }
    if (total <= 50)
        return false;
    TzAppServices::Instance()->EnableMainWindow(false);
    const std::string text = Format(m_bUpdatingParams ? "Updating %s..." : "Copying %s...", NameOf(source));
    TzProgress::Instance()->Show(text, static_cast<double>(total), true);
    m_bUpdatingParams = false;
    return true;
}

bool TzNodeMgr::Copy()
{
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !m_pObject)
        return false;
    clipboard->Clear();
    TzFactory* factory = TzObject::GetFactory();
    std::unique_ptr<TzObject> made(factory ? factory->CreateObject(m_pObject->GetClass()) : nullptr);
    if (!made)
        return false;
    // Idle steps run while the meter is live; none frees what the copy works on.
    const TzObjectInUse inUse(m_pObject);
    ShowProgressMeter(m_pObject, nullptr);
    CopyStop why = CopyStop::None;
    try {
        TzCleanup guard(*TzProgress::Instance());
        made->Init();
        const TzCopyScope copy;
        // The clipboard's object holds what the source holds; the paste names what is past
        // its target's ranges.
        TzValueNotes unsaid;
        made->Copy(m_pObject, true);
        unsaid.Discard();
        why = StopOf(m_pObject, nullptr);
    } catch (const TzError& error) {
        Say(error.GetComboMessage());
        why = CopyStop::Failed;
    }
    if (why != CopyStop::None) {
        SayCopyStopped(why, false);
        return false;
    }
    clipboard->SetObject(made.release());
    clipboard->SetType(m_pObject->GetClass());
    clipboard->SetTransCount(TransCount(m_pObject));
    return true;
}

bool TzNodeMgr::CopyObject(const std::string& name, TzObject* source)
{
    return CopyChild(name, source) == CopyEnd::Done;
}

TzNodeMgr::CopyEnd TzNodeMgr::CopyChild(const std::string& name, TzObject* source, bool afterOthers)
{
    if (!m_pObject || !source)
        return CopyEnd::Refused;
    TzTreeItem* replacedItem = FindChild(name, source->GetClass());
    TzNodeMgr* replacedMgr = replacedItem ? TzWorkspaceView::NodeMgrOf(replacedItem) : nullptr;
    if (!CheckSpace(source, replacedMgr ? replacedMgr->GetObject() : nullptr))
        return CopyEnd::Refused;
    if (replacedItem) {
        const std::string text = Format("Child %s already exists, Replace it?", replacedItem->text(0).toStdString());
        if (TzMsgBox().Show(text, platform::MsgType::kOkCancel) == platform::MsgAnswer::kCancel)
            return CopyEnd::Refused;
    }
    TzFactory* factory = TzObject::GetFactory();
    std::unique_ptr<TzObject> made(factory ? factory->CreateObject(source->GetClass()) : nullptr);
    if (!made)
        return CopyEnd::Refused;
    const TzObjectInUse inUse{source, m_pObject};
    CopyStop why = CopyStop::None;
    TzValueNotes notes;
    TzObject* placed = nullptr;
    {
        ShowProgressMeter(source, m_pObject);
        TzCleanup guard(*TzProgress::Instance());
        TzObject* added = nullptr;
        try {
            if (auto* carrier = dynamic_cast<TzVariantCarrier*>(made.get());
                carrier && source->GetDevice() && !source->GetDevice()->IsOffLine())
                carrier->CopyVariantFrom(source);
            // The firmware editions a connected drive found decide which rows its pages build.
            if (source->GetDevice() && !source->GetDevice()->IsOffLine()) {
                made->SetDulanOhtV82SpecialFW(source->IsDulanOhtV82SpecialFW());
                made->SetOsSpecialFW_NZYN_CollisionDetection(source->IsOsSpecialFW_NZYN_CollisionDetection());
            }
            made->Init();
            {
                const TzCopyScope copy;
                made->Copy(source, true);
            }
            // A copy that stopped is dropped before it is placed: what it replaces stays.
            why = StopOf(source, m_pObject);
            if (why == CopyStop::None) {
                if (replacedMgr) {
                    // The old child goes only once the copy is complete; when it cannot be
                    // deleted the copy is dropped rather than placed beside it.
                    if (!replacedMgr->Delete())
                        return CopyEnd::Refused;
                    delete replacedMgr;
                }
                if (made->GetName())
                    made->GetName()->SetInternalAsString(name);
                added = made.get();
                m_pObject->AddChild(made.release(), true);
                // The source is read through; the placing may still be cancelled or fail.
                why = StopOf(nullptr, m_pObject);
                if (why == CopyStop::None) {
                    placed = added;
                } else {
                    std::unique_ptr<TzObject> undo(added);
                    try {
                        undo->Remove();
                    } catch (const TzError&) {
                        Say("Unable to properly clean up after cancel.");
                    }
                }
            }
        } catch (const TzError& error) {
            Say(error.GetComboMessage());
            std::unique_ptr<TzObject> undo(added ? added : made.release());
            try {
                undo->Remove();
            } catch (const TzError&) {
                Say("Unable to properly clean up after failed object creation.");
            }
            why = CopyStop::Failed;
        }
    }
    // Once the meter is gone.
    if (placed) {
        SayCopyNotes(notes, placed);
        return CopyEnd::Done;
    }
    SayCopyStopped(why, afterOthers);
    return CopyEnd::Stopped;
}

namespace {

// Whether the attribute is one of the object's or of an object below it.
bool InTree(TzObject& object, const TzAttribute& attribute)
{
    for (const auto* list : {&object.GetProperties(), &object.GetStatus(), &object.GetMiscAttributes()})
        if (std::find(list->begin(), list->end(), &attribute) != list->end())
            return true;
    for (TzObject* child : object.GetChildren())
        if (InTree(*child, attribute))
            return true;
    return false;
}

} // namespace

void TzNodeMgr::SayCopyNotes(TzValueNotes& notes, TzObject* target)
{
    if (notes.Empty() || notes.Nested())
        return;
    const auto alive = [target](const TzAttribute& attribute) { return target && InTree(*target, attribute); };
    const TzValueNotes::Message message = TzValueNotes::Compose(
        {{TzViewStrings::Load(TzViewStrings::kCopyPastRange), {}, notes.Lines(TzValueNotes::Kind::PastRange)},
         {TzViewStrings::Load(TzViewStrings::kCopyRefused), {}, notes.Lines(TzValueNotes::Kind::Refused, alive)},
         {TzViewStrings::Load(TzViewStrings::kCopyNotTaken), {}, notes.Lines(TzValueNotes::Kind::NotTaken)}});
    if (!message.empty())
        TzMsgBox().ShowWithDetails(message.text, message.details);
}

TzNodeMgr::CopyStop TzNodeMgr::StopOf(TzObject* source, TzObject* target, bool watchCancel)
{
    if (watchCancel && TzProgress::Instance()->IsCancelled())
        return CopyStop::Cancelled;
    // A drive whose link was lost answers no more reads or writes: what was still to be read
    // keeps the program's own value, what was still to be written the drive's.
    if (LinkLost(source) || LinkLost(target))
        return CopyStop::LinkLost;
    return CopyStop::None;
}

void TzNodeMgr::SayCopyStopped(CopyStop why, CopyLeft left)
{
    int reason = TzViewStrings::kCopyFailed;
    switch (why) {
    case CopyStop::None: return;
    case CopyStop::Cancelled: reason = TzViewStrings::kCopyCancelled; break;
    case CopyStop::LinkLost: reason = TzViewStrings::kCopyLinkLost; break;
    case CopyStop::Failed: break;
    }
    int outcome = TzViewStrings::kNothingCopied;
    switch (left) {
    case CopyLeft::Nothing: break;
    case CopyLeft::Partly: outcome = TzViewStrings::kPartlyCopied; break;
    case CopyLeft::ReplacedDeleted: outcome = TzViewStrings::kReplacedDeleted; break;
    }
    Say(TzViewStrings::Load(reason) + "\n" + TzViewStrings::Load(outcome));
}

TzNodeMgr::CopyStop TzNodeMgr::ExportStopOf(TzObject* object, bool readWhole)
{
    const CopyStop why = StopOf(object, nullptr, false);
    return why == CopyStop::None && !readWhole ? CopyStop::Failed : why;
}

bool TzNodeMgr::ExportComplete(TzObject* object, bool readWhole)
{
    const CopyStop why = ExportStopOf(object, readWhole);
    SayExportStopped(why);
    return why == CopyStop::None;
}

void TzNodeMgr::SayExportStopped(CopyStop why)
{
    if (why == CopyStop::None)
        return;
    const int reason = why == CopyStop::LinkLost ? TzViewStrings::kExportLinkLost : TzViewStrings::kExportFailed;
    Say(TzViewStrings::Load(reason) + "\n" + TzViewStrings::Load(TzViewStrings::kFileNotWritten));
}

bool TzNodeMgr::Paste()
{
    TzClipboard* clipboard = TzClipboard::Instance();
    if (!clipboard || !clipboard->GetObject()) {
        Say("Paste failed - Unable to access internal clipboard");
        return false;
    }
    return CopyObject(NameOf(clipboard->GetObject()), clipboard->GetObject());
}

bool TzNodeMgr::Overwrite(TzObject* source)
{
    TzWaitCursor wait;
    if (!source) {
        TzClipboard* clipboard = TzClipboard::Instance();
        source = clipboard ? clipboard->GetObject() : nullptr;
        if (!source) {
            Say("Paste failed - Unable to access internal clipboard");
            return false;
        }
    }
    if (source == m_pObject)
        return true;
    // A drive already known lost takes nothing and gives nothing: nothing is asked or copied.
    if (LinkLost(source) || LinkLost(m_pObject)) {
        SayCopyStopped(CopyStop::LinkLost, false);
        return false;
    }
    if (!m_pObject || !CheckSpace(source, m_pObject))
        return false;
    if (TzMsgBox().Show(Format("Are you sure you want to replace the %s?", NameOf(m_pObject)),
                        platform::MsgType::kOkCancel) == platform::MsgAnswer::kCancel)
        return false;
    const TzObjectInUse inUse{source, m_pObject};
    ShowProgressMeter(source, m_pObject);
    return CopyInto(m_pObject, source, true);
}

bool TzNodeMgr::CopyInto(TzObject* target, TzObject* source, bool withChildren)
{
    CopyStop why = CopyStop::None;
    TzValueNotes notes;
    try {
        TzCleanup guard(*TzProgress::Instance());
        const TzCopyScope copy;
        target->Copy(source, withChildren);
        why = StopOf(source, target);
    } catch (const TzError& error) {
        Say(error.GetComboMessage());
        why = CopyStop::Failed;
    }
    // What was written before the stop stays written.
    SayCopyStopped(why, true);
    if (why == CopyStop::None)
        SayCopyNotes(notes, target);
    return why == CopyStop::None;
}

void TzNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* draggedMgr = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* draggedObject = draggedMgr ? draggedMgr->GetObject() : nullptr;
    if (!draggedObject)
        return;
    if (FindAncestor(dragged) || dragged == m_pItem) {
        Say("Cannot copy object. The destination is a child of the object.");
        return;
    }
    std::string name = NameOf(draggedObject);
    if (FindChild(dragged)) {
        const int maximum = draggedObject->GetName() ? draggedObject->GetName()->GetMaxLength() : 0;
        if (!MakeUnique(name, draggedObject->GetClass(), maximum))
            return;
    }
    CopyObject(name, draggedObject);
}

void TzNodeMgr::DragMove(TzTreeItem* dragged)
{
    TzWaitCursor wait;
    TzNodeMgr* draggedMgr = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* draggedObject = draggedMgr ? draggedMgr->GetObject() : nullptr;
    if (!draggedObject || !m_pObject)
        return;
    if (FindChild(dragged)) {
        Say("Cannot move object. Source and destination are the same.");
        return;
    }
    if (FindAncestor(dragged) || dragged == m_pItem) {
        Say("Cannot move object. The destination is a child of the object.");
        return;
    }
    TzDevice* device = m_pObject->GetDevice();
    if (device && device == draggedObject->GetDevice() && device->IsOffLine()) {
        // The moved object takes a name none of its new siblings has, as a copy dropped
        // beside its source does: one database never holds two children of one name.
        std::string name = NameOf(draggedObject);
        if (TzStringAttribute* attribute = draggedObject->GetName();
            attribute && FindChild(name, draggedObject->GetClass())) {
            if (!MakeUnique(name, draggedObject->GetClass(), attribute->GetMaxLength()))
                return;
            attribute->SetValue(name, TzValueOrigin::Own);
        }
        m_pObject->MoveChild(draggedObject);
        return;
    }
    // A copy and a delete, leaving the clipboard as it was.
    TzClipboard* clipboard = TzClipboard::Instance();
    TzObject* keptObject = clipboard->GetObject();
    const int keptType = clipboard->GetType();
    const int keptCount = clipboard->GetTransCount();
    clipboard->SetObject(nullptr);
    if (draggedMgr->Copy() && Paste() && draggedMgr->Delete())
        delete draggedMgr;
    clipboard->Clear();
    clipboard->SetObject(keptObject);
    clipboard->SetType(keptType);
    clipboard->SetTransCount(keptCount);
}

bool TzNodeMgr::Export(const char* path)
{
    if (!m_pObject)
        return false;
    std::string file = path ? path : "";
    if (!path) {
        const TzFileDialog::Request request = {
            .save = true, .title = "Export To:", .fileName = "", .extension = "uxf", .filter = kExchangeFilter};
        file = TzFileDialog::Choose(request, TzAppServices::Instance()->GetMainWindow());
        if (file.empty())
            return true;
    }
    TzWaitCursor wait;
    // Idle steps run while a lost link's question waits; none frees what the export reads.
    const TzObjectInUse inUse(m_pObject);
    try {
        // A drive whose link was lost answered none of the reads after it: the values the
        // file would hold from there on are the program's own, so no file is written.
        if (!TzExchangeFile::Export(file, *m_pObject, [this] { return ExportStopOf(m_pObject) == CopyStop::None; })) {
            SayExportStopped(CopyStop::LinkLost);
            return false;
        }
    } catch (const TzError& error) {
        Say(error.GetComboMessage());
        return false;
    }
    return true;
}

void TzNodeMgr::Import(const char* path)
{
    if (!m_pObject)
        return;
    std::string file = path ? path : "";
    if (!path) {
        const TzFileDialog::Request request = {
            .save = false, .title = "Import From:", .fileName = "", .extension = "uxf", .filter = kExchangeFilter};
        file = TzFileDialog::Choose(request, TzAppServices::Instance()->GetMainWindow());
        if (file.empty())
            return;
    }
    TzWaitCursor wait;
    TzExchangeFile::ImportRules rules;
    rules.canImport = [this](int classId) { return CanImport(classId); };
    rules.beforeAdopt = [this](TzObject& object) {
        std::string name = NameOf(&object);
        const int maximum = object.GetName() ? object.GetName()->GetMaxLength() : 0;
        // A name that cannot be made unique stops the import instead of adding a twin.
        if (!MakeUnique(name, object.GetClass(), maximum))
            throw NameClash{};
        if (object.GetName())
            object.GetName()->SetInternalAsString(name);
    };
    try {
        TzExchangeFile::Import(file, *m_pObject, rules);
    } catch (const NameClash&) {
        // MakeUnique said why; the read object is dropped.
    }
}
