#pragma once
// The linear motor module page of an Ostrel axis: the pallet module engine with the
// Ostrel record (parameters 1.33 to 1.60, 3.40 to 3.51, 2.40 to 2.44, the table's rows at
// 8001:01 on, a monitor of three axes).

#include "drives/motor/TzPalletModule.h"

class OstrelTravex final : public TzPalletModule {
public:
    static constexpr int kClassId = -1170;

    OstrelTravex() : TzPalletModule(pallet_module::Ostrel()) {}
};
