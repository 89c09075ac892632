#pragma once
// The PDO test panel of a VexaN drive and its node ("Online").

#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -508;
    VexaNPDOCommand() : TzPdoTestPanel(VexaNPdo()) {}
};

class VexaNPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
