#pragma once
// The ratchet of a Galt drive's electronic gearing (class 19): what the gear does with
// negative and positive master input (ignore, negate, buffer, unbuffer), and its buffer,
// output and position. It belongs to the gear; the Galt encoders page shows it.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"

class TzRatchet : public TzDrivePage<19, 2, legacy::TablePage> {
public:
    void Init() override;
};
