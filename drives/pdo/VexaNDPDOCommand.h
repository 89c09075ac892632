#pragma once
// The PDO test panel of a VexaND drive and its node ("Online").

#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -1208;
    VexaNDPDOCommand() : TzPdoTestPanel(VexaNDPdo()) {}
};

class VexaNDPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
