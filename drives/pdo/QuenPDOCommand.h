#pragma once
// The PDO test panel of a Quen drive and its node ("Online", engineering mode only).

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoTestPanel.h"
#include "drives/pdo/TzPdoTestPanelNodeMgr.h"

class QuenPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -950;
    QuenPDOCommand() : TzPdoTestPanel(QuenPdo()) {}
};

class QuenPDOCommandNodeMgr final : public TzPdoTestPanelNodeMgr {
public:
    using TzPdoTestPanelNodeMgr::TzPdoTestPanelNodeMgr;
};
