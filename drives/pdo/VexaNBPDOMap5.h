#pragma once
// The 0x5000 object dictionary page of a VexaNB drive (EtherCAT diagnostics objects) and its node.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap5 final : public TzFamilyDictionaryPage<VexaNBPdo, 4> {
public:
    static constexpr int kClassId = -813;
};

class VexaNBPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
