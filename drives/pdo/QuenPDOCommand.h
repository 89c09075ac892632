#pragma once
// The PDO test panel of a Quen drive, with the network drives' values, and its plain node ("Online",
// engineering mode only).

#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzPdoMemberNodeMgr.h"
#include "drives/pdo/TzPdoTestPanel.h"

class QuenPDOCommand final : public TzPdoTestPanel {
public:
    static constexpr int kClassId = -950;
    QuenPDOCommand() : TzPdoTestPanel(QuenPdo()) {}
};

class QuenPDOCommandNodeMgr final : public TzPdoMemberNodeMgr<QuenPDOCommand::kClassId> {
public:
    using TzPdoMemberNodeMgr::TzPdoMemberNodeMgr;
};
