#pragma once
// The 0x4000 object dictionary page of a VexaNB drive (empty page, shown by no node).

#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNBPDOMap4 final : public TzFamilyDictionaryPage<VexaNBPdo, 3> {
public:
    static constexpr int kClassId = -814;
};
