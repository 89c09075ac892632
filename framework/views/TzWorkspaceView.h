#pragma once
// The workspace tree: one item per object of the connected drives and of the open off-line
// database, each carrying its node manager. The tree routes window messages and commands
// to the node manager of the item concerned (mouse messages: the item under the mouse;
// the rest: the selected item), runs context menus, label editing and drag and drop,
// ticks the node managers that asked for it every 200 ms (reason 8, with the tree as the
// subject), answers the test tool, and deletes the node managers when it goes.

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"

#include <QBasicTimer>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QTreeWidget>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QMenu;
class TzModelDoc;
class TzNodeMgr;

class TZTOOLS_API TzWorkspaceView : public QTreeWidget, public TzMvcModel, public TzCommandTarget {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1024;
    static constexpr int kTickMilliseconds = 200;
    // Cursor ids of the drag: no drop, move, copy.
    static constexpr int kCursorNoDrop = 19800;
    static constexpr int kCursorMove = 19801;
    static constexpr int kCursorCopy = 19802;
    // The item data role that holds the item's tree image number.
    static constexpr int kImageRole = Qt::UserRole + 2;
    // The picture of a tree image number.
    using ImageList = std::function<QIcon(int image)>;

    explicit TzWorkspaceView(QWidget* parent = nullptr);
    ~TzWorkspaceView() override;

    // The node manager an item carries.
    static TzNodeMgr* NodeMgrOf(const QTreeWidgetItem* item);
    static void SetNodeMgr(QTreeWidgetItem* item, TzNodeMgr* manager);

    // Every item shows the picture of its image number from now on, whenever the number is
    // set or changed. Each number's picture is asked for once and shared by every item that
    // shows it (a picture made from its file for each item of a large workspace took most of
    // its tree's building).
    void SetImageList(ImageList images);
    TzModelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(TzModelDoc* document) { m_pDocument = document; }
    bool IsClosing() const { return m_bClosing; }
    void AddTimerNode(TzNodeMgr* manager);
    // Removes the first entry (every entry with `all`).
    void RemoveTimerNode(TzNodeMgr* manager, bool all = false);
    // Forgets a label edit that a second click on the selected item started.
    void CancelPendingEdit();
    // The node manager at the path of item texts separated by "?", or null.
    TzNodeMgr* GetNodeMgr(const std::string& path);
    // The test tool's query (message 49124); answered in the program's test mode.
    long OnVtMessage(unsigned code, long parameter);
    // One line per top-level item: whether its node would take the Copy command.
    void TestCopy(std::ostream& out);

    void OnInitialUpdate();
    // The tick; public for the program's own timer tests.
    void OnTimer(int timerId);
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // Routes a command to the selected node (context menus, keys, the main window).
    bool RouteCommand(unsigned commandId, TzCmdUI* ui = nullptr);
    // The item's node is offered the window message first; true when it handled it.
    bool OfferToNode(QTreeWidgetItem* item, QEvent* event);

    // Drag and drop, in the steps the mouse handlers run.
    void BeginDrag(const QPoint& point);
    void DragOver(const QPoint& point, bool ctrlHeld);
    void Drop();
    bool IsDragging() const { return m_bDragging; }
    QTreeWidgetItem* GetDropTarget() const { return m_pDropTarget; }
    // While dragging: the target item is shown highlighted as the drop target, and the
    // picture of the dragged item follows the mouse (null when not dragging).
    bool IsDropHighlighted(const QTreeWidgetItem* item) const { return item && item == m_pHighlighted; }
    QWidget* GetDragImage() const { return m_pDragImage; }
    // The cursor id the drag shows now.
    int DragCursorId() const { return m_cursorId; }

    // Teardown: clears every item's node manager after its Cleanup.
    void OnDestroy();
    // Label editing, as the tree's editor reports it.
    bool OnBeginLabelEdit(QTreeWidgetItem* item);
    void OnEndLabelEdit(QTreeWidgetItem* item, const QString& text);
    void ShowContextMenu(const QPoint& point, bool keyboard);
    // The item's node's context menu with every entry in the state of its command (an
    // entry whose command nobody takes is disabled); null when the node has none. The view
    // owns the menu until the next one.
    QMenu* PrepareContextMenu(QTreeWidgetItem* item);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LabelDelegate;
    bool IsDisplayed(const QTreeWidgetItem* item) const;
    void UpdateMenuStates(QMenu* menu);
    bool CopyOnDrop() const { return m_bCtrlHeld ? m_bCopyOnCtrlDrop : m_bCopyOnPlainDrop; }
    void SetDragCursor();
    // Shows the item as the drop target (null: none), giving the last one its looks back.
    void HighlightDropTarget(QTreeWidgetItem* item);
    void EndDragImage();
    void OnSelChanged();
    // The item and the items below it take the pictures of their image numbers.
    void ShowImages(QTreeWidgetItem* item);
    void ShowImagesOfRows(const QModelIndex& parent, int first, int last);
    // The picture of the image number, asked of the image list the first time.
    const QIcon& PictureOf(int image);

    QPoint m_lastDown;
    bool m_bCtrlHeld = false;
    QTreeWidgetItem* m_pDropTarget = nullptr;
    QTreeWidgetItem* m_pDragged = nullptr;
    QTreeWidgetItem* m_pHighlighted = nullptr;
    QVariant m_highlightedBackground;
    QVariant m_highlightedForeground;
    QWidget* m_pDragImage = nullptr;
    QPoint m_dragHotSpot;
    std::unique_ptr<QMenu> m_pMenu;
    bool m_bClosing = false;
    QBasicTimer m_timer;
    std::vector<TzNodeMgr*> m_tickList;
    bool m_bCopyOnPlainDrop = false;
    bool m_bCopyOnCtrlDrop = false;
    TzNodeMgr* m_pDropTargetMgr = nullptr;
    bool m_bDragging = false;
    bool m_bTimerBusy = false;
    QBasicTimer m_editTimer;
    // The label editor that a second click opened, while it is open; set while it opens.
    QPointer<QWidget> m_pClickEditor;
    bool m_bEditingFromClick = false;
    bool m_bPressOnSelected = false;
    bool m_bDoubleClicked = false;
    int m_cursorId = kCursorNoDrop;
    TzModelDoc* m_pDocument = nullptr;
    ImageList m_images;
    std::unordered_map<int, QIcon> m_pictures;
    bool m_bShowingImage = false;
};
