#pragma once
// A firmware version in two parts: bits 8 and up major, bits 0 to 7 minor, shown "2.11"
// with a two-digit minor (the versions of the legacy Fenn and Kest drives).

#include "app/factory/TzPackedVersionRow.h"

class TzVersionRowFenn : public TzPackedVersionRow {
public:
    TzVersionRowFenn(TzAttribute* attribute, TzRowHeader* header) : TzPackedVersionRow(attribute, header) {}

    // The text of a packed value (its low 32 bits after truncation).
    static std::string Format(double value);

protected:
    std::string VersionText(double value) const override { return Format(value); }
};
