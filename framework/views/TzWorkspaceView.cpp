/*
 * Shows the workspace tree and passes what the user does in it to the node manager kept on the
 * item concerned. Mouse and key events the view does not use itself are offered to that manager
 * first and reach the tree widget only when it declines; commands go to the current item's
 * manager, then to the view. One timer ticks the registered managers whose items are displayed,
 * another delays the label edit of a second click. Dragging is the view's own, from BeginDrag
 * through DragOver to Drop. Once OnDestroy sets m_bClosing, events, commands and ticks no longer
 * reach a manager.
 */
#include "framework/views/TzWorkspaceView.h"

#include "framework/model/TzMsgBox.h"
#include "framework/model/TzTest.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzTestBlock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimerEvent>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace {

// The item data role under which SetNodeMgr keeps the manager's address.
constexpr int kNodeRole = Qt::UserRole + 1;

// Both lookups give null for the index after the last item, which ends the loop in FindPath.
QTreeWidgetItem* NextSibling(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (QTreeWidgetItem* parent = item->parent())
        return parent->child(parent->indexOfChild(item) + 1);
    return tree->topLevelItem(tree->indexOfTopLevelItem(item) + 1);
}

// The item at the path of texts separated by "?"; `complete` says whether every text
// was found.
QTreeWidgetItem* FindPath(QTreeWidget* tree, const std::string& path, bool& complete)
{
    complete = false;
    if (path.empty())
        return nullptr;
    QTreeWidgetItem* current = tree->topLevelItem(0);
    QTreeWidgetItem* found = nullptr;
    std::size_t start = 0;
    while (true) {
        // For "A?B" the first round finds the separator at 1 and takes "A"; start becomes 2, and
        // the second round finds none and takes the rest, "B".
        const std::size_t end = path.find('?', start);
        const QString text = QString::fromStdString(path.substr(start, end == std::string::npos ? end : end - start));
        found = nullptr;
        // Among siblings of the same text the first one wins.
        for (QTreeWidgetItem* it = current; it; it = NextSibling(tree, it)) {
            if (it->text(0) == text) {
                found = it;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (end == std::string::npos)
            break;
        start = end + 1;
        // The next text is looked for only below the match; under a leaf this is null and the path
        // counts as not found.
        current = found->child(0);
    }
    complete = true;
    return found;
}

} // namespace

// Hands the edited label to the node manager instead of writing it into the item.
class TzWorkspaceView::LabelDelegate : public QStyledItemDelegate {
public:
    explicit LabelDelegate(TzWorkspaceView* view) : QStyledItemDelegate(view), m_view(view) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Only the editor opened by a second click is watched by eventFilter; one opened with F2
        // keeps its own context menu.
        if (line && m_view->m_bEditingFromClick) {
            m_view->m_pClickEditor = line;
            line->installEventFilter(m_view);
        }
        return editor;
    }
    // The model is left untouched, because the manager may refuse or change the name;
    // OnEndLabelEdit sets the item's text.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line)
            m_view->OnEndLabelEdit(m_view->itemFromIndex(index), line->text());
    }

private:
    TzWorkspaceView* m_view;
};

TzWorkspaceView::TzWorkspaceView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // A label longer than the pane widens the column and brings a horizontal scroll bar;
    // it is never cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new LabelDelegate(this));
    // F2 edits at once; a second click on the selected item is the view's own pending edit,
    // which a double-click cancels.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { OnSelChanged(); });
    // Items come with their image number or get it right after they were inserted.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) { ShowImagesOfRows(parent, first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(kImageRole))
                    ShowImagesOfRows(topLeft.parent(), topLeft.row(), bottomRight.row());
            });
    OnInitialUpdate();
}

// Drops the pictures the former list made and walks the whole tree, since items may have had their
// image numbers before any list was there.
void TzWorkspaceView::SetImageList(ImageList images)
{
    m_images = std::move(images);
    m_pictures.clear();
    for (int i = 0; i < topLevelItemCount(); ++i)
        ShowImages(topLevelItem(i));
}

void TzWorkspaceView::ShowImagesOfRows(const QModelIndex& parent, int first, int last)
{
    // The flag stops the icon set by ShowImages from leading back here through dataChanged.
    if (!m_images || m_bShowingImage)
        return;
    for (int row = first; row <= last; ++row)
        ShowImages(itemFromIndex(model()->index(row, 0, parent)));
}

void TzWorkspaceView::ShowImages(QTreeWidgetItem* item)
{
    if (!item || !m_images)
        return;
    const QVariant image = item->data(0, kImageRole);
    if (image.isValid()) {
        // Setting the picture changes the item again; that change is not an image number's.
        m_bShowingImage = true;
        item->setIcon(0, PictureOf(image.toInt()));
        m_bShowingImage = false;
    }
    // An item inserted together with its children is signalled as one row, so the children are
    // reached from here.
    for (int i = 0; i < item->childCount(); ++i)
        ShowImages(item->child(i));
}

// Asks the image list once for each number and keeps the icon until SetImageList clears the store.
// Needs m_images to be set, which ShowImages checks.
const QIcon& TzWorkspaceView::PictureOf(int image)
{
    auto found = m_pictures.find(image);
    if (found == m_pictures.end())
        found = m_pictures.emplace(image, m_images(image)).first;
    return found->second;
}

TzWorkspaceView::~TzWorkspaceView()
{
    // Runs while the items still exist: the base class deletes them only after this destructor.
    OnDestroy();
}

// Gives null for a null item and for one without a manager, so callers can pass the result of
// itemAt or currentItem unchecked.
TzNodeMgr* TzWorkspaceView::NodeMgrOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    return reinterpret_cast<TzNodeMgr*>(item->data(0, kNodeRole).value<quintptr>());
}

void TzWorkspaceView::SetNodeMgr(QTreeWidgetItem* item, TzNodeMgr* manager)
{
    if (!item)
        return;
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(manager)));
    // Qt opens no editor on an item without this flag. Whether the label may be edited at a given
    // moment is still CanEditLabel's answer.
    if (manager)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void TzWorkspaceView::OnInitialUpdate()
{
    QFont font = this->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Normal);
    setFont(font);
    setRootIsDecorated(true);
    // Moves with no button down reach mouseMoveEvent too, so the nodes see the pointer pass over
    // them.
    setMouseTracking(true);
    m_timer.start(kTickMilliseconds, this);
    if (!m_timer.isActive())
        TzMsgBox().Show("Unable to allocate a timer to update workspace information.\n"
                        "State information will be unavailable.");
}

// A manager added twice stands in the list twice and gets two ticks each time.
void TzWorkspaceView::AddTimerNode(TzNodeMgr* manager)
{
    m_tickList.push_back(manager);
}

// Undoes one AddTimerNode, or every one of them with `all`. A manager that is not in the list is
// ignored.
void TzWorkspaceView::RemoveTimerNode(TzNodeMgr* manager, bool all)
{
    if (all) {
        std::erase(m_tickList, manager);
        return;
    }
    auto it = std::find(m_tickList.begin(), m_tickList.end(), manager);
    if (it != m_tickList.end())
        m_tickList.erase(it);
}

void TzWorkspaceView::CancelPendingEdit()
{
    m_editTimer.stop();
}

bool TzWorkspaceView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // NoEditTriggers comes when the base view merely passes an event to the delegate, so the
    // manager is not asked then. editItem arrives with a real trigger and is asked like F2.
    if (trigger != QAbstractItemView::NoEditTriggers && !OnBeginLabelEdit(itemFromIndex(index)))
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

bool TzWorkspaceView::OnBeginLabelEdit(QTreeWidgetItem* item)
{
    TzNodeMgr* manager = m_bClosing ? nullptr : NodeMgrOf(item);
    return manager && manager->CanEditLabel();
}

void TzWorkspaceView::OnEndLabelEdit(QTreeWidgetItem* item, const QString& text)
{
    TzNodeMgr* manager = m_bClosing ? nullptr : NodeMgrOf(item);
    if (!manager)
        return;
    std::string name = text.toStdString();
    // The item shows what EditName leaves in `name`, which need not be what was typed; when it
    // returns false the old label stays.
    if (manager->EditName(name) && item)
        item->setText(0, QString::fromStdString(name));
}

// Null when a text of the path is missing or the item found has no manager.
TzNodeMgr* TzWorkspaceView::GetNodeMgr(const std::string& path)
{
    bool complete = false;
    return NodeMgrOf(FindPath(this, path, complete));
}

long TzWorkspaceView::OnVtMessage(unsigned code, long)
{
    TzTest* test = TzTest::Instance();
    auto* block = test ? static_cast<char*>(test->GetBaseFileAddress()) : nullptr;
    if (!block)
        return 0;
    // The path is copied out first because the answer goes into the same block. strnlen bounds the
    // read in case the block holds no terminator.
    const std::string path(block, strnlen(block, TzTest::kBlockSize));
    bool complete = false;
    QTreeWidgetItem* item = FindPath(this, path, complete);
    switch (code) {
    case 3: {
        // An item that was not found is answered with an empty rectangle.
        TzTestBlock::WriteRect(item ? visualItemRect(item) : QRect());
        break;
    }
    case 9: {
        const std::int32_t found = complete ? 1 : 0;
        // The answer, 1 or 0, replaces the first four bytes of the path.
        std::memcpy(block, &found, sizeof found);
        break;
    }
    case 10:
        if (item)
            scrollToItem(item);
        break;
    default:
        break;
    }
    return 0;
}

void TzWorkspaceView::TestCopy(std::ostream& out)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        TzNodeMgr* manager = NodeMgrOf(item);
        TzCmdUI ui;
        // The command counts as enabled only if the manager took it and also answered the state
        // question.
        const bool enabled = manager && manager->OnCmdMsg(TzCommandId::kCopy, &ui) && ui.answered && ui.enabled;
        out << item->text(0).toStdString() << (enabled ? " is enabled" : " is not enabled") << "\n";
    }
}

// Every ancestor must be expanded and unhidden. An item merely scrolled out of sight still counts
// as displayed.
bool TzWorkspaceView::IsDisplayed(const QTreeWidgetItem* item) const
{
    if (!item || item->isHidden())
        return false;
    for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        if (!up->isExpanded() || up->isHidden())
            return false;
    return true;
}

void TzWorkspaceView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId()) {
        OnTimer(kTimerId);
    } else if (event->timerId() == m_editTimer.timerId()) {
        // The timer would repeat, so it is stopped at its first shot.
        m_editTimer.stop();
        if (!m_bClosing && currentItem()) {
            // Up only during editItem, which creates the editor before it returns; that is how
            // createEditor tells a second click from F2.
            m_bEditingFromClick = true;
            editItem(currentItem());
            m_bEditingFromClick = false;
        }
    } else {
        // The base view runs timers of its own, which must go on working.
        QTreeWidget::timerEvent(event);
    }
}

void TzWorkspaceView::OnTimer(int timerId)
{
    // A node that pumps messages during its tick cannot start a second one.
    if (m_bTimerBusy)
        return;
    m_bTimerBusy = true;
    if (timerId == kTimerId && !m_bClosing) {
        // Goes by index and reads the size anew each round, because a tick may add or remove
        // nodes, or clear the list through OnDestroy; iterators would become invalid.
        for (std::size_t i = 0; i < m_tickList.size(); ++i) {
            TzNodeMgr* manager = m_tickList[i];
            if (!IsDisplayed(manager->GetNode()))
                continue;
            TzUpdate tick(TzUpdate::TimerTick);
            manager->OnUpdate(static_cast<TzMvcModel*>(this), &tick);
        }
    }
    m_bTimerBusy = false;
}

// The workspace has nothing to close, save or print: these commands are taken here, greyed when
// asked for their state and without effect when run.
bool TzWorkspaceView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case TzCommandId::kClose:
    case TzCommandId::kSave:
    case TzCommandId::kPrint:
    case TzCommandId::kPrintPreview:
        if (ui)
            ui->Enable(false);
        return true;
    default:
        return false;
    }
}

// The current item's manager has the first say, so a node can take even the commands that OnCmdMsg
// would disable.
bool TzWorkspaceView::RouteCommand(unsigned commandId, TzCmdUI* ui)
{
    if (!m_bClosing)
        if (TzNodeMgr* manager = NodeMgrOf(currentItem()); manager && manager->OnCmdMsg(commandId, ui))
            return true;
    return OnCmdMsg(commandId, ui);
}

bool TzWorkspaceView::OfferToNode(QTreeWidgetItem* item, QEvent* event)
{
    if (m_bClosing)
        return false;
    TzNodeMgr* manager = NodeMgrOf(item);
    return manager && manager->OnWndMsg(event);
}

void TzWorkspaceView::OnSelChanged()
{
    if (TzNodeMgr* manager = m_bClosing ? nullptr : NodeMgrOf(currentItem()))
        manager->GettingFocus(true);
}

void TzWorkspaceView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // Focus can return without a change of the current item, so the manager is told again.
    OnSelChanged();
}

void TzWorkspaceView::mousePressEvent(QMouseEvent* event)
{
    // Remembered as the start of a possible drag, for mouseMoveEvent to measure from.
    m_lastDown = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(m_lastDown);
    CancelPendingEdit();
    // Only a press on the label itself counts towards a second click: one on the expand
    // arrow beside it only opens or closes the branch.
    m_bPressOnSelected = event->button() == Qt::LeftButton && item && item == currentItem() && item->isSelected() &&
                         visualItemRect(item).contains(m_lastDown);
    m_bDoubleClicked = false;
    // When the manager takes the press, the tree neither selects the item nor opens a branch.
    if (OfferToNode(item, event))
        return;
    QTreeWidget::mousePressEvent(event);
}

void TzWorkspaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The release that ends a double-click starts no label edit.
    m_bDoubleClicked = true;
    CancelPendingEdit();
    if (OfferToNode(itemAt(event->position().toPoint()), event))
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TzWorkspaceView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bDragging) {
        DragOver(point, event->modifiers().testFlag(Qt::ControlModifier));
        return;
    }
    // The distance is the sum of both axes. With a start distance of 10, moving from (20, 20) to
    // (26, 23) gives 9 and stays a click, while (26, 24) gives 10 and starts the drag. A press
    // beside the current item starts none.
    if ((event->buttons() & Qt::LeftButton) && currentItem() && itemAt(m_lastDown) == currentItem() &&
        (point - m_lastDown).manhattanLength() >= QApplication::startDragDistance()) {
        BeginDrag(m_lastDown);
        DragOver(point, event->modifiers().testFlag(Qt::ControlModifier));
        return;
    }
    if (OfferToNode(itemAt(point), event))
        return;
    QTreeWidget::mouseMoveEvent(event);
}

void TzWorkspaceView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        Drop();
        return;
    }
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    // Judged before the manager and the base class see the release, as either may change the
    // current item.
    const bool secondClick = event->button() == Qt::LeftButton && m_bPressOnSelected && !m_bDoubleClicked &&
                             item && item == currentItem();
    m_bPressOnSelected = false;
    if (OfferToNode(item, event))
        return;
    QTreeWidget::mouseReleaseEvent(event);
    // A second click on the selected item edits its label once no double-click follows.
    if (secondClick && !m_bClosing && OnBeginLabelEdit(item))
        m_editTimer.start(QApplication::doubleClickInterval(), this);
}

void TzWorkspaceView::keyPressEvent(QKeyEvent* event)
{
    // A key the label editor passed on (Enter ends the edit) is not the node's.
    if (state() == QAbstractItemView::EditingState) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Delete becomes the erase command instead of a key event, so it takes the same route as a
    // menu entry.
    if (event->key() == Qt::Key_Delete) {
        if (currentItem() && !m_bClosing)
            RouteCommand(TzCommandId::kErase);
        return;
    }
    // Pressing or releasing Ctrl in mid-drag may turn a move into a copy, so the cursor is renewed
    // without waiting for the next mouse move.
    if (event->key() == Qt::Key_Control) {
        m_bCtrlHeld = true;
        if (m_bDragging)
            SetDragCursor();
        return;
    }
    if (OfferToNode(currentItem(), event))
        return;
    QTreeWidget::keyPressEvent(event);
}

void TzWorkspaceView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        m_bCtrlHeld = false;
        if (m_bDragging)
            SetDragCursor();
        return;
    }
    if (OfferToNode(currentItem(), event))
        return;
    QTreeWidget::keyReleaseEvent(event);
}

void TzWorkspaceView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->pos(), event->reason() == QContextMenuEvent::Keyboard);
}

bool TzWorkspaceView::eventFilter(QObject* watched, QEvent* event)
{
    // A second click opens the label editor by itself, a moment later: a right-click on it
    // before anything is typed there asks for the node's menu, not the editor's. The
    // editor closes unchanged and the node's menu opens where the click was.
    auto* editor = event->type() == QEvent::ContextMenu && watched == m_pClickEditor.data()
                       ? qobject_cast<QLineEdit*>(watched)
                       : nullptr;
    if (editor && !editor->isModified()) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse) {
            // The click is in the editor's coordinates, while ShowContextMenu looks items up in
            // the viewport's.
            const QPoint point = editor->mapTo(viewport(), menuEvent->pos());
            // Cleared before the editor closes, so the filter no longer matches it.
            m_pClickEditor = nullptr;
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            ShowContextMenu(point, false);
            return true;
        }
    }
    return QTreeWidget::eventFilter(watched, event);
}

void TzWorkspaceView::ShowContextMenu(const QPoint& point, bool keyboard)
{
    if (m_bClosing)
        return;
    QTreeWidgetItem* item = keyboard ? currentItem() : itemAt(point);
    if (!item || !NodeMgrOf(item))
        return;
    // The chosen command goes to the selected node: the clicked item becomes it.
    if (!keyboard)
        setCurrentItem(item);
    QMenu* popup = PrepareContextMenu(item);
    if (!popup)
        return;
    // A menu opened from the keyboard has no click position and appears at the view's corner.
    const QPoint global = keyboard ? mapToGlobal(QPoint(1, 1)) : viewport()->mapToGlobal(point);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QAction* chosen = popup->exec(global);
    QApplication::restoreOverrideCursor();
    // The chosen action may belong to the menu, so its command is read before the menu is freed. 0
    // stands for no choice and routes nothing.
    const unsigned command = chosen ? chosen->data().toUInt() : 0;
    m_pMenu.reset();
    if (command)
        RouteCommand(command);
}

// The manager hands back the menu to show and, through `owner`, the menu to free; the popup may be
// a submenu of it. m_pMenu holds the owner until the next menu or a reset, which keeps the popup
// valid while it is shown.
QMenu* TzWorkspaceView::PrepareContextMenu(QTreeWidgetItem* item)
{
    m_pMenu.reset();
    TzNodeMgr* manager = m_bClosing ? nullptr : NodeMgrOf(item);
    if (!manager)
        return nullptr;
    QMenu* owner = nullptr;
    QMenu* popup = manager->CreateContextMenu(owner);
    m_pMenu.reset(owner);
    if (!popup) {
        // An owner can come back without a popup; it is freed at once.
        m_pMenu.reset();
        return nullptr;
    }
    UpdateMenuStates(popup);
    return popup;
}

// Asks for each entry's state along the route its command would take when chosen. Submenus are
// walked the same way; separators and entries without a command id are left as they are.
void TzWorkspaceView::UpdateMenuStates(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            UpdateMenuStates(action->menu());
            continue;
        }
        if (action->isSeparator() || !action->data().isValid())
            continue;
        TzCmdUI ui;
        // An entry whose command nobody takes is greyed out.
        const bool handled = RouteCommand(action->data().toUInt(), &ui);
        action->setEnabled(handled && ui.enabled);
        action->setCheckable(ui.checked);
        action->setChecked(ui.checked);
    }
}

void TzWorkspaceView::BeginDrag(const QPoint& point)
{
    m_bDragging = true;
    m_pDragged = currentItem();
    m_pDropTarget = nullptr;
    m_pDropTargetMgr = nullptr;
    // The picture of the dragged item, held at the point where the button went down.
    EndDragImage();
    // The image is a child of the viewport that lets mouse events through. With the item at (20,
    // 40) and the press at (32, 45), the hot spot is (12, 5); a pointer at (50, 90) then puts the
    // image at (38, 85).
    if (m_pDragged) {
        const QRect rect = visualItemRect(m_pDragged);
        auto* image = new QLabel(viewport());
        image->setObjectName(QStringLiteral("dragImage"));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setPixmap(viewport()->grab(rect));
        image->resize(rect.size());
        m_dragHotSpot = point - rect.topLeft();
        image->move(point - m_dragHotSpot);
        image->show();
        m_pDragImage = image;
    }
    SetDragCursor();
}

void TzWorkspaceView::EndDragImage()
{
    delete m_pDragImage;
    m_pDragImage = nullptr;
}

// Puts back the former target's colours before saving the new one's. The early return for the same
// item matters: saving again would record the highlight colours as the item's own.
void TzWorkspaceView::HighlightDropTarget(QTreeWidgetItem* item)
{
    if (item == m_pHighlighted)
        return;
    if (m_pHighlighted) {
        m_pHighlighted->setData(0, Qt::BackgroundRole, m_highlightedBackground);
        m_pHighlighted->setData(0, Qt::ForegroundRole, m_highlightedForeground);
    }
    m_pHighlighted = item;
    if (!item)
        return;
    m_highlightedBackground = item->data(0, Qt::BackgroundRole);
    m_highlightedForeground = item->data(0, Qt::ForegroundRole);
    item->setData(0, Qt::BackgroundRole, palette().brush(QPalette::Highlight));
    item->setData(0, Qt::ForegroundRole, palette().brush(QPalette::HighlightedText));
}

// Starts at the item under the pointer and climbs until a manager's CanDrop names a target, so a
// branch can accept drops made on its children. The manager that accepted is kept beside the
// target, which may be a different item from the one asked.
void TzWorkspaceView::DragOver(const QPoint& point, bool ctrlHeld)
{
    if (!m_bDragging)
        return;
    m_bCtrlHeld = ctrlHeld;
    QTreeWidgetItem* target = nullptr;
    TzNodeMgr* targetMgr = nullptr;
    bool plain = false;
    bool ctrl = false;
    for (QTreeWidgetItem* item = itemAt(point); item && !target; item = item->parent()) {
        TzNodeMgr* manager = NodeMgrOf(item);
        if (!manager)
            continue;
        // Cleared for every manager, so that a refusal lower down leaves no copy flags behind for
        // its parent.
        plain = ctrl = false;
        manager->CanDrop(m_pDragged, target, plain, ctrl);
        if (target)
            targetMgr = manager;
    }
    m_pDropTargetMgr = targetMgr;
    m_bCopyOnPlainDrop = plain;
    m_bCopyOnCtrlDrop = ctrl;
    m_pDropTarget = target;
    if (m_pDragImage)
        m_pDragImage->move(point - m_dragHotSpot);
    HighlightDropTarget(target);
    SetDragCursor();
}

// Keeps m_cursorId and the viewport's cursor in step: no target forbids the drop, otherwise
// CopyOnDrop picks copy or move.
void TzWorkspaceView::SetDragCursor()
{
    if (!m_pDropTarget) {
        m_cursorId = kCursorNoDrop;
        viewport()->setCursor(Qt::ForbiddenCursor);
    } else if (CopyOnDrop()) {
        m_cursorId = kCursorCopy;
        viewport()->setCursor(Qt::DragCopyCursor);
    } else {
        m_cursorId = kCursorMove;
        viewport()->setCursor(Qt::DragMoveCursor);
    }
}

// Takes what it needs into locals and clears the drag state before calling the manager, so
// DragCopy and DragMove run with the drag already over. The highlight is removed first as well,
// while the target item is still there to get its colours back.
void TzWorkspaceView::Drop()
{
    m_bDragging = false;
    viewport()->unsetCursor();
    EndDragImage();
    HighlightDropTarget(nullptr);
    TzNodeMgr* target = m_pDropTargetMgr;
    QTreeWidgetItem* dragged = m_pDragged;
    const bool copy = CopyOnDrop();
    m_pDropTargetMgr = nullptr;
    m_pDropTarget = nullptr;
    m_pDragged = nullptr;
    // A release where nothing accepted the drop ends here, after the cleanup.
    if (!target || !dragged || m_bClosing)
        return;
    if (copy)
        target->DragCopy(dragged);
    else
        target->DragMove(dragged);
}

// Detaches the view from its managers; a second call returns at once, so the destructor may follow
// an earlier one.
void TzWorkspaceView::OnDestroy()
{
    if (m_bClosing)
        return;
    m_timer.stop();
    // Set before any Cleanup, so that calls coming back into the view from there reach no manager.
    m_bClosing = true;
    m_tickList.clear();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        TzNodeMgr* manager = NodeMgrOf(item);
        // The item forgets its manager before the delete, so NodeMgrOf cannot return a dangling
        // pointer. The loop visits the top-level items, not their children.
        SetNodeMgr(item, nullptr);
        if (manager) {
            manager->Cleanup();
            delete manager;
        }
    }
}
