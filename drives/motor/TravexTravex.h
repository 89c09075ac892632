#pragma once
// The linear motor module page of a Travex drive: the pallet module engine with the
// Travex record (parameters 1.23 to 1.62, 2.40 to 2.44 and the pallet counters 2.47, the
// table's rows at 4001:01 on, a monitor of one pallet).

#include "drives/motor/TzPalletModule.h"

class TravexTravex final : public TzPalletModule {
public:
    static constexpr int kClassId = -767;

    TravexTravex() : TzPalletModule(pallet_module::Travex()) {}
};
