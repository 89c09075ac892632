#pragma once
// The tree node of a Fenn drive's encoder set: the "Encoders" page (motor encoder, output
// and auxiliary encoder settings, the live feedback signals), the five feedback
// diagnostics windows and, with the "Blob" option, the Program Encoder windows that write
// a motor blob into an intelligent encoder. A diagnostics window is one of the drive's
// control panels: the drive node puts the drive into the window's host control mode and
// takes it back to 0 (disabled) when the window closes.

#include "drives/models/TzPageNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

#include <cstdint>

class TzDriveNodeMgr;
class TzEncodersFenn;

class TzEncodersNodeMgrFenn : public TzPageNodeMgr {
public:
    enum Command : unsigned {
        kCommutationDiagnostics = 33093,
        kMotorFeedbackDiagnostics = 33094,
        kMotorMarkerDiagnostics = 33095,
        kAuxiliaryFeedbackDiagnostics = 33096,
        kAuxiliaryMarkerDiagnostics = 33097,
        kStartRotationTest = 33098,
        kStopTest = 33099,
        kStartCommutationTest = 33100,
        kProgramEncoder = 32941,
        kStartProgramEncoder = 32796,
    };
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 11;
    static constexpr unsigned kServicesControl = 52514;
    static constexpr std::uint16_t kDiagnosticsIcon = 295;
    static constexpr std::uint16_t kProgramIcon = 300;
    static constexpr unsigned kProgramHelp = 1135;

    // One row of the diagnostics windows' table.
    struct Diagnostics;

    TzEncodersNodeMgrFenn(TzEncodersFenn* encoders, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void DoCommand(unsigned commandId) override;
    // The diagnostics windows' frames belong to the drive node's control panel.
    bool CanClose(CSizableChildFrame* frame) override;

    // The diagnostics windows; opening one that is open brings it to the front.
    void OpenCommutationDiagnostics();
    void OpenMotorFeedbackDiagnostics();
    void OpenMotorMarkerDiagnostics();
    void OpenAuxiliaryFeedbackDiagnostics();
    void OpenAuxiliaryMarkerDiagnostics();
    // Their Start Test and Stop Test buttons.
    void OnStartCommutationTest();
    void OnStartRotationTest();
    void OnStopTest();
    // A further Program Encoder window, and its Start button.
    void OnProgramEncoder();
    void OnStartProgramEncoder();

    TzPropertyGroup& GetProgramProperties() { return m_programProperties; }
    TzPropertyGroup& GetProgramStatus() { return m_programStatus; }

private:
    void OpenDiagnostics(const Diagnostics& window);
    void SetTrigger(const char* value);
    TzDriveNodeMgr* DriveNode() const;
    bool IsOnLine() const;
    bool IsCommandEnabled(unsigned commandId) const;

    TzEncodersFenn* m_pEncoders;
    TzPropertyGroup m_programProperties;
    TzPropertyGroup m_programStatus;
};
