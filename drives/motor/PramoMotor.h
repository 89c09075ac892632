#pragma once
// The motor page of a Pramo drive: the serial motor page whose shown "Motor Model" is the
// built-in model selection of the maker's catalogue (parameter 1); off line a new
// selection becomes the model text (parameter 950, hidden), which then looks itself up.

#include "drives/motor/SoltMotor.h"

class PramoMotor final : public SoltMotor {
public:
    static constexpr int kClassId = -127;

    PramoMotor();
    void Init() override;

    TzIndexSelection& GetCatalogueModel() { return static_cast<TzIndexSelection&>(*Find("Motor Model", 1)); }

protected:
    const legacy_motor::Record& Rec() const override { return legacy_motor::Pramo(); }
    void OnOwnUpdate(TzAttribute* subject) override;
};
