#pragma once
// The PDO test panel of an Ostrel drive and its node ("Online", engineering mode only).

#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"

class OstrelPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -1150;
    OstrelPDOCommand() : TzPdoTestPanel(OstrelPdo()) {}
};

class OstrelPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
