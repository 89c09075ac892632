#pragma once
// The tree node of a Fenn drive's digital-output page: the five output functions and the
// brake delays, the output states, its report, and the override window ("Override
// Outputs ..."): one mode row per output, toggles and "Turn All On/Off" for the forced
// levels, the output states (an off-line drive's window shows its mode rows alone until
// start-up has finished). However the window goes, every output returns to "Normal".

#include "drives/models/TzPageNodeMgr.h"

class TzDigOutFenn;
class TzPropertiesView;

class TzDigOutNodeMgrFenn : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr unsigned kOverrideOutputs = 32886;
    static constexpr unsigned kTurnAllOn = 32865;
    static constexpr unsigned kTurnAllOff = 32867;
    static constexpr std::uint16_t kOverrideIcon = 268;
    // "Toggle Output 1" to "Toggle Relay": 32864, 32866, ... 32872.
    static constexpr unsigned ToggleCommand(int k) { return 32864u + 2u * static_cast<unsigned>(k); }

    TzDigOutNodeMgrFenn(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzDigOutNodeMgrFenn() override;

    void SetupNode() override;
    void Report(std::string& text) override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    bool CanClose(CSizableChildFrame* frame) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzPropertiesView* GetOverrideView() const { return m_pOverrideView; }

private:
    TzDigOutFenn* Page() const;
    void ShowOverrideWindow();
    // Every output back to "Normal" (the window is going).
    void EndOverride();

    TzPropertiesView* m_pOverrideView = nullptr;
    CSizableChildFrame* m_pOverrideFrame = nullptr;
};
