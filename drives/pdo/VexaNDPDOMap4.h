#pragma once
// The 0x4000 object dictionary page of a VexaND drive (empty page, shown by no node).

#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNDPDOMap4 final : public TzFamilyDictionaryPage<VexaNDPdo, 3> {
public:
    static constexpr int kClassId = -1214;
};
