#pragma once
// The 0x5000 object dictionary page of a VexaN drive (EtherCAT diagnostics objects) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap5 final : public TzFamilyDictionaryPage<VexaNPdo, 4> {
public:
    static constexpr int kClassId = -513;
};

class VexaNPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
