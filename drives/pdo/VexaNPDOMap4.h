#pragma once
// The 0x4000 object dictionary page of a VexaN drive (empty page, shown by no node).

#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/VexaNetworkPdoFamily.h"

class VexaNPDOMap4 final : public TzFamilyDictionaryPage<VexaNPdo, 3> {
public:
    static constexpr int kClassId = -514;
};
