#pragma once
// The PDO test panel of a VexaNB drive and its node ("Online").

#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -808;
    VexaNBPDOCommand() : TzPdoTestPanel(VexaNBPdo()) {}
};

class VexaNBPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
