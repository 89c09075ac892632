#pragma once
// The "Velocity Control" node under a Vexa drive's "Control Panel": its default action
// opens the jog window (the drive's jog velocity above six loop monitors of its tuning
// page, the jog pane beside them). The window exists once; while it is open the jog pane's
// buttons jog, test-run and set a position zero on a connected drive; closing it stops
// and disables the drive and saves its parameters. One engine; each family is a record.

#include "drives/motion/MotionNodeMgr.h"

#include <memory>


class CSizableChildFrame;
class TzJogControlView;

namespace motion {

struct PanelFamily;

class VelocityControlPanelNodeMgr : public MotionNodeMgr {
public:
    static constexpr unsigned kSetPosition = 42736;
    static constexpr std::uint16_t kWindowIcon = 19719;

    VelocityControlPanelNodeMgr(TzObject* panel, TzTreeItem* item, TzWorkspaceView* tree, const PanelFamily& family);
    ~VelocityControlPanelNodeMgr() override;

    void SetupNode() override;
    void DefaultAction() override;
    void DoCommand2(unsigned commandId, unsigned phase) override;
    bool CanClose(CSizableChildFrame* frame) override;
    bool CloseWindows() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void OpenJogWindow();
    TzJogControlView* GetJogView() const { return m_pView; }
    CSizableChildFrame* GetJogFrame() const { return m_pFrame; }

private:
    void SetPosition();
    // The jog pane shows the drive's enable; while a stop given to the drive has not reached
    // it (a silent line), the pane shows it again once the stop got there.
    void UpdateJogPane();
    void ForgetWindow();

    const PanelFamily& m_family;
    TzObject* m_pScope;
    CSizableChildFrame* m_pFrame = nullptr; // the jog window's frame while it is open
    TzJogControlView* m_pView = nullptr;
    // Held while the node lives: a pane update waiting for a stop to arrive sees it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_bUpdateWhenStopped = false;
};

} // namespace motion
