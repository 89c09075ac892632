#pragma once
// A firmware version in three parts: bits 16 to 23 major, 8 to 15 minor, 0 to 7 patch,
// shown "1.2.3" (the versions of the Galt drive root).

#include "app/factory/TzPackedVersionRow.h"

class TzVersionRow : public TzPackedVersionRow {
public:
    TzVersionRow(TzAttribute* attribute, TzRowHeader* header) : TzPackedVersionRow(attribute, header) {}

    // The text of a packed value (truncated to 32 bits first).
    static std::string Format(double value);

protected:
    std::string VersionText(double value) const override { return Format(value); }
};
