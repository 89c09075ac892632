#pragma once
// What the nodes of the Vexa scope and recorder pages and of the legacy drives' scope share:
// the one scope window of the page (raised when open, else made anew over the page), its
// title after the drive's name, and the end of the window (the view tells when it goes).

#include "framework/views/TzNodeMgr.h"

#include <string>

class CSizableChildFrame;
class QTreeWidgetItem;
class TzScope;
class TzScopeView;

class VexaScopeWindowNodeMgr : public TzNodeMgr {
public:
    ~VexaScopeWindowNodeMgr() override;

    bool CloseWindows() override;
    bool IsWindowOpen() override { return m_pFrame != nullptr; }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzScopeView* GetScopeView() const { return m_pScopeView; }
    CSizableChildFrame* GetFrame() const { return m_pFrame; }

protected:
    VexaScopeWindowNodeMgr(QTreeWidgetItem* item, TzScope* page, TzWorkspaceView* tree, unsigned frameHelpTopic);

    bool OnLine() const;
    // The node's menu (by default its sub-menu 14), its title after the drive's name, its icon and help topics.
    void SetupScopeNode(unsigned menu, const char* titleFormat, unsigned helpTopic, unsigned subMenu = 14);
    // Before an opening: the user's language.
    void TakeLanguage();
    // After it: the grid's columns that a scope window does not show.
    void HideGridColumns();
    // The window already open: brought up (restored when minimised) with the focus; true then.
    bool RaiseWindow();
    // A new window over the page, observed, with the node as its commands' target, its title
    // and help, and the grid told whether the drive is off line; null without the program.
    TzScopeView* OpenWindow();
    // The window shown in front, its grid's pane fitted to the values.
    void ShowWindow();
    // The window is going (its view tells); after this it is forgotten.
    virtual void OnWindowGone() {}

private:
    TzScope* m_pPage;
    unsigned m_frameHelpTopic;
    TzScopeView* m_pScopeView = nullptr;
    CSizableChildFrame* m_pFrame = nullptr;
};
