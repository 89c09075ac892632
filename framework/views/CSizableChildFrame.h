#pragma once
// The child frame of a node's window in the main window's workbook: it knows the node
// manager that controls it, keeps a minimum size, routes the drive commands and the
// node's command ids to that node manager, offers Help and Locate, and asks the node
// manager before it closes.

#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <vector>

class TzModelDoc;
class TzNodeMgr;

class TZTOOLS_API CSizableChildFrame : public QMdiSubWindow, public TzCommandTarget {
    Q_OBJECT
public:
    explicit CSizableChildFrame(TzModelDoc* document, QWidget* parent = nullptr);
    ~CSizableChildFrame() override;

    TzModelDoc* GetDocument() const { return m_pDocument; }
    TzNodeMgr* GetController() const { return m_pController; }
    // Stores the node manager and refreshes the command states of the frame's windows.
    void SetController(TzNodeMgr* controller);
    bool IsPrimary() const { return m_bPrimary; }
    void SetPrimary(bool primary) { m_bPrimary = primary; }
    unsigned GetHelpTopic() const { return m_helpTopic; }
    void SetHelpTopic(unsigned topic) { m_helpTopic = topic; }
    int GetMinWidth() const { return m_minWidth; }
    int GetMinHeight() const { return m_minHeight; }
    // -1: no minimum.
    void SetMinWidth(int width);
    void SetMinHeight(int height);
    // The ids of the command rows of the frame's services pane (refilled by the pane).
    std::vector<std::uint32_t>& GetCommandIds() { return m_commandIds; }
    // Set once the user asked the frame to close; the grids stop writing edits then.
    bool IsCloseCommandReceived() const { return m_bCloseCommand; }

    // The workbook's question before closing: the controller's CanClose.
    virtual bool OkToClose();
    // The one question every close of the frame asks, its close box's and a close of its
    // node's or the program's windows alike: marks the close asked for, then OkToClose;
    // false (the mark cleared) when the frame is to stay open with what it holds.
    bool AskToClose();
    // Shows the frame; the first frame of an empty workbook opens maximised.
    virtual void ActivateFrame(int showCommand = -1);
    // The view first, then the drive commands and command-row ids to the controller.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnHelp();
    void OnLocate();
    // Called when the frame becomes active: the controller takes the focus.
    void OnActivated();

    // Show states of ActivateFrame.
    static constexpr int kShowRestore = 9;
    static constexpr int kShowMaximized = 3;

protected:
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tells the view that the frame became active or stopped being so.
    void TellViewActivation(bool active);

private:
    friend class TzModelDoc;
    void DetachDocument() { m_pDocument = nullptr; }
    void ApplyMinimum();

    TzModelDoc* m_pDocument;
    QMetaObject::Connection m_stateConnection;
    std::vector<std::uint32_t> m_commandIds;
    bool m_bCloseCommand = false;
    TzNodeMgr* m_pController = nullptr;
    bool m_bPrimary = false;
    unsigned m_helpTopic = 0;
    int m_minWidth = -1;
    int m_minHeight = -1;
};
