#pragma once
// The 0x5000 object dictionary page of a VexaND drive (diagnostics) and its node; entries newer than the drive's firmware are hidden.

#include "drives/pdo/TzDictionaryNodeMgr.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap5 final : public TzFamilyDictionaryPage<VexaNDPdo, 4> {
public:
    static constexpr int kClassId = -1213;
};

class VexaNDPDOMap5NodeMgr final : public TzRangeNodeMgr<4> {
public:
    using TzRangeNodeMgr::TzRangeNodeMgr;
};
