#pragma once
// The tree node of a Fenn drive's encoder set: the "Encoders" page (motor encoder, output
// and auxiliary encoder settings, the live feedback signals) and the rows of the feedback
// diagnostics and of encoder programming from a motor blob. The diagnostics windows and
// the Program Encoder window are not built yet: their commands stay greyed.

#include "drives/models/TzPageNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

class TzEncodersFenn;

class TzEncodersNodeMgrFenn : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 11;
    static constexpr unsigned kServicesControl = 52514;
    static constexpr unsigned kProgramEncoder = 32941;

    TzEncodersNodeMgrFenn(TzEncodersFenn* encoders, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    TzPropertyGroup& GetProgramProperties() { return m_programProperties; }
    TzPropertyGroup& GetProgramStatus() { return m_programStatus; }

private:
    TzEncodersFenn* m_pEncoders;
    TzPropertyGroup m_programProperties;
    TzPropertyGroup m_programStatus;
};
