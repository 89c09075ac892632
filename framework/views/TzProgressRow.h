#pragma once
// A row whose value cell is a progress bar showing the attribute's value as a
// percentage, rounded to the nearest whole number.

#include "framework/views/TzAttributeRow.h"

class TzFloatAttribute;

class TZTOOLS_API TzProgressRow : public TzAttributeRow {
public:
    TzProgressRow(TzFloatAttribute* attribute, TzRowHeader* header);

    void Refresh(bool force) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The bar position of a percentage.
    static long Position(double value);

protected:
    void InitCells() override;

private:
    void SetBar();
};
