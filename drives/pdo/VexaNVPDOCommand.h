#pragma once
// The PDO test panel of a VexaNV drive and its node ("Online").

#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -1453;
    VexaNVPDOCommand() : TzPdoTestPanel(VexaNVPdo()) {}
};

class VexaNVPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
