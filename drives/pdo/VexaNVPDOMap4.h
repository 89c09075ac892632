#pragma once
// The 0x4000 object dictionary page of a VexaNV drive (empty page, shown by no node).

#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNVPDOMap4 final : public TzFamilyDictionaryPage<VexaNVPdo, 3> {
public:
    static constexpr int kClassId = -1459;
};
