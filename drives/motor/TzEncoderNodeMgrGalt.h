#pragma once
// The tree node of a Galt drive's encoder folder: one "Encoders" page with the motor's
// encoder interpolation, both channels, the encoder output and the gearing's ratchet
// settings (those the drive's objects have), with the channels' counts and fault states.

#include "drives/models/TzPageNodeMgr.h"

class TzEncodersGalt;

class TzEncoderNodeMgrGalt : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 12;

    TzEncoderNodeMgrGalt(TzEncodersGalt* folder, TzTreeItem* item, TzWorkspaceView* tree);
    void SetupNode() override;

private:
    TzEncodersGalt* m_pFolder;
};
