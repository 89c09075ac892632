#pragma once
// The 0x5000 object dictionary page of a VexaNV drive (diagnostics) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOMap5 final : public TzFamilyDictionaryPage<VexaNVPdo, 4> {
public:
    static constexpr int kClassId = -1458;
};

class VexaNVPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
