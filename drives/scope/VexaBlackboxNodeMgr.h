#pragma once
// The "Blackbox" node of an Ostrel or Quen axis: it opens the scope window over the axis's
// black-box recorder with the pane's recorder buttons. "Start" arms the drive's recorder
// ("ETC27", on line), "Recall" reads and plots the recording the drive holds, or says it has
// none, "Snap Shot" shows it frozen. The "Oscilloscope" commands of the shared menu are greyed:
// the drive, not the window, decides when to record. Opening the window on line sends "ESC";
// closing it on line stops a transfer ("ESC").

#include "drives/scope/VexaScopeWindowNodeMgr.h"
#include "framework/views/TzScopeServicesView.h"

class QTreeWidgetItem;
class VexaBlackbox;

namespace vexa_scope {
// What the two recorders' nodes differ in.
struct BlackboxNodeRecord {
    int classId;
    unsigned menu;
    unsigned helpTopic;
    unsigned propsHelpTopic;
};
// The node of a recorder page; null for any other page.
TzNodeMgr* MakeBlackboxNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);
} // namespace vexa_scope

class VexaBlackboxNodeMgr : public VexaScopeWindowNodeMgr {
public:
    enum : unsigned {
        kStart = TzScopeServicesView::kRecorderStart,
        kRecall = TzScopeServicesView::kRecorderRecall,
        kSnapShot = TzScopeServicesView::kRecorderSnapShot,
        kProperties = 32782,
    };

    VexaBlackboxNodeMgr(VexaBlackbox* box, QTreeWidgetItem* item, TzWorkspaceView* tree,
                        const vexa_scope::BlackboxNodeRecord& record);

    void SetupNode() override;
    void DefaultAction() override;
    bool CanClose(CSizableChildFrame* frame) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    VexaBlackbox* GetBlackbox() const { return m_pBox; }

    // The buttons.
    void OnStart();
    void OnRecall();
    void OnSnapShot();

private:
    void BuildWindow();
    void BuildRows();

    VexaBlackbox* m_pBox;
    const vexa_scope::BlackboxNodeRecord& m_record;
};

using OstrelBlackboxNodeMgr = VexaBlackboxNodeMgr;
using QuenBlackboxNodeMgr = VexaBlackboxNodeMgr;
